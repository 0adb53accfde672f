/*
 * Checks the rules of a remote configuration service on a fake whose clock and answers the test
 * sets. A fetch is served from the cache, answered with the response set beforehand, or held until
 * the test releases it, and its status reaches the caller through the main-thread queue. Fetched
 * values stay aside until they are activated; before that, lookups give the defaults. A held
 * request also counts as an outstanding operation in the queue's shared counter, which has to
 * return to zero however the request ends.
 */
#include <optional>
#include <thread>

#include "platform/headless/FakeRemoteConfig.h"
#include "platform/sdk/SdkFixture.h"

using namespace platform;
using platform::headless::FakeRemoteConfig;
using namespace std::chrono_literals;

namespace {

class FakeRemoteConfigTest : public sdktest::SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        config.SetDefaults({{"earning_data", "{\"shipped\":1}"}}, nullptr);
        // Runs the queue so that nothing left by the defaults is still waiting when the test
        // begins.
        RunMainThread();
    }
    // Fetches and runs the main thread once; the task status, or nullopt when none came.
    std::optional<FetchTaskStatus> FetchNow(std::chrono::seconds cacheAge = 0s) {
        std::optional<FetchTaskStatus> status;
        // The callback writes to a local variable, so this helper suits only fetches that answer
        // within the one queue run. A held fetch would answer after the variable is gone, so tests
        // that hold one call Fetch themselves.
        config.Fetch(cacheAge, [&](FetchTaskStatus s) { status = s; });
        RunMainThread();
        return status;
    }
    bool ActivateNow() {
        // Stays false both when there was nothing to activate and when no callback came.
        bool activated = false;
        config.Activate([&](bool a) { activated = a; });
        RunMainThread();
        return activated;
    }

    // Far from UtcTime{}, so a recorded fetch time cannot be confused with one that was never set.
    UtcTime now = UtcTime{} + 1'000'000h;
    // The clock function reads the member at each call, so a test ages the cache or ends a
    // throttle by adding to now.
    FakeRemoteConfig config{[this] { return now; }};
};

TEST_F(FakeRemoteConfigTest, FailedFetchKeepsTheDefaults) {
    // With no response set, the fake answers a fetch with a failure.
    EXPECT_EQ(FetchNow(), FetchTaskStatus::Faulted);
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(config.Info().lastFetchFailureReason, FetchFailureReason::Error);
    EXPECT_FALSE(ActivateNow());
    ConfigValue value = config.GetValue("earning_data");
    EXPECT_EQ(value.text, "{\"shipped\":1}");
    EXPECT_EQ(value.source, ValueSource::Default);
    // A key with neither a fetched nor a default value is reported as Static.
    EXPECT_EQ(config.GetValue("unknown").source, ValueSource::Static);
}

TEST_F(FakeRemoteConfigTest, FetchedValuesTakeEffectOnlyAfterActivation) {
    config.RespondWith(FetchResponse::Success({{"earning_data", "{\"remote\":2}"}}));
    EXPECT_EQ(FetchNow(), FetchTaskStatus::Completed);
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(config.Info().fetchTime, now);
    // The fetch has completed, yet the lookup still gives the default: only Activate switches the
    // values over.
    EXPECT_EQ(config.GetValue("earning_data").source, ValueSource::Default);

    EXPECT_TRUE(ActivateNow());
    EXPECT_EQ(config.GetValue("earning_data").text, "{\"remote\":2}");
    EXPECT_EQ(config.GetValue("earning_data").source, ValueSource::Remote);
    // The values are already in use, so a second activation without a new fetch reports false.
    EXPECT_FALSE(ActivateNow()) << "nothing new to activate";
}

TEST_F(FakeRemoteConfigTest, CompletionWaitsForTheMainThread) {
    bool done = false;
    config.Fetch(0s, [&](FetchTaskStatus) { done = true; });
    // The response needs no waiting, but its callback is queued and must not run inside the call
    // to Fetch.
    EXPECT_FALSE(done);
    RunMainThread();
    EXPECT_TRUE(done);
}

TEST_F(FakeRemoteConfigTest, HeldFetchIsPendingAndOutstanding) {
    config.HoldFetches(true);
    std::optional<FetchTaskStatus> status;
    config.Fetch(0s, [&](FetchTaskStatus s) { status = s; });
    RunMainThread();
    EXPECT_FALSE(status);
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Pending);
    // The held request is counted so that a loop without a screen knows an answer is still to
    // come.
    EXPECT_EQ(engine::MainThreadQueue::OutstandingOperations(), 1);

    ASSERT_TRUE(config.ReleaseFetch(FetchResponse::Success({{"earning_data", "r"}})));
    // The operation ends as soon as the answer is given, while the callback is still waiting in
    // the queue; the status arrives only with the next run.
    EXPECT_EQ(engine::MainThreadQueue::OutstandingOperations(), 0);
    RunMainThread();
    EXPECT_EQ(status, FetchTaskStatus::Completed);
}

TEST_F(FakeRemoteConfigTest, DroppedRequestEndsItsOperation) {
    bool called = false;
    {
        // Destroyed at the end of the block with its request still held. The counter does not
        // belong to the service and outlives it, so the service has to give its operation back on
        // the way out.
        FakeRemoteConfig shortLived;
        shortLived.HoldFetches(true);
        shortLived.Fetch(0s, [&](FetchTaskStatus) { called = true; });
        EXPECT_EQ(engine::MainThreadQueue::OutstandingOperations(), 1);
    }
    EXPECT_EQ(engine::MainThreadQueue::OutstandingOperations(), 0)
        << "a headless loop must not wait for ever";
    RunMainThread();
    EXPECT_FALSE(called) << "the cancel reached a destroyed service and was dropped";
}

TEST_F(FakeRemoteConfigTest, CanceledFetchLeavesTheLastRecord) {
    // Fails first, so that there is a record for the cancel to leave alone. The caller does hear
    // Canceled, but Info still shows the earlier failure.
    EXPECT_EQ(FetchNow(), FetchTaskStatus::Faulted);
    config.RespondWith(FetchResponse::Canceled());
    EXPECT_EQ(FetchNow(), FetchTaskStatus::Canceled);
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Failure);
}

TEST_F(FakeRemoteConfigTest, TheCauseOfTheLastFailureIsKeptUntilASuccess) {
    config.RespondWith(FetchResponse::Failure("the server answered HTTP 503"));
    EXPECT_EQ(FetchNow(), FetchTaskStatus::Faulted);
    EXPECT_EQ(config.Info().lastFetchFailureDetail, "the server answered HTTP 503");
    config.RespondWith(FetchResponse::Canceled());
    EXPECT_EQ(FetchNow(), FetchTaskStatus::Canceled);
    EXPECT_EQ(config.Info().lastFetchFailureDetail, "the server answered HTTP 503")
        << "a cancel changes nothing";
    // Only this success clears the text; the cancel before it left it in place.
    config.RespondWith(FetchResponse::Success({{"earning_data", "r"}}));
    EXPECT_EQ(FetchNow(), FetchTaskStatus::Completed);
    EXPECT_EQ(config.Info().lastFetchFailureDetail, "");
}

TEST_F(FakeRemoteConfigTest, AHeadlessFetchFailsWithItsOwnCause) {
    // No response was set, so the failure is the fake's own, and its text tells it apart from an
    // answer given by a server.
    EXPECT_EQ(FetchNow(), FetchTaskStatus::Faulted);
    EXPECT_EQ(config.Info().lastFetchFailureDetail, "no remote configuration address in a headless run");
}

TEST_F(FakeRemoteConfigTest, ThrottledServiceIsNotAskedAgainUntilTheEnd) {
    // The end is worked out here, one hour from the present value of now, and does not move when
    // now does.
    config.RespondWith(FetchResponse::Throttled(now + 1h));
    EXPECT_EQ(FetchNow(), FetchTaskStatus::Faulted);
    EXPECT_EQ(config.Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(config.Info().throttledEndTime, now + 1h);

    config.RespondWith(FetchResponse::Success({{"earning_data", "r"}}));
    // A success is already prepared, but the throttle still holds, so the fetch fails without
    // sending anything and the count stays at 1.
    EXPECT_EQ(FetchNow(), FetchTaskStatus::Faulted);
    EXPECT_EQ(config.requestsSent(), 1);

    // One hour past the end of the throttle. The prepared success was not used up and now answers
    // the second request.
    now += 2h;
    EXPECT_EQ(FetchNow(), FetchTaskStatus::Completed);
    EXPECT_EQ(config.requestsSent(), 2);
}

TEST_F(FakeRemoteConfigTest, CacheAgeDecidesWhetherARequestGoesOut) {
    config.RespondWith(FetchResponse::Success({{"earning_data", "r"}}));
    FetchNow();
    now += 30min;
    // The last answer is 30 minutes old and up to an hour is accepted, so the fetch completes
    // without a request. With an age of zero the same answer is too old.
    EXPECT_EQ(FetchNow(1h), FetchTaskStatus::Completed);
    EXPECT_EQ(config.requestsSent(), 1) << "younger than the cache age";
    EXPECT_EQ(FetchNow(0s), FetchTaskStatus::Completed);
    EXPECT_EQ(config.requestsSent(), 2) << "cache age zero always fetches";
}

TEST_F(FakeRemoteConfigTest, AnswerFromAWorkerThreadArrivesOnTheMainThread) {
    config.HoldFetches(true);
    std::thread::id completedOn;
    config.Fetch(0s, [&](FetchTaskStatus) { completedOn = std::this_thread::get_id(); });
    std::thread worker([&] { config.ReleaseFetch(FetchResponse::Success({})); });
    // Joining first means that the worker can no longer touch completedOn while it is read below.
    worker.join();
    // A default id belongs to no thread, so the callback has not run yet, not even on the worker
    // that gave the answer.
    EXPECT_EQ(completedOn, std::thread::id());
    RunMainThread();
    EXPECT_EQ(completedOn, std::this_thread::get_id());
}

TEST_F(FakeRemoteConfigTest, DependencyCheckReportsTheStatusSet) {
    config.SetDependencyStatus(DependencyStatus::UnavailableMissing);
    std::optional<DependencyStatus> status;
    config.CheckAndFixDependencies([&](DependencyStatus s) { status = s; });
    RunMainThread();
    EXPECT_EQ(status, DependencyStatus::UnavailableMissing);
    // Compares the characters; a plain equality check on C strings would compare their addresses.
    EXPECT_STREQ(ToString(*status), "UnavailableMissing");
}

}  // namespace
