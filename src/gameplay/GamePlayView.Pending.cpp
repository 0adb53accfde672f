// Not built yet: each definition logs that its feature is missing until it lands.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "gameplay/GamePlayView.h"

#include "platform/engine/Log.h"

void GamePlayView::Init() {
    engine::Debug::LogError("GamePlayView::Init is not built yet");
}
void GamePlayView::InitializeScreen() {
    engine::Debug::LogError("GamePlayView::InitializeScreen is not built yet");
}
void GamePlayView::UpperButtonAnimation() {
    engine::Debug::LogError("GamePlayView::UpperButtonAnimation is not built yet");
}
void GamePlayView::UnlockDataInitialize() {
    engine::Debug::LogError("GamePlayView::UnlockDataInitialize is not built yet");
}
void GamePlayView::LoopInitialize() {
    engine::Debug::LogError("GamePlayView::LoopInitialize is not built yet");
}
void GamePlayView::Update() {
    engine::Debug::LogError("GamePlayView::Update is not built yet");
}
void GamePlayView::LoopPerSecond() {
    engine::Debug::LogError("GamePlayView::LoopPerSecond is not built yet");
}
void GamePlayView::Loop10PerSecond() {
    engine::Debug::LogError("GamePlayView::Loop10PerSecond is not built yet");
}
void GamePlayView::CarProgressAverage() {
    engine::Debug::LogError("GamePlayView::CarProgressAverage is not built yet");
}
float GamePlayView::AverageValue(float val1, float val2) {
    engine::Debug::LogError("GamePlayView::AverageValue is not built yet");
    return 0;
}
void GamePlayView::CheckRedNotifyStatus() {
    engine::Debug::LogError("GamePlayView::CheckRedNotifyStatus is not built yet");
}
void GamePlayView::StoreExclamation(float percent) {
    engine::Debug::LogError("GamePlayView::StoreExclamation is not built yet");
}
void GamePlayView::DisplayNextFacts() {
    engine::Debug::LogError("GamePlayView::DisplayNextFacts is not built yet");
}
void GamePlayView::SparkPlugAnimationEnable() {
    engine::Debug::LogError("GamePlayView::SparkPlugAnimationEnable is not built yet");
}
void GamePlayView::ShakeSpeedImage() {
    engine::Debug::LogError("GamePlayView::ShakeSpeedImage is not built yet");
}
void GamePlayView::ZoomAnimationEnable() {
    engine::Debug::LogError("GamePlayView::ZoomAnimationEnable is not built yet");
}
void GamePlayView::SetPositionOnNewItem(engine::RectTransform* rectTransform, int i) {
    engine::Debug::LogError("GamePlayView::SetPositionOnNewItem is not built yet");
}
void GamePlayView::DisableObject(engine::GameObject* go) {
    engine::Debug::LogError("GamePlayView::DisableObject is not built yet");
}
std::string GamePlayView::UnlockTitleLocalization(const std::string& inputString) const {
    engine::Debug::LogError("GamePlayView::UnlockTitleLocalization is not built yet");
    return {};
}
void GamePlayView::OnSedanCarScrollValueChange() {
    engine::Debug::LogError("GamePlayView::OnSedanCarScrollValueChange is not built yet");
}
void GamePlayView::NewVehicleAddTutorial() {
    engine::Debug::LogError("GamePlayView::NewVehicleAddTutorial is not built yet");
}
void GamePlayView::SedanCarPanelInitialize() {
    engine::Debug::LogError("GamePlayView::SedanCarPanelInitialize is not built yet");
}
void GamePlayView::SportsCarPanelInitialize() {
    engine::Debug::LogError("GamePlayView::SportsCarPanelInitialize is not built yet");
}
void GamePlayView::MotorCyclePanelInitialize() {
    engine::Debug::LogError("GamePlayView::MotorCyclePanelInitialize is not built yet");
}
void GamePlayView::AutonomousPanelInitialize() {
    engine::Debug::LogError("GamePlayView::AutonomousPanelInitialize is not built yet");
}
void GamePlayView::HelicopterPanelInitialize() {
    engine::Debug::LogError("GamePlayView::HelicopterPanelInitialize is not built yet");
}
void GamePlayView::YachtPanelInitialize() {
    engine::Debug::LogError("GamePlayView::YachtPanelInitialize is not built yet");
}
void GamePlayView::RefreshOrgansScrollItemView(ScrollViewElementItemView* elementItemView, bool forceUpdate) {
    engine::Debug::LogError("GamePlayView::RefreshOrgansScrollItemView is not built yet");
}
void GamePlayView::OnCellAddButtonClicked(ScrollViewElementItemView* elementItemView, core::BodyPart* bodyPart) {
    engine::Debug::LogError("GamePlayView::OnCellAddButtonClicked is not built yet");
}
void GamePlayView::OnActivateButtonClicked(ScrollViewElementItemView* elementItemView, core::BodyPart* bodyPart) {
    engine::Debug::LogError("GamePlayView::OnActivateButtonClicked is not built yet");
}
void GamePlayView::DisableButtonIfUserDontHaveEnoughCoins(core::BodyPart& bodyPart) {
    engine::Debug::LogError("GamePlayView::DisableButtonIfUserDontHaveEnoughCoins is not built yet");
}
void GamePlayView::OnPanelSwitchButtonClicked(ScrollPanelType scrollPanel, engine::Button* button) {
    engine::Debug::LogError("GamePlayView::OnPanelSwitchButtonClicked is not built yet");
}
void GamePlayView::SetCurrentDetail(const core::BodyPart& bodyPart) {
    engine::Debug::LogError("GamePlayView::SetCurrentDetail is not built yet");
}
engine::Routine GamePlayView::FillBarEnu(float val, engine::Image* image) {
    engine::Debug::LogError("GamePlayView::FillBarEnu is not built yet");
    co_return;
}
void GamePlayView::FillBar(float val, engine::Image* image) {
    engine::Debug::LogError("GamePlayView::FillBar is not built yet");
}
void GamePlayView::SetSedanPanelSwitchButton() {
    engine::Debug::LogError("GamePlayView::SetSedanPanelSwitchButton is not built yet");
}
void GamePlayView::OnSparkPlugButtonClicked() {
    engine::Debug::LogError("GamePlayView::OnSparkPlugButtonClicked is not built yet");
}
void GamePlayView::OnCellMultiplayerButtonClicked() {
    engine::Debug::LogError("GamePlayView::OnCellMultiplayerButtonClicked is not built yet");
}
void GamePlayView::SetCellMultiplier() {
    engine::Debug::LogError("GamePlayView::SetCellMultiplier is not built yet");
}
void GamePlayView::On2xTimeScaleButtonClicked() {
    engine::Debug::LogError("GamePlayView::On2xTimeScaleButtonClicked is not built yet");
}
void GamePlayView::OnTimeTravelButtonClicked() {
    engine::Debug::LogError("GamePlayView::OnTimeTravelButtonClicked is not built yet");
}
void GamePlayView::OnSettingButtonClicked() {
    engine::Debug::LogError("GamePlayView::OnSettingButtonClicked is not built yet");
}
void GamePlayView::OnStoreButtonClicked() {
    engine::Debug::LogError("GamePlayView::OnStoreButtonClicked is not built yet");
}
void GamePlayView::OnSpinButtonClicked() {
    engine::Debug::LogError("GamePlayView::OnSpinButtonClicked is not built yet");
}
void GamePlayView::OnPrestigeButtonClicked() {
    engine::Debug::LogError("GamePlayView::OnPrestigeButtonClicked is not built yet");
}
void GamePlayView::OnDroneButtonClicked() {
    engine::Debug::LogError("GamePlayView::OnDroneButtonClicked is not built yet");
}
void GamePlayView::OnBoostsCloseButtonClicked() {
    engine::Debug::LogError("GamePlayView::OnBoostsCloseButtonClicked is not built yet");
}
void GamePlayView::OnShowRoomButtonClicked() {
    engine::Debug::LogError("GamePlayView::OnShowRoomButtonClicked is not built yet");
}
void GamePlayView::OnGiftBoxButtonClicked() {
    engine::Debug::LogError("GamePlayView::OnGiftBoxButtonClicked is not built yet");
}
void GamePlayView::InitGiftImage() {
    engine::Debug::LogError("GamePlayView::InitGiftImage is not built yet");
}
void GamePlayView::OnEyeButtonClicked() {
    engine::Debug::LogError("GamePlayView::OnEyeButtonClicked is not built yet");
}
void GamePlayView::OnEyeBackButtonClicked() {
    engine::Debug::LogError("GamePlayView::OnEyeBackButtonClicked is not built yet");
}
void GamePlayView::OnDummyAmountButtonClicked() {
    engine::Debug::LogError("GamePlayView::OnDummyAmountButtonClicked is not built yet");
}
void GamePlayView::OnDebugViewButtonClicked() {
    engine::Debug::LogError("GamePlayView::OnDebugViewButtonClicked is not built yet");
}
void GamePlayView::SettingForDebug() {
    engine::Debug::LogError("GamePlayView::SettingForDebug is not built yet");
}
void GamePlayView::BottomPanelButtons() {
    engine::Debug::LogError("GamePlayView::BottomPanelButtons is not built yet");
}
void GamePlayView::DoPrestige() {
    engine::Debug::LogError("GamePlayView::DoPrestige is not built yet");
}
void GamePlayView::LoadScene() {
    engine::Debug::LogError("GamePlayView::LoadScene is not built yet");
}
void GamePlayView::BackButtonAndroid() {
    engine::Debug::LogError("GamePlayView::BackButtonAndroid is not built yet");
}
void GamePlayView::ShowExitPopup() {
    engine::Debug::LogError("GamePlayView::ShowExitPopup is not built yet");
}
