// The double-speed screen on the real game scene: the free boost and its wait on the fake clock, the
// video and the diamonds, the cap and the three-quarter gauge, and what it drives on the gameplay
// screen while it is closed (the badge with its glow and sound, the free-boost marker).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../support/BootedGameScene.h"
#include "boosts/PopupView.h"
#include "boosts/Speed2xView.h"
#include "core/DataManager.h"
#include "core/GameData.h"
#include "gameplay/GamePlayView.h"
#include "platform/clock/DateTime.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/world/AudioSource.h"
#include "services/SoundController.h"
#include "store/StoreScript.h"
#include "store/StoreView.h"

using UIScreenManager::UIManager;
using UIScreenManager::UIManagerExtension;
namespace keys = core::StorageKeys;

namespace {

class Speed2xViewTest : public testsupport::BootedGameScene {
public:
    void SetUp() override {
        BootedGameScene::SetUp();
        Boot();
        speed_ = UIManager::GetScreen<Speed2xView>();
        popup_ = UIManager::GetScreen<PopupView>();
        audio_ = platform::headless::Installed().audio;
    }

    float Timer() const { return Db().gameData.timerFor2xValue; }
    void SetTimer(float seconds) { Db().gameData.timerFor2xValue = seconds; }
    int Diamonds() const { return Db().gameData.userDiamonds; }
    void SetDiamonds(int diamonds) {
        Db().gameData.userDiamonds = diamonds;
        Db().SaveGameData();
    }
    // The first free boost was taken and the next one is hours away: the diamond button shows.
    void FreeBoostWaiting() {
        store.SetInt(keys::TUTORIAL_FREE_2X, 1);
        store.SetString(keys::FREE_2X_SPEED_TIME, clock.UtcNow().AddSeconds(3600).ToString("U"));
    }
    void Open() { TapAndSettle("speed2XButtonView"); }
    void Close() {
        UIManagerExtension::Hide(speed_);
        driver->Frames(1);
    }
    bool Shown(engine::Component* c) const { return c && c->gameObject()->activeInHierarchy(); }
    bool FreeButtonShown() const { return speed_->freeButtonButtonView->gameObject()->activeSelf(); }
    bool DiamondButtonShown() const { return speed_->spendDiamondsButtonView->gameObject()->activeSelf(); }
    bool MarkerShown() const { return speed_->freeNotificationImage->gameObject()->activeSelf(); }
    int ActivationSounds() const { return audio_->PlayCount(SoundController::Speed_Activated->registeredName()); }
    static core::GameData StoredGameData() {
        std::optional<core::GameData> stored = core::DataManager::GetObject<core::GameData>(keys::GAME_DATA);
        EXPECT_TRUE(stored.has_value());
        return stored.value_or(core::GameData());
    }
    std::vector<std::string> RewardPlacements() const {
        std::vector<std::string> placements;
        for (const auto& e : platform::headless::Installed().appEvents->EventsNamed("ad_rewarded_shown"))
            placements.push_back(e.Parameter("placement"));
        return placements;
    }

    Speed2xView* speed_ = nullptr;
    PopupView* popup_ = nullptr;
    platform::headless::RecordingAudio* audio_ = nullptr;
};

TEST_F(Speed2xViewTest, TheNitroButtonOpensTheScreenAndCompletesItsTip) {
    ASSERT_TRUE(ActiveObject("speed2XButtonView"));
    EXPECT_EQ(store.GetInt(keys::TUTORIAL_2X_SPEED, -1), 0);
    Open();
    EXPECT_TRUE(speed_->IsScreenActive());
    EXPECT_EQ(store.GetInt(keys::TUTORIAL_2X_SPEED, -1), 1);
    EXPECT_EQ(speed_->speedDiamondCostText->text, "10");
    EXPECT_EQ(TextOf("speedTextDetailText"), "Each boost adds 60 seconds of double speed");
    EXPECT_FLOAT_EQ(speed_->timerSliderView->maxValue(), 300.0f);
    EXPECT_FALSE(speed_->timerSliderView->interactable);

    // The back key closes it; the gameplay screen does not also ask whether to leave.
    driver->PressEscape();
    driver->Seconds(0.3);
    EXPECT_FALSE(speed_->IsScreenActive());
    EXPECT_FALSE(popup_->IsScreenActive());
}

// One use adds a minute, never past the cap of five; the gauge is full at three quarters.
TEST_F(Speed2xViewTest, DiamondsAddAMinuteUpToTheCapAndTheGaugeFillsThreeQuarters) {
    struct Case {
        float before;
        float after;
        float gauge;  // right after the use, before the next frame counts down
    };
    const Case cases[] = {
        {0, 60, 0.15f}, {120, 180, 0.45f}, {240, 300, 0.75f}, {280, 300, 0.75f}, {300, 300, 0.75f},
    };
    FreeBoostWaiting();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        SetDiamonds(25);
        Open();
        ASSERT_TRUE(DiamondButtonShown());
        SetTimer(c.before);
        speed_->SprendDiamondsForIncreaseTime();
        EXPECT_FLOAT_EQ(Timer(), c.after);
        EXPECT_EQ(Diamonds(), 15);  // at the cap the price is still paid
        EXPECT_FLOAT_EQ(StoredGameData().timerFor2xValue, c.after);  // saved at once
        driver->Frames(1);
        EXPECT_NEAR(speed_->timeSliderViewNew->fillAmount(), c.gauge, 0.001f);
        EXPECT_NEAR(speed_->timerSliderView->value(), c.after, 0.1f);
        Close();
    }
}

TEST_F(Speed2xViewTest, NineDiamondsForAPriceOfTenOpenTheShortagePopupAndChangeNothing) {
    FreeBoostWaiting();
    SetDiamonds(9);
    Open();
    ASSERT_TRUE(driver->Tap("spendDiamondsButtonView"));
    driver->Frames(1);
    EXPECT_EQ(Diamonds(), 9);
    EXPECT_FLOAT_EQ(Timer(), 0.0f);
    ASSERT_TRUE(popup_->IsScreenActive());
    EXPECT_TRUE(popup_->diamondPopup->activeSelf());
    EXPECT_EQ(popup_->store_view_location, "nitro");

    // The back key closes the popup, not the screen below it.
    driver->PressEscape();
    driver->Seconds(0.3);
    EXPECT_FALSE(popup_->IsScreenActive());
    EXPECT_TRUE(speed_->IsScreenActive());
}

TEST_F(Speed2xViewTest, TheShortagePopupLeadsToTheStoreDrawnAboveTheScreen) {
    FreeBoostWaiting();
    SetDiamonds(0);
    Open();
    ASSERT_TRUE(driver->Tap("spendDiamondsButtonView"));
    driver->Frames(1);
    TapAndSettle("diamondStoreButton");
    auto* storeView = UIManager::GetScreen<StoreView>();
    ASSERT_TRUE(storeView->IsScreenActive());
    EXPECT_EQ(storeView->store_view_location, "nitro");
    // The store's close button is the topmost target there, not the nitro screen under it.
    TapAndSettle("closedButtonView");
    EXPECT_FALSE(storeView->IsScreenActive());
    EXPECT_TRUE(speed_->IsScreenActive());

    // The back key closes the store alone, too.
    UIManagerExtension::Display(storeView);
    driver->Frames(1);
    driver->PressEscape();
    driver->Seconds(0.4);
    EXPECT_FALSE(storeView->IsScreenActive());
    EXPECT_TRUE(speed_->IsScreenActive());
}

// The first free boost is offered whatever the date; after it the next one is six hours away on
// the UTC clock, and the marker on the button comes back on its own while the screen is closed.
TEST_F(Speed2xViewTest, TheFreeBoostCycleFollowsTheClock) {
    store.SetString(keys::FREE_2X_SPEED_TIME, clock.UtcNow().AddSeconds(3600).ToString("U"));
    driver->Frames(1);
    Open();
    EXPECT_TRUE(FreeButtonShown());  // not taken yet: offered although the date lies ahead
    EXPECT_FALSE(DiamondButtonShown());
    EXPECT_TRUE(ActiveObject("Speed2xView/content/speed2xCard/freeHandImage"));

    TapAndSettle("freeButtonButtonView");
    EXPECT_NEAR(Timer(), 60.0f, 0.5f);
    EXPECT_NEAR(StoredGameData().timerFor2xValue, 60.0f, 0.5f);  // saved with the free date
    EXPECT_EQ(store.GetInt(keys::TUTORIAL_FREE_2X, 0), 1);
    const platform::DateTime taken = clock.UtcNow();
    platform::DateTime next;
    ASSERT_TRUE(platform::DateTime::TryParse(store.GetString(keys::FREE_2X_SPEED_TIME, ""), next));
    EXPECT_NEAR((next - taken).TotalSeconds(), 21600.0, 1.0);
    EXPECT_FALSE(FreeButtonShown());
    EXPECT_TRUE(DiamondButtonShown());
    EXPECT_FALSE(MarkerShown());
    EXPECT_FALSE(ActiveObject("Speed2xView/content/speed2xCard/freeHandImage"));
    EXPECT_EQ(RewardPlacements(), std::vector<std::string>({"Speed_2x_Tutorial"}));

    Close();
    clock.Advance(21600 - 60);
    driver->Seconds(1);
    EXPECT_FALSE(MarkerShown());
    Open();
    EXPECT_FALSE(FreeButtonShown());
    Close();
    clock.Advance(120);
    driver->Frames(1);
    EXPECT_TRUE(MarkerShown());  // shown while the screen is closed
    EXPECT_TRUE(ActiveObject("speed2XButtonView/freeNotificationImage"));
    Open();
    EXPECT_TRUE(FreeButtonShown());
    EXPECT_FALSE(DiamondButtonShown());
}

// However the boost time comes (this screen, the wheel, a reward), the badge lights once with its
// sound, also while the screen is closed, and goes out with the sound when the time runs out.
TEST_F(Speed2xViewTest, TheBadgeAndItsSoundFollowTheBoostOnceNotEveryFrame) {
    ASSERT_FALSE(Shown(speed_->score2xImageView));
    const int before = ActivationSounds();
    SetTimer(2);  // boost time from elsewhere, with the screen closed
    driver->Frames(10);
    EXPECT_TRUE(Shown(speed_->score2xImageView));
    EXPECT_TRUE(Shown(speed_->scoreHighlighterImageView));
    EXPECT_TRUE(engine::Tween::IsTweening(speed_->scoreHighlighterImageView->gameObject()));  // the glow pulses
    EXPECT_EQ(ActivationSounds(), before + 1);
    EXPECT_TRUE(SoundController::Speed_Activated->isPlaying());
    EXPECT_EQ(TextOf("speed2xTextView"), "4.00x");
    EXPECT_TRUE(ActiveObject("speed2XButtonTimerBox"));

    ASSERT_TRUE(driver->AdvanceUntil([this] { return Timer() == 0.0f; }, 3));
    driver->Frames(1);
    EXPECT_FALSE(Shown(speed_->score2xImageView));
    EXPECT_FALSE(Shown(speed_->scoreHighlighterImageView));
    EXPECT_FALSE(engine::Tween::IsTweening(speed_->scoreHighlighterImageView->gameObject()));
    EXPECT_FALSE(SoundController::Speed_Activated->isPlaying());
    EXPECT_EQ(TextOf("speed2xTextView"), "2.00x");
    EXPECT_FALSE(ActiveObject("speed2XButtonTimerBox"));
    EXPECT_EQ(ActivationSounds(), before + 1);

    SetTimer(5);
    driver->Frames(3);
    EXPECT_EQ(ActivationSounds(), before + 2);
}

TEST_F(Speed2xViewTest, AVideoAddsAMinuteThroughTheAdManagerAfterTheStoreRow) {
    FreeBoostWaiting();
    Open();
    TapAndSettle("watchAdButtonView");
    ASSERT_TRUE(ads->CompleteVideo());
    driver->Frames(2);
    EXPECT_TRUE(engine::Debug::CapturedContains("Reward routed to double speed"));
    EXPECT_NEAR(Timer(), 60.0f, 0.5f);
    EXPECT_NEAR(StoredGameData().timerFor2xValue, 60.0f, 0.5f);
    EXPECT_EQ(RewardPlacements(), std::vector<std::string>({"Speed_2x_Video"}));

    // A video closed without its reward adds nothing.
    TapAndSettle("watchAdButtonView");
    ASSERT_TRUE(ads->AbortVideo());
    driver->Frames(2);
    EXPECT_NEAR(Timer(), 60.0f, 1.0f);

    // The store, shown above this screen, takes a rewarded close first.
    UIManagerExtension::Display(UIManager::GetScreen<StoreView>());
    driver->Frames(1);
    EXPECT_EQ(StoreScript::RouteReward(), "store");
    EXPECT_NEAR(Timer(), 60.0f, 1.0f);
}

TEST_F(Speed2xViewTest, TheCapAloneLeavesTimeBelowItAlone) {
    SetTimer(120);
    speed_->SetMAXTimerValue();
    EXPECT_FLOAT_EQ(Timer(), 120.0f);
    SetTimer(500);  // a reward that added past the cap
    speed_->SetMAXTimerValue();
    EXPECT_FLOAT_EQ(Timer(), 300.0f);
    EXPECT_FLOAT_EQ(speed_->timeSliderViewNew->fillAmount(), Speed2xView::kGaugeFull);
}

}  // namespace
