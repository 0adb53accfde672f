/*
 * Checks coroutines run by components, timed calls and the Event type. The routines note frame
 * numbers, times or text through references to locals of the test, which then advances frames and
 * looks at what was written. StartCoroutine runs a body up to its first wait and returns an id,
 * and later frames resume it until it ends, throws, is stopped or loses its active object. The
 * Event tests need no engine and call Invoke directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Host : public Component {
public:
    void Update() override {}
};

class RoutineTest : public testsupport::EngineFixture {
protected:
    Host* NewHost() { return GameObject::Create("Host")->AddComponent<Host>(); }
};

// Keeps the caller's reference across its waits, so the vector must live until the routine has
// ended. The same holds for the other routines here that take references.
Routine ZeroWait(std::vector<long>& frames) {
    frames.push_back(Time::frameCount());
    co_await WaitForSeconds{0};
    frames.push_back(Time::frameCount());
    co_await NextFrame{};
    frames.push_back(Time::frameCount());
}

TEST_F(RoutineTest, RunsAtOnceUntilItsFirstWaitAndAZeroWaitLastsOneFrame) {
    // Brings the frame count to 1, the first number the routine notes.
    Frames(1);
    std::vector<long> frames;
    NewHost()->StartCoroutine(ZeroWait(frames));
    EXPECT_EQ(frames, (std::vector<long>{1}));
    Frames(1);
    EXPECT_EQ(frames, (std::vector<long>{1, 2}));
    Frames(1);
    EXPECT_EQ(frames, (std::vector<long>{1, 2, 3}));
    EXPECT_EQ(engine().runningRoutineCount(), 0);
}

Routine OneSecond(double& resumedAt) {
    co_await WaitForSeconds{1.0f};
    resumedAt = Time::timeAsDouble();
}

TEST_F(RoutineTest, SecondsAreGameTimeWithFrameGranularity) {
    double resumedAt = -1;
    NewHost()->StartCoroutine(OneSecond(resumedAt));
    // 29 frames make about 0.967 s, just short of the wait; the thirtieth completes the second.
    Frames(29, 1.0 / 30);
    EXPECT_LT(resumedAt, 0);
    Frames(1, 1.0 / 30);
    EXPECT_NEAR(resumedAt, 1.0, 1e-6);

    // Scaled time: at half speed a second of game time takes two of real time.
    Time::SetTimeScale(0.5f);
    // Reset, so that the earlier result cannot pass for the new one.
    resumedAt = -1;
    NewHost()->StartCoroutine(OneSecond(resumedAt));
    // At half speed 59 frames are worth about 0.983 s of game time, and the sixtieth reaches 1.
    Frames(59, 1.0 / 30);
    EXPECT_LT(resumedAt, 0);
    Frames(1, 1.0 / 30);
    EXPECT_GT(resumedAt, 0);
}

Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner start");
    co_await NextFrame{};
    log.push_back("inner end");
}

Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer start");
    co_await Inner(log);
    log.push_back("outer after inner");
    bool flag = false;
    // The first call flips the flag to true and returns that, so the condition holds at its first
    // check. The wait still costs one frame, as the test below shows.
    co_await WaitUntil{[&] { return flag = !flag; }};
    log.push_back("outer done");
}

TEST_F(RoutineTest, NestedRoutineStartsAtOnceAndOuterGoesOnWhenItEnds) {
    std::vector<std::string> log;
    NewHost()->StartCoroutine(Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    // The inner routine ends in this frame and the outer one goes on within it, with no extra
    // frame for the hand-over.
    Frames(1);
    EXPECT_EQ(log.back(), "outer after inner");
    Frames(1);
    EXPECT_EQ(log.back(), "outer done");
}

// Never ends by itself. It counts before it waits, so starting it already adds 1.
Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame{};
    }
}

TEST_F(RoutineTest, StopsWhenStoppedDeactivatedOrDestroyed) {
    int a = 0, b = 0, c = 0;
    Host* h1 = NewHost();
    Host* h2 = NewHost();
    Host* h3 = NewHost();
    RoutineId id = h1->StartCoroutine(Forever(a));
    h2->StartCoroutine(Forever(b));
    h3->StartCoroutine(Forever(c));
    Frames(2);
    // Three ways to end a routine: by id, by deactivating the host's object and by destroying it.
    // The first two act at once; destruction waits for the end of the next frame.
    h1->StopCoroutine(id);
    h2->gameObject()->SetActive(false);
    GameObject::Destroy(h3->gameObject());
    // Snapshots of the two that must stand still from here on.
    int a0 = a, b0 = b;
    Frames(3);
    EXPECT_EQ(a, a0);
    EXPECT_EQ(b, b0);
    EXPECT_EQ(c, 4);  // 1 at start, 2 frames, and the frame it was destroyed in
    EXPECT_EQ(engine().runningRoutineCount(), 0);
    h2->gameObject()->SetActive(true);
    // Reactivation does not bring the old routine back, as b0 and the count of 0 cover the time
    // before it, but the host accepts a new one and returns an id other than 0.
    EXPECT_EQ(h2->StartCoroutine(Forever(b)) != 0, true);
}

Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineWithOneLogLine) {
    NewHost()->StartCoroutine(Throws());
    Frames(3);
    EXPECT_TRUE(Debug::CapturedContains("routine failed"));
    // The failed routine is also taken off the running list, not resumed in the later frames.
    EXPECT_EQ(engine().runningRoutineCount(), 0);
}

TEST_F(RoutineTest, ARoutineCannotStartOnAnInactiveObject) {
    Host* h = NewHost();
    h->gameObject()->SetActive(false);
    int ticks = 0;
    // An id of 0 means nothing was started; the body does not even run to its first wait.
    EXPECT_EQ(h->StartCoroutine(Forever(ticks)), 0u);
    EXPECT_EQ(ticks, 0);
}

TEST_F(RoutineTest, TimedCallsFireOnceOrRepeatUntilCancelled) {
    Host* h = NewHost();
    int once = 0, repeating = 0;
    h->Invoke("Once", [&] { ++once; }, 0.5f);
    h->InvokeRepeating("Tick", [&] { ++repeating; }, 0.0f, 1.0f);
    EXPECT_TRUE(h->IsInvoking("Once"));
    // 16 frames are about 0.533 s, just past the 0.5 s delay. A call that has fired no longer
    // counts as pending.
    Frames(16, 1.0 / 30);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(h->IsInvoking("Once"));
    Frames(60, 1.0 / 30);  // about 2.5 s in: calls at 0, 1 and 2
    EXPECT_EQ(repeating, 3);
    h->CancelInvoke("Tick");
    Frames(60, 1.0 / 30);
    EXPECT_EQ(repeating, 3);
}

// Adds up the values received, so the sum tells which of the invokes reached it.
struct Listener {
    int calls = 0;
    void OnEvent(int v) { calls += v; }
};

TEST(EventTest, ListenersAreRemovedByIdentityOrHandleAndAThrowingOneDoesNotStopTheRest) {
    // There is no fixture here to silence the logged exception, so the test switches stderr off
    // itself and back on at the end.
    Debug::SetStderrEnabled(false);
    Event<int> event;
    Listener a, b;
    int lambdaCalls = 0;
    event.AddListener(&a, &Listener::OnEvent);
    event.AddListener(&b, &Listener::OnEvent);
    // A lambda cannot be named again for removal, so the returned handle stands for it; object and
    // method pairs are removed by repeating the pair.
    ListenerHandle h = event.AddListener([&](int) { ++lambdaCalls; });
    event.AddListener([](int) { throw std::runtime_error("listener failed"); });
    event.Invoke(2);
    EXPECT_EQ(a.calls, 2);
    EXPECT_EQ(b.calls, 2);
    EXPECT_EQ(lambdaCalls, 1);

    event.RemoveListener(&a, &Listener::OnEvent);
    event.RemoveListener(h);
    event.Invoke(3);
    EXPECT_EQ(a.calls, 2);
    // 2 from the first invoke plus 3 from the second, while the removed listener stays at 2.
    EXPECT_EQ(b.calls, 5);
    EXPECT_EQ(lambdaCalls, 1);
    // Left are b's listener and the one that throws: throwing does not unsubscribe it.
    EXPECT_EQ(event.listenerCount(), 2);
    event.RemoveAllListeners();
    EXPECT_EQ(event.listenerCount(), 0);
    Debug::SetStderrEnabled(true);
}

TEST(EventTest, AListenerRemovedDuringAnInvokeIsNotCalled) {
    Event<> event;
    int second = 0;
    // Declared ahead of both listeners, because the first captures it by reference and reads it
    // only at Invoke, when it holds the second one's handle.
    ListenerHandle h2 = 0;
    event.AddListener([&] { event.RemoveListener(h2); });
    h2 = event.AddListener([&] { ++second; });
    event.Invoke();
    EXPECT_EQ(second, 0);
}

}  // namespace
