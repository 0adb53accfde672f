// The prize wheel on the real game scene: the weighted draw and its exclusive upper bound, the
// eased spin that starts where the last one stopped, the art that lines up with the stop angles,
// the spin sector that pays at once, the reward panel and its doubled claim, the buttons after a
// free spin, and a screen that cannot be closed while its wheel turns.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "../support/BootedGameScene.h"
#include "boosts/FortuneWheelManager.h"
#include "boosts/PopupView.h"
#include "boosts/SpinScreenView.h"
#include "content/SpinScreens.h"
#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/StorageKeys.h"
#include "platform/headless/RecordingAnalytics.h"
#include "platform/ui/ParticleSystem.h"

using UIScreenManager::UIManager;
namespace keys = core::StorageKeys;

namespace {

// A drawn number inside each sector's share when every weight is 100 (sector i takes 100 i + 1 ..
// 100 (i + 1)).
int NumberInSector(int sector) {
    return 100 * sector + 50;
}

class SpinWheelTest : public testsupport::BootedGameScene {
public:
    void SetUp() override {
        BootedGameScene::SetUp();
        Boot();
        spin_ = UIManager::GetScreen<SpinScreenView>();
        wheel_ = spin_->wheel;
        ASSERT_NE(wheel_, nullptr);
        // The test says where the wheel stops.
        wheel_->drawNumber = [this](int min, int maxExclusive) {
            drawnFrom_ = min;
            drawnBelow_ = maxExclusive;
            return nextNumber_;
        };
    }

    void SetFreeSpins(int spins) {
        Db().gameData.freeSpinCount = spins;
        Db().SaveGameData();
    }
    void Open() { TapAndSettle("spinButtonView"); }
    // Starts a spin from the shown button that stops in `sector`; the video button's spin starts
    // when its video has been watched.
    void SpinFrom(const std::string& button, int sector) {
        nextNumber_ = NumberInSector(sector);
        TapAndSettle(button);
        if (button == "watchAdAndUseSpinButton") {
            ASSERT_TRUE(ads->CompleteVideo());
            driver->Frames(1);
            EXPECT_TRUE(engine::Debug::CapturedContains("Reward routed to spin"));
            EXPECT_TRUE(engine::Debug::CapturedContains("Spin Video"));
        }
        ASSERT_TRUE(wheel_->isSpinning());
    }
    // Waits for the wheel to stop and the reward panel to finish growing.
    void WaitForTheStop() {
        ASSERT_TRUE(driver->AdvanceUntil([this] { return !wheel_->isSpinning(); }, 12))
            << "the wheel never stopped";
        driver->Seconds(1);
    }
    float WheelAngle() const { return wheel_->Circle->transform().localEulerAngles().z; }
    static core::GameData StoredGameData() {
        std::optional<core::GameData> stored = core::DataManager::GetObject<core::GameData>(keys::GAME_DATA);
        EXPECT_TRUE(stored.has_value());
        return stored.value_or(core::GameData());
    }

    SpinScreenView* spin_ = nullptr;
    FortuneWheelManager* wheel_ = nullptr;
    int nextNumber_ = 1;
    int drawnFrom_ = -1;
    int drawnBelow_ = -1;
};

TEST_F(SpinWheelTest, TheCommandBarsSpinButtonOpensTheWheelAndItsBadgeCountsTheFreeSpins) {
    driver->Seconds(1.1);  // the per-second refresh
    EXPECT_TRUE(ActiveObject("spinButtonView"));
    EXPECT_TRUE(ActiveObject("freeSpinBadge"));
    EXPECT_EQ(TextOf("freeSpinTextView"), std::to_string(core::Constants::DEFAULT_FREE_SPINS));
    Open();
    EXPECT_TRUE(spin_->IsScreenActive());
    EXPECT_TRUE(ActiveObject("GamePlayView/content"));  // the game runs on underneath
    SetFreeSpins(0);
    driver->Seconds(1.1);
    EXPECT_FALSE(ActiveObject("freeSpinBadge"));
}

TEST_F(SpinWheelTest, TheDrawLeavesOutTheSumSoTheLastSectorHasOneChanceFewer) {
    SetFreeSpins(1);
    Open();
    SpinFrom("freeSpinButton", 0);
    ASSERT_EQ(wheel_->Sectors.size(), 12u);
    EXPECT_EQ(drawnFrom_, 1);
    EXPECT_EQ(drawnBelow_, 1200);  // exclusive: 1..1199 can come up

    std::vector<int> chances(12, 0);
    for (int drawn = drawnFrom_; drawn < drawnBelow_; ++drawn) chances[wheel_->SectorForNumber(drawn)] += 1;
    for (int i = 0; i < 11; ++i) EXPECT_EQ(chances[i], 100) << "sector " << i;
    EXPECT_EQ(chances[11], 99);
}

TEST_F(SpinWheelTest, TheBoundariesOfTheRunningSumPickTheirSectors) {
    struct Case {
        int drawn;
        int sector;
    };
    const Case cases[] = {{1, 0}, {100, 0}, {101, 1}, {1100, 10}, {1101, 11}, {1199, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawn);
        EXPECT_EQ(wheel_->SectorForNumber(c.drawn), c.sector);
    }
}

TEST_F(SpinWheelTest, EachSectorsArtStopsUnderThePointerAtItsAngle) {
    Open();
    for (int i = 0; i < SpinScreenView::kSectorCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(FortuneWheelManager::SectorAngle(i, 12), 30 * (i + 1));
        engine::GameObject* wedge = wheel_->Circle->FindChild("sector" + std::to_string(i));
        engine::GameObject* face = wheel_->Circle->FindChild("face" + std::to_string(i));
        ASSERT_TRUE(wedge && face);
        // An unturned wedge's middle is 15 degrees clockwise of the top; an unturned face stands upright.
        const float wedgeMiddle = wedge->transform().localEulerAngles().z + 75.0f;
        const float faceUp = face->transform().localEulerAngles().z + 90.0f;
        for (float atRest : {wedgeMiddle, faceUp}) {
            const float underPointer = std::fmod(atRest + static_cast<float>(30 * (i + 1)) + 720.0f, 360.0f);
            EXPECT_NEAR(underPointer, 90.0f, 0.01f);
        }
        EXPECT_FALSE(spin_->spinWheelValuesText[static_cast<size_t>(i)]->text.empty());
    }
    EXPECT_EQ(spin_->spinWheelValuesText[1]->text, "15 sec");
    EXPECT_EQ(spin_->spinWheelValuesText[2]->text, "75");
    EXPECT_EQ(spin_->spinWheelValuesText[11]->text, "2");
}

TEST_F(SpinWheelTest, TheNextSpinStartsWhereTheLastStoppedAndEasesToItsSector) {
    SetFreeSpins(2);
    Open();
    SpinFrom("freeSpinButton", 2);
    WaitForTheStop();
    EXPECT_NEAR(WheelAngle(), 90.0f + 1440.0f, 0.01f);
    EXPECT_FLOAT_EQ(wheel_->startAngle(), 90.0f);
    TapAndSettle("claimButton");

    SpinFrom("freeSpinButton", 5);
    EXPECT_FLOAT_EQ(wheel_->startAngle(), 90.0f);
    EXPECT_FLOAT_EQ(wheel_->finalAngle(), 180.0f + 1440.0f);
    // Slow start, fast middle: a second in it has barely moved, halfway it is about halfway.
    driver->Seconds(0.7);  // one second after the tap
    const float early = WheelAngle();
    EXPECT_GT(early, 90.0f);
    EXPECT_LT(early, 90.0f + 0.02f * 1530.0f);
    driver->Seconds(3.5);  // about 4.5 s of 9
    EXPECT_NEAR(WheelAngle(), 90.0f + 0.5f * 1530.0f, 0.06f * 1530.0f);
    EXPECT_TRUE(wheel_->isSpinning());
    WaitForTheStop();
    EXPECT_NEAR(WheelAngle(), 1620.0f, 0.01f);
    EXPECT_FLOAT_EQ(wheel_->startAngle(), 180.0f);
}

TEST_F(SpinWheelTest, TheSpinSectorAddsItsFreeSpinsAtOnceWithoutAPanel) {
    SetFreeSpins(1);
    Open();
    SpinFrom("freeSpinButton", 11);
    EXPECT_EQ(Db().gameData.freeSpinCount, 0);
    WaitForTheStop();
    EXPECT_FALSE(spin_->IsRewardPanelShown());
    EXPECT_EQ(Db().gameData.freeSpinCount, 2);
    EXPECT_EQ(StoredGameData().freeSpinCount, 2);
    EXPECT_TRUE(ActiveObject("freeSpinButton"));
    EXPECT_EQ(TextOf("freeSpinButtonText"), "2 spins");
    EXPECT_FALSE(ActiveObject("buySpinButton"));
}

TEST_F(SpinWheelTest, AFreeSpinFromOneLeavesNoneAndThenOffersDiamondsAndVideo) {
    SetFreeSpins(1);
    Open();
    EXPECT_TRUE(ActiveObject("freeSpinButton"));
    EXPECT_EQ(TextOf("freeSpinButtonText"), "1 spins");
    const int diamonds = Db().gameData.userDiamonds;
    SpinFrom("freeSpinButton", 6);  // 5 diamonds
    EXPECT_EQ(Db().gameData.freeSpinCount, 0);
    EXPECT_EQ(StoredGameData().freeSpinCount, 0);  // saved at once
    for (const char* button : {"freeSpinButton", "buySpinButton", "watchAdAndUseSpinButton", "closeButton"})
        EXPECT_FALSE(ActiveObject(std::string("SpinScreenView/") + button)) << button;

    WaitForTheStop();
    ASSERT_TRUE(spin_->IsRewardPanelShown());
    EXPECT_TRUE(ActiveObject("diamond_SpinWheel"));
    EXPECT_EQ(TextOf("dimondText"), "+ 5");
    EXPECT_GE(spin_->confettiParticle->GetComponent<engine::ParticleSystem>()->playCount(), 1);
    TapAndSettle("claimButton");
    EXPECT_EQ(Db().gameData.userDiamonds, diamonds + 5);
    EXPECT_EQ(StoredGameData().userDiamonds, diamonds + 5);
    EXPECT_FALSE(spin_->IsRewardPanelShown());
    EXPECT_FALSE(ActiveObject("SpinScreenView/freeSpinButton"));
    EXPECT_TRUE(ActiveObject("buySpinButton"));
    EXPECT_TRUE(ActiveObject("watchAdAndUseSpinButton"));
    EXPECT_EQ(TextOf("buySpinButtonText"), std::to_string(core::Constants::SPEND_DIAMOND_FOR_SPIN));
    EXPECT_FALSE(ActiveObject("freeSpinBadge"));  // the command bar's badge goes with the last free spin
}

TEST_F(SpinWheelTest, ADoubledSpeedRewardAddsTwiceItsSecondsUpToTheBoostCap) {
    ASSERT_FLOAT_EQ(core::Constants::MAX_NITRO_TIMER, 300.0f);
    struct Case {
        float timerBefore;
        float timerAfter;
    };
    const Case cases[] = {{0, 60}, {200, 260}, {280, 300}};
    SetFreeSpins(static_cast<int>(std::size(cases)));
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timerBefore);
        SpinFrom("freeSpinButton", 8);  // 30 seconds of boost
        WaitForTheStop();
        ASSERT_TRUE(ActiveObject("speed_SpinWheel"));
        EXPECT_EQ(TextOf("speedTimeText"), "30 secs");
        EXPECT_EQ(TextOf("speedDescriptionText"), "Nitros");
        TapAndSettle("claimVideoButton");
        Db().gameData.timerFor2xValue = c.timerBefore;
        ASSERT_TRUE(ads->CompleteVideo());
        driver->Frames(1);
        EXPECT_TRUE(engine::Debug::CapturedContains("Reward routed to spin double reward"));
        // The boost counts down by the frame's time (1/30 s) after the reward.
        EXPECT_NEAR(Db().gameData.timerFor2xValue, c.timerAfter, 0.05f);
        EXPECT_FALSE(spin_->IsRewardPanelShown());
    }
}

// Time travel pays its seconds of production when claimed: once, or twice after a video. The
// per-second loop may pay one second of its own meanwhile.
TEST_F(SpinWheelTest, ATimeTravelPrizePaysItsSecondsOfProductionOnceOrDoubled) {
    struct Case {
        int sector;
        bool doubled;
        float seconds;
        const char* secondsText;
    };
    const Case cases[] = {{2, false, 75, "75 secs"}, {5, true, 90, "45 secs"}};
    SetFreeSpins(static_cast<int>(std::size(cases)));
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sector);
        SpinFrom("freeSpinButton", c.sector);
        WaitForTheStop();
        ASSERT_TRUE(ActiveObject("timeTravel_SpinWheel"));
        EXPECT_EQ(TextOf("timeTravelSecondsText"), c.secondsText);
        const MyCurrancy::Coin perSecond = Db().cellPerSecond;
        MyCurrancy::Coin shown = perSecond;
        shown.Multiplay(c.seconds / (c.doubled ? 2.0f : 1.0f));
        EXPECT_EQ(TextOf("timeTravelUnitsEarnedText"), shown.ToStringInCurrancy() + " cells");

        const MyCurrancy::Coin before = Db().totalUserCells;
        const MyCurrancy::Coin lifetimeBefore = Db().lifetimeUserCells;
        if (c.doubled) {
            TapAndSettle("claimVideoButton");
            ASSERT_TRUE(ads->CompleteVideo());
            driver->Frames(1);
        } else {
            TapAndSettle("claimButton");
        }
        MyCurrancy::Coin payout = perSecond;
        payout.Multiplay(c.seconds);
        MyCurrancy::Coin atMost = payout;
        MyCurrancy::Coin oneLoopSecond = perSecond;
        oneLoopSecond.Multiplay(4.0f);  // the loop's largest factor here
        atMost.Add(oneLoopSecond);
        const MyCurrancy::Coin paid = Db().totalUserCells - before;
        EXPECT_GE(paid.CompareTo(payout), 0) << paid.ToStringInCurrancy();
        EXPECT_LE(paid.CompareTo(atMost), 0) << paid.ToStringInCurrancy();
        EXPECT_EQ(Db().lifetimeUserCells - lifetimeBefore, paid);
        EXPECT_FALSE(spin_->IsRewardPanelShown());
    }
}

// A video spin and a doubled claim each leave one "ad_rewarded_shown" with their placement in
// each of the two services.
TEST_F(SpinWheelTest, EachWheelVideoThatPaysIsReportedOnceWithItsPlacement) {
    SetFreeSpins(0);
    Open();
    SpinFrom("watchAdAndUseSpinButton", 0);
    WaitForTheStop();
    TapAndSettle("claimVideoButton");
    ASSERT_TRUE(ads->CompleteVideo());
    driver->Frames(1);
    for (platform::headless::RecordingAnalytics* service :
         {platform::headless::Installed().appEvents, platform::headless::Installed().productAnalytics}) {
        ASSERT_NE(service, nullptr);
        std::vector<std::string> placements;
        for (const auto& event : service->EventsNamed("ad_rewarded_shown"))
            placements.push_back(event.Parameter("placement"));
        EXPECT_EQ(placements, (std::vector<std::string>{"speedometer_free_spin", "speedometer_2xReward"}))
            << service->serviceName();
    }
}

TEST_F(SpinWheelTest, TheClaimPaysOnceHoweverOftenItIsPressed) {
    SetFreeSpins(1);
    Open();
    SpinFrom("freeSpinButton", 9);  // 3 diamonds
    WaitForTheStop();
    const int diamonds = Db().gameData.userDiamonds;
    ASSERT_TRUE(driver->Tap("claimButton"));
    ASSERT_TRUE(driver->Tap("claimButton"));  // still growing from the first press
    driver->PressEscape();
    driver->Seconds(0.3);
    EXPECT_EQ(Db().gameData.userDiamonds, diamonds + 3);

    // The doubled claim pressed, then the plain one before its press effect ends: the plain one
    // pays, and no video starts to pay something else.
    SetFreeSpins(1);
    spin_->RefreshScreen();
    SpinFrom("freeSpinButton", 9);
    WaitForTheStop();
    ASSERT_TRUE(driver->Tap("claimVideoButton"));
    ASSERT_TRUE(driver->Tap("claimButton"));
    driver->Seconds(0.5);
    EXPECT_EQ(Db().gameData.userDiamonds, diamonds + 6);
    EXPECT_FALSE(ads->isShowing());
    EXPECT_FALSE(spin_->IsRewardPanelShown());
}

TEST_F(SpinWheelTest, TheScreenStaysOpenWhileTheWheelTurnsSoAVideoSpinPaysItsReward) {
    struct Case {
        const char* how;
        bool backKey;
    };
    const Case cases[] = {{"close button", false}, {"back key", true}};
    SetFreeSpins(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Open();
        // The video spin leaves the buttons, the close button among them, on screen.
        SpinFrom("watchAdAndUseSpinButton", 0);
        ASSERT_TRUE(ActiveObject("SpinScreenView/closeButton"));
        if (c.backKey) {
            driver->PressEscape();
            driver->Seconds(0.3);
        } else {
            TapAndSettle("SpinScreenView/closeButton");
        }
        EXPECT_TRUE(spin_->IsScreenActive());
        EXPECT_TRUE(wheel_->isSpinning());

        const int diamonds = Db().gameData.userDiamonds;
        WaitForTheStop();
        ASSERT_TRUE(spin_->IsRewardPanelShown());
        driver->PressEscape();  // the back key on the panel claims
        driver->Seconds(0.3);
        EXPECT_EQ(Db().gameData.userDiamonds, diamonds + 1);
        // Once the wheel rests the screen closes as usual.
        driver->PressEscape();
        driver->Seconds(0.3);
        EXPECT_FALSE(spin_->IsScreenActive());
    }
}

TEST_F(SpinWheelTest, TooFewDiamondsOpenTheShortagePopupAndSpinNothing) {
    SetFreeSpins(0);
    Db().gameData.userDiamonds = core::Constants::SPEND_DIAMOND_FOR_SPIN - 1;
    Open();
    TapAndSettle("buySpinButton");
    EXPECT_FALSE(wheel_->isSpinning());
    EXPECT_EQ(Db().gameData.userDiamonds, core::Constants::SPEND_DIAMOND_FOR_SPIN - 1);
    EXPECT_TRUE(ActiveObject("diamondPopup"));

    Db().gameData.userDiamonds = core::Constants::SPEND_DIAMOND_FOR_SPIN;
    UIScreenManager::UIManagerExtension::Hide(UIManager::GetScreen<PopupView>());
    SpinFrom("buySpinButton", 2);
    EXPECT_EQ(Db().gameData.userDiamonds, 0);
    EXPECT_EQ(StoredGameData().userDiamonds, 0);
    EXPECT_EQ(TextOf("spinDiamondBalanceText"), "0");
}

// The sector values are shipped content; a list that is short or has a piece that is no number
// is named in the log, and the sectors it leaves out show and pay 0 rather than reading past it.
TEST_F(SpinWheelTest, SectorValuesThatAreNotTwelveIntegersLeaveTheRestAtZero) {
    struct Case {
        const char* values;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"1-15-75", {1, 15, 75, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"1-x-75-2-15-45-5-60-30-3-30-2", {1, 0, 75, 2, 15, 45, 5, 60, 30, 3, 30, 2}},
        {"1-15-75-2-15-45-5-60-30-3-30-2-9", {1, 15, 75, 2, 15, 45, 5, 60, 30, 3, 30, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        core::Constants::SPEEDOMETER_VALUES = c.values;
        engine::Debug::EndCapture();
        engine::Debug::BeginCapture();
        spin_->RefreshScreen();
        EXPECT_EQ(spin_->spinWheelValues, c.expected);
        EXPECT_EQ(spin_->spinWheelValuesText[11]->text, std::to_string(c.expected[11]));
        EXPECT_TRUE(engine::Debug::CapturedContains("SPEEDOMETER_VALUES does not hold twelve integers"));
    }
}

}  // namespace
