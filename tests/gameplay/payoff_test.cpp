// The payoff moments in the real game scene: the celebration when the last part of a vehicle fills,
// the vehicle-unlocked screen's own picture of each vehicle, and the spark plug's count-up.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "boosts/PopupView.h"
#include "boosts/UnlockVehicleView.h"
#include "core/BaseValidation.h"
#include "core/GameData.h"
#include "gameplay/ConstantRotation.h"
#include "gameplay/ScrollViewElementItemView.h"
#include "gameplay/SparkPayoutView.h"
#include "gameplay/VehicleCompleteView.h"
#include "gameplay/VehicleManager.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "services/PlayerOptions.h"
#include "support/BootedGameScene.h"

namespace {

using UIScreenManager::UIManager;

class PayoffTest : public testsupport::BootedGameScene {
protected:
    void SetUp() override {
        BootedGameScene::SetUp();
        Boot();
        ASSERT_TRUE(driver->AdvanceUntil(ModelRisen, 5));
    }
    void TearDown() override {
        engine::Tween::SetReducedMotion(false);
        BootedGameScene::TearDown();
    }

    static GamePlayView& View() { return *GamePlayView::Instance; }
    // The vehicle on show has risen onto the turntable: the tabs work again.
    static bool ModelRisen() {
        const GamePlayView* view = GamePlayView::Instance;
        return view->currentCarVehicleInfo && view->currentCarVehicleInfo->vehicleType == view->vehicleTypeForBoosts;
    }
    static VehicleCompleteView* Celebration() { return UIManager::TryGetScreen<VehicleCompleteView>(); }
    static bool CelebrationShown() { return Celebration() && Celebration()->IsScreenActive(); }

    // Every part of the vehicle full, and stored; with `leaveOneCell` the first part misses its
    // last cell. Returns the first part's card.
    static ScrollViewElementItemView* Fill(VehicleType vehicle, bool leaveOneCell) {
        VehiclePartsScrollView* list = View().ListOf(vehicle);
        EXPECT_NE(list, nullptr);
        if (!list) return nullptr;
        for (size_t i = 0; i < list->listItemViews.size(); ++i) {
            core::BaseValidation& d = *list->listItemViews[i]->bodyPart->data;
            bool last = leaveOneCell && i == 0;
            d.currentTotalActiveCells = static_cast<int>(d.cellmaxLimit()) - (last ? 1 : 0);
            d.elementStatus(last ? core::ElementStatus::Unlocked : core::ElementStatus::Completed);
            d.SaveData();
        }
        Db().totalUserCells = MyCurrancy::Coin(std::int64_t{1'000'000'000'000'000});
        View().gameManager->UpdateCellMultiplier(View().gameManager->cellAddMultiplier);
        View().RefreshWholeUI(true);
        return list->listItemViews.front();
    }
    static std::string PartName(const ScrollViewElementItemView* row) {
        return core::ToString(row->bodyPart->elementType);
    }
    static ConstantRotation* Turntable() {
        VehicleInfo* info = View().vehicleManager->Info(VehicleType::SedanCar);
        return info->vehicleParent->parent()->GetComponent<ConstantRotation>();
    }
    static int PlayingConfetti() {
        int playing = 0;
        for (auto* emitter : Celebration()->confetti->GetComponentsInChildren<engine::ParticleSystem>(true))
            playing += emitter->isPlaying() ? 1 : 0;
        return playing;
    }
    // Restarts the game on the same store.
    void Restart() {
        UIManager::m_baseScreens.clear();
        UIManager::m_screenMapping.clear();
        Boot();
    }
};

TEST_F(PayoffTest, TheLastPartCelebratesTheVehicleClosesByTapOrBackAndNotAgainAfterARestart) {
    ScrollViewElementItemView* last = Fill(VehicleType::SedanCar, true);
    ASSERT_FALSE(CelebrationShown());
    ASSERT_TRUE(driver->Tap(PartName(last) + "/buttonView"));
    driver->Frames(1);
    ASSERT_TRUE(CelebrationShown()) << CapturedLog();
    EXPECT_TRUE(VehicleCompleteView::IsVehicleComplete(View(), VehicleType::SedanCar));
    EXPECT_EQ(Celebration()->vehicleNameText->text, "Sedan");
    EXPECT_EQ(TextOf("VehicleCompleteView/completeText"), "COMPLETE!");
    EXPECT_EQ(Celebration()->nextGoalText->text, "Unlock the Sports Car");
    EXPECT_EQ(Celebration()->nextGoalImage->sprite->name, "icon:vehicle-sports");

    // The taps that filled the part must not close it unseen; a moment later a tap does.
    (void)driver->Tap("VehicleCompleteView/closeButton");  // fails: the button does not work yet
    driver->Seconds(0.5);
    EXPECT_TRUE(CelebrationShown());
    EXPECT_FALSE(ActiveObject("VehicleCompleteView/continueText"));
    driver->Seconds(0.6);
    EXPECT_TRUE(ActiveObject("VehicleCompleteView/continueText"));
    ASSERT_TRUE(driver->Tap("VehicleCompleteView/closeButton"));
    driver->Seconds(0.6);
    EXPECT_FALSE(CelebrationShown());

    // The back key closes it at once, and does not go on to ask whether to quit.
    Celebration()->Celebrate(VehicleType::SedanCar);
    driver->Frames(2);
    ASSERT_TRUE(CelebrationShown());
    driver->PressEscape();
    driver->Seconds(0.6);
    EXPECT_FALSE(CelebrationShown());
    EXPECT_FALSE(UIManager::IsShown<PopupView>());

    // After a restart the vehicle is still complete, and nothing celebrates it again.
    Restart();
    driver->Seconds(3);
    EXPECT_TRUE(VehicleCompleteView::IsVehicleComplete(View(), VehicleType::SedanCar));
    EXPECT_FALSE(CelebrationShown());
}

TEST_F(PayoffTest, ATapThatDoesNotFillTheLastPartCelebratesNothing) {
    ScrollViewElementItemView* first = Fill(VehicleType::SedanCar, true);
    // Two parts short: filling one of them leaves the vehicle incomplete.
    VehiclePartsScrollView* list = View().ListOf(VehicleType::SedanCar);
    core::BaseValidation& other = *list->listItemViews.back()->bodyPart->data;
    other.currentTotalActiveCells -= 1;
    other.elementStatus(core::ElementStatus::Unlocked);
    View().RefreshWholeUI(true);
    ASSERT_TRUE(driver->Tap(PartName(first) + "/buttonView"));
    driver->Seconds(0.5);
    EXPECT_EQ(first->bodyPart->data->elementStatus(), core::ElementStatus::Completed);
    EXPECT_FALSE(CelebrationShown());
}

TEST_F(PayoffTest, TheNextGoalIsTheNextLockedVehicleThenTheNextUnfinishedThenPrestige) {
    core::GameData& data = *View().gameData;
    Fill(VehicleType::SedanCar, false);
    struct Case {
        const char* name;
        int unlocked;  // vehicles after the sedan that are unlocked, in order
        int complete;  // vehicles from the sedan on that are complete
        const char* goal;
        const char* icon;
    };
    const Case cases[] = {
        {"sports car locked", 0, 1, "Unlock the Sports Car", "icon:vehicle-sports"},
        {"helicopter locked", 3, 1, "Unlock the Helicopter", "icon:vehicle-helicopter"},
        {"all open, the motorcycle unfinished", 5, 2, "Finish the Motorcycle", "icon:vehicle-motorcycle"},
        {"all built", 5, 6, "Prestige for a permanent multiplier", "icon:trophy"},
    };
    int* flags[] = {&data.unlockedSportsCar, &data.unlockedMotorCycle, &data.unlockedAutonomousCar,
                    &data.unlockedHelicopter, &data.unlockedYacht};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int v = 0; v < 5; ++v) *flags[v] = v < c.unlocked ? 1 : 0;
        for (int v = 1; v < kVehicleTypeCount; ++v) {
            VehiclePartsScrollView* list = View().ListOf(static_cast<VehicleType>(v));
            for (ScrollViewElementItemView* row : list->listItemViews)
                row->bodyPart->data->currentTotalActiveCells =
                    v < c.complete ? static_cast<int>(row->bodyPart->data->cellmaxLimit()) : 0;
        }
        Celebration()->Celebrate(VehicleType::SedanCar);
        driver->Frames(1);
        EXPECT_EQ(Celebration()->nextGoalText->text, c.goal);
        EXPECT_EQ(Celebration()->nextGoalImage->sprite->name, c.icon);
        driver->PressEscape();
        driver->Seconds(0.6);
        ASSERT_FALSE(CelebrationShown());
    }
}

TEST_F(PayoffTest, ConfettiAndTheTurnOnlyWithoutReducedMotion) {
    Fill(VehicleType::SedanCar, false);
    const float slowDown = Turntable()->slowDown;
    for (bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        services::PlayerOptions::SetReducedMotion(reduced);
        Turntable()->rate = 0;
        Celebration()->Celebrate(VehicleType::SedanCar);
        driver->Seconds(1.3);
        if (reduced)
            EXPECT_EQ(PlayingConfetti(), 0);
        else
            EXPECT_GT(PlayingConfetti(), 5);
        // The card has faded in either way.
        EXPECT_FLOAT_EQ(Celebration()->card->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
        EXPECT_FLOAT_EQ(Turntable()->rate, reduced ? 0.0f : VehicleCompleteView::kHeroTurnRate);
        driver->PressEscape();
        driver->Seconds(0.6);
        ASSERT_FALSE(CelebrationShown());
        EXPECT_EQ(PlayingConfetti(), 0);
        // The turn dies away as a flick does, and later flicks still do.
        EXPECT_FLOAT_EQ(Turntable()->slowDown, slowDown);
    }
    services::PlayerOptions::SetReducedMotion(false);
}

// A part that unlocks while a vehicle is celebrated, or whose banner is still on its way when the
// celebration opens, keeps its banner off the screen until the celebration closes; then the banner
// plays whole, and a paint part's banner still closes the doors as it leaves.
TEST_F(PayoffTest, TheUnlockBannerWaitsForTheCelebrationAndStillClosesTheDoorsAfterPaint) {
    engine::GameObject* banner = harness::Driver::Find("unlockBanner", true);
    ASSERT_NE(banner, nullptr);
    auto bannerX = [banner] { return banner->rectTransform()->anchoredPosition.x; };
    struct Case {
        const char* name;
        bool unlockFirst;  // the banner starts before the celebration opens
    };
    for (const Case c : {Case{"unlocked during the celebration", false}, Case{"banner already sliding", true}}) {
        SCOPED_TRACE(c.name);
        Fill(VehicleType::SedanCar, false);
        ScrollViewElementItemView* paint = nullptr;
        for (ScrollViewElementItemView* row : View().ListOf(VehicleType::SedanCar)->listItemViews)
            if (row->bodyPart->elementType == core::ElementType::PAINT) paint = row;
        ASSERT_NE(paint, nullptr);
        paint->bodyPart->data->currentTotalActiveCells = 0;
        paint->bodyPart->data->elementStatus(core::ElementStatus::Locked);
        ASSERT_NE(View().rightDoor, nullptr);
        View().rightDoor->SetLocalEulerAngles({0, -45, 0});  // open, as while the paint goes on

        if (c.unlockFirst) {
            View().RefreshWholeUI(true);
            ASSERT_TRUE(driver->AdvanceUntil([&] { return bannerX() > -10; }, 2)) << "the banner slides in";
        }
        Celebration()->Celebrate(VehicleType::SedanCar);
        driver->Frames(1);
        if (!c.unlockFirst) View().RefreshWholeUI(true);
        ASSERT_EQ(paint->bodyPart->data->elementStatus(), core::ElementStatus::Unlocked);
        // Long enough for a whole banner: it never comes into view over the celebration.
        for (int i = 0; i < 60; ++i) {
            driver->Seconds(0.1);
            ASSERT_TRUE(CelebrationShown());
            ASSERT_LT(bannerX(), -700) << "the banner is over the celebration after " << i * 0.1 << " s";
        }
        EXPECT_FLOAT_EQ(View().rightDoor->localEulerAngles().y, -45);

        ASSERT_TRUE(driver->Tap("VehicleCompleteView/closeButton"));
        ASSERT_TRUE(driver->AdvanceUntil([&] { return bannerX() > -10; }, 2)) << "the banner comes after";
        ASSERT_TRUE(driver->AdvanceUntil([&] { return bannerX() <= -1500; }, 6)) << "and leaves";
        ASSERT_TRUE(driver->AdvanceUntil([&] { return std::abs(View().rightDoor->localEulerAngles().y) < 0.01f; }, 3))
            << "the doors close after paint";
    }
}

// A part that unlocks while the paint's banner is still up takes the banner over; the doors that
// stood open for the paint close all the same.
TEST_F(PayoffTest, APaintBannerTakenOverStillClosesTheDoors) {
    engine::GameObject* banner = harness::Driver::Find("unlockBanner", true);
    ASSERT_NE(banner, nullptr);
    auto bannerX = [banner] { return banner->rectTransform()->anchoredPosition.x; };
    Fill(VehicleType::SedanCar, false);
    ScrollViewElementItemView* paint = nullptr;
    ScrollViewElementItemView* other = nullptr;
    for (ScrollViewElementItemView* row : View().ListOf(VehicleType::SedanCar)->listItemViews) {
        if (row->bodyPart->elementType == core::ElementType::PAINT) paint = row;
        // The first part needs no other before it.
        else if (!other) other = row;
    }
    ASSERT_NE(paint, nullptr);
    ASSERT_NE(other, nullptr);
    paint->bodyPart->data->currentTotalActiveCells = 0;
    paint->bodyPart->data->elementStatus(core::ElementStatus::Locked);
    ASSERT_NE(View().rightDoor, nullptr);
    View().rightDoor->SetLocalEulerAngles({0, -45, 0});  // open, as while the paint goes on
    View().RefreshWholeUI(true);
    ASSERT_EQ(paint->bodyPart->data->elementStatus(), core::ElementStatus::Unlocked);
    ASSERT_TRUE(driver->AdvanceUntil([&] { return bannerX() > -10; }, 2)) << "the paint's banner slides in";

    // Another part unlocks while it is up (its cells stay, so the paint's needs stay met).
    other->bodyPart->data->elementStatus(core::ElementStatus::Locked);
    View().RefreshWholeUI(true);
    ASSERT_EQ(other->bodyPart->data->elementStatus(), core::ElementStatus::Unlocked);
    ASSERT_TRUE(driver->AdvanceUntil([&] { return bannerX() <= -1500; }, 6)) << "and leaves";
    ASSERT_TRUE(driver->AdvanceUntil([&] { return std::abs(View().rightDoor->localEulerAngles().y) < 0.01f; }, 3))
        << "the doors close after paint";
}

TEST_F(PayoffTest, TheUnlockScreenShowsTheUnlockedVehiclesOwnPicture) {
    struct Case {
        VehicleType vehicle;
        const char* unlockButton;
        const char* picture;
    };
    const Case cases[] = {
        {VehicleType::SportsCar, "unlockSportsCarButtonview", "icon:vehicle-sports"},
        {VehicleType::Motorcycle, "unlockMotorCycleButtonview", "icon:vehicle-motorcycle"},
        {VehicleType::RoboCar, "unlockAutonomousButtonview", "icon:vehicle-robo"},
        {VehicleType::Helicoper, "unlockHelicopterButtonview", "icon:vehicle-helicopter"},
        {VehicleType::Yatch, "unlockYachtButtonview", "icon:vehicle-yacht"},
    };
    auto* screen = UIManager::GetScreen<UnlockVehicleView>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unlockButton);
        Db().totalUserCells = MyCurrancy::Coin(std::int64_t{4'000'000'000'000'000'000});
        // As its tab does (the strip may have scrolled the tab out of reach).
        View().OnPanelSwitchButtonClicked(GamePlayView::PanelOf(c.vehicle), View().TabOf(c.vehicle));
        driver->Seconds(1.5);
        harness::TapResult tap = driver->Tap(c.unlockButton);
        ASSERT_TRUE(tap) << tap.why;
        ASSERT_TRUE(driver->AdvanceUntil([screen] { return screen->IsScreenActive(); }, 3)) << CapturedLog();
        ASSERT_TRUE(screen->vehicleImage->sprite);
        EXPECT_EQ(screen->vehicleImage->sprite->name, c.picture);
        driver->PressEscape();
        ASSERT_TRUE(driver->AdvanceUntil([screen] { return !screen->IsScreenActive() && ModelRisen(); }, 3));
    }
}

TEST_F(PayoffTest, TheSparkCountUpAddsARunOfTapsAndEndsOnExactlyWhatWasPaid) {
    SparkPayoutView* payout = View().sparkPayoutView;
    ASSERT_NE(payout, nullptr);
    const MyCurrancy::Coin earnedBefore = View().sparkEarned;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(driver->Tap("sparkPlugButtonView"));
        driver->Frames(3);
    }
    const MyCurrancy::Coin paid = View().sparkEarned - earnedBefore;
    ASSERT_GT(paid.Value().ToDouble(), 0.0);
    const std::string final = "<b>+" + SparkPayoutView::Format(paid) + "</b>";
    // Still counting: below the total.
    EXPECT_TRUE(ActiveObject("sparkPayout"));
    EXPECT_NE(TextOf("sparkPayout/amountText"), final);
    driver->Seconds(SparkPayoutView::kCountSeconds + 0.1);
    EXPECT_EQ(payout->total(), paid);
    EXPECT_EQ(TextOf("sparkPayout/amountText"), final);
    // It holds, fades and goes; the next tap starts a new run from nothing.
    driver->Seconds(SparkPayoutView::kHoldSeconds + SparkPayoutView::kFadeSeconds + 0.2);
    EXPECT_FALSE(ActiveObject("sparkPayout"));
    const MyCurrancy::Coin before = View().sparkEarned;
    ASSERT_TRUE(driver->Tap("sparkPlugButtonView"));
    driver->Seconds(SparkPayoutView::kCountSeconds + 0.1);
    EXPECT_EQ(payout->total(), View().sparkEarned - before);
}

}  // namespace
