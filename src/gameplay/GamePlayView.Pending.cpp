// Not built yet: each definition logs that its feature is missing until it lands.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "gameplay/GamePlayView.h"

#include "platform/engine/Log.h"

// Each body writes one error to the log and changes no state, so a caller, such as a button bound
// to one of these handlers, simply carries on. InstanceOf also has to return something and gives
// null, so its result needs a test before use.
void GamePlayView::OnDummyAmountButtonClicked() {
    engine::Debug::LogError("GamePlayView::OnDummyAmountButtonClicked is not built yet");
}
void GamePlayView::OnDebugViewButtonClicked() {
    engine::Debug::LogError("GamePlayView::OnDebugViewButtonClicked is not built yet");
}
void GamePlayView::SettingForDebug() {
    engine::Debug::LogError("GamePlayView::SettingForDebug is not built yet");
}
engine::GameObject* GamePlayView::InstanceOf(const VehicleInfo*) {
    engine::Debug::LogError("GamePlayView::InstanceOf is not built yet");
    return nullptr;
}
void GamePlayView::SetUpgradeListShown(bool) {
    engine::Debug::LogError("GamePlayView::SetUpgradeListShown is not built yet");
}
