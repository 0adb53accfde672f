// The offline earnings screen on the real game scene: when a return from the background shows
// it, what it pays for the absence (the minimum exactly, the cap, a damaged share), the three
// ways to collect, the payout saved at once with a new time of leaving, and a clock set back.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "../support/BootedGameScene.h"
#include "boosts/DailyRewardView.h"
#include "boosts/OfflineEnergyView.h"
#include "boosts/PopupView.h"
#include "core/Coin.h"
#include "core/DataManager.h"
#include "core/RepeatableUpgradeData.h"
#include "core/RepeatableUpgradeDataContainer.h"
#include "core/UpgradeDatabase.h"
#include "platform/headless/RecordingAnalytics.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/world/AudioSource.h"
#include "services/SoundController.h"
#include "store/StoreScript.h"
#include "store/StoreView.h"

using MyCurrancy::Coin;
using UIScreenManager::UIManager;
using UIScreenManager::UIManagerExtension;
namespace keys = core::StorageKeys;

namespace {

// Each test makes an absence with AwayFor and then reads the screen through offline_ or by the
// names of its texts. Production keeps running while frames pass, so balances after a collect are
// checked as lower and upper bounds and not as exact sums.
class OfflineEnergyViewTest : public testsupport::BootedGameScene {
protected:
    void SetUp() override {
        BootedGameScene::SetUp();
        // Set before Boot, so that the scene starts with these values. The tests rest on them: 9
        // and 10 seconds lie on the two sides of the minimum, the labels read "2x" and "3x", and 9
        // diamonds are one short of the price.
        core::Constants::MIN_TIME_REQUIRED_FOR_OFFLINE_IN_SECOND = 10;
        core::Constants::GET_MORE_OFFLINE_UNITS_AFTER_WATCHING_AD = 2;
        core::Constants::GET_MORE_OFFLINE_UNITS_AFTER_SPEND_DIAMNDS = 3;
        core::Constants::SPEND_DIAMOND_FOR_OFFLINE_SCREEN = 10;
        Boot();
        offline_ = UIManager::GetScreen<OfflineEnergyView>();
        popup_ = UIManager::GetScreen<PopupView>();
        TapAndSettle("TIRES/buttonView");  // the first tyre cells unlock offline earnings
    }

    // The application goes to the background on a whole second, stays away `seconds` and comes back.
    void AwayFor(double seconds) {
        // Each call starts again from the same moment, so absences in a loop do not add up. The
        // clock must be set before Pause, because Pause writes the time of leaving. The stored
        // text has no fractions of a second, hence the whole second: a lost fraction would make
        // the absence look longer and blur the ten-second edge.
        clock.Set(platform::DateTime(2026, 12, 30, 10, 0, 0, platform::DateTimeKind::Local));
        driver->Pause();
        driver->MoveClocks(seconds);
        driver->Resume();
        driver->Frames(1);
    }

    // What the plain path pays: the seconds that count, times the share, times the production.
    static Coin Payout(int64_t seconds, float share) {
        // For 10 seconds at a share of 0.1 this gives one second of production. The production is
        // read at the moment of the call, so call it before anything changes cellPerSecond.
        Coin cells(seconds);
        cells.Multiplay(share);
        cells.Multiplay(Db().cellPerSecond);
        return cells;
    }
    // Multiplay changes the coin it is called on. The parameter is a copy, so the caller's payout
    // stays as it was and can be multiplied again.
    static Coin Times(Coin cells, float factor) {
        cells.Multiplay(factor);
        return cells;
    }

    // The share as a damaged store would hold it: written into the stored record, then loaded.
    void StoreRawShare(const std::string& raw) {
        // Saving first puts the current state into the record, so the load at the end brings back
        // everything but the share unchanged. The pattern replaces the value up to the next comma
        // or closing brace, and if the field were not in the record the text would pass through
        // unaltered.
        Db().SaveGameData();
        std::string json = store.GetString(keys::GAME_DATA);
        json = std::regex_replace(json, std::regex(R"("m_maxOfflineEnergyUserCanGet":[^,}]*)"),
                                  "\"m_maxOfflineEnergyUserCanGet\":" + raw);
        store.SetString(keys::GAME_DATA, json);
        Db().LoadGameData();
    }

    int AppEventsNamed(const std::string& placement) const {
        // With no recorder installed the count stays 0, so a test that expects one event fails on
        // its check and does not crash on a null pointer.
        int count = 0;
        if (auto* events = platform::headless::Installed().appEvents)
            for (const auto& e : events->EventsNamed("ad_rewarded_shown"))
                if (e.Parameter("placement") == placement) ++count;
        return count;
    }

    OfflineEnergyView* offline_ = nullptr;
    PopupView* popup_ = nullptr;
};

TEST_F(OfflineEnergyViewTest, TheAbsenceTheCapAndTheShareDecideWhatIsShownAndPaid) {
    // The time text and the paid seconds are separate expectations: thirty hours away expects
    // 28800 paid seconds, which is the cap, beside its own text. In the same way paidShare is the
    // share after limiting, so a stored 1.5 stands beside an expected 1.0.
    struct Case {
        const char* name;
        double away;
        const char* storedShare;  // null: the share of a new game
        float cap;
        bool shown;
        int64_t paidSeconds;
        float paidShare;
        const char* timeText;
        const char* shareText;
    };
    const Case cases[] = {
        {"a second short of the minimum", 9, nullptr, 3600, false, 0, 0, "", ""},
        {"the minimum exactly", 10, nullptr, 3600, true, 10, 0.1f, "00:00:10", "10%"},
        {"thirty hours against the largest cap", 30 * 3600, nullptr, 28800, true, 28800, 0.1f, "06:00:00",
         "10%"},
        {"a stored share above 1 pays as 1", 100, "1.5", 3600, true, 100, 1.0f, "00:01:40", "100%"},
        {"a negative stored share pays nothing", 100, "-0.5", 3600, true, 100, 0.0f, "00:01:40", "0%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.storedShare) StoreRawShare(c.storedShare);
        // Set after StoreRawShare, which reloads the whole record, so that the cap of this case is
        // the one in force when the absence is measured.
        Db().gameData.maxOfflineAllowedTimeInSecond = c.cap;
        const Coin before = Db().totalUserCells;
        AwayFor(c.away);
        ASSERT_EQ(offline_->IsScreenActive(), c.shown);
        // Below the minimum there is no screen to read or collect from, and nothing to put away
        // before the next case.
        if (!c.shown) continue;
        // Worked out while the screen is still open, from the same production that the screen
        // used, because the comparison with finalCells is exact.
        const Coin expected = Payout(c.paidSeconds, c.paidShare);
        EXPECT_EQ(offline_->finalCells, expected);
        EXPECT_EQ(TextOf("offlineTimeTextView"), c.timeText);
        EXPECT_EQ(TextOf("maxCellUserCanGetInPercentage"), c.shareText);
        EXPECT_EQ(TextOf("finalCellsUserCanGetTextView"), expected.ToStringInCurrancy());
        EXPECT_EQ(TextOf("adButtonTextView1"), "2x");
        EXPECT_EQ(TextOf("adButtonTextView2"), Times(expected, 2).ToStringInCurrancy());
        EXPECT_EQ(TextOf("diamondButtonTextView1"), "3x");
        EXPECT_EQ(TextOf("diamondCountTextView"), "10");
        TapAndSettle("closePopupButtonView");
        EXPECT_FALSE(offline_->IsScreenActive());
        Coin grown = before;
        grown.Add(expected);
        // The balance is read at once: the per-second loop adds nothing within the press effect's frames.
        EXPECT_LE(grown, Db().totalUserCells);
        // The upper bound leaves room for four seconds of production on top of the payout.
        Coin withOneSecond = grown;
        withOneSecond.Add(Times(Db().cellPerSecond, 4));
        EXPECT_LE(Db().totalUserCells, withOneSecond);
        // A case without a stored share takes the one left by the case before it, so the share
        // goes back to 0.1 after each collected case.
        StoreRawShare("0.1");
        // A day away makes the daily gift due, and its calendar follows the offline screen; it is
        // put away so that the next case starts on the gameplay screen.
        if (auto* calendar = UIManager::TryGetScreen<DailyRewardView>(); calendar && calendar->IsScreenActive())
            UIManagerExtension::Hide(calendar);
    }
}

TEST_F(OfflineEnergyViewTest, TheTwoOfflineUpgradesRaiseTheCapAndTheShareThatArePaid) {
    // Applies every repeatable upgrade once, except the one for production on tap, which has no
    // part in the offline payout.
    for (const auto& upgrade : Db().upgradeDatabase->repeatableUpgradeData->repeatableUpgrades)
        if (upgrade->repeatableUpgradeTypes !=
            core::RepeatableUpgradeTypes::UPGRADE_ID_CELL_PRODUCTION_ON_TAP)
            core::GameManager::Instance->ReflectUpgradeIntoGame(*upgrade);
    // Two hours lie beyond the raised cap, so the cap and not the absence decides the payout: 3960
    // seconds are 66 minutes, shown as 01:06:00.
    AwayFor(7200);
    ASSERT_TRUE(offline_->IsScreenActive());
    EXPECT_EQ(TextOf("maxAllowedOfflineTimeTextView"), "01:06:00");
    EXPECT_EQ(TextOf("maxCellUserCanGetInPercentage"), "11%");
    // The share is read from the game data and not written as 0.11, so both sides of the exact
    // comparison use the same float.
    EXPECT_EQ(offline_->finalCells, Payout(3960, Db().gameData.maxOfflineEnergyUserCanGet()));
}

TEST_F(OfflineEnergyViewTest, NoTyreCellNoScreenHoweverLongTheAbsence) {
    // Takes back the cells that SetUp bought. The absence is far above the ten-second minimum, so
    // only the empty tyre part can keep the screen away.
    Db().GetBodyPart(core::ElementType::TIRES).data->currentTotalActiveCells = 0;
    AwayFor(7200);
    EXPECT_FALSE(offline_->IsScreenActive());
}

TEST_F(OfflineEnergyViewTest, APlainCollectIsOnDiskAtOnceWithANewTimeOfLeaving) {
    AwayFor(7200);
    ASSERT_TRUE(offline_->IsScreenActive());
    // Ten minutes pass on the screen; the new time of leaving is the moment of collecting.
    driver->MoveClocks(600);
    // Both taps must be accepted for the test to mean anything: the second one lands while the
    // screen is still open, and the payout must not be added again.
    ASSERT_TRUE(driver->Tap("closePopupButtonView"));
    ASSERT_TRUE(driver->Tap("closePopupButtonView"));  // a second tap within the press effect
    // Lets the press effect of 0.2 seconds run out, after which the screen is closed.
    driver->Seconds(0.25);
    ASSERT_FALSE(offline_->IsScreenActive());
    // The test calls no save of its own, so equal values in the store and in memory show that
    // collecting wrote them.
    EXPECT_EQ(store.GetString(keys::USER_TOTAL_CELL), Db().totalUserCells.Value().ToString());
    EXPECT_EQ(store.GetString(keys::USER_LIFETIME_CELL), Db().lifetimeUserCells.Value().ToString());
    // A stamp left from the time of leaving would be 7200 + 600 = 7800 seconds old. A stamp
    // written at collecting is only about a quarter of a second old, well under the limit of 2.
    const double sinceStamp =
        (platform::Clock::LocalNow() - core::DataManager::GetDate(keys::OFFLINE_GAME_TIME)).TotalSeconds();
    EXPECT_LT(sinceStamp, 2) << "the stamp still names the old time of leaving";
    EXPECT_TRUE(engine::Debug::CapturedContains("Offline earnings collected: "));
    EXPECT_TRUE(engine::Debug::CapturedContains("Display Reward Screen"));
    // Paid once: one line for the two taps.
    int lines = 0;
    for (const std::string& line : engine::Debug::Captured())
        if (line.find("Offline earnings collected: ") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

TEST_F(OfflineEnergyViewTest, TheBackKeyCollectsPlainlyWithTheParticlesAndTheSound) {
    AwayFor(7200);
    ASSERT_TRUE(offline_->IsScreenActive());
    // Read before the key is pressed, so the expected balance comes from what the screen offered
    // and not from its state after closing.
    const Coin payout = offline_->finalCells;
    Coin expected = Db().totalUserCells;
    expected.Add(payout);
    driver->PressEscape();
    driver->Seconds(0.25);
    EXPECT_FALSE(offline_->IsScreenActive());
    EXPECT_LE(expected, Db().totalUserCells);
    auto* particles = offline_->offlineParticles->GetComponent<engine::ParticleSystem>();
    EXPECT_EQ(particles->playCount(), 1);
    // The sound comes later than the payout: it is still silent a quarter of a second after the
    // key and must be playing after one full second.
    EXPECT_FALSE(SoundController::OfflineCollection->isPlaying());
    driver->Seconds(0.75);
    EXPECT_TRUE(SoundController::OfflineCollection->isPlaying());
    EXPECT_FALSE(popup_->IsScreenActive()) << "the back key that collected asked no exit question";
}

TEST_F(OfflineEnergyViewTest, TheVideoPathPaysOnlyTheMultipliedAmountAndOnce) {
    AwayFor(7200);
    ASSERT_TRUE(offline_->IsScreenActive());
    const Coin payout = offline_->finalCells;
    const Coin before = Db().totalUserCells;
    // The tap only starts the video. The reward follows its completion, and the screen then needs
    // time to close before the balance is read.
    TapAndSettle("watchAdAndGetMoreCellsView");
    ASSERT_TRUE(ads->isShowing());
    ASSERT_TRUE(ads->CompleteVideo());
    driver->Frames(1);
    EXPECT_TRUE(engine::Debug::CapturedContains("Reward routed to offline"));
    driver->Seconds(0.25);
    EXPECT_FALSE(offline_->IsScreenActive());
    // The two bounds tell the right payout from a double one. With a plain payout of 100 the gain
    // must be at least 200 and less than 300, which is what the video's share and the plain one
    // would make together.
    Coin doubled = before;
    doubled.Add(Times(payout, 2));
    Coin tripled = before;
    tripled.Add(Times(payout, 3));
    EXPECT_LE(doubled, Db().totalUserCells);
    EXPECT_FALSE(tripled <= Db().totalUserCells) << "the plain payout was added to the video's";
    EXPECT_EQ(AppEventsNamed("Offline_Units_VideoAds"), 1);

    // A stray second close of the same video pays nothing more.
    const Coin paid = Db().totalUserCells;
    // Raises the closing event directly, without a video, after the reward has been paid. The
    // event count must stay at 1 and the balance may grow by production only.
    ads->onRewardedVideoClosed.Invoke();
    driver->Seconds(0.25);
    EXPECT_EQ(AppEventsNamed("Offline_Units_VideoAds"), 1);
    EXPECT_LE(Db().totalUserCells, [&] {
        Coin c = paid;
        c.Add(Times(Db().cellPerSecond, 4));
        return c;
    }());
}

TEST_F(OfflineEnergyViewTest, AVideoClosedEarlyOrNoVideoReadyPaysNothingAndTheScreenStays) {
    struct Case {
        const char* name;
        bool videoReady;
    };
    for (const Case c : {Case{"closed early", true}, Case{"no video ready", false}}) {
        SCOPED_TRACE(c.name);
        // Must be set before the tap, since the tap either starts a video or brings up the popup,
        // depending on whether one is ready.
        ads->SetAvailable(c.videoReady);
        AwayFor(7200);
        ASSERT_TRUE(offline_->IsScreenActive());
        const Coin before = Db().totalUserCells;
        TapAndSettle("watchAdAndGetMoreCellsView");
        if (c.videoReady) {
            ASSERT_TRUE(ads->AbortVideo());
        } else {
            EXPECT_FALSE(ads->isShowing());
            EXPECT_TRUE(popup_->IsScreenActive()) << "no word that no video is ready";
        }
        driver->Frames(2);
        EXPECT_TRUE(offline_->IsScreenActive());
        EXPECT_FALSE(offline_->collected());
        // Production may have added a little since `before` was read, so the check is that the
        // balance has not grown by a whole payout.
        EXPECT_FALSE((before + offline_->finalCells) <= Db().totalUserCells);
        // Neither case collects, so the popup and the offline screen are put away by hand.
        // Otherwise the second case would find the screen still open from the first.
        if (popup_->IsScreenActive()) popup_->HidePopup();
        UIManagerExtension::Hide(offline_);
    }
}

TEST_F(OfflineEnergyViewTest, DiamondsPayTheirMultiplierOnlyWhenThePriceIsThere) {
    struct Case {
        int diamonds;
        bool paid;
    };
    // Nine is one below the price and ten is exactly the price, so the second case also shows that
    // spending the last diamond is allowed.
    for (const Case c : {Case{9, false}, Case{10, true}}) {
        SCOPED_TRACE(c.diamonds);
        Db().gameData.userDiamonds = c.diamonds;
        AwayFor(7200);
        ASSERT_TRUE(offline_->IsScreenActive());
        const Coin payout = offline_->finalCells;
        const Coin before = Db().totalUserCells;
        TapAndSettle("spendDiamondAdAndGetMoreCellsView");
        if (!c.paid) {
            EXPECT_TRUE(popup_->IsScreenActive());
            EXPECT_TRUE(popup_->diamondPopup->activeSelf());
            EXPECT_EQ(popup_->store_view_location, "offline");
            EXPECT_EQ(Db().gameData.userDiamonds, 9);
            EXPECT_TRUE(offline_->IsScreenActive());
            // The back key closes the popup, not the offline screen below it.
            driver->PressEscape();
            driver->Seconds(0.3);
            EXPECT_FALSE(popup_->IsScreenActive());
            ASSERT_TRUE(offline_->IsScreenActive());
            // Collecting plainly afterwards pays the plain amount.
            TapAndSettle("closePopupButtonView");
            Coin plain = before;
            plain.Add(payout);
            EXPECT_LE(plain, Db().totalUserCells);
            // The plain amount is the least accepted and twice that amount is already too much, so
            // the refused purchase has left no multiplier behind.
            EXPECT_FALSE((before + Times(payout, 2)) <= Db().totalUserCells);
            continue;
        }
        EXPECT_FALSE(offline_->IsScreenActive());
        EXPECT_EQ(Db().gameData.userDiamonds, 0);
        // Reads the record back from the store, which shows that the spent diamonds are saved and
        // not only changed in memory.
        auto stored = core::DataManager::GetObject<core::GameData>(keys::GAME_DATA);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->userDiamonds, 0);
        Coin tripled = before;
        tripled.Add(Times(payout, 3));
        EXPECT_LE(tripled, Db().totalUserCells);
        // The recorder counts over both cases, so one event here also means that the refused
        // attempt recorded none.
        EXPECT_EQ(AppEventsNamed("Offline_Units_OnDiamondSpend"), 1);
    }
}

TEST_F(OfflineEnergyViewTest, AClockSetBackShowsNothingPaysNothingAndTheNextPauseRenewsTheStamp) {
    clock.Set(platform::DateTime(2026, 12, 30, 10, 0, 0, platform::DateTimeKind::Local));
    driver->Pause();
    clock.Set(platform::DateTime(2026, 12, 30, 7, 0, 0, platform::DateTimeKind::Local));  // three hours back
    const Coin before = Db().totalUserCells;
    driver->Resume();
    driver->Frames(1);
    EXPECT_FALSE(offline_->IsScreenActive());
    EXPECT_EQ(Db().totalUserCells, before);
    // Called directly, SetData rejects a negative absence with an exception. The resume above met
    // the same clock and went by without one, with no screen and no payment.
    EXPECT_THROW(offline_->SetData(), engine::ArgumentException);

    driver->Pause();
    // The stamp takes the earlier time even though a later one was stored. Without that, every
    // absence would count as negative until the clock passed ten o'clock again.
    EXPECT_EQ(store.GetString(keys::OFFLINE_GAME_TIME), "12/30/2026 07:00:00");
    driver->MoveClocks(60);
    driver->Resume();
    driver->Frames(1);
    EXPECT_TRUE(offline_->IsScreenActive()) << "a minute away from the renewed stamp pays again";
    EXPECT_EQ(TextOf("offlineTimeTextView"), "00:01:00");
}

TEST_F(OfflineEnergyViewTest, TheStoreOpenedFromTheShortagePopupSortsAboveTheOfflineScreen) {
    // With no diamonds the tap on the diamond button leads to the shortage popup, which is the way
    // into the store here.
    Db().gameData.userDiamonds = 0;
    AwayFor(7200);
    TapAndSettle("spendDiamondAdAndGetMoreCellsView");
    ASSERT_TRUE(popup_->diamondPopup->activeSelf());
    TapAndSettle("diamondStoreButton");
    auto* storeView = UIManager::GetScreen<StoreView>();
    ASSERT_TRUE(storeView->IsScreenActive());
    EXPECT_EQ(storeView->GetComponent<engine::Canvas>()->sortingOrder, 1);
    EXPECT_TRUE(offline_->IsScreenActive());
    // The sorting order alone does not show that the store can be used, so a real tap must reach
    // one of its buttons while the offline screen is still open below.
    harness::TapResult tap = driver->Tap("freeDiamondButton");
    EXPECT_TRUE(tap) << tap.why;
}

}  // namespace

namespace {

// The daily calendar follows the offline screen: after a day away it opens when the earnings are
// collected, and after a shorter absence it stays closed.
TEST_F(OfflineEnergyViewTest, TheCalendarFollowsTheOfflineScreenWhenADailyGiftIsDue) {
    auto* calendar = UIManager::GetScreen<DailyRewardView>();
    // Both absences start at the same ten o'clock: two hours end on the same day, and twenty-five
    // hours end at eleven on the next day, when the gift is due.
    for (const auto& [hours, calendarShown] : {std::pair{2.0, false}, std::pair{25.0, true}}) {
        SCOPED_TRACE(std::to_string(hours) + " h away");
        AwayFor(hours * 3600);
        ASSERT_TRUE(offline_->IsScreenActive());
        EXPECT_FALSE(calendar->IsScreenActive()) << "the calendar waits for the offline screen";
        TapAndSettle("closePopupButtonView");
        EXPECT_FALSE(offline_->IsScreenActive());
        EXPECT_EQ(calendar->IsScreenActive(), calendarShown);
    }
}

}  // namespace
