/*
 * Runs the screen that sells boost time and, on each frame, the displays of the time that is left.
 * The free button, the video and the diamonds all end in AddTimerFor2X, which raises the timer in
 * the shared game record and caps it; the caller then saves. Update reads that timer back to drive
 * the slider, the gauge and the glowing badge, so the handlers need not refresh them. Opening the
 * screen binds its buttons and closing it releases them.
 */
#include "boosts/Speed2xView.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "app/EffectsUtil.h"
#include "app/UIManager.h"
#include "boosts/FreeOffer.h"
#include "boosts/PopupView.h"
#include "boosts/RewardPayouts.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "core/NumberFormat.h"
#include "core/StorageKeys.h"
#include "core/TextLookup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Shown.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/SoundController.h"
#include "store/StoreScript.h"
#include "store/StoreView.h"

using UIScreenManager::UIManager;
using UIScreenManager::UIManagerExtension;
namespace keys = core::StorageKeys;

namespace {

constexpr float kPressSeconds = 0.2f;

// Passes a missing scene reference on as null, so callers can hand over optional buttons and
// images without checking them first.
engine::GameObject* ObjectOf(const engine::Component* component) {
    return component ? component->gameObject() : nullptr;
}

// The click, then the press effect on `target`, then the action.
void Press(engine::GameObject* target, std::function<void()> action) {
    SoundController::PlaySound(SoundController::ButtonClick);
    EffectsUtil::PressThen(target, std::move(action), kPressSeconds);
}

// Clearing the listeners first keeps a button at one handler however often the screen is opened;
// otherwise one press could add boost time twice.
void Bind(engine::Button* button, Speed2xView* view, void (Speed2xView::*handler)()) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(view, handler);
}
void Unbind(engine::Button* button, Speed2xView* view, void (Speed2xView::*handler)()) {
    if (button) button->onClick.RemoveListener(view, handler);
}

}  // namespace

// ---------------------------------------------------------------- opening and closing

void Speed2xView::PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForInAnimation(bundle);
    InitScreen();
}

void Speed2xView::PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForOutAnimation(bundle);
    UnbindButtons();
}

// Runs on every opening: it resets what the last visit left behind, binds the buttons, and then
// chooses between the free and the diamond button.
void Speed2xView::InitScreen() {
    gameData = CurrentGameData();
    // Reset here too, so that a close cut short on an earlier visit cannot block ClosePopup now.
    closing_ = false;
    if (timerSliderView) {
        timerSliderView->SetMinValue(0);
        timerSliderView->SetMaxValue(core::Constants::MAX_NITRO_TIMER);
        timerSliderView->SetWholeNumbers(false);
        // The slider only displays the remaining time; the player must not be able to drag it.
        timerSliderView->interactable = false;
    }
    if (timeSliderViewNew) timeSliderViewNew->SetFillAmount(0);
    BindButtons();
    // The date decides first and the tutorial check below may overrule it, so the two must stay in
    // this order.
    CheckFreePowerAvailable();
    // Until the first free boost was taken it is offered whatever the date says.
    if (platform::PlayerPrefs::GetInt(keys::TUTORIAL_FREE_2X, 0) == 0) ShowFreeOrDiamonds(true);
    engine::SetShown(freeHandImage, platform::PlayerPrefs::GetInt(keys::TUTORIAL_FREE_2X, 0) == 0);
    if (speedDiamondCostText)
        speedDiamondCostText->text = std::to_string(core::Constants::DIAMONDS_REQUIRED_TO_BUY_2X_SPEED);
    if (speedTextDetailText)
        speedTextDetailText->text = core::TextLookup::GetText(
            "Nitros_t1", core::FloatToString(core::Constants::TIMER_VALUE_2X_NITRO));
}

void Speed2xView::BindButtons() {
    Bind(spendDiamondsButtonView, this, &Speed2xView::SprendDiamondsForIncreaseTime);
    Bind(freeButtonButtonView, this, &Speed2xView::FreeDiamondForTutorial);
    Bind(watchAdButtonView, this, &Speed2xView::OnBtnWatchAdForIncreaseTimeClicked);
    Bind(closePopupButtonView, this, &Speed2xView::ClosePopup);
}

void Speed2xView::UnbindButtons() {
    Unbind(spendDiamondsButtonView, this, &Speed2xView::SprendDiamondsForIncreaseTime);
    Unbind(freeButtonButtonView, this, &Speed2xView::FreeDiamondForTutorial);
    Unbind(watchAdButtonView, this, &Speed2xView::OnBtnWatchAdForIncreaseTimeClicked);
    Unbind(closePopupButtonView, this, &Speed2xView::ClosePopup);
}

void Speed2xView::CheckFreePowerAvailable() {
    ShowFreeOrDiamonds(boosts::FreeOffer::IsDue(keys::FREE_2X_SPEED_TIME));
}

// The free button and the diamond button share their place: exactly one of them is shown.
void Speed2xView::ShowFreeOrDiamonds(bool free) {
    engine::SetShown(ObjectOf(freeButtonButtonView), free);
    engine::SetShown(ObjectOf(spendDiamondsButtonView), !free);
}

void Speed2xView::ClosePopup() {
    // A second back key during the press effect closes nothing more.
    if (closing_) return;
    closing_ = true;
    SoundController::PlaySound(SoundController::PopupCloseButton);
    // The effect plays on the parent of the close button, not on the button itself.
    engine::GameObject* target =
        closePopupButtonView ? closePopupButtonView->gameObject()->parent() : nullptr;
    auto hide = [this] {
        // The flag is cleared before hiding so that the next close works, and the active check
        // covers a screen that was already hidden during the press effect.
        closing_ = false;
        if (IsScreenActive()) UIManagerExtension::Hide(this);
    };
    // Without an object to animate, the screen closes at once instead of staying open.
    if (!target) {
        hide();
        return;
    }
    EffectsUtil::ButtonClickEffect(target, hide, kPressSeconds);
}

// ---------------------------------------------------------------- the three ways to more time

void Speed2xView::OnBtnWatchAdForIncreaseTimeClicked() {
    Press(ObjectOf(watchAdButtonView), [this] {
        // The reference set on this screen wins over the global store instance. No time is added
        // here: that happens in OnVideoSuccess2XSpeed.
        StoreScript* ads = storeScript ? storeScript : StoreScript::Instance;
        if (ads) ads->MAXShow2xSpeedRewards();
    });
}

void Speed2xView::OnVideoSuccess2XSpeed() {
    UIManager::RewardVideoAnalyticsEvents("Speed_2x_Video");
    AddTimerFor2X();
    SaveGameData();
}

void Speed2xView::FreeDiamondForTutorial() {
    Press(ObjectOf(freeButtonButtonView), [this] {
        UIManager::RewardVideoAnalyticsEvents("Speed_2x_Tutorial");
        AddTimerFor2X();
        ShowFreeOrDiamonds(false);
        // This ends the unconditional offer made by InitScreen; from now on the date renewed on
        // the next line decides when the free button returns.
        platform::PlayerPrefs::SetInt(keys::TUTORIAL_FREE_2X, 1);
        boosts::FreeOffer::Renew(keys::FREE_2X_SPEED_TIME);
        // Clearing the flag makes Update ask again each frame whether the free boost is due.
        isAvailable = false;
        engine::SetShown(ObjectOf(freeNotificationImage), false);
        engine::SetShown(freeHandImage, false);
        // The free boost is used up with the date just stored: its time is saved with it, so a
        // quit right now loses neither.
        SaveGameData();
    });
}

// Checks and charges at once instead of waiting for a press effect as the other two ways do.
void Speed2xView::SprendDiamondsForIncreaseTime() {
    SoundController::PlaySound(SoundController::ButtonClick);
    core::GameData* data = CurrentGameData();
    if (!data) return;
    const int price = core::Constants::DIAMONDS_REQUIRED_TO_BUY_2X_SPEED;
    // A balance equal to the price is enough: with 10 diamonds and a price of 10 the purchase goes
    // through and leaves 0.
    if (data->userDiamonds < price) {
        PopupView* popup = popupScreen ? popupScreen : UIManager::TryGetScreen<PopupView>();
        if (popup) popup->DisplayDiamondPopup("nitro", price);
        return;
    }
    // The price and the added time change in the same record before one save, so neither is stored
    // without the other.
    data->userDiamonds -= price;
    AddTimerFor2X();
    SaveGameData();
}

// Changes the record in memory only. Each of the three callers saves afterwards, together with
// whatever else it changed.
void Speed2xView::AddTimerFor2X() {
    core::GameData* data = CurrentGameData();
    if (!data) return;
    data->timerFor2xValue += core::Constants::TIMER_VALUE_2X_NITRO;
    SoundController::PlaySound(SoundController::Speed_Start);
    SetMAXTimerValue();
}

void Speed2xView::SetMAXTimerValue() {
    core::GameData* data = CurrentGameData();
    if (!data) return;
    // Fills the gauge immediately when the cap is reached; the clamping itself is left to the
    // shared payout code, which works on the same record.
    if (data->timerFor2xValue >= core::Constants::MAX_NITRO_TIMER && timeSliderViewNew)
        timeSliderViewNew->SetFillAmount(kGaugeFull);
    boosts::SetMAXTimerValue();
}

// ---------------------------------------------------------------- the badge and the marker

float Speed2xView::GaugeFill(float seconds, float maxSeconds) {
    // Written as a negated comparison so that a NaN also gives an empty gauge, as zero and
    // negative times do.
    if (!(seconds > 0)) return 0;
    // Before the cap is known (the first frames of a start) any boost time fills the gauge.
    if (!(maxSeconds > 0)) return kGaugeFull;
    // Half the cap gives 0.5 * 0.75 = 0.375, and a time above the cap is held at 1.0 * 0.75 =
    // 0.75.
    return std::min(seconds / maxSeconds, 1.0f) * kGaugeFull;
}

// Update calls this on every frame with boost time left. The badge's own active state serves as
// the latch: once it is shown, the call returns early, so the glow and the sound start once per
// boost.
void Speed2xView::HighlighterImageEffect_Enable() {
    if (!score2xImageView || score2xImageView->gameObject()->activeSelf()) return;
    engine::SetShown(ObjectOf(score2xImageView), true);
    engine::SetShown(ObjectOf(scoreHighlighterImageView), true);
    if (scoreHighlighterImageView) {
        engine::GameObject* glow = scoreHighlighterImageView->gameObject();
        // Drops any fade still running on the glow, so that two tweens do not fight over its
        // alpha.
        engine::Tween::Cancel(glow);
        highlightTween_ = engine::Tween::Alpha(glow, 1.0f, 0.0f, kHighlightSeconds).setLoopPingPong().id();
    }
    SoundController::PlaySound(SoundController::Speed_Activated);
}

void Speed2xView::HighlighterImageEffect_Disable() {
    engine::SetShown(ObjectOf(score2xImageView), false);
    engine::SetShown(ObjectOf(scoreHighlighterImageView), false);
    // Update calls this on every frame without boost time, so the id is zeroed after the cancel
    // and later calls skip it.
    if (highlightTween_) {
        engine::Tween::Cancel(highlightTween_);
        highlightTween_ = 0;
    }
    if (SoundController::isplaying(SoundController::Speed_Activated))
        SoundController::StopSound(SoundController::Speed_Activated);
}

void Speed2xView::Update() {
    // The popup, the store or a result above this screen take the back key for themselves.
    if (IsScreenActive() && engine::Input::GetKeyDown(engine::KeyCode::Escape) &&
        !UIManager::IsShown<PopupView>() && !UIManager::IsShown<StoreView>())
        ClosePopup();

    // Nothing to drive before the start has loaded the game record.
    if (!core::GameManager::Instance || !core::GameManager::Instance->isGameInitialized) return;
    // Fetched anew each frame, so a record that appears or goes away after the screen was opened
    // is noticed.
    gameData = CurrentGameData();
    if (!gameData) return;
    const float seconds = gameData->timerFor2xValue;
    // Set without a notification, so the per-frame refresh does not look like a change made
    // through the slider.
    if (timerSliderView) timerSliderView->SetValueWithoutNotify(seconds);
    const float fill = GaugeFill(seconds, core::Constants::MAX_NITRO_TIMER);
    if (timeSliderViewNew) timeSliderViewNew->SetFillAmount(fill);
    if (fill > 0)
        HighlighterImageEffect_Enable();
    else
        HighlighterImageEffect_Disable();

    // Once the offer is seen as due the date is no longer checked; the marker stays until
    // FreeDiamondForTutorial clears the flag.
    if (!isAvailable) {
        if (boosts::FreeOffer::IsDue(keys::FREE_2X_SPEED_TIME)) {
            isAvailable = true;
            engine::SetShown(ObjectOf(freeNotificationImage), true);
        } else {
            engine::SetShown(ObjectOf(freeNotificationImage), false);
        }
    }
}

void Speed2xView::OnDestroy() {
    // Clears the pointer only if it still names this object, so destroying an old view does not
    // unregister a newer one.
    if (Instance == this) Instance = nullptr;
}

// ---------------------------------------------------------------- the game record

core::GameData* Speed2xView::CurrentGameData() {
    core::GameManager* manager = core::GameManager::Instance;
    if (!manager || !manager->gameDatabase) return nullptr;
    return &manager->gameDatabase->gameData;
}

void Speed2xView::SaveGameData() {
    if (core::GameManager* manager = core::GameManager::Instance; manager && manager->gameDatabase)
        manager->gameDatabase->SaveGameData();
}
