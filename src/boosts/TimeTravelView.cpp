/*
 * Sells time travels and keeps the marker of the free offer up to date. Opening the screen binds
 * the buttons and writes the texts; closing takes the listeners off again. A free or a diamond tap
 * ends in TimeTravel, which fixes the payout, swaps this screen for the result screen and starts
 * the timer behind SetScreen, while the video tap only hands over to StoreScript. Update handles
 * the back key while the screen is active and also looks whether the free offer has come due. The
 * flag isAvailable links the two: Update sets it, the free travel clears it.
 */
#include "boosts/TimeTravelView.h"

#include <functional>
#include <string>
#include <utility>

#include "app/EffectsUtil.h"
#include "app/UIManager.h"
#include "boosts/FreeOffer.h"
#include "boosts/PopupView.h"
#include "boosts/TimeTravelStoreUI.h"
#include "boosts/TimeTraveledView.h"
#include "core/Constants.h"
#include "core/CurrancyConvertor.h"
#include "core/GameData.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "core/StorageKeys.h"
#include "core/TextLookup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Shown.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/SoundController.h"
#include "store/StoreScript.h"
#include "store/StoreView.h"

using MyCurrancy::Coin;
using UIScreenManager::UIManager;
using UIScreenManager::UIManagerExtension;
namespace keys = core::StorageKeys;

using core::Localized;
using engine::SetText;

namespace {

constexpr float kPressSeconds = 0.2f;

engine::GameObject* ObjectOf(const engine::Component* component) {
    return component ? component->gameObject() : nullptr;
}

// The click, then the press effect on `target`, then the action.
void Press(engine::GameObject* target, std::function<void()> action) {
    SoundController::PlaySound(SoundController::ButtonClick);
    EffectsUtil::PressThen(target, std::move(action), kPressSeconds);
}

// Needs a live GameManager, since the instance is used unchecked. The labels and the payout each
// call this at their own moment, so the amount is not carried over from a label to the travel.
Coin UnitsFor(float seconds) {
    return core::GameManager::Instance->GetUnitsVaue(seconds);
}

// "Get 1.2k cells": what the 150-second offer pays.
std::string FreeOfferText() {
    // One text with the number inside, so each language orders the words its own way.
    return core::TextLookup::GetText("Store_t38",
                                     UnitsFor(core::Constants::TIME_TRAVEL_VALUE_FOR_FREE).ToStringInCurrancy());
}

}  // namespace

// ---------------------------------------------------------------- opening and closing

void TimeTravelView::PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForInAnimation(bundle);
    InitScreen();
}

void TimeTravelView::PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForOutAnimation(bundle);
    ReleaseResources();
}

// Runs on every opening, so it also clears a closing_ flag left over from a close whose effect
// never finished.
void TimeTravelView::InitScreen() {
    closing_ = false;
    BindOffers();
    const std::string freeText = FreeOfferText();
    if (timeTravelStoreUI) SetText(timeTravelStoreUI->largeButton.priceText, freeText);
    SetText(freeButtonpriceText, freeText);
    if (timeTravelStoreUI) {
        // The shorter of the two lists sets the count: with 4 buttons and 6 configured travels
        // only the first 4 are filled. The price array is read with the same index and must be at
        // least as long as TIME_TRAVEL_VALUE.
        for (size_t i = 0;
             i < timeTravelStoreUI->buttonInfos.size() && i < core::Constants::TIME_TRAVEL_VALUE.size();
             ++i) {
            ButtonInfo& offer = timeTravelStoreUI->buttonInfos[i];
            const int seconds = core::Constants::TIME_TRAVEL_VALUE[i];
            SetText(offer.priceText, std::to_string(core::Constants::TIME_TRAVEL_DIAMOND_PRICE[i]));
            SetText(offer.Text, core::Constants::PLUS_SIGN +
                                    MyCurrancy::CurrancyConvertor::FormatNumberCurrency(
                                        core::Decimal(static_cast<int64_t>(seconds))) +
                                    " " + Localized("Store_t9"));
            SetText(offer.unitsInfoText, UnitsFor(static_cast<float>(seconds)).ToStringInCurrancy() + " " +
                                             Localized("Store_t11"));
        }
    }
    // The date decides first and the check for the first free travel may overrule it afterwards;
    // in the opposite order the date would hide an offer that was never used.
    CheckFreePowerAvailable();
    // Until the first free travel was taken it is offered whatever the date says.
    const bool firstFreeTaken = platform::PlayerPrefs::GetInt(keys::TUTORIAL_FREE_TIME_TRAVEL, 0) == 1;
    if (!firstFreeTaken) ShowFreeOrVideo(true);
    engine::SetShown(freeHandImage, !firstFreeTaken);
}

void TimeTravelView::CheckFreePowerAvailable() {
    ShowFreeOrVideo(boosts::FreeOffer::IsDue(keys::FREE_TIME_TRAVEL_TIME));
}

// The free offer and the video offer of the same 150 seconds share their place.
void TimeTravelView::ShowFreeOrVideo(bool free) {
    engine::SetShown(ObjectOf(freeButtonView), free);
    if (timeTravelStoreUI) engine::SetShown(ObjectOf(timeTravelStoreUI->largeButton.button), !free);
}

// Unbinding first keeps a second opening without a close in between from leaving the same handler
// on a button twice, which would run one tap two times.
void TimeTravelView::BindOffers() {
    UnbindOffers();
    if (closedButtonView) closedButtonView->onClick.AddListener(this, &TimeTravelView::ClosedPopup);
    if (freeButtonView)
        freeButtonView->onClick.AddListener(this, &TimeTravelView::OnTutorialFreeTimeTravelButtonClicked);
    if (!timeTravelStoreUI) return;
    if (engine::Button* large = timeTravelStoreUI->largeButton.button)
        large->onClick.AddListener(this, &TimeTravelView::OnVidoeFreeTimeTravelButtonClicked);
    for (size_t i = 0;
         i < timeTravelStoreUI->buttonInfos.size() && i < core::Constants::TIME_TRAVEL_VALUE.size(); ++i) {
        engine::Button* button = timeTravelStoreUI->buttonInfos[i].button;
        if (!button) continue;
        // These listeners are lambdas, with no object and method pair to remove them by, so the
        // whole list is cleared. A listener added to these buttons elsewhere is dropped here too.
        button->onClick.RemoveAllListeners();
        // The index is captured by value, so each button keeps its own offer after the loop has
        // moved on.
        button->onClick.AddListener([this, i] { OnTimeTravelButtonClicked(static_cast<int>(i)); });
    }
}

void TimeTravelView::UnbindOffers() {
    if (closedButtonView) closedButtonView->onClick.RemoveListener(this, &TimeTravelView::ClosedPopup);
    if (freeButtonView)
        freeButtonView->onClick.RemoveListener(this, &TimeTravelView::OnTutorialFreeTimeTravelButtonClicked);
    if (!timeTravelStoreUI) return;
    if (engine::Button* large = timeTravelStoreUI->largeButton.button)
        large->onClick.RemoveListener(this, &TimeTravelView::OnVidoeFreeTimeTravelButtonClicked);
}

// Goes over all the offer buttons, including those beyond the configured travels that BindOffers
// left alone.
void TimeTravelView::ReleaseResources() {
    UnbindOffers();
    if (!timeTravelStoreUI) return;
    for (ButtonInfo& offer : timeTravelStoreUI->buttonInfos)
        if (offer.button) offer.button->onClick.RemoveAllListeners();
}

void TimeTravelView::ClosedPopup() {
    // A second back key during the press effect closes nothing more.
    if (closing_) return;
    closing_ = true;
    SoundController::PlaySound(SoundController::PopupCloseButton);
    // The press effect plays on the parent of the close button, not on the button itself. Without
    // a button or a parent the screen closes at once, with no effect.
    engine::GameObject* target = closedButtonView ? closedButtonView->gameObject()->parent() : nullptr;
    auto hide = [this] {
        // The flag is released before the check, so closing works again even if something else hid
        // the screen during the effect; in that case Hide is not called a second time.
        closing_ = false;
        if (IsScreenActive()) UIManagerExtension::Hide(this);
    };
    if (!target) {
        hide();
        return;
    }
    EffectsUtil::ButtonClickEffect(target, hide, kPressSeconds);
}

// ---------------------------------------------------------------- the offers

void TimeTravelView::OnVidoeFreeTimeTravelButtonClicked() {
    // Nothing is paid or renewed here; a tap only asks for the video, through the assigned
    // StoreScript or, if none is assigned, the shared instance.
    engine::Button* large = timeTravelStoreUI ? timeTravelStoreUI->largeButton.button : nullptr;
    Press(ObjectOf(large), [this] {
        // The reward comes back through the ad manager, which closes this screen and pays.
        StoreScript* ads = storeScript ? storeScript : StoreScript::Instance;
        if (ads) ads->MAXShowTimeTravelRewards();
    });
}

void TimeTravelView::OnTutorialFreeTimeTravelButtonClicked() {
    Press(ObjectOf(freeButtonView), [this] {
        TimeTravel(static_cast<int>(core::Constants::TIME_TRAVEL_VALUE_FOR_FREE));
        ShowFreeOrVideo(false);
        platform::PlayerPrefs::SetInt(keys::TUTORIAL_FREE_TIME_TRAVEL, 1);
        boosts::FreeOffer::Renew(keys::FREE_TIME_TRAVEL_TIME);
        // Lets Update ask for the due date again. If the flag stayed true, Update would return
        // early each frame and the marker could not come back for the next free travel.
        isAvailable = false;
        engine::SetShown(ObjectOf(freeNotificationImage), false);
        engine::SetShown(freeHandImage, false);
    });
}

void TimeTravelView::OnTimeTravelButtonClicked(int i) {
    const auto index = static_cast<size_t>(i);
    // Rejects an index outside the configured travels before either array is read: with 3 entries,
    // 0 to 2 pass, while -1 and 3 do nothing.
    if (i < 0 || index >= core::Constants::TIME_TRAVEL_VALUE.size()) return;
    SoundController::PlaySound(SoundController::ButtonClick);
    core::GameDatabase& db = *core::GameManager::Instance->gameDatabase;
    const int price = core::Constants::TIME_TRAVEL_DIAMOND_PRICE[index];
    // A balance equal to the price is enough: at a price of 50, a player with 50 diamonds ends
    // with 0, and one with 49 gets the diamond popup and keeps them.
    if (db.gameData.userDiamonds < price) {
        PopupView* popup = popupScreen ? popupScreen : UIManager::TryGetScreen<PopupView>();
        if (popup) popup->DisplayDiamondPopup("turbo_boost", price);
        return;
    }
    // The price is taken and saved before the travel begins; the cells follow only when the payout
    // held by the result screen runs.
    db.gameData.userDiamonds -= price;
    db.SaveGameData();
    TimeTravel(core::Constants::TIME_TRAVEL_VALUE[index]);
}

// ---------------------------------------------------------------- the payout sequence

void TimeTravelView::TimeTravel(int timeTravelSeconds) {
    // The payout is fixed now: production changes while the result is open do not alter it.
    const Coin payout = UnitsFor(static_cast<float>(timeTravelSeconds));
    UIManagerExtension::Hide(this);
    // The result screen is used without a null check, so it must exist by now. It receives the
    // amount itself, not the seconds to convert again.
    UIManager::GetScreen<TimeTraveledView>()->ShowTimeTravel(payout, timeTravelSeconds);
    // A travel of a moment ago must not cut this one short.
    CancelInvoke("SetScreen");
    // The timer runs on this component although its screen is already hidden. If a second travel
    // starts 1.5 seconds after the first, the old timer would show the result after only 0.5
    // seconds; with it cancelled, the full 2 seconds pass.
    Invoke(
        "SetScreen", [this] { SetScreen(); }, kTravelSeconds);
}

// Only switches the panels; the payout was already handed over in TimeTravel and does not depend
// on this call.
void TimeTravelView::SetScreen() {
    if (auto* result = UIManager::TryGetScreen<TimeTraveledView>()) result->ShowResult();
}

// ---------------------------------------------------------------- every frame

void TimeTravelView::Update() {
    // The popup and the store above this screen take the back key for themselves.
    if (IsScreenActive() && engine::Input::GetKeyDown(engine::KeyCode::Escape) &&
        !UIManager::IsShown<PopupView>() && !UIManager::IsShown<StoreView>())
        ClosedPopup();

    if (!core::GameManager::Instance || !core::GameManager::Instance->isGameInitialized) return;
    // Once the offer was seen as due, the date is not read again until a free travel clears the
    // flag. Until then the marker is written every frame, so it stays hidden while the wait lasts.
    if (isAvailable) return;
    const bool due = boosts::FreeOffer::IsDue(keys::FREE_TIME_TRAVEL_TIME);
    isAvailable = due;
    engine::SetShown(ObjectOf(freeNotificationImage), due);
}

void TimeTravelView::OnDestroy() {
    // If another instance has taken the slot in its Awake, it keeps it.
    if (Instance == this) Instance = nullptr;
}
