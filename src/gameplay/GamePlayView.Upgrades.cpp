// Not built yet: each definition logs that its feature is missing until it lands.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "gameplay/GamePlayView.h"

#include "platform/engine/Log.h"

void GamePlayView::UpgradePanelInitialize() {
    engine::Debug::LogError("GamePlayView::UpgradePanelInitialize is not built yet");
}
void GamePlayView::OnUpgradeButtonClicked(UpgradeScrollViewElementUsingCell* upgradeScrollViewElementView, core::UpgradeData* upgradeData) {
    engine::Debug::LogError("GamePlayView::OnUpgradeButtonClicked is not built yet");
}
void GamePlayView::OnUpgradeButtonClicked(UpgradeScrollViewElementUsingADs* upgradeScrollViewElementView, core::UpgradeData* upgradeData) {
    engine::Debug::LogError("GamePlayView::OnUpgradeButtonClicked is not built yet");
}
void GamePlayView::OnUpgradeADButtonClicked(UpgradeScrollViewElementUsingADs* upgradeScrollViewElementView, core::UpgradeData* upgradeData) {
    engine::Debug::LogError("GamePlayView::OnUpgradeADButtonClicked is not built yet");
}
void GamePlayView::RefreshUpgradeScrollViewUI() {
    engine::Debug::LogError("GamePlayView::RefreshUpgradeScrollViewUI is not built yet");
}
void GamePlayView::RefreshUpgradeItem(UpgradeScrollViewElementView* item) {
    engine::Debug::LogError("GamePlayView::RefreshUpgradeItem is not built yet");
}
void GamePlayView::CheckUpgradeAvailability() {
    engine::Debug::LogError("GamePlayView::CheckUpgradeAvailability is not built yet");
}
bool GamePlayView::GetStatusOfUpgradeAvailable(UpgradeScrollViewElementView* upgradeScrollViewElementView) {
    engine::Debug::LogError("GamePlayView::GetStatusOfUpgradeAvailable is not built yet");
    return false;
}
void GamePlayView::DisableButtonIfUserDontHaveEnoughCoins(UpgradeScrollViewElementView* upgradeScrollViewElementView) {
    engine::Debug::LogError("GamePlayView::DisableButtonIfUserDontHaveEnoughCoins is not built yet");
}
