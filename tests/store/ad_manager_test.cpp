// The ad manager on the real game scene: requests, the view counter, muting, and the routing of a
// rewarded close to the screen that is shown, paid once and only after the SDK's reward.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../support/BootedGameScene.h"
#include "boosts/PopupView.h"
#include "boosts/TimeTraveledView.h"
#include "core/StorageKeys.h"
#include "core/UpgradeData.h"
#include "gameplay/GamePlayView.h"
#include "gameplay/UpgradeScrollViewElementUsingADs.h"
#include "gameplay/UpgradesScrollView.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Button.h"
#include "platform/world/AudioSource.h"
#include "services/SoundController.h"
#include "store/StoreScript.h"
#include "store/StoreView.h"

using UIScreenManager::UIManager;
using UIScreenManager::UIManagerExtension;
namespace keys = core::StorageKeys;

namespace {

// Drives the ad manager in the booted game scene against a fake of the ad SDK. A request on
// StoreScript starts a video, the test ends it with CompleteVideo or AbortVideo, and the SDK's
// events reach the game only as frames run. A rewarded close is then routed to the first shown
// screen of a table, and the action held in adClosded runs once. That action and the store's two
// free-ad flags are the state a request leaves waiting, so many tests check when it is used and
// when it is dropped.
class AdManagerTest : public testsupport::BootedGameScene {
public:
    void SetUp() override {
        BootedGameScene::SetUp();
        // The scene has to be booted before the lookups below, which fetch the ad manager and the
        // screens from it. Clearing the log afterwards makes ShowCalls count from zero in every
        // test.
        Boot();
        ads->ClearLog();
        ads_ = StoreScript::Instance;
        store_ = UIManager::GetScreen<StoreView>();
        popup_ = UIManager::GetScreen<PopupView>();
        result_ = UIManager::GetScreen<TimeTraveledView>();
    }

    // Lets the SDK's queued events reach the game.
    void DeliverEvents() { driver->Frames(2); }
    void OpenStore() {
        UIManagerExtension::Display(store_);
        driver->Frames(1);
    }
    int Diamonds() const { return Db().gameData.userDiamonds; }
    int ShowCalls() const { return static_cast<int>(ads->log().Count("ShowRewardedVideo")); }

    StoreScript* ads_ = nullptr;
    StoreView* store_ = nullptr;
    PopupView* popup_ = nullptr;
    TimeTraveledView* result_ = nullptr;
};

TEST_F(AdManagerTest, StartsTheScreenNeverSleepingAndSubscribedToTheSdk) {
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    ASSERT_NE(ads_, nullptr);
    EXPECT_EQ(ads_->gameManager, core::GameManager::Instance);
    EXPECT_FALSE(StoreScript::isVideoAdDisplayed);
    // Any request would do here. The log line expected below appears only if the manager hears the
    // SDK's opened event, which proves the subscription.
    ads_->MAXShowOfflineRewards();
    EXPECT_TRUE(ads->isShowing());
    DeliverEvents();
    EXPECT_TRUE(engine::Debug::CapturedContains("Rewarded video opened"));
}

// Every request logs its text and, with a video ready, sends its attribution event and shows it.
TEST_F(AdManagerTest, EveryRequestLogsItsTextAndSendsItsAttributionEventWhenItShowsAVideo) {
    struct Case {
        std::function<void(StoreScript&)> request;
        const char* logText;  // null: the request logs nothing of its own
        const char* attribution;
    };
    const std::vector<Case> cases = {
        {[](StoreScript& a) { a.MAXShowDiamondRewards(); }, "Video Ad Called - Diamonds",
         "watchvideo.storediamonds"},
        {[](StoreScript& a) { a.MAXShowTimeTravelRewards(); }, "Video Ad Called - Time Travel",
         "watchvideo.turboboost"},
        {[](StoreScript& a) { a.MAXShowOfflineRewards(); }, "Video Ad Called - Offline",
         "watchvideo.offlineearnings"},
        {[](StoreScript& a) { a.MAXShow2xSpeedRewards(); }, "Video Ad Called - 2x Speed", "watchvideo.nitro"},
        {[](StoreScript& a) { a.MAXShowSpinRewards(); }, "Video Ad Called - Spin", "watchvideo.speedometer"},
        {[](StoreScript& a) { a.MAXShowSpinDoubleRewards(); }, "Video Ad Called - Spin Double Reward",
         "watchvideo.speedometer_2xReward"},
        {[](StoreScript& a) { a.MAXShowDailyRewardDoubleRewards(); },
         "Video Ad Called - Daily Reward Double Reward", "watchvideo.dailyreward_2xReward"},
        {[](StoreScript& a) { a.MAXShowRandomRVRewards(); }, "Video Ad Called - Random RV",
         "watchvideo.randomRV"},
        {[](StoreScript& a) { a.MAXShowUpgradeRewards(); }, nullptr, "watchvideo.boost_upgrade"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attribution);
        // Capture starts afresh for each case, so text logged by an earlier request cannot satisfy
        // this one.
        engine::Debug::EndCapture();
        engine::Debug::BeginCapture();
        // The SDK log is not cleared between cases, so the show is checked as an increase of one.
        const int shows = ShowCalls();
        c.request(*ads_);
        EXPECT_EQ(ShowCalls(), shows + 1);
        if (c.logText) {
            EXPECT_TRUE(engine::Debug::CapturedContains(c.logText));
        }
        EXPECT_TRUE(engine::Debug::CapturedContains(std::string("Attribution event: ") + c.attribution));
        // The video has to end before the next case, because a request made while one is showing
        // is ignored.
        ASSERT_TRUE(ads->AbortVideo());
        DeliverEvents();
    }
}

TEST_F(AdManagerTest, WithNoVideoReadyThePopupSaysSoAndTheStoreAndUpgradeForgetWhatTheyWaitedFor) {
    ads->SetAvailable(false);
    OpenStore();
    store_->freeDiamondsAds = true;
    store_->freeTimeTravelAds = true;
    ads_->MAXShowDiamondRewards();
    EXPECT_EQ(ShowCalls(), 0);
    EXPECT_TRUE(popup_->IsScreenActive());
    EXPECT_EQ(popup_->detailText->text, core::TextLookup::Current().GetText("Store_t18"));
    // Both flags are cleared, although only the diamond video was asked for. A flag left set would
    // let a later rewarded close pay for a request that never showed a video.
    EXPECT_FALSE(store_->freeDiamondsAds);
    EXPECT_FALSE(store_->freeTimeTravelAds);

    bool upgraded = false;
    ads_->adClosded = [&] { upgraded = true; };
    ads_->MAXShowUpgradeRewards();
    // The upgrade request drops its pending action at once, with no frames run, since no close
    // event will come to do it.
    EXPECT_FALSE(static_cast<bool>(ads_->adClosded));
    // The default of -1 tells a missing key from a stored zero, so the counter must exist and
    // still be 0.
    EXPECT_EQ(store.GetInt(keys::WATCH_REWARD_COUNT, -1), 0);  // nothing was shown, nothing counted
}

// Each call adds one until the count is 11, and an event goes out only when the new count is 3, 5
// or 10. From 9 the count becomes 10 and reports it; from 10 it becomes 11 silently; 11 and 40
// stay as they are, so the ten-view event cannot repeat.
TEST_F(AdManagerTest, TheViewCounterStopsAtElevenWithEventsAtThreeFiveAndTen) {
    struct Case {
        int before;
        int after;
        const char* event;  // null: none
    };
    const std::vector<Case> cases = {{0, 1, nullptr},
                                     {2, 3, "watchrewarded.3times"},
                                     {4, 5, "watchrewarded.5times"},
                                     {9, 10, "watchrewarded.10times"},
                                     {10, 11, nullptr},
                                     {11, 11, nullptr},
                                     {40, 40, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        engine::Debug::EndCapture();
        engine::Debug::BeginCapture();
        store.SetInt(keys::WATCH_REWARD_COUNT, c.before);
        ads_->WatchRewardVideoCounterEvent();
        EXPECT_EQ(store.GetInt(keys::WATCH_REWARD_COUNT, -1), c.after);
        // Searches for the common prefix, so a case without an event fails on an event for any
        // count, not just for its own.
        EXPECT_EQ(engine::Debug::CapturedContains("Attribution event: watchrewarded."), c.event != nullptr);
        if (c.event) {
            EXPECT_TRUE(engine::Debug::CapturedContains(std::string("Attribution event: ") + c.event));
            EXPECT_TRUE(
                engine::Debug::CapturedContains("Watch Rewarded: " + std::to_string(c.after) + " times"));
        }
    }
}

TEST_F(AdManagerTest, TheGameIsSilentWhileAVideoPlaysAndHearsAgainOnceItIsRewardedOrClosed) {
    ASSERT_NE(SoundController::ButtonClick, nullptr);
    ads_->MAXShowOfflineRewards();
    DeliverEvents();
    // One effect and the music stand for all sources here; the sound controller's own tests cover
    // every slot.
    EXPECT_TRUE(SoundController::ButtonClick->mute());
    EXPECT_TRUE(SoundController::BgPlay->mute());
    // Ends the video without a reward: sound has to come back on this path too, or a skipped video
    // would leave the game mute.
    ASSERT_TRUE(ads->AbortVideo());
    DeliverEvents();
    EXPECT_FALSE(SoundController::ButtonClick->mute());
    EXPECT_FALSE(SoundController::BgPlay->mute());
}

// ---------------------------------------------------------------- routing

TEST_F(AdManagerTest, TheRoutingTableNamesItsRowsInOrderOfPrecedence) {
    // The order is part of the behaviour: when several screens are shown, the earliest row takes
    // the reward, so moving a row changes who is paid.
    std::vector<std::string> screens;
    for (const auto& route : StoreScript::RewardRoutes()) screens.emplace_back(route.screen);
    EXPECT_EQ(screens, std::vector<std::string>({"store", "offline", "double speed", "time travel", "spin",
                                                 "spin double reward", "random offer", "daily reward"}));
}

// One case per way a rewarded close meets the screens; each is played through the SDK fake.
TEST_F(AdManagerTest, ARewardedCloseGoesToTheFirstShownScreenOfTheTable) {
    // arrange puts the screens and flags in place before the video, and check gets the diamond
    // count taken after arrange, so it sees only what the close itself changed.
    struct Case {
        const char* name;
        std::function<void(AdManagerTest&)> arrange;
        const char* routedTo;  // "" when no row matched
        std::function<void(AdManagerTest&, int diamondsBefore)> check;
    };
    const std::vector<Case> cases = {
        {"store with the free-diamond flag pays diamonds",
         [](AdManagerTest& t) {
             t.OpenStore();
             t.store_->freeDiamondsAds = true;
             t.store_->freeTimeTravelAds = true;  // the diamond flag wins
         },
         "store",
         [](AdManagerTest& t, int before) {
             // The payment varies from 2 to 5 diamonds, both included: with 10 before, anything
             // from 12 to 15 passes.
             EXPECT_GE(t.Diamonds(), before + 2);
             EXPECT_LE(t.Diamonds(), before + 5);
             EXPECT_FALSE(t.result_->IsScreenActive());
             EXPECT_TRUE(t.store_->IsScreenActive());
         }},
        {"store with the time-travel flag closes and travels",
         [](AdManagerTest& t) {
             t.OpenStore();
             t.store_->freeTimeTravelAds = true;
         },
         "store",
         [](AdManagerTest& t, int before) {
             EXPECT_EQ(t.Diamonds(), before);
             // The store has to be gone by the time the time-travel result screen is up, whereas
             // the diamond case leaves it open.
             EXPECT_FALSE(t.store_->IsScreenActive());
             EXPECT_TRUE(t.result_->IsScreenActive());
             EXPECT_TRUE(t.result_->timeTravelLoadingPopup->activeSelf());
             EXPECT_TRUE(static_cast<bool>(t.result_->onPopupClosed));
         }},
        {"store with neither flag pays nothing and stops there", [](AdManagerTest& t) { t.OpenStore(); },
         "store",
         [](AdManagerTest& t, int before) {
             EXPECT_EQ(t.Diamonds(), before);
             EXPECT_TRUE(t.store_->IsScreenActive());
             EXPECT_FALSE(t.result_->IsScreenActive());
         }},
        {"no reward screen shown", [](AdManagerTest&) {}, "",
         [](AdManagerTest& t, int before) { EXPECT_EQ(t.Diamonds(), before); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange(*this);
        engine::Debug::EndCapture();
        engine::Debug::BeginCapture();
        const int before = Diamonds();
        // Counted afresh for each case. The action below refers to this local, so it has to run
        // before the iteration ends.
        int pendingRuns = 0;
        ads_->MAXShowOfflineRewards();  // the routing follows the shown screen, not the request
        ads_->adClosded = [&] { ++pendingRuns; };
        ASSERT_TRUE(ads->CompleteVideo());
        DeliverEvents();
        // An empty routedTo selects the message for a close that matched no row.
        EXPECT_TRUE(engine::Debug::CapturedContains(*c.routedTo
                                                        ? std::string("Reward routed to ") + c.routedTo
                                                        : std::string("Reward routed to no screen")));
        c.check(*this, before);
        EXPECT_EQ(pendingRuns, 1);  // the pending action runs after any rewarded close
        EXPECT_FALSE(StoreScript::isVideoAdDisplayed);
        // Back to a plain game for the next case.
        if (result_->IsScreenActive()) result_->OkButtonClicked();
        // Routing looks at what is shown, so a store left open would take the next case's reward,
        // including the one that expects no screen.
        if (store_->IsScreenActive()) UIManagerExtension::Hide(store_);
        if (popup_->IsScreenActive()) popup_->HidePopup();
        driver->Frames(1);
    }
}

TEST_F(AdManagerTest, RouteRewardReportsTheFirstMatchingRowAndStopsThere) {
    // Called directly, with no video involved: an empty name means that no row matched.
    EXPECT_EQ(StoreScript::RouteReward(), "");
    OpenStore();
    const int before = Diamonds();
    // A row matches by its screen being shown, not by having something to pay. The store therefore
    // ends the search even when it gives nothing, and no later row is tried.
    EXPECT_EQ(StoreScript::RouteReward(), "store");  // neither flag set: the store row still takes it
    EXPECT_EQ(Diamonds(), before);
}

TEST_F(AdManagerTest, ACloseWithoutTheRewardPaysNothingAndDropsThePendingAction) {
    OpenStore();
    store_->freeDiamondsAds = true;
    bool upgraded = false;
    ads_->adClosded = [&] { upgraded = true; };
    const int before = Diamonds();
    ads_->MAXShowDiamondRewards();
    ASSERT_TRUE(ads->AbortVideo());
    DeliverEvents();
    EXPECT_EQ(Diamonds(), before);
    EXPECT_FALSE(upgraded);
    // Dropped, not merely left unrun. If it stayed, the completed video below would run it and
    // grant the skipped upgrade.
    EXPECT_FALSE(static_cast<bool>(ads_->adClosded));

    // The skipped upgrade is not granted by the next screen's rewarded video either.
    store_->freeDiamondsAds = true;
    ads_->MAXShowDiamondRewards();
    ASSERT_TRUE(ads->CompleteVideo());
    DeliverEvents();
    // The second video pays its own diamonds, which shows that the abort did not block later
    // rewards.
    EXPECT_GT(Diamonds(), before);
    EXPECT_FALSE(upgraded);
}

TEST_F(AdManagerTest, ASecondCloseAfterOneRewardPaysNothing) {
    OpenStore();
    store_->freeDiamondsAds = true;
    int pendingRuns = 0;
    ads_->adClosded = [&] { ++pendingRuns; };
    ads_->MAXShowDiamondRewards();
    ASSERT_TRUE(ads->CompleteVideo());
    DeliverEvents();
    // Read after the first reward, so the comparison below isolates the stray close.
    const int paid = Diamonds();
    popup_->HidePopup();
    store_->freeDiamondsAds = true;  // even with the flag set again, a stray close pays nothing
    // Raises the SDK's closed event by hand, with no reward before it. The reward of the earlier
    // video was used up by its own close, so neither the diamonds nor the pending action may come
    // again.
    ads->onRewardedVideoClosed.Invoke();
    EXPECT_EQ(Diamonds(), paid);
    EXPECT_EQ(pendingRuns, 1);
}

TEST_F(AdManagerTest, AFailedShowDropsThePendingUpgradeSoNoLaterVideoGrantsIt) {
    bool upgraded = false;
    ads->SetShowFailure("no fill");
    ads_->adClosded = [&] { upgraded = true; };
    ads_->MAXShowUpgradeRewards();
    // Unlike a request with no video ready, this one reaches the SDK and fails there. The failure
    // arrives as an event, so the pending action is dropped only once frames have run.
    DeliverEvents();
    EXPECT_TRUE(engine::Debug::CapturedContains("Reward Failed to display: no fill"));
    ads->SetShowFailure("");
    // A different request that completes normally. It would run whatever action was still waiting,
    // so it shows that the failed upgrade left nothing behind.
    ads_->MAXShowOfflineRewards();
    ASSERT_TRUE(ads->CompleteVideo());
    DeliverEvents();
    EXPECT_FALSE(upgraded);
}

TEST_F(AdManagerTest, ASecondRequestWhileAVideoShowsIsIgnoredAndTheFirstStillPays) {
    bool upgraded = false;
    ads_->adClosded = [&] { upgraded = true; };
    ads_->MAXShowUpgradeRewards();
    ads_->MAXShowUpgradeRewards();  // a second tap during the press effect
    // The ignored tap has no side effects: no second show, no second count of the view, and the
    // pending action stays for the video already running. Dropping it here, as a request with no
    // video does, would cost the player the upgrade.
    EXPECT_EQ(ShowCalls(), 1);
    EXPECT_EQ(store.GetInt(keys::WATCH_REWARD_COUNT, -1), 1);
    EXPECT_TRUE(ads_->isVideoShowing());
    ASSERT_TRUE(ads->CompleteVideo());
    DeliverEvents();
    EXPECT_TRUE(upgraded);
    EXPECT_FALSE(ads_->isVideoShowing());
}

// ---------------------------------------------------------------- the upgrade panel's video rows

TEST_F(AdManagerTest, TheUpgradeVideoRowsAreOfferedAndGrantOnlyARewardedVideo) {
    UpgradesScrollView* list = GamePlayView::Instance->upgradesScrollView;
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->VideoUpgradesOffered());
    ASSERT_FALSE(list->listItemViewsForAds.empty());
    UpgradeScrollViewElementUsingADs* row = nullptr;
    // Keeps the last ONE_TIME row found. Rows without upgrade data are skipped, since the mode is
    // read through that pointer.
    for (auto* r : list->listItemViewsForAds)
        if (r->upgradeData && r->upgradeData->baseUpgradeMode == core::BaseUpgradeMode::ONE_TIME) row = r;
    ASSERT_NE(row, nullptr);
    core::UpgradeData* upgrade = row->upgradeData;

    // Skipped: nothing is granted.
    row->buttonView->onClick.Invoke();
    ASSERT_TRUE(ads->isShowing());
    ASSERT_TRUE(ads->AbortVideo());
    DeliverEvents();
    // The tap set up a pending grant, and the aborted close must discard it without marking the
    // upgrade.
    EXPECT_FALSE(upgrade->isUsedUsingAd);

    // Watched to the end: granted once, reported as the upgrade placement.
    auto* appEvents = platform::headless::Installed().appEvents;
    // Forgets everything logged so far, so the count of one below belongs to the completed video
    // alone.
    appEvents->Clear();
    row->buttonView->onClick.Invoke();
    ASSERT_TRUE(ads->CompleteVideo());
    DeliverEvents();
    EXPECT_TRUE(upgrade->isUsedUsingAd);
    ASSERT_EQ(appEvents->EventsNamed("ad_rewarded_shown").size(), 1u);
    EXPECT_EQ(appEvents->EventsNamed("ad_rewarded_shown")[0].Parameter("placement"), "boost-upgrade");
    // The action is removed once it has run, so the next rewarded video cannot grant the upgrade
    // again.
    EXPECT_FALSE(static_cast<bool>(ads_->adClosded));
}

}  // namespace
