/*
 * Runs the store screen: it fills in prices and rewards, sells cell packs and time travel for
 * diamonds, and hands out what a watched video earns. Opening leads to Init and closing to
 * Release, which undo each other's work on button listeners, gameplay bars, tweens and timers. A
 * paid purchase waits for the press effect, checks the balance, takes the price, saves, and then
 * hands over to TimeTraveledView. Video rewards take two steps: a click raises a flag and asks
 * StoreScript for the video, and an OnVideoSuccess method later pays out. The balance and the
 * video counter live in the shared GameData, so each change there is saved and then drawn again.
 */
#include "store/StoreView.h"

#include <utility>

#include "app/EffectsUtil.h"
#include "app/UIManager.h"
#include "boosts/PopupView.h"
#include "boosts/TimeTravelStoreUI.h"
#include "boosts/TimeTraveledView.h"
#include "core/Constants.h"
#include "core/CurrancyConvertor.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "core/StorageKeys.h"
#include "core/TextLookup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Shown.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "services/SoundController.h"
#include "store/DailyBonusScript.h"
#include "store/StoreScript.h"

using MyCurrancy::Coin;
using MyCurrancy::CurrancyConvertor;
using UIScreenManager::UIManager;
using UIScreenManager::UIManagerExtension;
namespace keys = core::StorageKeys;

using engine::SetShown;

using core::Localized;
using engine::SetText;

namespace {

constexpr float kPressSeconds = 0.2f;
// Seconds between the back key and the actual close; BackButtonAndroid checks the screen again
// when they are over.
constexpr float kBackKeyDelay = 0.1f;
constexpr float kArrowSeconds = 0.8f;
// The first hand frame comes after 0.5 s and then one every 0.8 s. Each cycle shows tutHand1 for
// 0.05 s and tutHand2 for the remaining 0.75 s.
constexpr float kHandStart = 0.5f;
constexpr float kHandRate = 0.8f;
constexpr float kHandFrame = 0.05f;
constexpr float kTravelSeconds = 2.0f;
constexpr float kArrowShownFrom = 0.1f;

// Neither this nor Database() checks for null, so callers may run only while the GameManager and
// its database exist.
core::GameManager& Manager() {
    return *core::GameManager::Instance;
}
core::GameDatabase& Database() {
    return *core::GameManager::Instance->gameDatabase;
}

// The click, then the press effect on the button, then the action.
void Press(engine::Button* button, std::function<void()> action) {
    // The action runs after the effect, not during the click, so whatever it depends on may have
    // changed by then. Callers therefore read balances inside the action and capture plain indexes
    // by value.
    SoundController::PlaySound(SoundController::ButtonClick);
    EffectsUtil::PressThen(button ? button->gameObject() : nullptr, std::move(action), kPressSeconds);
}

// Both the label on a pack and its payout come from here, so the player gets the amount that was
// shown. The table holds its values in units of TRILLION, and `i` must be within UNITS_VALUE.
Coin PackCells(size_t i) {
    return CurrancyConvertor::CurrancyFrom(MyCurrancy::CurrancyDigits::TRILLION,
                                           core::Constants::UNITS_VALUE[i]);
}

}  // namespace

// ---------------------------------------------------------------- opening and closing

void StoreView::PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) {
    // The base class goes first, then Init rebuilds everything the screen shows, so prices and
    // balance are fresh at each opening.
    BaseScreen::PrepareForInAnimation(bundle);
    Init();
}

void StoreView::PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForOutAnimation(bundle);
    Release();
}

void StoreView::Init() {
    // Every opening starts at the top; OpenStore moves on to the wanted section afterwards.
    ScrollTo(kTopPosition);
    if (closedButtonView) {
        // Removing before adding keeps one registration even if Init runs twice without a Release
        // between; two would close the store twice for one click.
        closedButtonView->onClick.RemoveListener(this, &StoreView::OnClose);
        closedButtonView->onClick.AddListener(this, &StoreView::OnClose);
    }
    if (freeDiamondButton) {
        freeDiamondButton->onClick.RemoveListener(this, &StoreView::OnFreeDiamondBtnClicked);
        freeDiamondButton->onClick.AddListener(this, &StoreView::OnFreeDiamondBtnClicked);
    }
    SetShown(upperGamePlay, false);
    SetShown(lowerGamePlay, false);
    SetShown(tutorialGamePlay, false);

    if (scrollDownImageView) {
        engine::GameObject* arrow = scrollDownImageView->gameObject();
        engine::RectTransform* rect = arrow->rectTransform();
        // The bounce starts from its upper end, 160, and swings to 120 and back in 0.8 s each way.
        // The old tween is cancelled first, so reopening does not leave two of them moving the
        // same arrow.
        rect->anchoredPosition = {rect->anchoredPosition.x, kArrowUpY};
        engine::Tween::Cancel(arrow);
        arrowTween_ = engine::Tween::MoveAnchoredY(arrow, kArrowDownY, kArrowSeconds).setLoopPingPong().id();
    }
    // This listener is added once and stays through Release; the kept handle stops later openings
    // from adding another.
    if (scrollRect && !scrollHandle_)
        scrollHandle_ =
            scrollRect->onValueChanged.AddListener([this](engine::Vector2 p) { ScrollValueChanged(p); });

    DiamondAdCounter();
    SetText(freeDiamondText,
            core::Constants::PLUS_SIGN + std::to_string(core::Constants::WATCH_VIDEO_AD_REWARD_DIAMONDS));
    SetUnitsData();
    TimeTravelInit();
    // The hand points at the free diamonds until the player used them once.
    if (tutDiamondHandImage && platform::PlayerPrefs::GetInt(keys::TUTORIAL_STORE, 0) == 1)
        SetShown(tutDiamondHandImage->gameObject(), false);
    // Must come after the hand was hidden for players who have finished the tutorial:
    // StartHandInvoke looks at whether the image is active to decide if the animation runs.
    StartHandInvoke();
    RefreshDiamondBalance();
    // Only above the offline screen does the store need its own sorting; Release takes it back in
    // either case.
    if (offlineScreen && offlineScreen->IsScreenActive()) {
        SetShown(contextObject, true);
        SetSortingLayer();
    }
}

// Undoes Init. The bars come back, both ad flags drop, and the tween and hand timers stop, so
// nothing keeps animating on a hidden screen.
void StoreView::Release() {
    if (closedButtonView) closedButtonView->onClick.RemoveListener(this, &StoreView::OnClose);
    if (freeDiamondButton)
        freeDiamondButton->onClick.RemoveListener(this, &StoreView::OnFreeDiamondBtnClicked);
    UnbindUnitButtons();
    UnbindTimeTravelOffers();
    freeDiamondsAds = false;
    freeTimeTravelAds = false;
    SetShown(upperGamePlay, true);
    SetShown(lowerGamePlay, true);
    SetShown(tutorialGamePlay, true);
    if (scrollDownImageView) engine::Tween::Cancel(scrollDownImageView->gameObject());
    arrowTween_ = 0;
    ResetSortingLayer();
    StopHandInvoke();
}

void StoreView::OpenStore(engine::GameObject* go, bool isDiamond, const std::string& location) {
    store_view_location = location;
    UIManagerExtension::Display(this);
    // Scrolling comes after Display because Init sends the content to the top while the screen
    // prepares to appear; a position set earlier would be lost.
    ScrollTo(isDiamond ? kDiamondSectionPosition : kCellSectionPosition);
    SetShown(go, false);
}

void StoreView::OnClose() {
    SoundController::PlaySound(SoundController::PopupCloseButton);
    UIManagerExtension::Hide(this);
}

void StoreView::BackButtonAndroid() {
    if (!IsScreenActive() || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // The popup above the store takes the back key for itself.
    if (popupScreen && popupScreen->IsScreenActive()) return;
    // A close is already waiting, so a second press within the delay does not queue another.
    if (IsInvoking("OnClose")) return;
    Invoke(
        "OnClose",
        [this] {
            // The store may have been closed by its button during the delay; without this check
            // the close sound and Hide would run again.
            if (IsScreenActive()) OnClose();
        },
        kBackKeyDelay);
}

void StoreView::Update() {
    BackButtonAndroid();
}

void StoreView::OnDestroy() {
    // Cleared only while it still points here, since the Awake of a newer store may already have
    // taken the slot.
    if (Instance == this) Instance = nullptr;
}

// ---------------------------------------------------------------- free diamonds

void StoreView::OnFreeDiamondBtnClicked() {
    engine::Debug::Log("Free Diamond Button clicked");
    Press(freeDiamondButton, [this] {
        // The flag goes up before the video is requested, so it is already set if the answer comes
        // at once.
        freeDiamondsAds = true;
        if (storeScript) storeScript->MAXShowDiamondRewards();
        SetShown(tutDiamondHandImage ? tutDiamondHandImage->gameObject() : nullptr, false);
        // HandAnimation shows the image again on every repeat, so hiding it is not enough: the
        // timer has to stop too. The saved flag keeps the hand away at later openings.
        StopHandInvoke();
        platform::PlayerPrefs::SetInt(keys::TUTORIAL_STORE, 1);
    });
}

void StoreView::OnVideoSuccessFreeDiamonds() {
    engine::Debug::Log("Free Diamonds Added");
    SetDisableAdsBoolean();
    const int amount = engine::Random::Range(2, 6);
    // Init builds the button's label from this value, so storing the amount keeps the label the
    // same when the store is reopened.
    core::Constants::WATCH_VIDEO_AD_REWARD_DIAMONDS = amount;
    engine::Debug::LogError("Diamonds Free: " + std::to_string(amount));
    core::GameData& data = Database().gameData;
    data.userDiamonds += amount;
    data.diamondAdCounter += 1;
    // Reaching the cycle's length starts it over. With a cycle of 5, the fifth video takes the
    // counter from 4 to 5, the bonus is completed, and the label reads 0/5.
    if (data.diamondAdCounter >= core::Constants::DIAMOND_RV_ALLOCATION) {
        engine::Debug::Log("Done");
        data.diamondAdCounter = 0;
        if (auto* bonus = GetComponent<DailyBonusScript>()) bonus->SetBonusCompleted();
    }
    // The diamonds and the cycle are on disk before the popup: a quit right now keeps them.
    Database().SaveGameData();
    platform::PlayerPrefs::Save();
    DiamondAdCounter();
    SetText(freeDiamondText, core::Constants::PLUS_SIGN + std::to_string(amount));
    RefreshDiamondBalance();
    if (popupScreen)
        popupScreen->DisplayPopup(
            "", std::to_string(amount) + " " + Localized("Store_t10") + "\n" + Localized("Store_t16"), true);
    UIManager::RewardVideoAnalyticsEvents("free_diamonds");
}

void StoreView::DiamondAdCounter() {
    const int counter = Database().gameData.diamondAdCounter;
    const int cycle = core::Constants::DIAMOND_RV_ALLOCATION;
    // The bar is filled by the same ratio as the text: 2 of 5 gives 0.4. The casts prevent integer
    // division, which would leave 0 until the cycle is full, and a cycle of 0 gives an empty bar
    // instead of a division by zero.
    SetText(adRewardCounterText, std::to_string(counter) + "/" + std::to_string(cycle));
    if (counterProgressImage)
        counterProgressImage->SetFillAmount(
            cycle > 0 ? static_cast<float>(counter) / static_cast<float>(cycle) : 0);
}

void StoreView::SetDisableAdsBoolean() {
    freeDiamondsAds = false;
    freeTimeTravelAds = false;
}

// ---------------------------------------------------------------- cell packs

void StoreView::SetUnitsData() {
    BindUnitButtons();
    // The price table is read with the same index and no check of its own, so it must be at least
    // as long as UNITS_VALUE. Missing labels in the scene are skipped.
    for (size_t i = 0; i < core::Constants::UNITS_VALUE.size(); ++i) {
        if (i < unitButtonText.size())
            SetText(unitButtonText[i], std::to_string(core::Constants::UNIT_DIAMOND_PRICE[i]));
        if (i < unitText.size()) SetText(unitText[i], PackCells(i).ToStringInCurrancy());
    }
}

void StoreView::BindUnitButtons() {
    UnbindUnitButtons();
    for (size_t i = 0; i < unitButtons.size() && i < core::Constants::UNITS_VALUE.size(); ++i) {
        if (!unitButtons[i]) continue;
        // Clears listeners from other owners as well, so a pack button carries the store's handler
        // alone.
        unitButtons[i]->onClick.RemoveAllListeners();
        // The index is captured by value because the handler outlives the loop variable.
        unitHandles_.push_back(
            unitButtons[i]->onClick.AddListener([this, i] { OnUnitButtonClicked(static_cast<int>(i)); }));
    }
}

void StoreView::UnbindUnitButtons() {
    for (engine::Button* button : unitButtons)
        if (button) button->onClick.RemoveAllListeners();
    unitHandles_.clear();
}

void StoreView::OnUnitButtonClicked(int i) {
    const auto index = static_cast<size_t>(i);
    // A negative `i` turns into a huge size_t in the cast above, so this one comparison rejects
    // both ends of the range.
    if (index >= core::Constants::UNIT_DIAMOND_PRICE.size()) return;
    engine::Button* button = index < unitButtons.size() ? unitButtons[index] : nullptr;
    Press(button, [this, index] {
        core::GameData& data = Database().gameData;
        const int price = core::Constants::UNIT_DIAMOND_PRICE[index];
        // Checked after the press effect, so diamonds spent in the meantime count. A balance equal
        // to the price is enough; a smaller one leads the player to the diamonds section and
        // changes nothing.
        if (data.userDiamonds < price) {
            ScrollTo(kDiamondSectionPosition);
            return;
        }
        // The price is taken and saved before the cells are handed on, so the lower balance is
        // already stored when the result screen opens.
        data.userDiamonds -= price;
        Database().SaveGameData();
        RefreshDiamondBalance();
        UnitsAllocation(PackCells(index));
    });
}

void StoreView::UnitsAllocation(Coin cells) {
    UIManagerExtension::Hide(this);
    auto* result = UIManager::GetScreen<TimeTraveledView>();
    // A pack has no journey to show, so the result appears at once, while TimeTravel shows it only
    // after kTravelSeconds.
    result->ShowResult();
    SetText(result->cellText, cells.ToStringInCurrancy());
    SetText(result->timeTravelTimeText, Localized("You_got"));
    result->HoldPayout(cells);
    UIManagerExtension::Display(result);
}

// ---------------------------------------------------------------- time travel

Coin StoreView::GetUnitsVaue(float seconds) {
    return Manager().GetUnitsVaue(seconds);
}

void StoreView::TimeTravelInit() {
    if (!timeTravelStoreUI) return;
    ButtonInfo& large = timeTravelStoreUI->largeButton;
    SetText(large.priceText, core::TextLookup::GetText(
                                 "Store_t38", GetUnitsVaue(kFreeTimeTravelSeconds).ToStringInCurrancy()));
    // Needs timeTravelStoreUI, which was checked above; BindTimeTravelOffers reads it without a
    // check of its own.
    BindTimeTravelOffers();
    // Stops at the shorter of the scene's offers and the table, so surplus offers keep their texts
    // and get no handler.
    for (size_t i = 0;
         i < timeTravelStoreUI->buttonInfos.size() && i < core::Constants::TIME_TRAVEL_VALUE.size(); ++i) {
        ButtonInfo& offer = timeTravelStoreUI->buttonInfos[i];
        const int seconds = core::Constants::TIME_TRAVEL_VALUE[i];
        SetText(offer.priceText, std::to_string(core::Constants::TIME_TRAVEL_DIAMOND_PRICE[i]));
        SetText(offer.Text,
                core::Constants::PLUS_SIGN +
                    CurrancyConvertor::FormatNumberCurrency(core::Decimal(static_cast<int64_t>(seconds))) +
                    " " + Localized("Store_t9"));
        SetText(offer.unitsInfoText, GetUnitsVaue(static_cast<float>(seconds)).ToStringInCurrancy() + " " +
                                         Localized("Store_t11"));
    }
}

void StoreView::BindTimeTravelOffers() {
    UnbindTimeTravelOffers();
    if (engine::Button* large = timeTravelStoreUI->largeButton.button)
        largeHandle_ = large->onClick.AddListener([this] { OnFreeTimeTravelButtonClicked(); });
    for (size_t i = 0;
         i < timeTravelStoreUI->buttonInfos.size() && i < core::Constants::TIME_TRAVEL_VALUE.size(); ++i) {
        engine::Button* button = timeTravelStoreUI->buttonInfos[i].button;
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        offerHandles_.push_back(
            button->onClick.AddListener([this, i] { OnTimeTravelButtonClicked(static_cast<int>(i)); }));
    }
}

void StoreView::UnbindTimeTravelOffers() {
    if (!timeTravelStoreUI) return;
    // The large button loses only the listener added here, found by its handle, while the offer
    // buttons below are cleared completely. A handle of 0 means none is bound.
    if (engine::Button* large = timeTravelStoreUI->largeButton.button; large && largeHandle_)
        large->onClick.RemoveListener(largeHandle_);
    largeHandle_ = 0;
    for (ButtonInfo& offer : timeTravelStoreUI->buttonInfos)
        if (offer.button) offer.button->onClick.RemoveAllListeners();
    offerHandles_.clear();
}

void StoreView::OnFreeTimeTravelButtonClicked() {
    freeTimeTravelAds = true;
    if (storeScript) storeScript->MAXShowTimeTravelRewards();
}

void StoreView::OnVideoSuccessFreeTimeTravel() {
    engine::Debug::Log("On Video Success");
    UIManager::RewardVideoAnalyticsEvents("turboboost");
    SetDisableAdsBoolean();
    // 150 seconds pass through the cast unchanged, so the payout covers the same span that
    // TimeTravelInit priced for the large button.
    TimeTravel(static_cast<int>(kFreeTimeTravelSeconds));
}

void StoreView::OnTimeTravelButtonClicked(int i) {
    if (!timeTravelStoreUI) return;
    const auto index = static_cast<size_t>(i);
    if (index >= timeTravelStoreUI->buttonInfos.size() || index >= core::Constants::TIME_TRAVEL_VALUE.size())
        return;
    Press(timeTravelStoreUI->buttonInfos[index].button, [this, index] {
        core::GameData& data = Database().gameData;
        const int price = core::Constants::TIME_TRAVEL_DIAMOND_PRICE[index];
        // The same rule as for cell packs: too few diamonds scroll to where more can be had, and
        // nothing is taken.
        if (data.userDiamonds < price) {
            ScrollTo(kDiamondSectionPosition);
            return;
        }
        data.userDiamonds -= price;
        Database().SaveGameData();
        RefreshDiamondBalance();
        TimeTravel(core::Constants::TIME_TRAVEL_VALUE[index]);
    });
}

void StoreView::TimeTravel(int timeTravelSeconds) {
    // The payout is fixed now: production changes while the result is open do not alter it.
    const Coin payout = GetUnitsVaue(static_cast<float>(timeTravelSeconds));
    UIManagerExtension::Hide(this);
    UIManager::GetScreen<TimeTraveledView>()->ShowTimeTravel(payout, timeTravelSeconds);
    Invoke(
        "SetScreen", [this] { SetScreen(); }, kTravelSeconds);
}

void StoreView::SetScreen() {
    // Two seconds have passed since the travel began and the view may be gone by now, so it is
    // looked up again and may be null.
    if (auto* result = UIManager::TryGetScreen<TimeTraveledView>()) result->ShowResult();
}

// ---------------------------------------------------------------- effects and sorting

void StoreView::StartHandInvoke() {
    // A hidden hand means the tutorial is done. The IsInvoking check below keeps a second Init
    // from starting a second repeat.
    if (!tutDiamondHandImage || !tutDiamondHandImage->gameObject()->activeSelf()) return;
    if (IsInvoking("HandAnimation")) return;
    InvokeRepeating(
        "HandAnimation", [this] { HandAnimation(); }, kHandStart, kHandRate);
}

void StoreView::StopHandInvoke() {
    CancelInvoke("HandAnimation");
    // The second frame is a timer of its own and may still be pending when the repeat stops.
    CancelInvoke("HandSecondFrame");
}

void StoreView::HandAnimation() {
    if (!tutDiamondHandImage) return;
    SetShown(tutDiamondHandImage->gameObject(), true);
    tutDiamondHandImage->sprite = tutHand1;
    Invoke(
        "HandSecondFrame",
        [this] {
            if (tutDiamondHandImage) tutDiamondHandImage->sprite = tutHand2;
        },
        kHandFrame);
}

engine::Canvas* StoreView::OwnCanvas() const {
    return GetComponent<engine::Canvas>();
}

void StoreView::SetSortingLayer() {
    if (engine::Canvas* canvas = OwnCanvas()) {
        canvas->overrideSorting = true;
        canvas->sortingLayerName = "UI";
        canvas->sortingOrder = 1;
    }
}

void StoreView::ResetSortingLayer() {
    if (engine::Canvas* canvas = OwnCanvas()) {
        canvas->sortingLayerName = "Default";
        canvas->sortingOrder = 0;
        canvas->overrideSorting = false;
    }
}

void StoreView::ScrollValueChanged(engine::Vector2 pos) {
    // Position 1 is the top and 0 the foot, so the arrow disappears in the last tenth of the
    // scroll. Only the image is switched off; its tween goes on.
    if (scrollDownImageView) scrollDownImageView->SetEnabled(pos.y >= kArrowShownFrom);
}

void StoreView::ScrollTo(float normalizedY) {
    if (!scrollRect) return;
    // Leftover momentum from a swipe would otherwise carry the content away from the new position.
    scrollRect->StopMovement();
    scrollRect->SetVerticalNormalizedPosition(normalizedY);
}

void StoreView::RefreshDiamondBalance() {
    // Does nothing while there is no game manager or database, because Database() would
    // dereference null.
    if (core::GameManager::Instance && core::GameManager::Instance->gameDatabase)
        SetText(diamondBalanceText, std::to_string(Database().gameData.userDiamonds));
}
