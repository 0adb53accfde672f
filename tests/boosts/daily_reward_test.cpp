// The daily reward calendar on the real game scene: when a gift is due by the UTC clock, the streak
// and its reset, the wrap after day 14, the cards' looks, the scroll, the plain and the doubled claim,
// and where the calendar opens from (the end of the start, the gift box).
#include <gtest/gtest.h>

#include <string>

#include "../support/BootedGameScene.h"
#include "boosts/DailyRewardScript.h"
#include "boosts/DailyRewardView.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/StorageKeys.h"
#include "platform/clock/TimeSpan.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"

using MyCurrancy::Coin;
using UIScreenManager::UIManager;
namespace keys = core::StorageKeys;

namespace {

constexpr double kHour = 3600.0;

// Matches a part of a captured line, so text around the message does not matter.
bool Logged(const std::string& line) {
    for (const std::string& captured : engine::Debug::Captured())
        if (captured.find(line) != std::string::npos) return true;
    return false;
}

class DailyRewardTest : public testsupport::BootedGameScene {
public:
    // Boot comes before the lookup because the calendar belongs to the game scene. The fixture
    // keeps a plain pointer to it and does not own it.
    void SetUp() override {
        BootedGameScene::SetUp();
        Boot();
        calendar_ = UIManager::GetScreen<DailyRewardView>();
    }

    // The next gift is `day`, last collected `hoursAgo` hours before now.
    void LastCollected(int day, double hoursAgo) {
        Db().gameData.dailyRewardDay = day;
        Db().SaveGameData();
        // The moment is taken from the UTC clock and kept as text; local time would shift the 24 h
        // and 48 h limits by the zone offset.
        store.SetString(keys::DAILY_REWARD_TIME,
                        (clock.UtcNow() - platform::TimeSpan::FromHours(hoursAgo)).ToString("U"));
    }
    // Due a day after the last collection, the calendar open on `day`.
    void OpenOnDay(int day) {
        // 24 h is the earliest moment a gift is due and well short of the 48 h that would reset
        // the streak, so the calendar opens on `day` itself.
        LastCollected(day, 24);
        ASSERT_TRUE(calendar_->ShowIfDue());
        driver->Frames(1);
    }
    // Collects today's gift and waits for the reward panel to be up.
    void Collect() {
        TapAndSettle("collectTodayButton");
        driver->Seconds(1);
        ASSERT_TRUE(calendar_->IsRewardPanelShown());
    }
    int Day() const { return Db().gameData.dailyRewardDay; }
    std::string StoredTime() { return store.GetString(keys::DAILY_REWARD_TIME, ""); }

    DailyRewardView* calendar_ = nullptr;
};

TEST_F(DailyRewardTest, AGiftIsDueADayAfterTheLastAndTwoDaysStartTheStreakAgain) {
    struct Case {
        double hours;
        bool shown;
        int dayShown;
    };
    // The hours sit on both sides of each limit, and both limits are inclusive: 23.9 shows
    // nothing, 24.0 and 47.9 open on day 5, and 48.0 opens on day 1.
    for (const Case c :
         {Case{23.9, false, 5}, Case{24.0, true, 5}, Case{47.9, true, 5}, Case{48.0, true, 1}}) {
        SCOPED_TRACE(c.hours);
        LastCollected(5, c.hours);
        const std::string stamp = StoredTime();
        EXPECT_EQ(calendar_->ShowIfDue(), c.shown);
        EXPECT_EQ(calendar_->IsScreenActive(), c.shown);
        // Read from the game data, so the fall from day 5 to day 1 is in place as soon as the
        // calendar opens, before anything is collected.
        EXPECT_EQ(Day(), c.dayShown);
        EXPECT_EQ(StoredTime(), stamp);  // opening collects nothing
        if (c.shown) {
            EXPECT_EQ(TextOf("day" + std::to_string(c.dayShown) + "/titleTextView"), "Today");
            EXPECT_TRUE(ActiveObject("day" + std::to_string(c.dayShown) + "/rewardCollectButtonView"));
        }
        // Closed again so that the next case's IsScreenActive shows what its own ShowIfDue did.
        UIScreenManager::UIManagerExtension::Hide(calendar_);
    }
}

TEST_F(DailyRewardTest, TheCardsBeforeTodayAreTickedTodaysHasTheButtonTheRestAreToCome) {
    OpenOnDay(5);
    for (int day = 1; day <= DailyRewardView::kDays; ++day) {
        SCOPED_TRACE(day);
        const std::string card = "day" + std::to_string(day);
        EXPECT_EQ(ActiveObject(card + "/checkMarkImageView"), day < 5);
        EXPECT_EQ(ActiveObject(card + "/rewardCollectButtonView"), day == 5);
        // The tick takes the place of the reward text on days 1 to 4; today's card shows the text
        // together with the button.
        EXPECT_EQ(ActiveObject(card + "/rewardTextView"), day >= 5);
        EXPECT_EQ(TextOf(card + "/titleTextView"), day == 5 ? "Today" : "Day " + std::to_string(day));
    }
    EXPECT_EQ(TextOf("day2/rewardTextView"), "600 secs");
    EXPECT_EQ(TextOf("day7/rewardTextView"), "10 diamonds");
    EXPECT_EQ(TextOf("day8/rewardTextView"), "5 spins");
}

TEST_F(DailyRewardTest, DaysFromEightOpenScrolledToTheBottom) {
    for (const auto& [day, position] :
         {std::pair{1, 1.0f}, std::pair{7, 1.0f}, std::pair{8, 0.0f}, std::pair{14, 0.0f}}) {
        SCOPED_TRACE(day);
        // Starts from the middle, so neither expected end can be left over from the pass before.
        // Position 1 is the top and 0 the bottom; days 7 and 8 are the two sides of the change.
        calendar_->dailyRewardScrollRect->SetVerticalNormalizedPosition(0.5f);
        OpenOnDay(day);
        EXPECT_FLOAT_EQ(calendar_->dailyRewardScrollRect->verticalNormalizedPosition(), position);
        UIScreenManager::UIManagerExtension::Hide(calendar_);
    }
}

TEST_F(DailyRewardTest, CollectingAdvancesTheDayAtOnceAndDayFourteenWrapsToOne) {
    OpenOnDay(14);
    // Taken before collecting, because the gift has two steps: Collect moves the day from 14 to 1
    // and starts the next wait, while the 15 diamonds arrive with the claim button.
    const int diamonds = Db().gameData.userDiamonds;
    Collect();
    EXPECT_EQ(Day(), 1);
    EXPECT_EQ(TextOf("DailyRewardView/dimondText"), "+ 15");
    EXPECT_EQ(Db().gameData.userDiamonds, diamonds);  // paid on the claim
    EXPECT_FALSE(calendar_->IsRewardDue());           // the next gift is a day away

    TapAndSettle("DailyRewardView/claimButton");
    EXPECT_EQ(Db().gameData.userDiamonds, diamonds + 15);
    EXPECT_FALSE(calendar_->IsScreenActive());
}

TEST_F(DailyRewardTest, TwoQuickTapsOnCollectAdvanceOneDay) {
    OpenOnDay(3);
    ASSERT_TRUE(driver->Tap("collectTodayButton"));
    // Whether this tap is accepted is left open; what counts is that day 3 becomes 4 and not 5.
    driver->Tap("collectTodayButton");  // within the press effect
    driver->Seconds(1);
    EXPECT_EQ(Day(), 4);
}

TEST_F(DailyRewardTest, ASpeedGiftStopsAtTheBoostCap) {
    // Ties the 300 expected below to the constant: if the cap changes, the test stops here instead
    // of failing on the timer.
    ASSERT_FLOAT_EQ(core::Constants::MAX_NITRO_TIMER, 300.0f);
    OpenOnDay(3);
    // From an empty timer the 400 s gift alone passes the cap, so the result does not depend on
    // boost time already there.
    Db().gameData.timerFor2xValue = 0;
    Collect();
    EXPECT_EQ(TextOf("DailyRewardView/speedTimeText"), "400 secs");
    ASSERT_TRUE(driver->Tap("DailyRewardView/claimButton"));
    // Stops as soon as the calendar has closed, so that little of the boost has run off when the
    // timer is read.
    ASSERT_TRUE(driver->AdvanceUntil([this] { return !calendar_->IsScreenActive(); }, 1));
    // At the cap, less the frame the boost has run since (400 s would leave far more).
    EXPECT_NEAR(Db().gameData.timerFor2xValue, 300.0f, 0.1f);
}

TEST_F(DailyRewardTest, ADoubledDayTwelveGiftPaysThirtySixHundredSecondsOfProduction) {
    OpenOnDay(12);
    Collect();
    const Coin shown = core::GameManager::Instance->GetUnitsVaue(1800);
    EXPECT_EQ(TextOf("DailyRewardView/timeTravelUnitsEarnedText"), shown.ToStringInCurrancy() + " cells");
    TapAndSettle("DailyRewardView/claimVideoButton");
    ASSERT_TRUE(ads->isShowing());
    // Balance and payout are both taken while the video is still open, so the difference holds the
    // reward and two frames of production.
    const Coin before = Db().totalUserCells;
    const Coin payout = core::GameManager::Instance->GetUnitsVaue(3600);
    ASSERT_TRUE(ads->CompleteVideo());
    driver->Frames(2);
    Coin paid = Db().totalUserCells;
    paid.Subtract(before);
    // The per-second production may have paid once more in those two frames.
    Coin perSecond = Db().cellPerSecond;
    // Four seconds of production is the slack above the payout; paying the 3600 s twice would go
    // far beyond it.
    perSecond.Multiplay(4.0f);
    Coin most = payout;
    most.Add(perSecond);
    EXPECT_GE(paid, payout);
    EXPECT_LE(paid, most);
    EXPECT_FALSE(calendar_->IsScreenActive());
    EXPECT_TRUE(Logged("Daily Reward Video - Double Reward"));
    const auto reported = platform::headless::Installed().appEvents->EventsNamed("ad_rewarded_shown");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].Parameter("placement"), "dailyreward_2xreward");
}

TEST_F(DailyRewardTest, WithoutAVideoThePanelStaysAndPaysPlainly) {
    OpenOnDay(1);
    const int spins = Db().gameData.freeSpinCount;
    Collect();
    ads->SetAvailable(false);
    TapAndSettle("DailyRewardView/claimVideoButton");
    EXPECT_TRUE(calendar_->IsRewardPanelShown());
    TapAndSettle("okButton");
    TapAndSettle("DailyRewardView/claimButton");
    // The plain amount for day 1 is 3 spins; the failed attempt at the video must neither double
    // it nor use up the gift.
    EXPECT_EQ(Db().gameData.freeSpinCount, spins + 3);
}

TEST_F(DailyRewardTest, TheGiftBoxShowsWhileAGiftIsDueAndOpensTheCalendar) {
    // A fresh store has no gift due: the first one also takes a day's wait.
    EXPECT_FALSE(ActiveObject("giftBoxButtonView"));
    clock.Advance(24 * kHour);
    // Lets the game run on, so that the gift box can react to the moved clock before it is looked
    // up.
    driver->Seconds(1.5);
    ASSERT_TRUE(ActiveObject("giftBoxButtonView"));
    TapAndSettle("giftBoxButtonView");
    EXPECT_TRUE(calendar_->IsScreenActive());
    EXPECT_FALSE(ActiveObject("giftBoxButtonView"));
    Collect();
    TapAndSettle("DailyRewardView/claimButton");
    driver->Seconds(1.5);
    EXPECT_FALSE(ActiveObject("giftBoxButtonView"));
}

TEST_F(DailyRewardTest, AnUnreadableCollectionTimeStartsTheWaitAgain) {
    store.SetString(keys::DAILY_REWARD_TIME, "not a date");
    // Not due now but due 24 h later means that this call replaced the broken text with the
    // present moment. Left in the store, the text would keep the gift from ever coming due.
    EXPECT_FALSE(calendar_->ShowIfDue());
    clock.Advance(24 * kHour);
    EXPECT_TRUE(calendar_->ShowIfDue());
}

// The start opens the calendar when a gift is due and no offline screen is going to show.
class DailyRewardAtStartTest : public testsupport::BootedGameScene {};

TEST_F(DailyRewardAtStartTest, TheStartOpensTheCalendarWhenAGiftIsDue) {
    for (const auto& [hoursAgo, shown] : {std::pair{23.0, false}, std::pair{30.0, true}}) {
        SCOPED_TRACE(hoursAgo);
        // Stored before Boot, because the start itself decides whether the calendar opens.
        store.SetString(keys::DAILY_REWARD_TIME,
                        (clock.UtcNow() - platform::TimeSpan::FromHours(hoursAgo)).ToString("U"));
        Boot();
        EXPECT_EQ(UIManager::GetScreen<DailyRewardView>()->IsScreenActive(), shown);
        // The next pass boots a second scene within the same test. The static tables are emptied
        // first, so its lookup finds the new calendar and not the one from this pass.
        UIScreenManager::UIManager::m_baseScreens.clear();
        UIScreenManager::UIManager::m_screenMapping.clear();
    }
}

}  // namespace
