// The house rewarded-video SDK on a running engine, headless (no presenter): when a video becomes
// available, what one show sends and in which order, what an early close pays, and that every
// event waits for the main-thread queue.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/headless/HouseRewardedAds.h"
#include "platform/sdk/SdkFixture.h"
#include "support/AdEventTrace.h"

namespace {

using platform::AdsMode;
using platform::headless::HouseRewardedAds;
using platform::headless::HouseVideoPresenter;
using testsupport::AdEventTrace;
using Lines = std::vector<std::string>;

constexpr const char* kKey = "0000000a";
// Time limits below are given in frames of this length; two frames are about 0.067 s.
constexpr double kFrame = 1.0 / 30.0;

// A tick of engine_ both moves the SDK's time and runs the main-thread queue, so tests that tick
// hear events as they go. Tests that call Advance move only the SDK's time and have to call
// RunMainThread to hear anything.
class HouseAdsTest : public sdktest::SdkFixture {
protected:
    void SetUp() override {
        // The base fixture is set up before the engine exists and torn down after it is gone, so
        // the engine lives wholly inside it.
        SdkFixture::SetUp();
        engine_ = std::make_unique<engine::Engine>();
    }
    void TearDown() override {
        // Taken down in reverse order of dependence: the trace is attached to the SDK, and the SDK
        // keeps a clock object in the engine.
        trace_.reset();
        ads_.reset();
        engine_.reset();
        SdkFixture::TearDown();
    }

    HouseRewardedAds& Make(AdsMode mode) {
        // The old trace has to go before the SDK it is attached to. The assignment below builds
        // the new SDK before it destroys the old one, so both exist for a moment. The returned
        // reference holds until the next Make or reset.
        trace_.reset();
        ads_ = std::make_unique<HouseRewardedAds>(mode);
        trace_ = std::make_unique<AdEventTrace>(*ads_);
        return *ads_;
    }
    Lines& lines() { return trace_->lines; }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Tick(kFrame);
    }
    // Game seconds until `done` holds (checked after every frame), or nothing within `limit`.
    std::optional<double> SecondsUntil(const std::function<bool()>& done, double limit) {
        // Time is computed as frame * kFrame rather than summed, so rounding errors do not pile
        // up, and the small slack keeps the last frame: a limit of 2 s gives exactly 60 frames.
        // `done` is first asked after one frame, so the smallest result is kFrame, and a limit of
        // 0 runs no frame at all.
        for (int frame = 1; frame * kFrame <= limit + 1e-9; ++frame) {
            engine_->Tick(kFrame);
            if (done()) return frame * kFrame;
        }
        return std::nullopt;
    }
    bool LastLineIs(const std::string& line) const {
        return !trace_->lines.empty() && trace_->lines.back() == line;
    }
    bool VideoOver() const {
        // A show finishes with "closed" or with a line that starts with "failed"; rfind at
        // position 0 is a prefix test. Only the last line is looked at, so this has to be asked
        // after every frame, before a later "available" can cover it.
        return LastLineIs("closed") ||
               (!trace_->lines.empty() && trace_->lines.back().rfind("failed", 0) == 0);
    }

    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<HouseRewardedAds> ads_;
    std::unique_ptr<AdEventTrace> trace_;
};

// The test treats earliest as exclusive and latest as inclusive. Normal must therefore load after
// more than 1 s and by 2 s, and Instant on the first or second frame.
struct ModeCase {
    AdsMode mode;
    std::optional<double> earliest, latest;  // when the first video becomes available (none: never)
};
const ModeCase kModes[] = {
    {AdsMode::Normal, 1.0, 2.0},
    {AdsMode::Instant, 0.0, 2 * kFrame},
    {AdsMode::None, std::nullopt, std::nullopt},
};

TEST_F(HouseAdsTest, AVideoBecomesAvailableSoonAfterInitExceptWithNone) {
    for (const ModeCase& c : kModes) {
        SCOPED_TRACE(platform::ToString(c.mode));
        HouseRewardedAds& ads = Make(c.mode);
        // Time that passes before Init must not count towards loading; SecondsUntil below starts
        // its own count from zero.
        Frames(3);
        EXPECT_FALSE(ads.IsRewardedVideoAvailable()) << "nothing loads before Init";
        ads.Init(kKey);
        std::optional<double> at = SecondsUntil([&] { return ads.IsRewardedVideoAvailable(); }, 10);
        // An empty latest marks the mode that never loads: all 300 frames of the 10 s limit have
        // then run without a video.
        if (!c.latest) {
            EXPECT_FALSE(at) << "--ads none never has a video";
            EXPECT_EQ(lines(), Lines{}) << "and never announces one";
            continue;
        }
        ASSERT_TRUE(at);
        EXPECT_GT(*at, *c.earliest);
        EXPECT_LE(*at, *c.latest + 1e-9);
        // Availability can be seen before its queued event is heard, so one more frame lets the
        // queue run.
        Frames(1);
        EXPECT_EQ(lines(), Lines{"available"});
    }
}

// The time bounds include both ends. A Normal video lasts 5 s, so its last event must come between
// 5.0 and 5.1 s after the show, three frames being 0.1 s.
struct ShowCase {
    AdsMode mode;
    Lines events;
    double shortest, longest;  // game seconds from the show to the last event
};

TEST_F(HouseAdsTest, AShownVideoSendsTheSdkEventsInOrderThenTheNextOneLoads) {
    const ShowCase cases[] = {
        {AdsMode::Normal,
         {"opened", "started", "unavailable", "ended", "rewarded Offline", "closed"},
         5.0,
         5.0 + 3 * kFrame},
        {AdsMode::Instant,
         {"opened", "started", "unavailable", "ended", "rewarded Offline", "closed"},
         0,
         2 * kFrame},
        {AdsMode::None, {std::string("failed ") + HouseRewardedAds::kNoVideosError}, 0, kFrame},
    };
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(platform::ToString(c.mode));
        HouseRewardedAds& ads = Make(c.mode);
        ads.Init(kKey);
        // The result is ignored on purpose, because with None no video comes and the show has to
        // fail.
        SecondsUntil([&] { return ads.IsRewardedVideoAvailable(); }, 3);
        Frames(1);
        // Drops the "available" line, so the comparison below starts with the show itself.
        lines().clear();

        // The placement name given here must come back in the reward line, "rewarded Offline".
        ads.ShowRewardedVideo("Offline");
        std::optional<double> over = SecondsUntil([&] { return VideoOver(); }, 10);
        ASSERT_TRUE(over);
        EXPECT_EQ(lines(), c.events);
        EXPECT_GE(*over, c.shortest - 1e-9);
        EXPECT_LE(*over, c.longest + 1e-9);
        EXPECT_FALSE(ads.isShowing());

        // Cleared again so that "available" can only mean the next video.
        lines().clear();
        std::optional<double> next = SecondsUntil([&] { return LastLineIs("available"); }, 5);
        if (c.mode == AdsMode::None) {
            EXPECT_FALSE(next);
            EXPECT_FALSE(ads.IsRewardedVideoAvailable());
        } else {
            ASSERT_TRUE(next) << "the next video loads after the close";
            // The wait is measured against the SDK's own reload time, with two frames to spare for
            // frame rounding and the queue.
            EXPECT_LE(*next, ads.timing().reload + 2 * kFrame);
        }
    }
}

TEST_F(HouseAdsTest, ClosingBeforeTheEndPaysNothing) {
    struct Case {
        AdsMode mode;
        // 4.9 s is just short of the 5 s length. Instant uses 0 because its video may be over
        // within two frames, so it has to be closed before any frame runs.
        double watched;  // seconds of the video seen before the close
    };
    for (const Case& c :
         {Case{AdsMode::Normal, 2.0}, Case{AdsMode::Normal, 4.9}, Case{AdsMode::Instant, 0}}) {
        SCOPED_TRACE(std::string(platform::ToString(c.mode)) + " closed after " + std::to_string(c.watched) +
                     " s");
        HouseRewardedAds& ads = Make(c.mode);
        ads.Init(kKey);
        SecondsUntil([&] { return ads.IsRewardedVideoAvailable(); }, 3);
        Frames(1);
        lines().clear();
        ads.ShowRewardedVideo("Upgrade");
        // A condition that never holds turns SecondsUntil into a plain wait: 4.9 s is 147 frames.
        if (c.watched > 0) SecondsUntil([] { return false; }, c.watched);
        ASSERT_TRUE(ads.CloseVideo());
        EXPECT_FALSE(ads.CloseVideo()) << "a second close has no video to close";
        SecondsUntil([] { return false; }, 7);  // well past where the video would have ended
        // Neither "ended" nor "rewarded" may appear. The final "available" shows that an early
        // close still leads to the next load.
        EXPECT_EQ(lines(), (Lines{"opened", "started", "unavailable", "closed", "available"}));
    }
}

TEST_F(HouseAdsTest, ShowFailsWithTheSdkErrorTextWhenNoVideoCanPlay) {
    struct Case {
        const char* what;
        AdsMode mode;
        // Brings the SDK into the state in which the show below must be refused.
        std::function<void(HouseRewardedAds&)> arrange;
        std::string error;
    };
    const Case cases[] = {
        {"before Init", AdsMode::Normal, [](HouseRewardedAds&) {}, "SDK not initialised"},
        {"with an empty key", AdsMode::Normal, [](HouseRewardedAds& a) { a.Init(""); },
         "SDK not initialised"},
        {"while the first video loads", AdsMode::Normal, [](HouseRewardedAds& a) { a.Init(kKey); },
         "no rewarded video available"},
        {"while one shows", AdsMode::Normal,
         [](HouseRewardedAds& a) {
             a.Init(kKey);
             // 2 s is the latest loading time of Normal, so the video is there and the next call
             // really starts it.
             a.Advance(2);
             a.ShowRewardedVideo();
         },
         "a video is already showing"},
        {"with --ads none", AdsMode::None,
         [](HouseRewardedAds& a) {
             a.Init(kKey);
             a.Advance(10);
         },
         HouseRewardedAds::kNoVideosError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HouseRewardedAds& ads = Make(c.mode);
        c.arrange(ads);
        // Hears out the events caused by arrange, so that after the clear only the refused show
        // can add a line.
        RunMainThread();
        lines().clear();
        ads.ShowRewardedVideo("Spin");
        RunMainThread();
        EXPECT_EQ(lines(), Lines{"failed " + c.error});
    }
    // Captured log lines are kept across the rows, so one written by an earlier row is still found
    // after the loop.
    EXPECT_TRUE(engine::Debug::CapturedContains("ads: no application key is set"));
}

TEST_F(HouseAdsTest, EventsWaitForTheMainThreadQueueAndRunOnTheMainThread) {
    HouseRewardedAds& ads = Make(AdsMode::Normal);
    const std::thread::id mainThread = std::this_thread::get_id();
    int offThread = 0;
    // The comparison adds 1 for each call made on another thread, so the counter must still be 0
    // at the end.
    ads.onRewardedVideoRewarded.AddListener(
        [&](const std::string&) { offThread += std::this_thread::get_id() != mainThread; });
    ads.onRewardedVideoClosed.AddListener([&] { offThread += std::this_thread::get_id() != mainThread; });

    // The SDK's own time, with no frame running the queue in between.
    ads.Init(kKey);
    ads.Advance(2);
    ASSERT_TRUE(ads.IsRewardedVideoAvailable());
    ads.ShowRewardedVideo("Nitro");
    // One step passes over the whole 5 s video, and its events must still be queued in order. The
    // time left over is too short for the next video, so no second "available" is expected.
    ads.Advance(6);
    EXPECT_FALSE(ads.isShowing());
    EXPECT_EQ(lines(), Lines{}) << "nothing is heard before the queue runs";

    RunMainThread();
    EXPECT_EQ(lines(),
              (Lines{"available", "opened", "started", "unavailable", "ended", "rewarded Nitro", "closed"}));
    EXPECT_EQ(offThread, 0);
}

TEST_F(HouseAdsTest, EventsQueuedForAnSdkThatIsGoneAreDropped) {
    HouseRewardedAds& ads = Make(AdsMode::Instant);
    ads.Init(kKey);
    ads.Advance(0);
    ads.ShowRewardedVideo();
    ads.Advance(kFrame);
    // The queue has not run since the show, so its events are still waiting when the SDK is
    // destroyed; each of them has to notice that and do nothing.
    trace_.reset();
    ads_.reset();
    EXPECT_GT(RunMainThread(), 0);  // ran, and touched nothing freed (the sanitizer would say)
    Frames(2);                      // the clock object left with the SDK
}

TEST_F(HouseAdsTest, AVideoStillPlaysAfterTheEngineWasReplaced) {
    for (bool initAgain : {true, false}) {
        SCOPED_TRACE(initAgain ? "the loading scene starts the SDK again" : "no second Init");
        HouseRewardedAds& ads = Make(AdsMode::Normal);
        ads.Init(kKey);
        SecondsUntil([&] { return ads.IsRewardedVideoAvailable(); }, 3);
        // Reset first, because assigning directly would build the new engine while the old one
        // still existed. The SDK outlives the engine it started with.
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>();
        // In the second round nothing starts the SDK again, so it has to get its time from the new
        // engine without another Init.
        if (initAgain) ads.Init(kKey);
        EXPECT_TRUE(ads.IsRewardedVideoAvailable()) << "the loaded video is kept";
        lines().clear();
        ads.ShowRewardedVideo();
        EXPECT_TRUE(SecondsUntil([&] { return LastLineIs("closed"); }, 7)) << "the new engine advances the video";
        // A show without a placement is paid under this default name.
        EXPECT_TRUE(trace_->Heard("rewarded DefaultRewardedVideo"));
    }
}

// A presenter that only records; with one, the video waits for the player's close after its end.
struct RecordingPresenter : HouseVideoPresenter {
    Lines calls;
    // Starts at a value no countdown reaches, so the 0 expected at the end proves that Progress
    // was called.
    double lastRemaining = -1;
    void Open(HouseRewardedAds&, double seconds) override {
        // The length is cut to whole seconds, so 5.0 gives "open 5".
        calls.push_back("open " + std::to_string(static_cast<int>(seconds)));
    }
    void Progress(double, double remaining) override { lastRemaining = remaining; }
    void Ended() override { calls.push_back("ended"); }
    void Close() override { calls.push_back("close"); }
};

TEST_F(HouseAdsTest, WithAPresenterTheVideoWaitsForTheCloseAndThenPays) {
    RecordingPresenter presenter;
    HouseRewardedAds& ads = Make(AdsMode::Normal);
    ads.SetPresenter(&presenter);
    ads.Init(kKey);
    SecondsUntil([&] { return ads.IsRewardedVideoAvailable(); }, 3);
    Frames(1);
    lines().clear();
    ads.ShowRewardedVideo("Store");
    SecondsUntil([] { return false; }, 2);
    // 2 s into a 5 s video leaves 3 s, give or take two frames.
    EXPECT_NEAR(presenter.lastRemaining, 3.0, 2 * kFrame);
    SecondsUntil([] { return false; }, 10);
    EXPECT_TRUE(ads.isShowing()) << "the player has not closed it";
    // The wait has gone about 7 s past the end, yet the remaining time stops at exactly 0 and does
    // not turn negative.
    EXPECT_EQ(presenter.lastRemaining, 0);
    // No "rewarded" yet: with a presenter the reward is held back until the close, even though the
    // video has ended.
    EXPECT_EQ(lines(), (Lines{"opened", "started", "unavailable", "ended"}));

    ASSERT_TRUE(ads.CloseVideo());
    // CloseVideo only queues the last two events; this frame lets them be heard.
    Frames(1);
    EXPECT_EQ(lines(), (Lines{"opened", "started", "unavailable", "ended", "rewarded Store", "closed"}));
    EXPECT_EQ(presenter.calls, (Lines{"open 5", "ended", "close"}));
    // The presenter is a local object while the SDK lives until TearDown, so it has to be detached
    // before this function returns.
    ads.SetPresenter(nullptr);
}

}  // namespace
