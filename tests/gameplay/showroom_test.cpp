// The showroom on the booted game scene: the eye button fades to the showroom camera and its
// overlay and the back button or key fades back, with the screen fully tinted when the cameras
// change; the speed slider drives the turntable and the stored speed at once; a share sends the
// frame on screen, written after the share was asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "boosts/PopupView.h"
#include "camera/FSCamera.h"
#include "gameplay/LandscapeView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Time.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/world/Camera.h"
#include "support/BootedGameScene.h"

namespace fs = std::filesystem;
namespace keys = core::StorageKeys;
using UIScreenManager::UIManager;

namespace {

// Sits on a camera's object and notes how opaque the tint is when the camera is switched on or
// off; the watcher below adds what the end of that frame shows.
class TintProbe : public engine::Component {
public:
    struct Moment {
        bool enabled;
        float alphaAtSwitch;
        float alphaDrawn = -1;  // at the end of the frame of the switch
        long frame;
    };
    engine::Image* tint = nullptr;
    std::vector<Moment> moments;

    void OnEnable() override { Note(true); }
    void OnDisable() override { Note(false); }
    bool wantsUpdate() const override { return false; }

private:
    void Note(bool enabled) {
        if (tint) moments.push_back({enabled, tint->GetAlpha(), -1, engine::Time::frameCount()});
    }
};

// On an object that stays active: at the end of each frame, the tint of the switches made in it.
class TintWatcher : public engine::Component {
public:
    std::vector<TintProbe*> probes;
    void LateUpdate() override {
        for (TintProbe* probe : probes)
            for (TintProbe::Moment& m : probe->moments)
                if (m.alphaDrawn < 0 && m.frame == engine::Time::frameCount())
                    m.alphaDrawn = probe->tint->GetAlpha();
    }
};

// The camera's bearing around the vertical axis through `centre`, in degrees.
float Bearing(engine::Vector3 position, engine::Vector3 centre) {
    return std::atan2(position.x - centre.x, position.z - centre.z) * engine::kRad2Deg;
}

float Turned(float from, float to) {
    return std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
}

// Width and height from a PNG's header; {0, 0} when it is not one.
std::pair<std::uint32_t, std::uint32_t> PngSize(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return {0, 0};
    if (header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return {0, 0};
    auto word = [&](int at) {
        return static_cast<std::uint32_t>(header[at]) << 24 |
               static_cast<std::uint32_t>(header[at + 1]) << 16 |
               static_cast<std::uint32_t>(header[at + 2]) << 8 | header[at + 3];
    };
    return {word(16), word(20)};
}

class ShowroomTest : public testsupport::BootedGameScene {
protected:
    void SetUp() override {
        BootedGameScene::SetUp();
        dataDir = fs::temp_directory_path() / ("gearloft-showroom-" + std::to_string(::getpid()));
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        engine::Application::SetPersistentDataPath(dataDir.string());
    }
    void TearDown() override {
        BootedGameScene::TearDown();
        engine::Application::SetPersistentDataPath("");
        fs::remove_all(dataDir);
    }

    static GamePlayView* View() { return UIManager::GetScreen<GamePlayView>(); }
    static LandscapeView* Overlay() { return UIManager::GetScreen<LandscapeView>(); }
    static bool InShowroom() { return Overlay()->IsScreenActive() && !View()->IsShowroomSwitching(); }
    static bool InGameplay() {
        return View()->gamePlayObject->activeSelf() && !Overlay()->IsScreenActive() &&
               !View()->IsShowroomSwitching();
    }

    void Enter() {
        ASSERT_TRUE(driver->Tap("landscapeButtonView")) << CapturedLog();
        ASSERT_TRUE(driver->AdvanceUntil(InShowroom, 3)) << "the showroom never opened\n" << CapturedLog();
    }
    void Leave() {
        ASSERT_TRUE(driver->Tap("landscapeBackButtonView")) << CapturedLog();
        ASSERT_TRUE(driver->AdvanceUntil(InGameplay, 3)) << "the gameplay screen never came back\n"
                                                         << CapturedLog();
    }
    float TurntableBearing() const {
        FSCamera* turntable = View()->ShowroomTurntable();
        return Bearing(turntable->transform()->position(),
                       turntable->target->transform().position() + turntable->targetOffset);
    }

    fs::path dataDir;
};

TEST_F(ShowroomTest, TheTintCoversTheScreenWhenTheCamerasChangeBothWays) {
    Boot();
    GamePlayView* view = View();
    engine::Image* tint = view->orientationTintImage;
    ASSERT_TRUE(tint && view->mainCamera && view->landScapeCamera);
    driver->Seconds(1);  // the veil of the start has gone
    EXPECT_FLOAT_EQ(tint->GetAlpha(), 0);
    auto* showroomProbe = view->landScapeCamera->gameObject()->AddComponent<TintProbe>();
    auto* gameplayProbe = view->mainCamera->gameObject()->AddComponent<TintProbe>();
    showroomProbe->tint = gameplayProbe->tint = tint;
    auto* watcher = engine::GameObject::Create("tintWatcher")->AddComponent<TintWatcher>();
    watcher->probes = {showroomProbe, gameplayProbe};

    const float tapped = engine::Time::time();
    Enter();
    // The press (0.2 s), then two fades of 0.5 s with 0.04 s after each.
    EXPECT_GE(engine::Time::time() - tapped, 0.2 + 2 * 0.54 - 0.05);
    EXPECT_LE(engine::Time::time() - tapped, 0.2 + 2 * 0.54 + 0.2);
    Leave();

    ASSERT_EQ(showroomProbe->moments.size(), 2u);  // on when entering, off when leaving
    ASSERT_EQ(gameplayProbe->moments.size(), 2u);  // off when entering, on when leaving
    for (const auto* probe : {showroomProbe, gameplayProbe}) {
        for (const TintProbe::Moment& m : probe->moments) {
            SCOPED_TRACE(std::string(probe == showroomProbe ? "showroom" : "gameplay") + " camera " +
                         (m.enabled ? "on" : "off"));
            EXPECT_FLOAT_EQ(m.alphaAtSwitch, 1.0f);
            EXPECT_FLOAT_EQ(m.alphaDrawn, 1.0f) << "the frame of the switch is drawn fully tinted";
        }
    }
    // Each switch changes both cameras in one frame: never two at once, never none drawn.
    EXPECT_TRUE(showroomProbe->moments[0].enabled);
    EXPECT_FALSE(gameplayProbe->moments[0].enabled);
    EXPECT_EQ(showroomProbe->moments[0].frame, gameplayProbe->moments[0].frame);
    EXPECT_EQ(showroomProbe->moments[1].frame, gameplayProbe->moments[1].frame);
    // Afterwards the tint is clear and lets taps through again.
    EXPECT_FLOAT_EQ(tint->GetAlpha(), 0);
    EXPECT_FALSE(tint->raycastTarget);
}

TEST_F(ShowroomTest, EnteringHidesTheGameplayScreenAndLeavingRestoresIt) {
    Boot();
    GamePlayView* view = View();
    LandscapeView* overlay = Overlay();
    EXPECT_FALSE(view->landScapeCamera->gameObject()->activeSelf()) << "set-up leaves the showroom closed";
    EXPECT_FALSE(view->landscapeUI->activeSelf());
    EXPECT_TRUE(ActiveObject("landscapeButtonView")) << "the eye button is the way in";

    ASSERT_TRUE(driver->Tap("landscapeButtonView"));
    // A second tap during the press starts no second switch.
    ASSERT_TRUE(driver->Tap("landscapeButtonView"));
    driver->Seconds(0.5);
    EXPECT_FALSE(driver->Tap("sparkPlugButtonView")) << "the tint takes taps while the screen fades";
    ASSERT_TRUE(driver->AdvanceUntil(InShowroom, 3));
    EXPECT_FALSE(view->gamePlayObject->activeSelf());
    EXPECT_FALSE(view->IsScreenActive());
    EXPECT_TRUE(view->landScapeCamera->gameObject()->activeSelf());
    EXPECT_FALSE(view->mainCamera->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(view->mainCamera->fieldOfView, 28);
    EXPECT_FLOAT_EQ(view->landScapeCamera->fieldOfView, 32);
    EXPECT_EQ(overlay->gamePlayView, view);
    EXPECT_EQ(overlay->shareButtonView->onClick.listenerCount(), 1);
    // The turntable circles the vehicle on show.
    ASSERT_NE(view->ShowroomTurntable()->target, nullptr);
    EXPECT_EQ(
        std::count(engine::Debug::Captured().begin(), engine::Debug::Captured().end(), "Eye button clicked"),
        1);

    Leave();
    EXPECT_TRUE(view->gamePlayObject->activeSelf());
    EXPECT_TRUE(view->IsScreenActive());
    EXPECT_TRUE(view->mainCamera->gameObject()->activeSelf());
    EXPECT_FALSE(view->landScapeCamera->gameObject()->activeSelf());
    EXPECT_FALSE(overlay->IsScreenActive());
    EXPECT_EQ(overlay->gamePlayView, nullptr) << "the reference is cleared when the overlay hides";
    EXPECT_EQ(overlay->shareButtonView->onClick.listenerCount(), 0);
    EXPECT_TRUE(driver->Tap("sparkPlugButtonView")) << "the gameplay screen takes taps again";

    // A second visit works the same, and the back button's pulse does not grow it.
    Enter();
    Leave();
    driver->Seconds(3);
    EXPECT_LE(view->landscapeBackButtonView->transform()->localScale().x, 1.1f + 1e-4f);
}

TEST_F(ShowroomTest, TheEyeButtonShowsOnlyWhileAVehicleStandsOnTheTurntable) {
    Boot();
    ASSERT_TRUE(driver->AdvanceUntil(Playable, 5));
    driver->Seconds(2);  // the first model is in place and the tabs take taps
    EXPECT_TRUE(ActiveObject("landscapeButtonView"));
    // A locked vehicle shows its unlock panel over an empty turntable: nothing to look at.
    TapAndSettle("sportsCarScrollButton");
    driver->Seconds(1);  // the tab's press, then the swap of models
    ASSERT_EQ(View()->vehicleTypeForBoosts, VehicleType::SportsCar);
    EXPECT_FALSE(ActiveObject("landscapeButtonView"));
    driver->PressEscape();  // back to the sedan
    driver->Seconds(1);
    ASSERT_EQ(View()->vehicleTypeForBoosts, VehicleType::SedanCar);
    EXPECT_TRUE(ActiveObject("landscapeButtonView"));

    // The upgrade list covers the band: the eye would sit on its rows.
    TapAndSettle("updatesScrollButton");
    EXPECT_FALSE(ActiveObject("landscapeButtonView"));
    TapAndSettle("boostsCloseButtonView");
    EXPECT_TRUE(ActiveObject("landscapeButtonView"));
}

TEST_F(ShowroomTest, TheBackKeyLeavesTheShowroomAndOnTheGameplayScreenAsksToQuitInstead) {
    Boot();
    Enter();
    driver->PressEscape();
    driver->PressEscape();  // a second press during the fade is ignored
    ASSERT_TRUE(driver->AdvanceUntil(InGameplay, 3)) << CapturedLog();
    EXPECT_FALSE(UIManager::GetScreen<PopupView>()->IsScreenActive()) << "leaving the showroom asks nothing";
    driver->Seconds(2);
    EXPECT_TRUE(InGameplay()) << "the second press did not open the showroom again";

    // On the gameplay screen the key is the gameplay screen's own: the exit question.
    driver->PressEscape();
    driver->Seconds(1.5);
    EXPECT_TRUE(UIManager::GetScreen<PopupView>()->IsScreenActive());
    EXPECT_FALSE(Overlay()->IsScreenActive());
    EXPECT_FALSE(View()->landScapeCamera->gameObject()->activeSelf());
    EXPECT_FALSE(View()->IsShowroomSwitching());
}

TEST_F(ShowroomTest, TheSliderShowsTheStoredSpeedAndMovesTheTurntableAtOnce) {
    store.SetFloat(keys::CAR_ROTATION_SPEED, 16);
    Boot();
    Enter();
    LandscapeView* overlay = Overlay();
    FSCamera* turntable = View()->ShowroomTurntable();
    EXPECT_FLOAT_EQ(overlay->slider->value(), 2);
    EXPECT_FLOAT_EQ(overlay->sliderFill->fillAmount(), 0.2f);
    EXPECT_EQ(overlay->speedText->text, "16°/s");
    EXPECT_FLOAT_EQ(turntable->speed, 16);

    overlay->slider->SetValue(5);  // the player's move raises the change event
    EXPECT_FLOAT_EQ(turntable->speed, 40);
    EXPECT_FLOAT_EQ(store.GetFloat(keys::CAR_ROTATION_SPEED, 0), 40) << "stored at once, without leaving";
    EXPECT_FLOAT_EQ(overlay->sliderFill->fillAmount(), 0.5f);
    EXPECT_EQ(overlay->speedText->text, "40°/s");

    // The next visit opens at the stored speed, whichever screen stored it.
    Leave();
    store.SetFloat(keys::CAR_ROTATION_SPEED, 24);
    Enter();
    EXPECT_FLOAT_EQ(overlay->slider->value(), 3);
    EXPECT_FLOAT_EQ(turntable->speed, 24);
}

TEST_F(ShowroomTest, TheShowroomCameraTurnsAroundTheVehicleAtTheStoredSpeed) {
    struct Case {
        float stored;
        float perSecond;
    } cases[] = {{16, 16}, {0, 0}, {80, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stored speed " + std::to_string(c.stored));
        store.SetFloat(keys::CAR_ROTATION_SPEED, c.stored);
        Boot();
        Enter();
        float start = TurntableBearing();
        driver->Seconds(2);
        EXPECT_NEAR(Turned(start, TurntableBearing()), 2 * c.perSecond, 1.5f);
        // It keeps looking at the vehicle's axis, just below the vehicle (which sits above the controls).
        FSCamera* turntable = View()->ShowroomTurntable();
        engine::Vector3 centre = turntable->target->transform().position() + turntable->targetOffset;
        EXPECT_LT(turntable->targetOffset.y, 0);
        engine::Vector3 toCentre = (centre - turntable->transform()->position()).normalized();
        EXPECT_NEAR(engine::Vector3::Dot(turntable->transform()->forward(), toCentre), 1.0f, 1e-4f);
        Leave();
    }
}

TEST_F(ShowroomTest, AShareRightAfterEnteringSendsTheFrameOnScreenNotAnOlderPicture) {
    platform::headless::HeadlessServices services = platform::headless::Installed();
    ASSERT_TRUE(services.share && services.screenCapture);
    const fs::path screenshot = dataDir / "screen.png";
    {  // a picture left from an earlier visit, small and old
        std::ofstream(screenshot, std::ios::binary) << "not the current frame";
        fs::last_write_time(screenshot, fs::file_time_type::clock::now() - std::chrono::hours(24));
    }
    const auto oldTime = fs::last_write_time(screenshot);
    Boot();
    Enter();

    // Two taps in one frame: the first asks for the frame about to be drawn, the second waits for it.
    Overlay()->OnShareButtonClicked();
    Overlay()->OnShareButtonClicked();
    ASSERT_EQ(services.screenCapture->captures().size(), 1u);
    EXPECT_EQ(fs::path(services.screenCapture->captures()[0].path), screenshot);
    EXPECT_FALSE(fs::exists(screenshot)) << "the old picture is gone before the new one is written";
    EXPECT_TRUE(services.share->shares().empty()) << "nothing is shared before the file is written";
    ASSERT_TRUE(driver->AdvanceUntil([&] { return !services.share->shares().empty(); }, 2)) << CapturedLog();
    EXPECT_TRUE(services.screenCapture->captures()[0].written);
    driver->Frames(2);

    EXPECT_EQ(services.screenCapture->captures().size(), 1u) << "one capture for the two taps";
    EXPECT_EQ(services.screenCapture->captures()[0].width, 720);
    ASSERT_EQ(services.share->shares().size(), 1u);
    const platform::ShareRequest& shared = services.share->shares()[0];
    EXPECT_EQ(fs::path(shared.filePath), screenshot);
    EXPECT_EQ(shared.text, "") << "the picture goes alone";
    ASSERT_TRUE(fs::exists(screenshot));
    EXPECT_GT(fs::last_write_time(screenshot), oldTime);
    EXPECT_EQ(PngSize(screenshot), std::make_pair(std::uint32_t{720}, std::uint32_t{1280}))
        << "the frame on screen, not the old file";
    EXPECT_EQ(std::count(engine::Debug::Captured().begin(), engine::Debug::Captured().end(),
                         "On Share Button clicked"),
              2);
    EXPECT_FALSE(ActiveObject("shareConfirmation")) << "a phone's share sheet needs no note";
}

TEST_F(ShowroomTest, OnADesktopTheShareSaysWhereThePictureWent) {
    platform::headless::HeadlessServices services = platform::headless::Installed();
    services.share->SetShareOutcome(platform::ShareOutcome::Clipboard);
    Boot();
    Enter();
    ASSERT_TRUE(driver->Tap("shareButtonView"));
    ASSERT_TRUE(driver->AdvanceUntil([] { return ActiveObject("shareConfirmation"); }, 2)) << CapturedLog();
    EXPECT_NE(TextOf("shareConfirmationText"), "Showroom_t5") << "the note is the language table's text";
    driver->Seconds(LandscapeView::kConfirmationSeconds + 0.2);
    EXPECT_FALSE(ActiveObject("shareConfirmation"));

    // A failed capture shares nothing, and no older picture stands in for it.
    engine::Application::SetPersistentDataPath((dataDir / "missing" / "folder").string());
    const size_t before = services.share->shares().size();
    ASSERT_TRUE(driver->Tap("shareButtonView"));
    driver->Frames(3);
    EXPECT_EQ(services.share->shares().size(), before);
    EXPECT_FALSE(Overlay()->isCapturing());
}

}  // namespace
