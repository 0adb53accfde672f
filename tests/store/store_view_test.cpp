// The store on the real game scene: opening it (command bar, shortage popups, above the offline
// screen), the free-diamond rounds and their wait, the cell packs, time travel for diamonds, and
// the result screen that credits the cells once.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../support/BootedGameScene.h"
#include "boosts/PopupView.h"
#include "boosts/TimeTravelStoreUI.h"
#include "boosts/TimeTraveledView.h"
#include "content/Widgets.h"
#include "core/Constants.h"
#include "core/CurrancyConvertor.h"
#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/StorageKeys.h"
#include "gameplay/GamePlayView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "store/DailyBonusScript.h"
#include "store/StoreScript.h"
#include "store/StoreView.h"

using MyCurrancy::Coin;
using UIScreenManager::UIManager;
using UIScreenManager::UIManagerExtension;
namespace keys = core::StorageKeys;

namespace {

// Stands in for the offline earnings screen: a full-screen backdrop that takes every touch.
class OfflineStandIn : public UIScreenManager::BaseScreen {};

// Boots the game scene afresh for each test and keeps raw pointers to the screens under test. The
// scene owns those objects, so the pointers must not be used once the base TearDown has reset the
// runtime.
class StoreViewTest : public testsupport::BootedGameScene {
public:
    void SetUp() override {
        // The base must run first: it creates the driver and registers the scenes that Boot loads.
        // The screen lookups below in turn need the booted scene.
        BootedGameScene::SetUp();
        Boot();
        store_ = UIManager::GetScreen<StoreView>();
        popup_ = UIManager::GetScreen<PopupView>();
        result_ = UIManager::GetScreen<TimeTraveledView>();
        bonus_ = store_->GetComponent<DailyBonusScript>();
    }

    void OpenFromCommandBar() { TapAndSettle("storeButtonView"); }
    int Diamonds() const { return Db().gameData.userDiamonds; }
    // Writes the balance to memory and to the store together, so a later read of the stored record
    // starts from the same number as the live one.
    void SetDiamonds(int diamonds) {
        Db().gameData.userDiamonds = diamonds;
        Db().SaveGameData();
    }
    void ScrollToTheEnd() {
        // The position is normalized with 1 at the top and 0 at the bottom. The extra frame lets
        // the list move before a tap is aimed at something in it.
        store_->ScrollTo(0);
        driver->Frames(1);
    }
    float ScrollY() const { return store_->scrollRect->verticalNormalizedPosition(); }
    // One free-diamond video watched to the end, then the popup's OK.
    void WatchFreeDiamondVideo() {
        TapAndSettle("freeDiamondButton");
        ASSERT_TRUE(ads->CompleteVideo());
        // The tests give the reward two frames to travel from the video callbacks to the balance
        // and the popup.
        driver->Frames(2);
        ASSERT_TRUE(popup_->IsScreenActive());
        TapAndSettle("okButton");
    }
    // Reads the record back from storage instead of from Db(), which lets a test tell a saved
    // change from one made only in memory. A missing record fails the test but still returns a
    // default, so the caller can go on.
    static core::GameData StoredGameData() {
        std::optional<core::GameData> stored = core::DataManager::GetObject<core::GameData>(keys::GAME_DATA);
        EXPECT_TRUE(stored.has_value());
        return stored.value_or(core::GameData());
    }

    StoreView* store_ = nullptr;
    PopupView* popup_ = nullptr;
    TimeTraveledView* result_ = nullptr;
    DailyBonusScript* bonus_ = nullptr;
};

TEST_F(StoreViewTest, TheCommandBarOpensTheStoreAndHidesTheGameplayBarsUntilItCloses) {
    ASSERT_TRUE(ActiveObject("storeButtonView"));
    OpenFromCommandBar();
    EXPECT_TRUE(store_->IsScreenActive());
    EXPECT_FLOAT_EQ(ScrollY(), 1.0f);
    EXPECT_FALSE(ActiveObject("topBar"));
    EXPECT_FALSE(ActiveObject("tabBar"));
    EXPECT_TRUE(ActiveObject("GamePlayView/content"));  // the game keeps running underneath
    EXPECT_EQ(TextOf("diamondBalanceText"), std::to_string(Diamonds()));

    TapAndSettle("closedButtonView");
    EXPECT_FALSE(store_->IsScreenActive());
    EXPECT_TRUE(ActiveObject("topBar"));
    EXPECT_TRUE(ActiveObject("tabBar"));
}

TEST_F(StoreViewTest, ShowsThePacksAndTheTimeTravelOffersWithTheirPrices) {
    OpenFromCommandBar();
    ASSERT_EQ(store_->unitButtons.size(), core::Constants::UNITS_VALUE.size());
    const std::vector<std::string> cells = {"160M", "1.2B", "1.04T", "100T"};
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(store_->unitText[i]->text, cells[i]);
        EXPECT_EQ(store_->unitButtonText[i]->text, std::to_string(core::Constants::UNIT_DIAMOND_PRICE[i]));
    }
    TimeTravelStoreUI* offers = store_->timeTravelStoreUI;
    ASSERT_EQ(offers->buttonInfos.size(), core::Constants::TIME_TRAVEL_VALUE.size());
    EXPECT_EQ(offers->buttonInfos[0].Text->text, "+ 1,000 secs");
    EXPECT_EQ(offers->buttonInfos[0].priceText->text, "15");
    EXPECT_EQ(offers->buttonInfos[2].priceText->text, "80");
    const Coin perSecond = Db().cellPerSecond;
    // Multiplay changes the coin in place, so it works on a copy of the rate. Offer 0 covers 1,000
    // seconds and must therefore promise 1,000 times the cells per second.
    Coin thousand = perSecond;
    thousand.Multiplay(1000.0f);
    EXPECT_EQ(offers->buttonInfos[0].unitsInfoText->text, thousand.ToStringInCurrancy() + " cells");
    EXPECT_EQ(TextOf("freeDiamondText"), "+ " + std::to_string(core::Constants::WATCH_VIDEO_AD_REWARD_DIAMONDS));
    EXPECT_EQ(TextOf("adRewardCounterText"), "0/5");
}

// The first pack costs 25 diamonds. With 25 the purchase leaves 0 and opens the result screen;
// with 24 nothing is spent and the store stays open, scrolled to its diamond section.
TEST_F(StoreViewTest, ThePacksWithExactlyTheirPriceAndOneDiamondShort) {
    struct Case {
        int diamonds;
        bool bought;
    };
    // The bought case leaves the store closed and the balance at 0, so each pass sets its own
    // diamonds and opens the store again.
    for (const Case c : {Case{25, true}, Case{24, false}}) {
        SCOPED_TRACE(c.diamonds);
        SetDiamonds(c.diamonds);
        OpenFromCommandBar();
        const Coin cellsBefore = Db().totalUserCells;
        ASSERT_TRUE(driver->Tap("unitPack0/unitButton")) << "the first pack's button";
        driver->Seconds(0.3);
        if (!c.bought) {
            EXPECT_EQ(Diamonds(), 24);
            EXPECT_TRUE(store_->IsScreenActive());
            EXPECT_FLOAT_EQ(ScrollY(), StoreView::kDiamondSectionPosition);
            EXPECT_FALSE(result_->IsScreenActive());
            // This branch leaves the store open, so it is hidden here to end the pass in the same
            // state as a purchase would.
            UIManagerExtension::Hide(store_);
            continue;
        }
        EXPECT_EQ(Diamonds(), 0);
        EXPECT_EQ(StoredGameData().userDiamonds, 0);  // spent and saved before the cells come
        EXPECT_FALSE(store_->IsScreenActive());
        ASSERT_TRUE(result_->IsScreenActive());
        // A pack has no travel to wait for: the result popup shows at once and the loading popup
        // is skipped, unlike a time travel purchase.
        EXPECT_TRUE(result_->timeTravelPopup->activeSelf());
        EXPECT_FALSE(result_->timeTravelLoadingPopup->activeSelf());
        EXPECT_EQ(TextOf("cellText"), "160M");
        EXPECT_EQ(Db().totalUserCells, cellsBefore);  // credited on OK only

        // The expected credit is built from the pack's table value, not from the shortened text
        // "160M", so the sums below can be compared exactly.
        const Coin pack = MyCurrancy::CurrancyConvertor::CurrancyFrom(MyCurrancy::CurrancyDigits::TRILLION,
                                                                      core::Constants::UNITS_VALUE[0]);
        // The handler is called directly, so the second OK follows the first with no frame between
        // them. That is the tightest case for paying twice.
        result_->OkButtonClicked();
        result_->OkButtonClicked();  // a second OK finds nothing left to pay
        EXPECT_EQ(Db().totalUserCells, cellsBefore + pack);
        EXPECT_FALSE(result_->IsScreenActive());
    }
}

// Offer 0 costs 15, so 20 diamonds leave 5. The diamonds go at the tap, while the cells come only
// with OK after the travel popup has given way to the result.
TEST_F(StoreViewTest, TimeTravelForDiamondsTravelsTwoSecondsThenPaysOnceOnOk) {
    SetDiamonds(20);
    OpenFromCommandBar();
    ScrollToTheEnd();
    ASSERT_TRUE(driver->Tap("timeTravelOffer0/button"));
    // This wait covers the press effect and still ends well inside the two seconds of travel, so
    // the loading popup must be the one showing.
    driver->Seconds(0.3);
    EXPECT_EQ(Diamonds(), 5);
    ASSERT_TRUE(result_->IsScreenActive());
    EXPECT_TRUE(result_->timeTravelLoadingPopup->activeSelf());
    EXPECT_FALSE(result_->timeTravelPopup->activeSelf());
    EXPECT_EQ(TextOf("timeTravelTimeText"), "You travelled 1000 seconds ahead");
    // The limit of 3 seconds leaves room beyond the two-second travel; the wait ends as soon as
    // the result popup appears.
    ASSERT_TRUE(driver->AdvanceUntil([this] { return result_->timeTravelPopup->activeSelf(); }, 3));
    EXPECT_FALSE(result_->timeTravelLoadingPopup->activeSelf());

    // Both balances are read after the travel and just before OK, so the difference belongs to the
    // payout. Total and lifetime cells must grow by the same amount.
    const Coin before = Db().totalUserCells;
    const Coin lifetimeBefore = Db().lifetimeUserCells;
    TapAndSettle("okButtonView");
    EXPECT_GT(Db().totalUserCells.CompareTo(before), 0);
    const Coin paid = Db().totalUserCells - before;
    EXPECT_EQ(Db().lifetimeUserCells - lifetimeBefore, paid);
    EXPECT_FALSE(result_->IsScreenActive());
}

TEST_F(StoreViewTest, TheBackKeyDuringTheTravelPaysAtOnce) {
    SetDiamonds(20);
    OpenFromCommandBar();
    ScrollToTheEnd();
    ASSERT_TRUE(driver->Tap("timeTravelOffer0/button"));
    driver->Seconds(0.3);
    ASSERT_TRUE(result_->timeTravelLoadingPopup->activeSelf());
    // Read while the travel is still running: the back key has to pay without waiting for the
    // result popup or an OK.
    const Coin before = Db().totalUserCells;
    driver->PressEscape();
    EXPECT_GT(Db().totalUserCells.CompareTo(before), 0);
    EXPECT_FALSE(result_->IsScreenActive());
    // The callback must be empty after the payout, so a later close of this screen has nothing
    // left to run.
    EXPECT_FALSE(static_cast<bool>(result_->onPopupClosed));
}

// The balance is one diamond below the price of 15. Starting from the end of the list makes the
// jump to the diamond section visible in the scroll position.
TEST_F(StoreViewTest, TooFewDiamondsForTimeTravelScrollsToTheDiamonds) {
    SetDiamonds(14);
    OpenFromCommandBar();
    ScrollToTheEnd();
    ASSERT_TRUE(driver->Tap("timeTravelOffer0/button"));
    driver->Seconds(0.3);
    EXPECT_EQ(Diamonds(), 14);
    EXPECT_TRUE(store_->IsScreenActive());
    EXPECT_FLOAT_EQ(ScrollY(), StoreView::kDiamondSectionPosition);
    EXPECT_FALSE(result_->IsScreenActive());
}

// The word given to the popup must survive the way into the store: "nitro" or "offline" ends up in
// store_view_location, while the kind of shortage decides the scroll position.
TEST_F(StoreViewTest, TheShortagePopupsOpenTheStoreAtTheirSection) {
    struct Case {
        bool diamonds;
        const char* storeButton;
        float position;
    };
    for (const Case c : {Case{true, "diamondStoreButton", StoreView::kDiamondSectionPosition},
                         Case{false, "unitsStoreButton", StoreView::kCellSectionPosition}}) {
        SCOPED_TRACE(c.storeButton);
        if (c.diamonds)
            popup_->DisplayDiamondPopup("nitro");
        else
            popup_->DisplayUnitsPopup("offline");
        driver->Frames(1);
        ASSERT_TRUE(ActiveObject(c.storeButton)) << "the store button is offered";
        TapAndSettle(c.storeButton);
        EXPECT_TRUE(store_->IsScreenActive());
        EXPECT_FALSE(popup_->IsScreenActive());
        EXPECT_FLOAT_EQ(ScrollY(), c.position);
        EXPECT_EQ(store_->store_view_location, c.diamonds ? "nitro" : "offline");
        // The store is closed between the cases so that the second popup has to open and scroll it
        // anew.
        UIManagerExtension::Hide(store_);
    }
}

// One press of the back key may close one screen only. The first goes to the popup and leaves the
// store open; the second closes the store and must not also bring up a popup.
TEST_F(StoreViewTest, TheBackKeyClosesTheStoreButLeavesItToAPopupAboveIt) {
    OpenFromCommandBar();
    popup_->DisplayPopup("", "a message", true);
    driver->Frames(1);
    driver->PressEscape();
    driver->Seconds(0.4);
    EXPECT_FALSE(popup_->IsScreenActive());
    EXPECT_TRUE(store_->IsScreenActive());
    driver->PressEscape();
    driver->Seconds(0.2);
    EXPECT_FALSE(store_->IsScreenActive());
    EXPECT_FALSE(popup_->IsScreenActive()) << "the back key that closed the store asked no exit question";
}

TEST_F(StoreViewTest, OpenedAboveTheOfflineScreenTheStoreSortsOverItAndBackBelowWhenClosed) {
    // The offline screen's stand-in lies on the overlay canvas with a backdrop that takes every touch.
    engine::GameObject* overlays = harness::Driver::Find("Overlays");
    ASSERT_NE(overlays, nullptr);
    auto* offline = content::MakeScreen<OfflineStandIn>("OfflineStandIn", overlays);
    content::MakeScrim(offline->contextObject);
    offline->contextObject->SetActive(false);
    store_->offlineScreen = offline;
    UIManagerExtension::Display(offline);
    driver->Frames(1);

    SetDiamonds(0);
    popup_->DisplayDiamondPopup("offline");
    driver->Frames(1);
    TapAndSettle("diamondStoreButton");
    ASSERT_TRUE(store_->IsScreenActive());
    auto* canvas = store_->GetComponent<engine::Canvas>();
    // The store normally sorts with its parent, which would leave it under the backdrop. While the
    // offline screen is open it needs its own sorting, and closing must undo all three values.
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingLayerName, "UI");
    EXPECT_EQ(canvas->sortingOrder, 1);
    // A tap reaches the store's buttons, not the offline screen's backdrop.
    harness::TapResult tap = driver->Tap("freeDiamondButton");
    EXPECT_TRUE(tap) << tap.why;
    driver->Seconds(0.3);
    // The tap above started a video. It is aborted so that the close button can be tapped with no
    // ad pending.
    ASSERT_TRUE(ads->AbortVideo());
    driver->Frames(2);

    TapAndSettle("closedButtonView");
    EXPECT_FALSE(store_->IsScreenActive());
    EXPECT_TRUE(offline->IsScreenActive());
    EXPECT_FALSE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingLayerName, "Default");
    EXPECT_EQ(canvas->sortingOrder, 0);
}

// Covers both sorting states: first the plain opening with no override, then the raised layer set
// by hand. In the second, a tap on the popup's OK must still get through.
TEST_F(StoreViewTest, WithoutTheOfflineScreenTheStoreSortsWithItsParent) {
    OpenFromCommandBar();
    EXPECT_FALSE(store_->GetComponent<engine::Canvas>()->overrideSorting);
    // A popup over the store stays above it either way.
    store_->SetSortingLayer();
    popup_->DisplayPopup("", "over the store", true);
    driver->Frames(1);
    harness::TapResult tap = driver->Tap("okButton");
    EXPECT_TRUE(tap) << tap.why;
}

// ---------------------------------------------------------------- free diamonds

TEST_F(StoreViewTest, AFreeDiamondVideoPaysTwoToFiveAndIsSavedBeforeThePopupShows) {
    // The reward is not fixed, so the test measures it from the balance and then expects the same
    // amount in the label, the popup and the saved record.
    OpenFromCommandBar();
    const int before = Diamonds();
    TapAndSettle("freeDiamondButton");
    // The flag marks a video in progress for free diamonds and drops again after the payout. The
    // tutorial key is already stored at the tap, before the video has finished.
    EXPECT_TRUE(store_->freeDiamondsAds);
    EXPECT_EQ(store.GetInt(keys::TUTORIAL_STORE, -1), 1);
    EXPECT_FALSE(ActiveObject("tutDiamondHandImage"));
    ASSERT_TRUE(ads->CompleteVideo());
    driver->Frames(2);
    const int amount = Diamonds() - before;
    EXPECT_GE(amount, 2);
    EXPECT_LE(amount, 5);
    EXPECT_FALSE(store_->freeDiamondsAds);
    EXPECT_EQ(TextOf("freeDiamondText"), "+ " + std::to_string(amount));
    EXPECT_EQ(TextOf("adRewardCounterText"), "1/5");
    // One video of five fills a fifth of the bar: 1 / 5 = 0.2.
    EXPECT_FLOAT_EQ(store_->counterProgressImage->fillAmount(), 0.2f);
    ASSERT_TRUE(popup_->IsScreenActive());
    EXPECT_EQ(popup_->detailText->text, std::to_string(amount) + " diamonds\nhave been added to your balance.");
    const core::GameData saved = StoredGameData();
    EXPECT_EQ(saved.userDiamonds, before + amount);
    EXPECT_EQ(saved.diamondAdCounter, 1);
}

TEST_F(StoreViewTest, ThePointingHandShowsUntilTheFreeDiamondsWereUsedOnce) {
    OpenFromCommandBar();
    ASSERT_TRUE(ActiveObject("tutDiamondHandImage"));
    driver->Seconds(0.5);  // the first frame at 0.5 s, the second 0.05 s later
    EXPECT_EQ(store_->tutDiamondHandImage->sprite, store_->tutHand2);
    TapAndSettle("freeDiamondButton");
    // The aborted video pays nothing, yet it counts as use: the hand stays away now and also after
    // the store is reopened.
    ASSERT_TRUE(ads->AbortVideo());
    driver->Frames(2);
    EXPECT_FALSE(ActiveObject("tutDiamondHandImage"));
    TapAndSettle("closedButtonView");
    OpenFromCommandBar();
    // Waiting a full second passes the 0.5 s at which the hand's first frame would appear, so a
    // late return would be caught.
    driver->Seconds(1);
    EXPECT_FALSE(ActiveObject("tutDiamondHandImage"));
}

// The fifth video ends the round: the counter goes from 4 back to 0 instead of showing 5, and the
// played flag turns to 1 for the length of the wait.
TEST_F(StoreViewTest, AFinishedRoundWaitsItsHoursAndTheSixthVideoStartsANewRound) {
    OpenFromCommandBar();
    for (int i = 0; i < core::Constants::DIAMOND_RV_ALLOCATION; ++i) WatchFreeDiamondVideo();
    EXPECT_EQ(Db().gameData.diamondAdCounter, 0);
    EXPECT_EQ(TextOf("adRewardCounterText"), "0/5");
    EXPECT_EQ(store.GetInt(keys::IS_DAILY_BONUS_PLAYED, -1), 1);
    driver->Frames(1);
    // The wait: the countdown in place of the button.
    EXPECT_TRUE(ActiveObject("timerObject"));
    EXPECT_FALSE(ActiveObject("freeDiamondButton"));
    EXPECT_EQ(TextOf("dailyBonusRemainingTimeTextObject").substr(0, 3), "23:");

    // Jumps to 60 seconds before the end, counted from now. Some time has passed since the round
    // ended, so slightly less than a minute remains and the text starts with "00:00:5".
    driver->MoveClocks(core::Constants::DIAMOND_RV_WAIT_TIME_HOURS * 3600.0 - 60);
    driver->Frames(1);
    EXPECT_EQ(TextOf("dailyBonusRemainingTimeTextObject").substr(0, 7), "00:00:5");
    EXPECT_FALSE(ActiveObject("freeDiamondButton"));
    // Together the two jumps go one second beyond the full wait. The next frame swaps the
    // countdown for the button and clears the played flag.
    driver->MoveClocks(61);
    driver->Frames(1);
    EXPECT_TRUE(ActiveObject("freeDiamondButton"));
    EXPECT_FALSE(ActiveObject("timerObject"));
    EXPECT_EQ(store.GetInt(keys::IS_DAILY_BONUS_PLAYED, -1), 0);

    WatchFreeDiamondVideo();
    EXPECT_EQ(TextOf("adRewardCounterText"), "1/5");
}

TEST_F(StoreViewTest, TheDailyBonusStartsThreeSecondsAfterTheBootAndResetsAStaleRound) {
    // A half-used round from two days ago.
    UIManagerExtension::Hide(store_);
    Db().gameData.diamondAdCounter = 3;
    // The count of 3 is saved as well, so the 0 read from storage below proves that the reset
    // itself was saved.
    Db().SaveGameData();
    core::DataManager::SetDate(keys::NEXT_DAILY_REWARD, platform::Clock::LocalNow().AddHours(-48));
    // Called by hand so that it judges the date just written. A date 48 hours back drops the
    // round, while one 23 hours back keeps it.
    bonus_->InitVideoAdBonus();
    EXPECT_EQ(Db().gameData.diamondAdCounter, 0);
    EXPECT_EQ(StoredGameData().diamondAdCounter, 0);

    // Within a day the round is kept.
    Db().gameData.diamondAdCounter = 2;
    core::DataManager::SetDate(keys::NEXT_DAILY_REWARD, platform::Clock::LocalNow().AddHours(-23));
    bonus_->InitVideoAdBonus();
    EXPECT_EQ(Db().gameData.diamondAdCounter, 2);
}

// Has no set-up of its own, so the test boots the scene itself and can look at the store right
// after the start.
class DailyBonusBootTest : public testsupport::BootedGameScene {};

TEST_F(DailyBonusBootTest, TheBonusDateIsWrittenThreeSecondsAfterTheStart) {
    Boot();
    EXPECT_FALSE(store.HasKey(keys::NEXT_DAILY_REWARD));
    // The extra 0.2 s gives the three-second delay a few frames of margin. The key was absent just
    // before, so the write must fall within this wait.
    driver->Seconds(3.2);
    EXPECT_TRUE(store.HasKey(keys::NEXT_DAILY_REWARD));
    // The default of -1 tells a flag that was never written from one written as 0.
    EXPECT_EQ(store.GetInt(keys::IS_DAILY_BONUS_PLAYED, -1), 0);
}

// Position 0 is the end of the list, so 0.05 hides the arrow and 0.5 brings it back. The test
// looks at the image's enabled state, not at whether its object is active.
TEST_F(StoreViewTest, TheScrollArrowShowsUntilTheListNearsItsEnd) {
    OpenFromCommandBar();
    engine::Image* arrow = store_->scrollDownImageView;
    EXPECT_TRUE(arrow->enabled());
    store_->ScrollTo(0.05f);
    driver->Frames(1);
    EXPECT_FALSE(arrow->enabled());
    store_->ScrollTo(0.5f);
    driver->Frames(1);
    EXPECT_TRUE(arrow->enabled());
}

}  // namespace
