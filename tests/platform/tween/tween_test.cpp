/*
 * Runs tweens against a live engine, stepping it frame by frame, and checks what the targets and
 * callbacks have received by then. A tween starts from a static Tween call, is shaped by chained
 * setters on the returned handle, and is advanced by the engine's frames, so nothing moves until
 * Frames is called. The tests cover exact end values, delay and time scale, loops, callbacks that
 * throw or start other tweens, cancelling, destroyed targets, rotations and shakes. Frames lasts
 * 1/30 s unless a test passes its own step, and most of the frame counts below follow from that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTargets.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Stands in for an interface widget: a colour whose alpha tweens can change.
class FakeGraphic : public Component, public IAlphaTarget, public IColorTarget {
public:
    Color color = Color::white();
    float GetAlpha() const override { return color.a; }
    void SetAlpha(float a) override { color.a = a; }
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
};

// Starts a tween from its own Update, as game code does.
class Starter : public Component {
public:
    std::function<void()> onFirstUpdate;
    void Update() override {
        // exchange empties the member before the call, so the function runs once, and the callable
        // lives in a temporary until the call returns, even if it assigns onFirstUpdate again.
        if (onFirstUpdate) std::exchange(onFirstUpdate, nullptr)();
    }
};

constexpr double kFrame = 1.0 / 30.0;

class TweenTest : public testsupport::EngineFixture {
protected:
    // A root object away from the origin, and an interface object below a moved, scaled parent.
    GameObject* Root() {
        GameObject* o = GameObject::Create("Root");
        // Three different non-zero coordinates, so a single-axis tween that disturbed another axis
        // would show up in the comparison.
        o->transform().SetLocalPosition({1.1f, 2.2f, 3.3f});
        return o;
    }
    GameObject* UiChild() {
        GameObject* parent = GameObject::CreateUI("Panel", nullptr);
        // With this offset and uneven scale, local, anchored and world positions differ, so a
        // tween that wrote in the wrong space would miss its target.
        parent->transform().SetLocalPosition({40, -30, 0});
        parent->transform().SetLocalScale({1.5f, 0.75f, 1});
        GameObject* o = GameObject::CreateUI("Widget", parent);
        o->rectTransform()->anchoredPosition = {12.5f, -7.25f};
        o->AddComponent<FakeGraphic>()->color = Color{0.2f, 0.4f, 0.6f, 0.9f};
        return o;
    }
    static FakeGraphic* Graphic(GameObject* o) { return o->GetComponent<FakeGraphic>(); }
};

// Turns a vector into the common form of the end-value table, where comparing with == is exact for
// each component.
std::vector<float> V(Vector3 v) {
    return {v.x, v.y, v.z};
}

// ---- end values ----

struct EndCase {
    const char* name;
    bool ui;
    std::function<TweenHandle(GameObject*)> start;
    std::function<std::vector<float>(GameObject*)> read;
    std::vector<float> expected;
};

TEST_F(TweenTest, EveryKindEndsExactlyOnItsTarget) {
    // The Value rows have no property to read back, so their callbacks write to these two
    // variables and `read` returns them. They are declared before the table because its lambdas
    // hold references to them.
    std::vector<float> lastValue;
    Vector3 lastVector;
    const std::vector<EndCase> cases = {
        {"Move",
         false,
         [](GameObject* o) {
             return Tween::Move(o, {0.7f, -1.3f, 2.9f}, 0.35f);
         },
         [](GameObject* o) { return V(o->transform().position()); },
         {0.7f, -1.3f, 2.9f}},
        {"MoveX keeps y and z",
         false,
         [](GameObject* o) { return Tween::MoveX(o, -4.1f, 0.35f); },
         [](GameObject* o) { return V(o->transform().position()); },
         {-4.1f, 2.2f, 3.3f}},
        {"MoveLocal",
         true,
         [](GameObject* o) {
             return Tween::MoveLocal(o, {3.3f, 7.7f, 0.1f}, 0.35f);
         },
         [](GameObject* o) { return V(o->transform().localPosition()); },
         {3.3f, 7.7f, 0.1f}},
        {"MoveLocalY",
         false,
         [](GameObject* o) { return Tween::MoveLocalY(o, 9.9f, 0.35f); },
         [](GameObject* o) { return V(o->transform().localPosition()); },
         {1.1f, 9.9f, 3.3f}},
        {"MoveAnchored",
         true,
         [](GameObject* o) {
             return Tween::MoveAnchored(o, {-225.3f, 17.1f}, 0.35f);
         },
         [](GameObject* o) {
             return std::vector<float>{o->rectTransform()->anchoredPosition.x,
                                       o->rectTransform()->anchoredPosition.y};
         },
         {-225.3f, 17.1f}},
        {"MoveAnchoredY",
         true,
         [](GameObject* o) { return Tween::MoveAnchoredY(o, -348.0f, 0.35f); },
         [](GameObject* o) {
             return std::vector<float>{o->rectTransform()->anchoredPosition.x,
                                       o->rectTransform()->anchoredPosition.y};
         },
         {12.5f, -348.0f}},
        {"Scale",
         true,
         [](GameObject* o) {
             return Tween::Scale(o, {1.1f, 1.1f, 1.1f}, 0.35f);
         },
         [](GameObject* o) { return V(o->transform().localScale()); },
         {1.1f, 1.1f, 1.1f}},
        {"ScaleY",
         false,
         [](GameObject* o) { return Tween::ScaleY(o, 0.3f, 0.35f); },
         [](GameObject* o) { return V(o->transform().localScale()); },
         {1, 0.3f, 1}},
        {"RotateLocal",
         false,
         [](GameObject* o) {
             // Angles rebuilt from a quaternion would seldom match these three floats bit for bit,
             // yet the final check is exact.
             return Tween::RotateLocal(o, {30.3f, 45.7f, 10.1f}, 0.35f);
         },
         [](GameObject* o) { return V(o->transform().localEulerAngles()); },
         {30.3f, 45.7f, 10.1f}},
        {"RotateZ",
         false,
         [](GameObject* o) { return Tween::RotateZ(o, -83.3f, 0.35f); },
         [](GameObject* o) { return V(o->transform().localEulerAngles()); },
         {0, 0, -83.3f}},
        {"Alpha",
         true,
         [](GameObject* o) { return Tween::Alpha(o, 0.13f, 0.35f); },
         [](GameObject* o) { return std::vector<float>{Graphic(o)->color.a}; },
         {0.13f}},
        {"Alpha from 0 to 1.1",
         true,
         [](GameObject* o) { return Tween::Alpha(o, 0.0f, 1.1f, 0.35f); },
         [](GameObject* o) { return std::vector<float>{Graphic(o)->color.a}; },
         {1.1f}},
        {"ColorTo",
         true,
         [](GameObject* o) {
             return Tween::ColorTo(o, Color{0.9f, 0.1f, 0.3f, 0.7f}, 0.35f);
         },
         [](GameObject* o) {
             Color c = Graphic(o)->color;
             return std::vector<float>{c.r, c.g, c.b, c.a};
         },
         {0.9f, 0.1f, 0.3f, 0.7f}},
        {"Value",
         false,
         [&](GameObject* o) {
             // In float, from + (to - from) * 1 need not give exactly 1.01, so the last step has
             // to deliver the target itself.
             return Tween::Value(o, -0.01f, 1.01f, 0.35f, [&](float v) { lastValue = {v}; });
         },
         [&](GameObject*) { return lastValue; },
         {1.01f}},
        {"Value of a vector",
         false,
         [&](GameObject* o) {
             return Tween::Value(o, Vector3{-0.4f, 0.53f, 0.875f}, Vector3{0.419f, 0.512f, 0.44f}, 0.35f,
                                 [&](Vector3 v) { lastVector = v; });
         },
         [&](GameObject*) { return V(lastVector); },
         {0.419f, 0.512f, 0.44f}},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = c.ui ? UiChild() : Root();
        // This ease runs below the start and beyond the target on its way, so a last step that
        // kept an eased value instead of the target would be noticed.
        TweenHandle h = c.start(o).setEase(Ease::easeInOutBack);
        ASSERT_NE(h.id(), 0);
        // 5 frames are 0.167 s of 0.35 s, just short of halfway.
        Frames(5);
        EXPECT_TRUE(h.isTweening());
        EXPECT_NE(c.read(o), c.expected) << "the tween should be on its way";
        Frames(10);  // 0.35 s is 10.5 frames: the 11th ends it
        EXPECT_FALSE(h.isTweening());
        EXPECT_EQ(c.read(o), c.expected);
        // The widget goes with its panel, so the parent is the one to destroy. The extra frame
        // lets the destruction finish before the next row builds its objects.
        GameObject::Destroy(c.ui ? o->parent() : o);
        Frames(1);
    }
}

TEST_F(TweenTest, PressEffectOnAScaleOfTwoPeaksAtTwoPointTwoAndEndsAtExactlyTwo) {
    GameObject* button = UiChild();
    button->transform().SetLocalScale({2, 2, 2});
    // Taken before the enlargement: the tween must head back to the resting size of 2, not to the
    // 2.2 it starts from.
    Vector3 s = button->transform().localScale();
    button->transform().SetLocalScale(s * 1.1f);
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 2.2f);
    int done = 0;
    Tween::Scale(button, s, 0.2f).setEase(Ease::easeInOutBack).setOnComplete([&] { ++done; });
    Frames(3);
    EXPECT_EQ(done, 0);
    // 0.2 s is 6 frames; 7 have now run, one more than needed so that rounding in the summed time
    // does not matter.
    Frames(4);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(button->transform().localScale(), (Vector3{2, 2, 2}));
}

TEST_F(TweenTest, TweenMadeDuringAFrameShowsItsStartAtOnceAndLastsItsDuration) {
    GameObject* o = Root();
    auto* starter = o->AddComponent<Starter>();
    std::vector<float> seen;
    long startFrame = -1, endFrame = -1;
    starter->onFirstUpdate = [&] {
        startFrame = Time::frameCount();
        Tween::Value(o, 5.0f, 6.0f, 1.0f, [&](float v) { seen.push_back(v); }).setOnComplete([&] {
            endFrame = Time::frameCount();
        });
    };
    Frames(1);  // Start runs, the first Update starts the tween
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], 5.0f);  // same frame, no time passed yet
    Frames(40);
    // 1 s at 30 frames per second. The frame that created the tween does not count towards its
    // duration; otherwise the difference would be 29.
    EXPECT_EQ(endFrame - startFrame, 30);
    EXPECT_EQ(seen.back(), 6.0f);
}

// ---- delay, time scale ----

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsTakenWhenTheDelayEnds) {
    GameObject* o = Root();
    int done = 0;
    Tween::MoveLocalX(o, 10.0f, 0.5f).setDelay(1.0f).setOnComplete([&] { ++done; });
    Frames(15);
    EXPECT_EQ(o->transform().localPosition().x, 1.1f);
    // Only x matters to the tween; y and z repeat Root's values. From here the run must go from -2
    // to 10, not from the 1.1 that was current when the tween was created.
    o->transform().SetLocalPosition({-2, 2.2f, 3.3f});  // moved while the tween waits
    Frames(15);                                         // the delay has just ended
    EXPECT_NEAR(o->transform().localPosition().x, -2.0f, 1e-4f);
    // 7 of the 15 frames that the move itself takes, so x has to be somewhere between both ends.
    Frames(7);
    float x = o->transform().localPosition().x;
    EXPECT_GT(x, -2.0f);
    EXPECT_LT(x, 10.0f);
    EXPECT_EQ(done, 0);
    Frames(8);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(o->transform().localPosition().x, 10.0f);
}

TEST_F(TweenTest, GameTimeTweensStopWithTheTimeScaleAndUnscaledOnesGoOn) {
    GameObject* a = Root();
    GameObject* b = Root();
    Time::SetTimeScale(0);
    Tween::MoveLocalX(a, 5.0f, 0.5f);
    Tween::MoveLocalX(b, 5.0f, 0.5f).setIgnoreTimeScale(true);
    // b needs 15 frames of real time, while a gets no game time at all and must not have moved.
    Frames(20);
    EXPECT_EQ(a->transform().localPosition().x, 1.1f);
    EXPECT_EQ(b->transform().localPosition().x, 5.0f);
    Time::SetTimeScale(2);
    Frames(8);  // 0.53 s of game time
    EXPECT_EQ(a->transform().localPosition().x, 5.0f);
    Time::SetTimeScale(1);
}

// ---- loops ----

TEST_F(TweenTest, PingPongGoesThereAndBackCountTimesAndEndsWhereItBegan) {
    std::vector<float> values;
    int done = 0;
    TweenHandle h = Tween::Value(nullptr, 0.0f, 1.0f, 0.5f, [&](float v) { values.push_back(v); })
                        .setLoopPingPong(2)
                        .setOnComplete([&] { ++done; });
    const double dt = 0.05;
    // Frames are counted from 1: the callback first runs in frame 1 and stores at index 0. A leg
    // of 0.5 s takes 10 frames, so frames 10 and 30 are the far end, 20 and 40 the near end, and
    // 15 is halfway back.
    auto valueAt = [&](int frame) { return values.at(static_cast<size_t>(frame - 1)); };
    Frames(40, dt);  // 2 s: two round trips
    EXPECT_NEAR(valueAt(10), 1.0f, 1e-5f);
    EXPECT_NEAR(valueAt(20), 0.0f, 1e-5f);
    EXPECT_NEAR(valueAt(30), 1.0f, 1e-5f);
    EXPECT_EQ(valueAt(40), 0.0f);  // the last step lands exactly
    EXPECT_NEAR(valueAt(15), 0.5f, 1e-4f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(h.isTweening());
    size_t count = values.size();
    // A finished tween must not call its listener again, so the list may not grow.
    Frames(10, dt);
    EXPECT_EQ(values.size(), count);
}

TEST_F(TweenTest, PingPongWithoutCountRunsForeverWithinItsRange) {
    GameObject* o = UiChild();
    int done = 0;
    TweenHandle h = Tween::Alpha(o, 1.0f, 0.0f, 0.5f).setLoopPingPong().setOnComplete([&] { ++done; });
    // Both begin outside the range of the alpha, so the first frame replaces them.
    float lo = 2, hi = -1;
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        lo = std::min(lo, Graphic(o)->color.a);
        hi = std::max(hi, Graphic(o)->color.a);
    }
    EXPECT_TRUE(h.isTweening());
    EXPECT_EQ(done, 0);
    EXPECT_NEAR(lo, 0.0f, 1e-5f);
    EXPECT_NEAR(hi, 1.0f, 1e-5f);
    // The two checks above ask that the ends are reached, within a tolerance; these ask that they
    // are not passed at all.
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 1.0f);
}

TEST_F(TweenTest, ClampedLoopRestartsFromTheStartAndEndsOnTheTarget) {
    GameObject* shine = UiChild();
    shine->transform().SetLocalPosition({-225, 0, 0});
    int done = 0;
    Tween::MoveLocalX(shine, 220, 0.8f).setLoopClamp(3).setOnComplete([&] { ++done; });
    const double dt = 0.1;
    // 0.7 s of 0.8 s: -225 + 445 * 0.875 is about 164. Two frames later the second run is 0.1 s
    // old, and -225 + 445 * 0.125 is about -169.
    Frames(7, dt);
    EXPECT_GT(shine->transform().localPosition().x, 100.0f);
    Frames(2, dt);  // 0.9 s: arrived once, back near the start
    EXPECT_LT(shine->transform().localPosition().x, -100.0f);
    Frames(15, dt);  // 2.4 s: the third run ends
    EXPECT_EQ(done, 1);
    EXPECT_EQ(shine->transform().localPosition().x, 220.0f);
}

TEST_F(TweenTest, EndlessClampedLoopIsStoppedByItsId) {
    GameObject* shine = UiChild();
    shine->transform().SetLocalPosition({-225, 0, 0});
    int done = 0;
    // The chain ends in id(), so a plain number is all the test keeps; it is enough to query the
    // tween and to cancel it.
    int id = Tween::MoveLocalX(shine, 220, 0.8f).setLoopClamp().setOnComplete([&] { ++done; }).id();
    Frames(300);
    EXPECT_TRUE(Tween::IsTweening(id));
    EXPECT_EQ(done, 0);
    Tween::Cancel(id);
    EXPECT_FALSE(Tween::IsTweening(id));
    // Cancelling leaves the object where the loop had brought it, and by default the completion is
    // not called.
    float x = shine->transform().localPosition().x;
    Frames(10);
    EXPECT_EQ(shine->transform().localPosition().x, x);
    EXPECT_EQ(done, 0);
}

TEST_F(TweenTest, CompletionOnRepeatCallsAtTheEndOfEachRun) {
    int calls = 0;
    Tween::DelayedCall(0.25f, [&] { ++calls; }).setLoopClamp(4).setOnCompleteOnRepeat(true);
    // Four runs of 0.25 s take 20 frames of 0.05 s; the other 10 show that no fifth call follows.
    Frames(30, 0.05);
    EXPECT_EQ(calls, 4);
}

// ---- callbacks ----

TEST_F(TweenTest, CompletionRunsOnceAndMayChainAndCancelTweens) {
    GameObject* o = Root();
    GameObject* other = Root();
    int first = 0, second = 0;
    TweenHandle long_ = Tween::MoveLocalY(other, 50, 10.0f);
    Tween::MoveLocalX(o, 1, 0.2f).setOnComplete([&] {
        ++first;
        // Both calls happen while the engine is stepping the tweens, so that step has to cope with
        // one tween being removed and another being added from inside a callback.
        Tween::Cancel(long_.id());
        Tween::MoveLocalX(o, 2, 0.2f).setOnComplete([&] { ++second; });
    });
    Frames(60);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(o->transform().localPosition().x, 2.0f);
    EXPECT_FALSE(long_.isTweening());
    // The cancelled move would have needed 300 frames to arrive, and y must have stayed short of
    // its target.
    EXPECT_LT(other->transform().localPosition().y, 50.0f);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndOtherTweensGoOn) {
    GameObject* o = Root();
    std::vector<float> seen;
    Tween::Value(nullptr, 0.0f, 1.0f, 0.5f, [](float v) {
        // Throws again on each step in the second half of the run. The tween still has to reach
        // its end, because the completion's own message is expected in the log too.
        if (v > 0.5f) throw std::runtime_error("broken listener");
    }).setOnComplete([] { throw std::runtime_error("broken completion"); });
    Tween::MoveLocalX(o, 7, 0.5f);
    Frames(20);
    EXPECT_EQ(o->transform().localPosition().x, 7.0f);
    EXPECT_TRUE(Debug::CapturedContains("broken listener"));
    EXPECT_TRUE(Debug::CapturedContains("broken completion"));
    // Neither exception may leave its tween behind in the running list.
    EXPECT_EQ(Tween::runningCount(), 0);
}

TEST_F(TweenTest, OnUpdateReceivesTheEasedFraction) {
    std::vector<float> fractions;
    GameObject* o = Root();
    Tween::MoveLocalX(o, 3, 0.5f).setEase(Ease::easeInQuad).setOnUpdate([&](float f) {
        fractions.push_back(f);
    });
    Frames(20, 0.05);
    ASSERT_GE(fractions.size(), 10u);
    // Index 4 is the fifth frame: half of the duration has passed, and easeInQuad turns 0.5 into
    // 0.25. A listener that got the raw fraction would see 0.5.
    EXPECT_NEAR(fractions[4], 0.25f, 1e-4f);  // after 0.25 s
    EXPECT_EQ(fractions.back(), 1.0f);
}

// ---- cancellation and object lifetime ----

TEST_F(TweenTest, CancelByIdOrObjectStopsOnlyThoseTweens) {
    GameObject* a = Root();
    GameObject* b = Root();
    int completions = 0;
    int ax = Tween::MoveLocalX(a, 9, 1.0f).setOnComplete([&] { ++completions; }).id();
    Tween::Scale(a, Vector3{3, 3, 3}, 1.0f).setOnComplete([&] { ++completions; });
    Tween::Value(a, 0.0f, 1.0f, 1.0f, [](float) {}).setOnComplete([&] { ++completions; });
    int bx = Tween::MoveLocalX(b, 9, 1.0f).setOnComplete([&] { ++completions; }).id();
    Frames(5);
    EXPECT_TRUE(Tween::IsTweening(a));
    // Takes out the move alone; the scale and value tweens keep `a` busy until it is cancelled as
    // a whole.
    Tween::Cancel(ax);
    EXPECT_FALSE(Tween::IsTweening(ax));
    EXPECT_TRUE(Tween::IsTweening(a));
    Tween::Cancel(a);
    EXPECT_FALSE(Tween::IsTweening(a));
    EXPECT_TRUE(Tween::IsTweening(bx));
    Frames(40);
    EXPECT_EQ(completions, 1);  // only b's
    EXPECT_LT(a->transform().localPosition().x, 9.0f);
    EXPECT_EQ(b->transform().localPosition().x, 9.0f);
    Tween::Cancel(0);        // nothing
    // An id that no tween here has been given must be ignored, just like 0 and a null object.
    Tween::Cancel(12345);    // nothing
    Tween::Cancel(nullptr);  // nothing
}

TEST_F(TweenTest, CancelCanRunTheCompletionOnce) {
    int done = 0;
    int id = Tween::DelayedCall(5.0f, [&] { ++done; }).id();
    Tween::Cancel(id, true);
    // The first call used up the tween, so the repeat must not run the completion again. The 200
    // frames then pass the original 5 s to show that the timer is gone too.
    Tween::Cancel(id, true);
    Frames(200);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, ADestroyedTargetStopsItsTweensSilently) {
    GameObject* o = UiChild();
    int done = 0, values = 0;
    Tween::MoveAnchoredX(o, 100, 1.0f).setOnComplete([&] { ++done; });
    // The object is only the owner here, as nothing on it changes; the tween still has to end with
    // it, and so does the delayed call below.
    Tween::Value(o, 0.0f, 1.0f, 1.0f, [&](float) { ++values; }).setOnComplete([&] { ++done; });
    Tween::DelayedCall(o, 0.5f, [&] { ++done; });
    Frames(5);
    int valuesBefore = values;
    // Destroys the parent, so the widget dies as part of a hierarchy and not by a direct call.
    GameObject::Destroy(o->parent());
    Frames(40);
    EXPECT_EQ(done, 0);
    EXPECT_LE(values, valuesBefore + 1);  // the frame of the destruction may still step
    EXPECT_EQ(Tween::runningCount(), 0);
}

TEST_F(TweenTest, DelayedCallFiresOnceAfterItsTime) {
    std::vector<long> frames;
    Tween::DelayedCall(0.5f, [&] { frames.push_back(Time::frameCount()); });
    Frames(40);
    // 0.5 s at 30 frames per second ends in frame 15, and the list shows both the frame and that
    // there was a single call.
    EXPECT_EQ(frames, (std::vector<long>{15}));
}

TEST_F(TweenTest, AMissingObjectOrEngineGivesAnEmptyHandle) {
    // Starting on a null object does not throw: it logs and returns a handle whose id is 0, the
    // value that stands for no tween.
    EXPECT_EQ(Tween::Move(nullptr, {1, 2, 3}, 1.0f).id(), 0);
    EXPECT_TRUE(Debug::CapturedContains("missing object"));
    TweenHandle none;
    // Callers may chain setters without checking the handle first, so each setter has to accept an
    // empty one and return something to chain on.
    none.setDelay(1).setEase(Ease::easeOutBack).setOnComplete([] {});  // no effect, no crash
    EXPECT_FALSE(none.isTweening());

    // Without an engine there is nothing to advance tweens, so the same empty handle is expected,
    // this time with a different message.
    engine_.reset();
    EXPECT_EQ(Tween::DelayedCall(1.0f, [] {}).id(), 0);
    EXPECT_TRUE(Debug::CapturedContains("no engine"));
    EXPECT_EQ(Tween::runningCount(), 0);
    engine_ = std::make_unique<Engine>();  // a new engine gets a fresh tween step
    int done = 0;
    Tween::DelayedCall(0.1f, [&] { ++done; });
    Frames(5);
    EXPECT_EQ(done, 1);
}

// ---- rotations and shakes ----

TEST_F(TweenTest, EulerRotationTakesTheShortWayRound) {
    GameObject* o = Root();
    o->transform().SetLocalEulerAngles({0, 0, 350});
    Tween::RotateZ(o, 10, 1.0f);
    Frames(15);
    float z = o->transform().localEulerAngles().z;
    // From 350 to 10 the short way is +20 degrees, which makes the halfway point 360. It reads as
    // 360 and not 0, so the angle runs on past the full turn.
    EXPECT_NEAR(z, 360.0f, 0.5f);  // halfway is 0 degrees, not 180
    // The last step stores the requested 10, not the equivalent 370 on which the interpolation
    // ends.
    Frames(15);
    EXPECT_EQ(o->transform().localEulerAngles().z, 10.0f);
}

TEST_F(TweenTest, RotateAroundTurnsByTheGivenDegrees) {
    GameObject* o = Root();
    Tween::RotateAround(o, Vector3::up(), 90, 0.5f);
    Frames(20);
    // An unrotated object faces along +z; a quarter turn about the up axis brings that to +x.
    Vector3 f = o->transform().forward();
    EXPECT_NEAR(f.x, 1.0f, 1e-5f);
    EXPECT_NEAR(f.z, 0.0f, 1e-5f);
}

TEST_F(TweenTest, ShakeSwingsWithinItsStrengthAndRestoresTheStartExactly) {
    GameObject* o = UiChild();
    const Vector3 startEuler{0, 0, 12.5f};
    o->transform().SetLocalEulerAngles(startEuler);
    int done = 0;
    Tween::Shake(o, 0.5f, 0.6f).setOnComplete([&] { ++done; });
    float largest = 0;
    // 14 frames stay inside the 15 that the shake lasts, so each reading is taken while it is
    // still swinging.
    for (int i = 0; i < 14; ++i) {
        Frames(1);
        float swing = o->transform().localEulerAngles().z - startEuler.z;
        largest = std::max(largest, std::fabs(swing));
        EXPECT_LE(std::fabs(swing), 0.6f * kShakeDegreesPerStrength + 1e-4f);
    }
    // Without a lower bound, a shake that never moved would pass the limit check above.
    EXPECT_GT(largest, 1.0f);
    Frames(2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(o->transform().localEulerAngles(), startEuler);
}

TEST_F(TweenTest, CancelledShakeReturnsToItsStart) {
    GameObject* o = Root();
    const Vector3 start = o->transform().localPosition();
    int id = Tween::Shake(o, 1.0f, 2.0f, ShakeKind::Position).id();
    Frames(4);
    EXPECT_NE(o->transform().localPosition(), start);
    Tween::Cancel(id);
    // Unlike a cancelled move, which stays where it is, a cancelled shake puts its start back at
    // once: no frame runs between the cancel and this check.
    EXPECT_EQ(o->transform().localPosition(), start);
}

}  // namespace
