// Not built yet: each definition logs that its feature is missing until it lands.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "gameplay/GamePlayView.h"

#include "platform/engine/Log.h"

VehicleInfo* GamePlayView::GenerateVehicle(VehicleType vehicleType) {
    engine::Debug::LogError("GamePlayView::GenerateVehicle is not built yet");
    return nullptr;
}
void GamePlayView::SetVehicleData(VehicleType vehicleType, VehicleInfo* vehicleInfo) {
    engine::Debug::LogError("GamePlayView::SetVehicleData is not built yet");
}
void GamePlayView::CarSelection(engine::GameObject* selectedCar, VehicleInfo* vInfo) {
    engine::Debug::LogError("GamePlayView::CarSelection is not built yet");
}
void GamePlayView::OnUnlockSportsCarButtonClicked() {
    engine::Debug::LogError("GamePlayView::OnUnlockSportsCarButtonClicked is not built yet");
}
void GamePlayView::OnUnlockMotorCylceButtonClicked() {
    engine::Debug::LogError("GamePlayView::OnUnlockMotorCylceButtonClicked is not built yet");
}
void GamePlayView::OnUnlockMotorCylceButtonDiamondClicked() {
    engine::Debug::LogError("GamePlayView::OnUnlockMotorCylceButtonDiamondClicked is not built yet");
}
void GamePlayView::OnUnlockAutonmousButtonClicked() {
    engine::Debug::LogError("GamePlayView::OnUnlockAutonmousButtonClicked is not built yet");
}
void GamePlayView::OnUnlockAutonmousButtonDiamondClicked() {
    engine::Debug::LogError("GamePlayView::OnUnlockAutonmousButtonDiamondClicked is not built yet");
}
void GamePlayView::OnUnlockHelicopterButtonClicked() {
    engine::Debug::LogError("GamePlayView::OnUnlockHelicopterButtonClicked is not built yet");
}
void GamePlayView::OnUnlockHelicopterButtonDiamondClicked() {
    engine::Debug::LogError("GamePlayView::OnUnlockHelicopterButtonDiamondClicked is not built yet");
}
void GamePlayView::OnUnlockYachtButtonClicked() {
    engine::Debug::LogError("GamePlayView::OnUnlockYachtButtonClicked is not built yet");
}
void GamePlayView::OnUnlockYachtButtonDiamondClicked() {
    engine::Debug::LogError("GamePlayView::OnUnlockYachtButtonDiamondClicked is not built yet");
}
engine::Routine GamePlayView::UnlockCar(float seconds) {
    engine::Debug::LogError("GamePlayView::UnlockCar is not built yet");
    co_return;
}
engine::Routine GamePlayView::UnlockMotorCycle(float seconds, bool isDiamond) {
    engine::Debug::LogError("GamePlayView::UnlockMotorCycle is not built yet");
    co_return;
}
engine::Routine GamePlayView::UnlockAutonomousCar(float seconds, bool isDiamond) {
    engine::Debug::LogError("GamePlayView::UnlockAutonomousCar is not built yet");
    co_return;
}
engine::Routine GamePlayView::UnlockHelicopter(float seconds, bool isDiamond) {
    engine::Debug::LogError("GamePlayView::UnlockHelicopter is not built yet");
    co_return;
}
engine::Routine GamePlayView::UnlockYacht(float seconds, bool isDiamond) {
    engine::Debug::LogError("GamePlayView::UnlockYacht is not built yet");
    co_return;
}
void GamePlayView::OnUnlockVehicleCloseScreenButtonClicked(engine::GameObject* go) {
    engine::Debug::LogError("GamePlayView::OnUnlockVehicleCloseScreenButtonClicked is not built yet");
}
void GamePlayView::CheckSportsCarStatus() {
    engine::Debug::LogError("GamePlayView::CheckSportsCarStatus is not built yet");
}
void GamePlayView::CheckMotorCycleStatus() {
    engine::Debug::LogError("GamePlayView::CheckMotorCycleStatus is not built yet");
}
void GamePlayView::CheckAutonomousCarStatus() {
    engine::Debug::LogError("GamePlayView::CheckAutonomousCarStatus is not built yet");
}
void GamePlayView::CheckHelicopterStatus() {
    engine::Debug::LogError("GamePlayView::CheckHelicopterStatus is not built yet");
}
void GamePlayView::CheckYachtStatus() {
    engine::Debug::LogError("GamePlayView::CheckYachtStatus is not built yet");
}
void GamePlayView::OnNextButtonClicked() {
    engine::Debug::LogError("GamePlayView::OnNextButtonClicked is not built yet");
}
void GamePlayView::OnPreviousButtonClicked() {
    engine::Debug::LogError("GamePlayView::OnPreviousButtonClicked is not built yet");
}
void GamePlayView::OnVehicleSelectionButtonClicked() {
    engine::Debug::LogError("GamePlayView::OnVehicleSelectionButtonClicked is not built yet");
}
void GamePlayView::OnVehicleSelectionCloseButtonClicked() {
    engine::Debug::LogError("GamePlayView::OnVehicleSelectionCloseButtonClicked is not built yet");
}
void GamePlayView::CameraAngleSetup(ScrollViewElementItemView* elementItemView) {
    engine::Debug::LogError("GamePlayView::CameraAngleSetup is not built yet");
}
void GamePlayView::LockDoors_Sedan() {
    engine::Debug::LogError("GamePlayView::LockDoors_Sedan is not built yet");
}
void GamePlayView::LockDoors_Sports() {
    engine::Debug::LogError("GamePlayView::LockDoors_Sports is not built yet");
}
void GamePlayView::LockDoors_Autonomous() {
    engine::Debug::LogError("GamePlayView::LockDoors_Autonomous is not built yet");
}
void GamePlayView::LockDoors_Helicopter() {
    engine::Debug::LogError("GamePlayView::LockDoors_Helicopter is not built yet");
}
void GamePlayView::OpenDoors_Helicopter() {
    engine::Debug::LogError("GamePlayView::OpenDoors_Helicopter is not built yet");
}
void GamePlayView::SetDoorCloseSound() {
    engine::Debug::LogError("GamePlayView::SetDoorCloseSound is not built yet");
}
void GamePlayView::SetHoodBootCloseSound() {
    engine::Debug::LogError("GamePlayView::SetHoodBootCloseSound is not built yet");
}
void GamePlayView::OnTouchdownOverHumanBody(DragAndDrop3D* dragAndDrop) {
    engine::Debug::LogError("GamePlayView::OnTouchdownOverHumanBody is not built yet");
}
void GamePlayView::OnTouchOverHumanBody(DragAndDrop3D* dragAndDrop) {
    engine::Debug::LogError("GamePlayView::OnTouchOverHumanBody is not built yet");
}
void GamePlayView::OnTouchUpOverHumanBody(DragAndDrop3D* dragAndDrop) {
    engine::Debug::LogError("GamePlayView::OnTouchUpOverHumanBody is not built yet");
}
