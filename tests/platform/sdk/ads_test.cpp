/*
 * Checks the order and timing of the events that a fake rewarded-ad SDK raises. Calls such as
 * ShowRewardedVideo change its state at once but only queue their events; listeners hear them when
 * the test runs the main-thread queue. A trace subscribed to the SDK turns each event into a line
 * of text, and the tests compare those lines. An SDK must be initialised before it can show a
 * video, which the fixture does for its own instance.
 */
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/FakeRewardedAds.h"
#include "platform/sdk/SdkFixture.h"
#include "support/AdEventTrace.h"

using platform::headless::FakeRewardedAds;

namespace {

using testsupport::AdEventTrace;

class FakeAdsTest : public sdktest::SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        ads.Init("0000000a");
    }
    FakeRewardedAds ads;
    // Built on ads, so it must stay declared after it.
    AdEventTrace trace{ads};
};

using Lines = std::vector<std::string>;

TEST_F(FakeAdsTest, CompletedVideoRewardsItsPlacementBeforeClosing) {
    ads.ShowRewardedVideo("Offline");
    EXPECT_TRUE(ads.isShowing());
    RunMainThread();
    EXPECT_EQ(trace.lines, (Lines{"opened", "started"}));

    ASSERT_TRUE(ads.CompleteVideo());
    // Completing returns before anybody is told; the count stays at the two earlier lines until
    // the queue runs.
    EXPECT_EQ(trace.lines.size(), 2u) << "events wait for the main thread";
    RunMainThread();
    EXPECT_EQ(trace.lines, (Lines{"opened", "started", "ended", "rewarded Offline", "closed"}));
    EXPECT_FALSE(ads.isShowing());
    EXPECT_EQ(ads.rewardsGranted(), 1);
}

TEST_F(FakeAdsTest, AbortedVideoClosesWithoutReward) {
    ads.ShowRewardedVideo();
    // The video is aborted before its opening events were delivered. They still arrive first, and
    // the abort adds "closed" but no "ended".
    ASSERT_TRUE(ads.AbortVideo());
    RunMainThread();
    EXPECT_EQ(trace.lines, (Lines{"opened", "started", "closed"}));
    EXPECT_EQ(ads.rewardsGranted(), 0);
    EXPECT_FALSE(ads.CompleteVideo()) << "a closed video cannot be completed afterwards";
    RunMainThread();
    EXPECT_EQ(trace.lines.size(), 3u);
}

TEST_F(FakeAdsTest, ShowFailsWithoutOpeningWhenNoVideoCanPlay) {
    struct Case {
        const char* what;
        std::function<void(FakeRewardedAds&)> arrange;
        std::string error;
    };
    std::vector<Case> cases = {
        {"unavailable", [](FakeRewardedAds& a) { a.SetAvailable(false); }, "no rewarded video available"},
        {"SDK error", [](FakeRewardedAds& a) { a.SetShowFailure("timeout"); }, "timeout"},
        {"already showing", [](FakeRewardedAds& a) { a.ShowRewardedVideo(); }, "a video is already showing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeRewardedAds fresh;
        fresh.Init("0000000a");
        AdEventTrace t(fresh);
        c.arrange(fresh);
        // Delivers and discards the events the arrangement itself caused, such as "unavailable" or
        // "opened", so that only the failing call is left in the trace.
        RunMainThread();
        t.lines.clear();
        fresh.ShowRewardedVideo();
        RunMainThread();
        EXPECT_EQ(t.lines, (Lines{"failed " + c.error}));
    }
}

TEST_F(FakeAdsTest, NothingShowsBeforeInit) {
    FakeRewardedAds uninitialised;
    AdEventTrace t(uninitialised);
    EXPECT_FALSE(uninitialised.IsRewardedVideoAvailable());
    // Even this refusal arrives as a queued event, not as an exception or a return value.
    uninitialised.ShowRewardedVideo();
    RunMainThread();
    EXPECT_EQ(t.lines, (Lines{"failed SDK not initialised"}));
}

TEST_F(FakeAdsTest, AvailabilityEventOnlyOnChange) {
    // Availability is already true after Init, so the first call changes nothing; of the four
    // calls only the second and the fourth raise an event.
    ads.SetAvailable(true);
    ads.SetAvailable(false);
    ads.SetAvailable(false);
    ads.SetAvailable(true);
    RunMainThread();
    EXPECT_EQ(trace.lines, (Lines{"unavailable", "available"}));
    EXPECT_TRUE(ads.IsRewardedVideoAvailable());
}

TEST_F(FakeAdsTest, AutoPlayEndsEveryVideoTheSameWay) {
    ads.SetAutoPlay(FakeRewardedAds::AutoPlay::Complete);
    ads.ShowRewardedVideo("Spin");
    // The mode changes while the first video's events are still queued, yet "Spin" is rewarded:
    // each video's ending is settled when it is shown.
    ads.SetAutoPlay(FakeRewardedAds::AutoPlay::Abort);
    ads.ShowRewardedVideo("Nitro");
    RunMainThread();
    EXPECT_EQ(trace.lines, (Lines{"opened", "started", "ended", "rewarded Spin", "closed", "opened",
                                  "started", "closed"}));
}

TEST_F(FakeAdsTest, RecordsWhatTheGameAsked) {
    ads.ValidateIntegration();
    ads.IsRewardedVideoAvailable();
    ads.ShowRewardedVideo("Store");
    EXPECT_EQ(ads.appKey(), "0000000a");
    EXPECT_EQ(ads.log().Count("ValidateIntegration"), 1);
    EXPECT_EQ(ads.log().Count("ShowRewardedVideo", "Store"), 1);
    EXPECT_FALSE(engine::Debug::CapturedContains("0000000a")) << "the app key stays out of the log";
}

TEST_F(FakeAdsTest, EventsQueuedForADestroyedSdkAreDropped) {
    int heard = 0;
    {
        FakeRewardedAds shortLived;
        shortLived.Init("0000000a");
        shortLived.onRewardedVideoClosed.AddListener([&] { ++heard; });
        shortLived.ShowRewardedVideo();
        shortLived.CompleteVideo();
    }
    // The entries outlive the SDK that queued them and are still run, which the positive count
    // shows, but they must not reach its listeners.
    EXPECT_GT(RunMainThread(), 0);
    EXPECT_EQ(heard, 0);
}

}  // namespace
