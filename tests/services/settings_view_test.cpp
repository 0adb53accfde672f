// The settings screen on the real game scene, opened from the gear on the gameplay screen: the reset
// with its question, the showroom speed slider, the volume dials, the close button and the back
// key, and the link buttons going through the one way out of the game.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "boosts/PopupView.h"
#include "camera/FSCamera.h"
#include "core/BodyPart.h"
#include "core/ElementType.h"
#include "core/StorageKeys.h"
#include "core/TextLookup.h"
#include "gameplay/GamePlayView.h"
#include "localization/LanguageView.h"
#include "platform/sdk/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/world/AudioSource.h"
#include "services/RadialButton.h"
#include "services/SettingView.h"
#include "services/SoundController.h"
#include "support/BootedGameScene.h"

using UIScreenManager::UIManager;
using UIScreenManager::UIManagerExtension;
namespace keys = core::StorageKeys;

namespace {

class SettingViewTest : public testsupport::BootedGameScene {
protected:
    void SetUp() override {
        BootedGameScene::SetUp();
        SettingView::resetProgress = false;
    }
    void TearDown() override {
        SettingView::resetProgress = false;
        BootedGameScene::TearDown();
    }

    static SettingView* Settings() { return UIManager::TryGetScreen<SettingView>(); }
    static PopupView* Popup() { return UIManager::TryGetScreen<PopupView>(); }
    // Opened as a player opens it: the gear on the gameplay screen.
    SettingView* Open() {
        TapAndSettle("settingButtonView");
        SettingView* settings = Settings();
        EXPECT_TRUE(settings && settings->IsScreenActive()) << CapturedLog();
        return settings;
    }
    static float Stored(const char* key) { return platform::PlayerPrefs::GetFloat(key, -1000); }
    // A little real progress: cells added to the tires and diamonds in the balance.
    void MakeProgress() {
        Db().totalUserCells = MyCurrancy::Coin(int64_t{1'000'000});
        Db().gameData.userDiamonds = 777;
        Db().SaveGameData();
        for (int i = 0; i < 3; ++i) TapAndSettle("TIRES/buttonView");
        ASSERT_GT(TiresCells(), 0);
    }
    static int TiresCells() {
        return Db().GetBodyPart(core::ElementType::TIRES).data->currentTotalActiveCells;
    }
};

// ---------------------------------------------------------------- reset

TEST_F(SettingViewTest, ResetThenNoKeepsAllTheProgress) {
    Boot();
    MakeProgress();
    const int tires = TiresCells();
    platform::PlayerPrefs::SetFloat(keys::MUSIC, 40);
    const auto before = store.Entries();
    engine::GameObject* scene = harness::Driver::Find("GameScene");

    Open();
    TapAndSettle("resetButton");
    EXPECT_TRUE(engine::Debug::CapturedContains("Reset Button Clicked"));
    ASSERT_TRUE(Popup()->IsScreenActive());
    EXPECT_EQ(Popup()->detailText->text, core::Localized("Popup_t2"));
    EXPECT_TRUE(SettingView::resetProgress);
    EXPECT_TRUE(ActiveObject("yesButton"));
    EXPECT_TRUE(ActiveObject("noButton"));

    TapAndSettle("noButton");
    driver->Seconds(2);
    EXPECT_FALSE(Popup()->IsScreenActive());
    EXPECT_FALSE(SettingView::resetProgress);
    EXPECT_TRUE(Settings()->IsScreenActive()) << "the answer leaves the settings open";
    EXPECT_EQ(harness::Driver::Find("GameScene"), scene) << "nothing restarted";
    EXPECT_EQ(TiresCells(), tires);
    EXPECT_EQ(Db().gameData.userDiamonds, 777);
    // Every stored value is still there; only what the running game rewrites by itself moved on.
    const std::set<std::string> rewrittenByPlay = {keys::USER_TOTAL_CELL, keys::USER_LIFETIME_CELL,
                                                   keys::OFFLINE_GAME_TIME, keys::PRESTIGE};
    for (const auto& [key, value] : before) {
        ASSERT_TRUE(store.HasKey(key)) << key;
        if (!rewrittenByPlay.count(key)) {
            EXPECT_EQ(store.Entries().at(key), value) << key;
        }
    }
    EXPECT_FLOAT_EQ(Stored(keys::MUSIC), 40);
}

TEST_F(SettingViewTest, ResetThenYesKeepsOnlyTheConsentAnswersAndStartsOver) {
    store.SetInt(keys::GDPR_ANALYTICS_ON, 1);
    store.SetInt(keys::GDPR_ADVERT_ON, 0);
    store.SetInt(keys::GDPR_HAS_USER_CONSENTED, 1);
    ASSERT_TRUE(BootFromLoading()) << CapturedLog();
    MakeProgress();
    platform::PlayerPrefs::SetFloat(keys::MUSIC, 40);
    platform::PlayerPrefs::SetInt(keys::TUTORIAL_CAR, 1);
    engine::GameObject* scene = harness::Driver::Find("GameScene");

    Open();
    TapAndSettle("resetButton");
    harness::TapResult yes = driver->Tap("yesButton");
    ASSERT_TRUE(yes) << yes.why;
    // The answer wipes the store and goes back to the loading scene.
    ASSERT_TRUE(driver->AdvanceUntil([] { return harness::Driver::Find("LoadingCanvas") != nullptr; }, 2))
        << CapturedLog();
    // Besides the consent answers only the balances, the game record and the time of leaving are
    // there, saved by the game scene on its way out; the boot deletes those once more.
    std::set<std::string> left;
    for (const auto& [key, value] : store.Entries()) left.insert(key);
    EXPECT_EQ(left,
              (std::set<std::string>{keys::GDPR_ANALYTICS_ON, keys::GDPR_ADVERT_ON,
                                     keys::GDPR_HAS_USER_CONSENTED, keys::GAME_DATA, keys::USER_TOTAL_CELL,
                                     keys::USER_LIFETIME_CELL, keys::OFFLINE_GAME_TIME}));
    EXPECT_EQ(store.GetInt(keys::GDPR_ANALYTICS_ON, -1), 1);
    EXPECT_EQ(store.GetInt(keys::GDPR_ADVERT_ON, -1), 0);
    EXPECT_EQ(store.GetInt(keys::GDPR_HAS_USER_CONSENTED, -1), 1);

    // The game starts again from its first-run state.
    ASSERT_TRUE(driver->AdvanceUntil([] { return Started(); }, 30)) << CapturedLog();
    ASSERT_TRUE(driver->AdvanceUntil([] { return Playable(); }, 5)) << CapturedLog();
    EXPECT_NE(harness::Driver::Find("GameScene"), scene);
    EXPECT_FALSE(SettingView::resetProgress) << "the boot took the reset";
    EXPECT_EQ(TiresCells(), 0);
    EXPECT_NE(Db().gameData.userDiamonds, 777);
    EXPECT_TRUE(Db().totalUserCells <= MyCurrancy::Coin(int64_t{10000})) << "the cells start over";
    EXPECT_FLOAT_EQ(Stored(keys::MUSIC), 170) << "the first-run music angle";
    EXPECT_EQ(store.GetInt(keys::TUTORIAL_CAR, -1), 0);
    EXPECT_EQ(store.GetInt(keys::GDPR_ADVERT_ON, -1), 0) << "the consent answers survive the start too";
    EXPECT_FALSE(Settings()->IsScreenActive());
}

// ---------------------------------------------------------------- showroom speed

TEST_F(SettingViewTest, TheSliderShowsTheStoredSpeedAndStoresAMoveAtOnce) {
    store.SetFloat(keys::CAR_ROTATION_SPEED, 16);
    Boot();
    SettingView* settings = Open();
    ASSERT_NE(settings->slider, nullptr);
    EXPECT_FLOAT_EQ(settings->slider->value(), 2);
    EXPECT_FLOAT_EQ(settings->sliderFill->fillAmount(), 0.2f);
    EXPECT_FLOAT_EQ(Stored(keys::CAR_ROTATION_SPEED), 16) << "opening stores nothing";
    ASSERT_NE(settings->fSCamera, nullptr);
    EXPECT_FLOAT_EQ(settings->fSCamera->speed, 16);

    // The finger takes the handle at 2 and brings it to the middle of the track, 5.
    const float width = settings->slider->gameObject()->rectTransform()->worldRect().width;
    harness::TapResult drag = driver->Drag("SettingView/slider", {-0.3f * width, 0}, {0, 0});
    ASSERT_TRUE(drag) << drag.why;
    EXPECT_NEAR(settings->slider->value(), 5, 0.01);
    EXPECT_NEAR(settings->sliderFill->fillAmount(), 0.5f, 0.001);
    EXPECT_NEAR(Stored(keys::CAR_ROTATION_SPEED), 40, 0.1) << "stored without closing the screen";
    EXPECT_NEAR(settings->fSCamera->speed, 40, 0.1);
    EXPECT_TRUE(settings->IsScreenActive());

    TapAndSettle("closedButtonView");
    platform::PlayerPrefs::SetFloat(keys::CAR_ROTATION_SPEED, 64);  // as the showroom's own slider would
    Open();
    EXPECT_FLOAT_EQ(settings->slider->value(), 8) << "the next opening shows the stored speed";
    EXPECT_FLOAT_EQ(settings->sliderFill->fillAmount(), 0.8f);
}

// ---------------------------------------------------------------- volume dials

TEST_F(SettingViewTest, ADialSetsTheVolumeWhileItTurnsAndIsStoredOnlyOnClose) {
    store.SetFloat(keys::MUSIC, 170);
    store.SetFloat(keys::SOUND, 90);
    Boot();
    SettingView* settings = Settings();
    ASSERT_NE(settings->musicRadial, nullptr);
    // Never opened, the dials already stand at the stored angles and gave the volumes.
    EXPECT_FLOAT_EQ(settings->musicRadial->_angle, 170);
    EXPECT_FLOAT_EQ(settings->sfxRadial->_angle, 90);
    EXPECT_FLOAT_EQ(SoundController::BgPlay->volume(), 0.2f);
    EXPECT_FLOAT_EQ(SoundController::ButtonClick->volume(), 0.52f);

    Open();
    // From the knob at 170 degrees up to the top of the dial (90 degrees), a quarter turn clockwise.
    const float r = 60;
    const float rad = 170.0f * 3.14159265f / 180.0f;
    harness::TapResult drag =
        driver->Drag("musicRadial", {r * std::cos(rad), r * std::sin(rad) + 0.5f}, {0.5f, r});
    ASSERT_TRUE(drag) << drag.why;
    EXPECT_NEAR(settings->musicRadial->_angle, 90, 1);
    EXPECT_NEAR(SoundController::BgPlay->volume(), 0.52f, 0.005f) << "the music follows the dial at once";
    EXPECT_FLOAT_EQ(SoundController::ButtonClick->volume(), 0.52f) << "the effects keep theirs";
    EXPECT_FLOAT_EQ(Stored(keys::MUSIC), 170) << "nothing is stored while the screen is open";

    TapAndSettle("closedButtonView");
    EXPECT_FALSE(settings->IsScreenActive());
    EXPECT_FLOAT_EQ(Stored(keys::MUSIC), settings->musicRadial->_angle);
    EXPECT_FLOAT_EQ(Stored(keys::SOUND), 90);
}

// ---------------------------------------------------------------- closing

TEST_F(SettingViewTest, EveryOpeningHasOneCloseHandler) {
    Boot();
    SettingView* settings = Open();
    EXPECT_EQ(settings->closedButtonView->onClick.listenerCount(), 1);
    UIManagerExtension::Display(settings);  // shown again without being hidden
    EXPECT_EQ(settings->closedButtonView->onClick.listenerCount(), 1);
    TapAndSettle("closedButtonView");
    EXPECT_FALSE(settings->IsScreenActive());
    EXPECT_EQ(settings->closedButtonView->onClick.listenerCount(), 0);

    Open();
    EXPECT_EQ(settings->closedButtonView->onClick.listenerCount(), 1);
    EXPECT_EQ(settings->resetButton->onClick.listenerCount(), 1);
    EXPECT_EQ(settings->FBButton->onClick.listenerCount(), 1);
}

TEST_F(SettingViewTest, TheBackKeyClosesOnlyWhatIsOnTop) {
    Boot();
    SettingView* settings = Open();

    // The language screen above: the key closes it and leaves the settings.
    TapAndSettle("languageButton");
    EXPECT_TRUE(engine::Debug::CapturedContains("Language Button Clicked"));
    auto* language = UIManager::GetScreen<LanguageView>();
    ASSERT_TRUE(language->IsScreenActive());
    driver->PressEscape();
    driver->Seconds(0.5);
    EXPECT_FALSE(language->IsScreenActive());
    EXPECT_TRUE(settings->IsScreenActive());

    // The reset question above: the key answers No and leaves the settings.
    TapAndSettle("resetButton");
    ASSERT_TRUE(Popup()->IsScreenActive());
    driver->PressEscape();
    driver->Seconds(0.5);
    EXPECT_FALSE(Popup()->IsScreenActive());
    EXPECT_FALSE(SettingView::resetProgress);
    EXPECT_TRUE(settings->IsScreenActive());

    // The settings on top: the key closes them, and the gameplay screen does not ask to leave.
    driver->PressEscape();
    driver->Seconds(0.5);
    EXPECT_FALSE(settings->IsScreenActive());
    EXPECT_FALSE(Popup()->IsScreenActive());
    EXPECT_FALSE(GamePlayView::exitFromGame);
}

// ---------------------------------------------------------------- the way out of the game

class SettingLinksTest : public SettingViewTest {
protected:
    void InstallServices() override {
        platform::Settings::Install(platform::Settings({
            {"store_page_url", "https://gearloft.test/store"},
            {"privacy_policy_url", "https://gearloft.test/privacy"},
            {"help_url", "file:///etc/passwd"},  // refused: not a web or mail address
            {"support_mail", "support@gearloft.test"},
            {"facebook_page_url", "https://gearloft.test/facebook"},
            {"instagram_page_url", "https://gearloft.test/instagram"},
            {"youtube_page_url", "https://gearloft.test/youtube"},
            {"twitter_page_url", "https://gearloft.test/twitter"},
        }));
    }
    void TearDown() override {
        SettingViewTest::TearDown();
        platform::Settings::Install(platform::Settings{});
    }
};

TEST_F(SettingLinksTest, EachButtonLeavesThroughTheCheckedLinkOut) {
    struct Link {
        const char* button;
        const char* logLine;
        const char* opened;   // what reaches the opener, or null
        const char* refused;  // what the opener turned away, or null
    };
    const Link links[] = {
        {"rateButton", "Rate Button Clicked", "https://gearloft.test/store", nullptr},
        {"policyButon", "Policy Button Clicked", "https://gearloft.test/privacy", nullptr},
        {"supportButton", "Support Button Clicked",
         "mailto:support@gearloft.test?subject=Gearloft%20-%20Support%20Request&body=Hi%2C%0A", nullptr},
        {"helpButton", "Help Button Clicked", nullptr, "file:///etc/passwd"},
        {"FBButton", "FB Button Clicked", "https://gearloft.test/facebook", nullptr},
        {"InstaButton", "Insta Button Clicked", "https://gearloft.test/instagram", nullptr},
        {"YoutubeButton", "Youtube Button Clicked", "https://gearloft.test/youtube", nullptr},
        {"TwitterButton", "Twitter Button Clicked", "https://gearloft.test/twitter", nullptr},
        {"privacySettingButton", "Privacy Setting Button Clicked", nullptr, nullptr},
    };
    Boot();
    Open();
    platform::headless::RecordingShare& share = *platform::headless::Installed().share;
    for (const Link& link : links) {
        SCOPED_TRACE(link.button);
        share.Clear();
        TapAndSettle(link.button);
        EXPECT_TRUE(engine::Debug::CapturedContains(link.logLine));
        EXPECT_EQ(share.openedAddresses(),
                  link.opened ? std::vector<std::string>{link.opened} : std::vector<std::string>{});
        EXPECT_EQ(share.refusedAddresses(),
                  link.refused ? std::vector<std::string>{link.refused} : std::vector<std::string>{});
    }

    share.Clear();
    TapAndSettle("shareButton");
    EXPECT_TRUE(engine::Debug::CapturedContains("Share Button Clicked"));
    ASSERT_EQ(share.shares().size(), 1u);
    EXPECT_EQ(share.shares()[0].text, core::Localized("Share_t1") + "\nhttps://gearloft.test/store");

    // Without a network the link-outs say so and open nothing.
    share.Clear();
    share.SetNetworkReachable(false);
    TapAndSettle("FBButton");
    EXPECT_TRUE(share.openedAddresses().empty());
    ASSERT_TRUE(Popup()->IsScreenActive());
    EXPECT_EQ(Popup()->detailText->text, core::Localized("Extra_t20"));
}

}  // namespace
