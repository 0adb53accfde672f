// The drone and its video offer on the real game scene: the schedule once the upgrade tip is done,
// the 20-second flights in turns of direction, hiding under panels, the offer from the drop to the
// claim, one reward however often the box is tapped, and the back key at each step.
#include <gtest/gtest.h>

#include <string>

#include "../support/BootedGameScene.h"
#include "boosts/RandomRVDrone.h"
#include "boosts/RandomRVView.h"
#include "core/Constants.h"
#include "core/StorageKeys.h"
#include "platform/engine/Time.h"
#include "store/StoreView.h"

using MyCurrancy::Coin;
using UIScreenManager::UIManager;
using UIScreenManager::UIManagerExtension;
namespace keys = core::StorageKeys;

namespace {

class RandomRVTest : public testsupport::BootedGameScene {
public:
    void SetUp() override {
        BootedGameScene::SetUp();
        store.SetInt(keys::TUTORIAL_UPGRADE, 1);
        Boot();
        drone_ = RandomRVDrone::Instance;
        offer_ = UIManager::GetScreen<RandomRVView>();
        ASSERT_NE(drone_, nullptr);
    }

    static double Now() { return engine::Time::time(); }
    // Game seconds until `condition` holds (-1 when it never did within `limit`).
    double SecondsUntil(const std::function<bool()>& condition, double limit) {
        const double start = Now();
        return driver->AdvanceUntil(condition, limit) ? Now() - start : -1;
    }
    void WaitForFlight() {
        ASSERT_GE(SecondsUntil([this] { return drone_->isFlying(); }, 400), 0) << "the drone never flew";
    }
    // Opens the offer from the drone half-way across, and waits until its video button is up.
    void OpenOffer() {
        WaitForFlight();
        driver->Seconds(10);
        TapAndSettle("droneButtonView");
        ASSERT_TRUE(offer_->IsScreenActive());
        ASSERT_TRUE(driver->AdvanceUntil(
            [this] { return offer_->state() == RandomRVView::State::WaitingForVideo; }, 3));
        driver->Seconds(0.4);
    }
    void WatchVideo() {
        TapAndSettle("videoButton");
        ASSERT_TRUE(ads->CompleteVideo());
        driver->Frames(2);
        ASSERT_EQ(offer_->state(), RandomRVView::State::BoxReady);
    }
    void WaitForPanel() {
        ASSERT_TRUE(
            driver->AdvanceUntil([this] { return offer_->state() == RandomRVView::State::RewardPanel; }, 2));
        driver->Seconds(1);
    }
    Coin Cells() const { return Db().totalUserCells; }

    RandomRVDrone* drone_ = nullptr;
    RandomRVView* offer_ = nullptr;
};

TEST_F(RandomRVTest, FirstFlightAfterThreeMinutesForTwentySecondsThenAMinuteBetween) {
    ASSERT_EQ(core::Constants::RANDOMRV_START_TIME_SECONDS, 180);
    ASSERT_EQ(core::Constants::RANDOMRV_WAIT_TIME_SECONDS, 60);
    EXPECT_FALSE(ActiveObject("drone"));
    EXPECT_NEAR(SecondsUntil([this] { return drone_->isFlying(); }, 400), 180, 0.2);
    EXPECT_TRUE(ActiveObject("drone"));
    EXPECT_NEAR(SecondsUntil([this] { return !drone_->isFlying(); }, 60), 20, 0.2);
    EXPECT_FALSE(ActiveObject("drone"));
    EXPECT_NEAR(SecondsUntil([this] { return drone_->isFlying(); }, 200), 60, 0.2);
}

TEST_F(RandomRVTest, FlightsTakeTurnsRightToLeftAndBack) {
    for (int flight = 0; flight < 3; ++flight) {
        SCOPED_TRACE(flight);
        WaitForFlight();
        const bool rightToLeft = flight % 2 == 0;
        EXPECT_EQ(drone_->flightStart().x > 0, rightToLeft);
        EXPECT_EQ(drone_->flightEnd().x > 0, !rightToLeft);
        EXPECT_EQ(store.GetInt(keys::LEFT_RIGHT_MOVEMENT, -1), rightToLeft ? 1 : 0);
        ASSERT_TRUE(driver->AdvanceUntil([this] { return !drone_->isFlying(); }, 30));
    }
}

TEST_F(RandomRVTest, NoFlightBeforeTheUpgradeTipIsDone) {
    store.SetInt(keys::TUTORIAL_UPGRADE, 0);
    UIScreenManager::UIManager::m_baseScreens.clear();
    UIScreenManager::UIManager::m_screenMapping.clear();
    Boot();
    drone_ = RandomRVDrone::Instance;
    driver->Seconds(200);
    EXPECT_FALSE(drone_->isScheduled());
    TapAndSettle("skipLabel");  // the tips are done
    EXPECT_NEAR(SecondsUntil([this] { return drone_->isFlying(); }, 400), 180, 0.5);
}

TEST_F(RandomRVTest, AListedPanelHidesTheDroneWhileItFliesOnUnseen) {
    WaitForFlight();
    driver->Seconds(2);
    UIManagerExtension::Display(UIManager::GetScreen<StoreView>());
    driver->Frames(1);
    EXPECT_FALSE(ActiveObject("drone"));
    EXPECT_TRUE(drone_->isFlying());
    const float before = drone_->flightTime();
    driver->Seconds(3);
    EXPECT_GT(drone_->flightTime(), before + 2.9f);
    UIManagerExtension::Hide(UIManager::GetScreen<StoreView>());
    driver->Frames(1);
    EXPECT_TRUE(ActiveObject("drone"));

    // The upgrade list covers the vehicle the drone flies over.
    TapAndSettle("updatesScrollButton");
    EXPECT_FALSE(ActiveObject("drone"));
    EXPECT_TRUE(drone_->isFlying());
}

TEST_F(RandomRVTest, TheOfferDropsTheBoxThenPaysTheTimeTravelOnceHoweverOftenTheBoxIsTapped) {
    OpenOffer();
    EXPECT_FALSE(drone_->isFlying());  // it has delivered; the next one comes later
    EXPECT_TRUE(ActiveObject("videoButton"));
    EXPECT_TRUE(ActiveObject("closeButtonHolder"));
    const Coin shown = core::GameManager::Instance->GetUnitsVaue(300);
    EXPECT_EQ(TextOf("claimUnitText"), shown.ToStringInCurrancy() + " cells");
    WatchVideo();
    EXPECT_FALSE(ActiveObject("videoButton"));
    EXPECT_FALSE(ActiveObject("closeButtonHolder"));
    EXPECT_TRUE(ActiveObject("taptoOpen"));
    const auto reported = platform::headless::Installed().appEvents->EventsNamed("ad_rewarded_shown");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].Parameter("placement"), "RandomRV_Video");
    for (int tap = 0; tap < 6; ++tap) driver->Tap("giftBoxButton");
    WaitForPanel();
    driver->Seconds(1);
    EXPECT_TRUE(ActiveObject("randomRVReward"));
    const Coin before = Cells();
    const Coin payout = offer_->cells;
    EXPECT_EQ(payout, core::GameManager::Instance->GetUnitsVaue(300));
    ASSERT_TRUE(driver->Tap("RandomRVView/claimButton"));
    ASSERT_TRUE(driver->AdvanceUntil([this] { return !offer_->IsScreenActive(); }, 1));
    Coin paid = Cells();
    paid.Subtract(before);
    // One payout, with at most one second's production beside it.
    Coin most = payout;
    Coin second = Db().cellPerSecond;
    second.Multiplay(4.0f);
    most.Add(second);
    EXPECT_GE(paid, payout);
    EXPECT_LE(paid, most);
}

TEST_F(RandomRVTest, TheBackKeyClosesBeforeTheVideoAndAfterItLeadsToTheClaim) {
    // Before the video: the offer closes and pays nothing.
    OpenOffer();
    Coin before = Cells();
    driver->PressEscape();
    driver->Seconds(0.5);
    EXPECT_FALSE(offer_->IsScreenActive());
    Coin most = before;
    Coin second = Db().cellPerSecond;
    second.Multiplay(4.0f);
    most.Add(second);
    EXPECT_LE(Cells(), most);

    // After the video: the back key opens the box, and on the reward panel it claims.
    OpenOffer();
    WatchVideo();
    driver->PressEscape();
    WaitForPanel();
    ASSERT_TRUE(offer_->IsScreenActive());
    before = Cells();
    const Coin payout = offer_->cells;
    driver->PressEscape();
    ASSERT_TRUE(driver->AdvanceUntil([this] { return !offer_->IsScreenActive(); }, 1));
    Coin paid = Cells();
    paid.Subtract(before);
    EXPECT_GE(paid, payout);
    driver->PressEscape();  // nothing left to claim
    driver->Seconds(0.5);
    Coin again = Cells();
    again.Subtract(before);
    most = payout;
    most.Add(second);
    EXPECT_LE(again, most);
}

TEST_F(RandomRVTest, WithoutAVideoTheOfferStays) {
    OpenOffer();
    ads->SetAvailable(false);
    TapAndSettle("videoButton");
    EXPECT_TRUE(offer_->IsScreenActive());
    EXPECT_EQ(offer_->state(), RandomRVView::State::WaitingForVideo);
    EXPECT_TRUE(ActiveObject("videoButton"));
}

}  // namespace
