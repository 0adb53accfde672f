/*
 * Drives a tester's panel that adds cells and diamonds, moves the clocks and plays a test video.
 * Opening the screen binds the buttons and shows the current state; closing it unbinds them. The
 * balance actions change the database, save, then refresh the gameplay view and the panel's own
 * text. DebugGesture is separate: it counts quick taps and activates the object that it reveals.
 */
#include "debug/DebugScreenVIew.h"

#include <string>

#include "core/Coin.h"
#include "core/GameData.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "gameplay/GamePlayView.h"
#include "platform/clock/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/sdk/Services.h"
#include "platform/ui/Button.h"
#include "core/TextLookup.h"
#include "platform/ui/Text.h"
#include "app/UIManager.h"
#include "services/SoundController.h"

namespace {

// Gives null while no game manager exists, so callers must check the result.
core::GameDatabase* Database() {
    core::GameManager* manager = core::GameManager::Instance;
    return manager ? manager->gameDatabase : nullptr;
}

void RefreshGameplay() {
    // The screen can be used before the gameplay view exists or is initialised; the refresh is
    // then skipped.
    if (GamePlayView* view = GamePlayView::Instance; view && view->isInitialized) view->RefreshWholeUI(true);
}

}  // namespace

void DebugScreenVIew::Bind(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    // Old listeners go first, because a screen opened twice would otherwise run its action twice
    // per click.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([action = std::move(action)] {
        SoundController::PlaySound(SoundController::ButtonClick);
        action();
    });
}

void DebugScreenVIew::PrepareForInAnimation(const UIScreenManager::DataBundle*) {
    Bind(addMillionButton, [this] { AddCells(1'000'000); });
    Bind(addBillionButton, [this] { AddCells(1'000'000'000); });
    Bind(addTrillionButton, [this] { AddCells(1'000'000'000'000); });
    Bind(addDiamondsButton, [this] { AddDiamonds(kDiamondsPerTap); });
    Bind(jumpHourButton, [this] { JumpClocks(3600); });
    Bind(jumpDayButton, [this] { JumpClocks(86400); });
    Bind(playTestVideoButton, [this] { PlayTestVideo(); });
    Bind(closeButton, [this] { UIScreenManager::UIManagerExtension::Hide(this); });
    ShowState();
}

void DebugScreenVIew::PrepareForOutAnimation(const UIScreenManager::DataBundle*) {
    // The listeners capture this screen, so they are dropped when it closes; buttons that were not
    // assigned are skipped.
    for (engine::Button* b : {addMillionButton, addBillionButton, addTrillionButton, addDiamondsButton,
                              jumpHourButton, jumpDayButton, playTestVideoButton, closeButton})
        if (b) b->onClick.RemoveAllListeners();
}

void DebugScreenVIew::Update() {
    if (IsScreenActive() && engine::Input::GetKeyDown(engine::KeyCode::Escape))
        UIScreenManager::UIManagerExtension::Hide(this);
}

void DebugScreenVIew::AddCells(int64_t cells) {
    core::GameDatabase* database = Database();
    if (!database) return;
    database->totalUserCells.Add(cells);
    // Saved before the views are refreshed, so the added cells are stored even if no gameplay view
    // is there to show them.
    database->SaveUserTotalCells();
    engine::Debug::Log("Tester added " + std::to_string(cells) + " cells");
    RefreshGameplay();
    ShowState();
}

void DebugScreenVIew::AddDiamonds(int diamonds) {
    core::GameDatabase* database = Database();
    if (!database) return;
    database->gameData.userDiamonds += diamonds;
    database->SaveGameData();
    engine::Debug::Log("Tester added " + std::to_string(diamonds) + " diamonds");
    RefreshGameplay();
    ShowState();
}

void DebugScreenVIew::JumpClocks(double seconds) {
    // Moves the game's own clock, and the offset is read back in ShowState; no balance is touched
    // here, so the gameplay view is not refreshed.
    platform::Clock::Jump(platform::TimeSpan::FromSeconds(seconds));
    engine::Debug::Log("Tester moved the clocks " + std::to_string(static_cast<int64_t>(seconds)) + " s forward");
    ShowState();
}

void DebugScreenVIew::PlayTestVideo() {
    platform::IRewardedAds& ads = platform::Services::Ads();
    if (!ads.IsRewardedVideoAvailable()) {
        engine::Debug::Log("Tester video: no video is ready yet");
        // This message replaces the state text until the next ShowState call.
        if (stateText) stateText->text = core::Localized("Store_t18");
        return;
    }
    engine::Debug::Log("Tester plays a test video");
    ads.ShowRewardedVideo(kTestVideoPlacement);
}

void DebugScreenVIew::ShowState() {
    if (!stateText) return;
    core::GameDatabase* database = Database();
    // The dash stands for a missing database. It also keeps the first value non-empty, without
    // which GetText would fill in neither marker.
    std::string cells = database ? database->totalUserCells.ToStringInCurrancy() : "-";
    std::string diamonds = database ? std::to_string(database->gameData.userDiamonds) : "-";
    int64_t jumped = static_cast<int64_t>(platform::Clock::jump().TotalSeconds());
    stateText->text = core::TextLookup::GetText("Tester_t10", cells, diamonds) + "\n" +
                      core::TextLookup::GetText("Tester_t11", std::to_string(jumped / 3600),
                                                std::to_string(jumped % 3600 / 60));
}

void DebugGesture::OnTap() {
    float now = engine::Time::realtimeSinceStartup();
    // The window is measured from the first tap of a series, not from the previous one. A tap that
    // comes too late starts a new series and counts as its first.
    if (taps_ == 0 || now - firstTap_ > kWindowSeconds) {
        taps_ = 0;
        firstTap_ = now;
    }
    if (++taps_ < kTaps) return;
    // Resetting the count means that the next reveal needs a full series of taps again.
    taps_ = 0;
    if (reveal) reveal->SetActive(true);
}
