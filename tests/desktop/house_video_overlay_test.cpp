// The house video's overlay on a running engine with the event system: it covers the game and
// takes its touches, counts down, and its close button pays only after the countdown.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/desktop/HouseVideoOverlay.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/ui/Text.h"
#include "platform/ui/Theme.h"
#include "platform/ui/UiFixture.h"
#include "support/AdEventTrace.h"

namespace {

using platform::AdsMode;
using platform::desktop::HouseVideoOverlay;
using platform::headless::HouseRewardedAds;
using Lines = std::vector<std::string>;

// A screen of the game that acts on the back key.
struct BackKeyListener : engine::Component {
    int presses = 0;
    // GetKeyDown is true only in the frame the key goes down, so a held key adds one press, not
    // one a frame.
    void Update() override { presses += engine::Input::GetKeyDown(engine::KeyCode::Escape); }
};

// Each test gets a game canvas, an SDK whose first video has had time to load, and an overlay that
// the SDK shows through its presenter. Tests drive the SDK and read the results from the overlay's
// objects, the trace and gameClicks.
class HouseVideoOverlayTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The queue is static and outlives a test: work left by an earlier one would otherwise run
        // in this one's frames.
        engine::MainThreadQueue::Clear();
        // This source is also shared by the whole process, so TearDown sets it back to null.
        platform::SetHouseAdShowcaseSource([] {
            // The game passes the overlay's lines in its player's language.
            platform::HouseAdShowcase showcase;
            showcase.kicker = "NEXT UP";
            showcase.title = "Test Coupe";
            showcase.tagLine = "Two doors, no roof.";
            showcase.picture = theme::IconSprite("car", 440);
            showcase.accent = theme::palette::danger;
            showcase.rewardEarned = "Belohnung erhalten";
            showcase.countdown = [](int seconds) { return "Belohnung in " + std::to_string(seconds) + " s"; };
            return showcase;
        });
        // The game: a full-screen button on a canvas sorted high among the game's own.
        gameCanvas = MakeCanvas("GameOverlays", 100);
        // The button fills the 720 x 1280 canvas, so a touch that gets past the video raises
        // gameClicks wherever it lands.
        gameButton = ButtonBox("gameButton", gameCanvas, {0, 0, 720, 1280}, &gameClicks);
        ads = std::make_unique<HouseRewardedAds>(AdsMode::Normal);
        // The presenter and the trace are in place before Init, so nothing the SDK reports from
        // its start on is missed.
        ads->SetPresenter(&overlay);
        trace = std::make_unique<testsupport::AdEventTrace>(*ads);
        ads->Init("0000000a");
        Seconds(2);
        // What the start reported is dropped here; the lists the tests expect begin with "opened".
        trace->lines.clear();
    }
    void TearDown() override {
        // The trace was built on *ads, so it goes before the SDK does.
        trace.reset();
        ads.reset();
        platform::SetHouseAdShowcaseSource(nullptr);
        UiFixture::TearDown();
        engine::MainThreadQueue::Clear();
    }
    // Thirty frames make a second. The added half rounds to the nearest frame: 2.2 s gives 66
    // frames even if the product comes out a hair below 66.
    void Seconds(double s) { Frames(static_cast<int>(s * 30 + 0.5)); }
    // Looks the label up afresh on each call, because the root comes and goes with the video; null
    // when there is no video, no such object or no text on it.
    engine::Text* Label(const std::string& name) const {
        engine::GameObject* o = overlay.root() ? overlay.root()->FindDescendant(name) : nullptr;
        return o ? o->GetComponent<engine::Text>() : nullptr;
    }
    engine::GameObject* CloseButton() const {
        return overlay.root() ? overlay.root()->FindDescendant(HouseVideoOverlay::kCloseButtonName) : nullptr;
    }

    // Declared before ads, so it is destroyed after it: the SDK holds a plain pointer to this
    // overlay.
    HouseVideoOverlay overlay;
    std::unique_ptr<HouseRewardedAds> ads;
    std::unique_ptr<testsupport::AdEventTrace> trace;
    engine::GameObject* gameCanvas = nullptr;
    engine::Button* gameButton = nullptr;
    int gameClicks = 0;
};

TEST_F(HouseVideoOverlayTest, CoversTheGameAndTakesEveryTouch) {
    ads->ShowRewardedVideo("Store");
    Frames(1);
    ASSERT_NE(overlay.root(), nullptr);
    Tap({360, 640});
    Tap({40, 40});
    EXPECT_EQ(gameClicks, 0) << "a touch on the video went through to the game";
    std::string why;
    // A refusal alone could have other causes; the reason must name the overlay's root as what is
    // in the way.
    EXPECT_FALSE(events->Click(gameButton->gameObject(), &why));
    EXPECT_NE(why.find(HouseVideoOverlay::kRootName), std::string::npos) << why;

    ASSERT_TRUE(events->Click(CloseButton(), &why)) << why;
    Frames(1);
    EXPECT_EQ(overlay.root(), nullptr);
    Tap({360, 640});
    EXPECT_EQ(gameClicks, 1) << "the game takes touches again once the video is gone";
}

TEST_F(HouseVideoOverlayTest, ShowsTheVehicleAndCountsDown) {
    ads->ShowRewardedVideo();
    Frames(1);
    ASSERT_NE(Label("title"), nullptr);
    EXPECT_EQ(Label("title")->text, "Test Coupe");
    EXPECT_EQ(Label("tagLine")->text, "Two doors, no roof.");
    EXPECT_EQ(Label("countdownText")->text, "Belohnung in 5 s");
    // With the frame above, about 2.2 of 5 seconds have run. The 2.8 left are shown rounded up, as
    // 3.
    Seconds(2.2);
    EXPECT_EQ(Label("countdownText")->text, "Belohnung in 3 s");
    auto* ring = overlay.root()->FindDescendant("ring")->GetComponent<engine::Image>();
    // The ring shows the share of time left, 2.8 / 5 = 0.56; the tolerance of 0.02 is 0.1 s, or
    // three frames.
    EXPECT_NEAR(ring->fillAmount(), 2.8f / 5.0f, 0.02f);
    Seconds(3);
    EXPECT_EQ(Label("countdownText")->text, "Belohnung erhalten");
    EXPECT_TRUE(overlay.root()->FindDescendant("rewardBadge")->activeSelf());
    EXPECT_EQ(trace->lines, (Lines{"opened", "started", "unavailable", "ended"}))
        << "no close before the player's";
}

TEST_F(HouseVideoOverlayTest, TheCloseButtonPaysOnlyAfterTheCountdown) {
    struct Case {
        double watched;
        Lines events;
    };
    // The countdown is 5 s, or 150 frames: 4.8 s stops at 144 and 5.2 s at 156, so the two cases
    // stand six frames either side of the end. The name given to ShowRewardedVideo comes back in
    // the "rewarded" line.
    const Case cases[] = {
        {1.0, {"opened", "started", "unavailable", "closed"}},
        {4.8, {"opened", "started", "unavailable", "closed"}},
        {5.2, {"opened", "started", "unavailable", "ended", "rewarded Offline", "closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("closed after " + std::to_string(c.watched) + " s");
        Seconds(3);  // the next video has loaded
        // Drops the last case's events and those of the wait, so each case is compared with its
        // own video only.
        trace->lines.clear();
        ASSERT_TRUE(ads->IsRewardedVideoAvailable());
        ads->ShowRewardedVideo("Offline");
        Seconds(c.watched);
        std::string why;
        ASSERT_TRUE(events->Click(CloseButton(), &why)) << why;
        Frames(1);
        EXPECT_EQ(trace->lines, c.events);
        EXPECT_EQ(overlay.root(), nullptr);
    }
}

TEST_F(HouseVideoOverlayTest, TheBackKeyBelongsToTheVideoWhileItShows) {
    auto* screen = gameCanvas->AddComponent<BackKeyListener>();
    // The release needs a frame of its own: without it the key would still be down and the next
    // call would be no new press.
    auto pressBack = [&] {
        engine::Input::FeedKey(engine::KeyCode::Escape, true);
        Frames(1);
        engine::Input::FeedKey(engine::KeyCode::Escape, false);
        Frames(1);
    };
    pressBack();
    EXPECT_EQ(screen->presses, 1) << "without a video the game hears the back key";

    ads->ShowRewardedVideo("Spin");
    Seconds(1);
    pressBack();
    EXPECT_EQ(screen->presses, 1) << "the game heard the back key under the video";
    EXPECT_TRUE(ads->isShowing()) << "the back key does not skip the countdown";

    // About six seconds have now run, one more than the countdown needs.
    Seconds(5);
    pressBack();
    // The press that closes the video is used up by it and must not reach the game in the same
    // frame.
    EXPECT_EQ(screen->presses, 1);
    EXPECT_FALSE(ads->isShowing()) << "after the countdown the back key closes the video";
    EXPECT_EQ(trace->lines, (Lines{"opened", "started", "unavailable", "ended", "rewarded Spin", "closed"}));

    pressBack();
    EXPECT_EQ(screen->presses, 2) << "the game has its back key again";
}

TEST_F(HouseVideoOverlayTest, SortsAboveEveryCanvasOfTheGame) {
    ads->ShowRewardedVideo();
    Frames(1);
    auto* videoCanvas = overlay.root()->GetComponent<engine::Canvas>();
    ASSERT_NE(videoCanvas, nullptr);
    for (engine::Canvas* other : engine::Canvas::enabledCanvases()) {
        // The video's canvas cannot sort above itself, and nested canvases are passed over: only
        // roots are compared.
        if (other == videoCanvas || !other->isRootCanvas()) continue;
        EXPECT_GE(videoCanvas->sortingLayerIndex(), other->sortingLayerIndex());
        // Strictly greater, since an equal order on the same layer would not settle which canvas
        // is on top. The fixture's own canvas has order 100.
        EXPECT_GT(videoCanvas->sortingOrder, other->sortingOrder);
    }
}

TEST_F(HouseVideoOverlayTest, GoesAwayWithTheSdk) {
    ads->ShowRewardedVideo();
    Frames(1);
    ASSERT_NE(overlay.root(), nullptr);
    // Frees the SDK in mid-video, in TearDown's order; the later resets there then find null
    // pointers and do nothing.
    trace.reset();
    ads.reset();
    Frames(1);
    EXPECT_EQ(overlay.root(), nullptr) << "a close button that would call a freed SDK stays on screen";
}

}  // namespace
