// The command bar: the spark plug, the cell multiplier, the buttons that open other screens, the
// back key and prestige.
#include <optional>

#include "analytics/AnalyticsManager.h"
#include "app/EffectsUtil.h"
#include "app/UIEffects.h"
#include "app/UIManager.h"
#include "platform/storage/StoreBackups.h"
#include "boosts/DailyRewardView.h"
#include "boosts/PopupView.h"
#include "boosts/PrestigeView.h"
#include "boosts/RandomRVView.h"
#include "boosts/Speed2xView.h"
#include "boosts/SpinScreenView.h"
#include "boosts/TimeTravelView.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "core/PrestigeData.h"
#include "core/TextLookup.h"
#include "debug/DebugScreenVIew.h"
#include "gameplay/GamePlayView.h"
#include "gameplay/GameTutorials.h"
#include "gameplay/InputManager.h"
#include "gameplay/MenuButtonColorEffect.h"
#include "gameplay/SparkPayoutView.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/SettingView.h"
#include "services/SoundController.h"
#include "store/StoreView.h"

namespace {

// Plays the click, runs the press effect on the button and then the action.
void Pressed(engine::Button* button, std::function<void()> action) {
    SoundController::PlaySound(SoundController::ButtonClick);
    if (!button) {
        // With no button to animate, the action runs straight away, so a missing view does not
        // swallow the tap.
        action();
        return;
    }
    EffectsUtil::ButtonClickEffect(button->gameObject(), std::move(action));
}

// Adds `amount` unless the sum leaves the decimal range; then `total` keeps its value.
void AddUpToTheTop(MyCurrancy::Coin& total, const MyCurrancy::Coin& amount) {
    try {
        total.Add(amount);
    } catch (const engine::OverflowException&) {
    }
}

void NotInThisBuild(const char* what) {
    engine::Debug::LogWarning(std::string("The ") + what + " is not part of this build yet");
}

}  // namespace

// ---------------------------------------------------------------- spark plug and multiplier

void GamePlayView::OnSparkPlugButtonClicked() {
    SoundController::PlaySound(SoundController::CarPartButton);
    if (sparkPlugButtonView) {
        sparkPlugButtonView->transform()->SetLocalScale({1.3f, 1.3f, 1.3f});
        EffectsUtil::ButtonClickEffect(sparkPlugButtonView->gameObject());
    }
    // Empty when the payout would overflow. The tap still counts, plays its picture effect and
    // completes the tutorial; only the amount is left out.
    std::optional<MyCurrancy::Coin> paid = PaySparkPlug();
    sparkCount += 1;

    if (uiEffects && sparkPlugButtonView) {
        engine::GameObject* origin = sparkPlugButtonView->gameObject();
        // The effect starts from the button's first child when it has one, shifted by 0.35 toward
        // lower x.
        if (!origin->children().empty()) origin = origin->children().front().get();
        engine::Vector3 position = origin->transform().position();
        position.x -= 0.35f;
        uiEffects->DoImageEffectForButtonClick(unitSpriteView, position);
        // The payout counts up by the balance; the small floating text is the fallback without it.
        if (paid && !sparkPayoutView)
            uiEffects->DoCostTextEffectForButtonClick("+" + paid->ToStringInCurrancy(), position);
    }
    if (paid && sparkPayoutView) sparkPayoutView->Add(*paid);
    if (tutorials) tutorials->CompleteSparkPlugTutorial();
}

// Adds the payout to a local copy of the balance, so an overflow is thrown before anything stored
// has changed: a tap is either added to the balance in full or not at all. The returned amount is
// what the caller displays.
std::optional<MyCurrancy::Coin> GamePlayView::PaySparkPlug() {
    MyCurrancy::Coin amount;
    MyCurrancy::Coin balance = gameDatabase->totalUserCells;
    try {
        amount = gameManager->GetUnitsVaue(gameData->cellProductionOnTapPercent);
        balance.Add(amount);
    } catch (const engine::OverflowException&) {
        // A balance at the top of the decimal range cannot take more: the tap pays nothing.
        if (!sparkOverflowLogged_) {
            engine::Debug::LogWarning(
                "A spark-plug payout would take the cell balance past its largest value; such taps pay "
                "nothing");
            // Keeps further taps at the full balance from repeating the warning.
            sparkOverflowLogged_ = true;
        }
        return std::nullopt;
    }
    gameDatabase->totalUserCells = balance;
    gameDatabase->SaveUserTotalCells();
    // The lifetime total and the minute's report stay at their largest value, as in the per-second step.
    AddUpToTheTop(gameDatabase->lifetimeUserCells, amount);
    gameDatabase->SaveUserLifeTimeCells();
    AddUpToTheTop(sparkEarned, amount);
    return amount;
}

void GamePlayView::OnCellMultiplayerButtonClicked() {
    // The order matters: the first call picks the new multiplier, the second hands it to the
    // manager, and the refresh then redraws the rows with it.
    Pressed(cellAddMulButtonView, [this] {
        SetCellMultiplier();
        gameManager->UpdateCellMultiplier(gameManager->cellAddMultiplier);
        RefreshWholeUI(true);
    });
}

// Steps to the next multiplier in the list and wraps at its end: with three entries, position 1
// leads to 2 and position 2 back to 0. A current value that is not in the list leaves the index at
// -1, so the first entry is chosen.
void GamePlayView::SetCellMultiplier() {
    const auto& multipliers = core::Constants::cellAddMultiplayerArray;
    int index = -1;
    for (size_t i = 0; i < multipliers.size(); ++i)
        if (multipliers[i] == gameManager->cellAddMultiplier) index = static_cast<int>(i);
    size_t next = static_cast<size_t>(index + 1) >= multipliers.size() ? 0 : static_cast<size_t>(index + 1);
    // Read with the same index as the multiplier, so the two arrays must keep the same order and
    // length.
    fillTime = core::Constants::cellAddMultiplayerFillTimeArray[next];
    gameManager->cellAddMultiplier = multipliers[next];
    // The manager's value and the one in the game data must agree, so both are set before the save
    // below.
    gameData->cellMultiplier = multipliers[next];
    if (cellAddMulTextView) cellAddMulTextView->text = "x" + std::to_string(multipliers[next]);
    gameDatabase->SaveGameData();
}

// ---------------------------------------------------------------- screens opened from the bar

void GamePlayView::On2xTimeScaleButtonClicked() {
    Pressed(speed2XButtonView, [this] {
        if (auto* screen = UIScreenManager::UIManager::TryGetScreen<Speed2xView>())
            UIScreenManager::UIManagerExtension::Display(screen);
        else
            NotInThisBuild("double-speed screen");
        // Completed even when the screen was not found, so the tutorial does not wait for
        // something that cannot open.
        if (tutorials) tutorials->CompleteDoubleSpeedTutorial();
    });
}

void GamePlayView::OnTimeTravelButtonClicked() {
    Pressed(timeTravelButtonView, [this] {
        if (auto* screen = UIScreenManager::UIManager::TryGetScreen<TimeTravelView>())
            UIScreenManager::UIManagerExtension::Display(screen);
        else
            NotInThisBuild("time-travel screen");
        if (tutorials) tutorials->CompleteTimeTravelTutorial();
    });
}

void GamePlayView::OnSettingButtonClicked() {
    Pressed(settingButtonView, [this] {
        // From 10 upward the button no longer opens the settings, until SettingForDebug sets the
        // count back to 0. The test is inside the action, so it uses the count at the moment the
        // action runs.
        if (timeDebug >= 10) return;
        if (auto* settings = UIScreenManager::UIManager::TryGetScreen<SettingView>())
            UIScreenManager::UIManagerExtension::Display(settings);
        else
            NotInThisBuild("settings screen");
    });
}

void GamePlayView::OnStoreButtonClicked() {
    Pressed(storeButtonView, [] {
        if (auto* store = UIScreenManager::UIManager::TryGetScreen<StoreView>())
            UIScreenManager::UIManagerExtension::Display(store);
        else
            NotInThisBuild("store screen");
    });
}

void GamePlayView::OnSpinButtonClicked() {
    Pressed(spinButtonView, [] {
        if (auto* spin = UIScreenManager::UIManager::TryGetScreen<SpinScreenView>())
            UIScreenManager::UIManagerExtension::Display(spin);
        else
            NotInThisBuild("spin screen");
    });
}

void GamePlayView::OnPrestigeButtonClicked() {
    Pressed(prestigeButtonView, [] {
        if (auto* prestige = UIScreenManager::UIManager::TryGetScreen<PrestigeView>())
            UIScreenManager::UIManagerExtension::Display(prestige);
        else
            NotInThisBuild("prestige screen");
    });
}

void GamePlayView::OnDroneButtonClicked() {
    SoundController::PlaySound(SoundController::ButtonClick);
    engine::GameObject* target = droneButtonView ? droneButtonView->gameObject()->parent() : nullptr;
    EffectsUtil::ButtonClickEffect(target, [] {
        // Tested when the action runs, not at the tap: a panel may have opened in between, and the
        // offer must not cover it.
        if (InputManager::AnyPanelShown()) return;
        if (auto* offer = UIScreenManager::UIManager::TryGetScreen<RandomRVView>())
            UIScreenManager::UIManagerExtension::Display(offer);
        else
            NotInThisBuild("video-offer screen");
    });
}

void GamePlayView::OnBoostsCloseButtonClicked() {
    Pressed(boostsCloseButtonView, [this] {
        // Closing goes through the ordinary panel switch, using the panel and tab of the vehicle
        // held in vehicleTypeForBoosts.
        OnPanelSwitchButtonClicked(PanelOf(vehicleTypeForBoosts), TabOf(vehicleTypeForBoosts));
    });
}

void GamePlayView::OnShowRoomButtonClicked() {
    SoundController::PlaySound(SoundController::ButtonClick);
    BottomPanelButtons();
    NotInThisBuild("showroom");
    isClose = true;
}

void GamePlayView::OnGiftBoxButtonClicked() {
    Pressed(giftBoxButtonView, [] {
        if (auto* calendar = UIScreenManager::UIManager::TryGetScreen<DailyRewardView>())
            calendar->ShowIfDue();
        else
            NotInThisBuild("daily rewards");
    });
}

void GamePlayView::InitGiftImage() {
    // The gift box opens the daily rewards; the calendar shows it while a gift is due.
    if (giftBoxButtonView) giftBoxButtonView->gameObject()->SetActive(false);
}

void GamePlayView::BottomPanelButtons() {
    // Draws each vehicle tab as inactive; a tab that is missing or has no colour effect is passed
    // over. The updates button is not a vehicle tab, so it is handled separately below.
    for (int v = 0; v < kVehicleTypeCount; ++v)
        if (engine::Button* tab = TabOf(static_cast<VehicleType>(v)))
            if (auto* effect = tab->GetComponent<MenuButtonColorEffect>()) effect->DisplayAsActive(false);
    if (updatesScrollButton)
        if (auto* effect = updatesScrollButton->GetComponent<MenuButtonColorEffect>())
            effect->DisplayAsActive(false);
}

// ---------------------------------------------------------------- prestige and restart

void GamePlayView::DoPrestige() {
    // The backup has to come first, because the next call clears the game data it is meant to
    // preserve.
    platform::StoreBackups::TakeBefore("prestige");
    gameManager->ClearGameDataForPrestige();
    prestigeData->numberOfTimesPrestigeUsed += 1;
    // Only the part above 1 is carried over, and it must be read before prestigeValue is reset
    // below. A previous value of 2.0 and a current one of 1.5 give 2.5, which Update then turns
    // into a production factor of 5 while no double-speed time is running.
    prestigeData->previousPrestigeValue += prestigeData->prestigeValue - 1.0f;
    // The count restarts at 180, not at 0. LoopPerSecond adds 1 per call, so this is a head start
    // of 180 calls toward the next prestige.
    prestigeData->prestigeTime = 180;
    prestigeData->prestigeValue = 1;
    gameDatabase->SavePrestige();

    // These fields are static, so they outlive the scene load below. They are copied after the
    // clearing and therefore hold what it left in the game data.
    core::PrestigeData::currentSelectedVehicle = gameData->currentSelectedVehicle;
    core::PrestigeData::lastvehiclePart = gameData->lastvehiclePart;
    core::PrestigeData::userDiamonds = gameData->userDiamonds;
    core::PrestigeData::IsPrestigeUsed = true;
    AnalyticsManager::Attribution_Event("prestige.Xtimes");
    LoadScene();
}

void GamePlayView::LoadScene() {
    engine::SceneManager::LoadScene(0);
}

// ---------------------------------------------------------------- back key

void GamePlayView::BackButtonAndroid() {
    // Called from Update every frame, so it first makes sure that the gameplay screen is on show
    // and that the key went down in this frame.
    if (!contextObject || !contextObject->activeInHierarchy()) return;
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // An open unlock panel takes the key before anything else. One press closes one panel and
    // returns, so it cannot also bring up the exit question. The search starts at 1, leaving out
    // the first vehicle.
    for (int v = 1; v < kVehicleTypeCount; ++v) {
        engine::GameObject* panel = UnlockPanelOf(static_cast<VehicleType>(v));
        if (panel && panel->activeInHierarchy()) {
            OnUnlockVehicleCloseScreenButtonClicked(panel);
            return;
        }
    }
    if (InputManager::AnyPanelShown()) return;
    engine::Debug::Log("Return from the game");
    ShowExitPopup();
}

void GamePlayView::ShowExitPopup() {
    auto* popup = UIScreenManager::UIManager::TryGetScreen<PopupView>();
    if (!popup) return;
    core::ITextLookup& texts = core::TextLookup::Current();
    popup->DisplayPopup(texts.GetText("Extra_t33"), texts.GetText("Extra_t26"), false);
    // Raised only after the popup has been asked to show, so a missing popup does not leave the
    // game marked as about to exit.
    exitFromGame = true;
}

// ---------------------------------------------------------------- tester's tools

void GamePlayView::OnDebugViewButtonClicked() {
    Pressed(debugButton, [] {
        if (auto* screen = UIScreenManager::UIManager::TryGetScreen<DebugScreenVIew>())
            UIScreenManager::UIManagerExtension::Display(screen);
    });
}

void GamePlayView::OnDummyAmountButtonClicked() {
    // Uses the tester's screen only for its AddCells and does not display it; the amount is one
    // trillion cells.
    if (auto* screen = UIScreenManager::UIManager::TryGetScreen<DebugScreenVIew>())
        screen->AddCells(1'000'000'000'000);
}

void GamePlayView::SettingForDebug() {
    // Also makes the settings button work again, which stops opening its screen at a count of 10.
    timeDebug = 0;
}
