/*
 * Checks how raw touch, key and mouse events turn into the state that game code reads once per
 * frame. Tests feed events, run frames and then query: a fed event becomes visible only when a
 * frame begins, and one-frame states such as Began or key-down must be read before the next. Input
 * state is static and outlives the engine object, so the fixture clears it around each test.
 */
#include <gtest/gtest.h>

#include "platform/engine/Input.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

class InputTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Input::Reset();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // Cleared after the base teardown, so that nothing fed or still held in this test reaches
        // the next one.
        Input::Reset();
    }
};

TEST_F(InputTest, TouchPhasesAdvanceFrameByFrame) {
    Input::FeedTouch(3, TouchPhase::Began, {100, 200});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);

    Frames(1);
    // No event was fed for this frame; a finger that is still down reports Stationary.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    // Two moves in one frame merge: the last position counts, and the delta spans the whole frame,
    // (130, 190) - (100, 200) = (30, -10). rawPosition keeps the point where the touch began.
    Input::FeedTouch(3, TouchPhase::Moved, {110, 200});
    Input::FeedTouch(3, TouchPhase::Moved, {130, 190});
    Frames(1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.position, (Vector2{130, 190}));
    EXPECT_EQ(t.deltaPosition, (Vector2{30, -10}));
    EXPECT_EQ(t.rawPosition, (Vector2{100, 200}));

    Input::FeedTouch(3, TouchPhase::Ended, {130, 190});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch is reported for exactly one frame and then leaves the list.
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0) << "out of range gives a default touch";
}

TEST_F(InputTest, APressAndReleaseWithinOneFrameAreSeenInTwo) {
    // Showing both events in one frame would hide the tap from code that polls, so the release is
    // held back until the next frame.
    Input::FeedTouch(0, TouchPhase::Began, {10, 10});
    Input::FeedTouch(0, TouchPhase::Ended, {10, 10});
    Input::FeedKey(KeyCode::Escape, true);
    Input::FeedKey(KeyCode::Escape, false);
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, KeyDownLastsOneFrameWhileTheKeyStaysHeld) {
    Input::FeedKey(KeyCode::Escape, true);
    // Calling it by hand before the frame runs must not use up the key-down, which still has to be
    // visible after Frames(1).
    Input::BeginFrame();
    Input::BeginFrame();  // twice is once
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::FeedKey(KeyCode::Escape, true);  // auto-repeat is not a new press
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKey());
    EXPECT_FALSE(Input::anyKeyDown());
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
}

TEST_F(InputTest, TheMouseIsTouchZeroAndTheFirstFingerIsTheMouse) {
    // Moving first sets the position before the press, so the later delta is measured from (50,
    // 60).
    Input::FeedMouseMove({50, 60});
    Input::FeedMouseButton(0, true, {50, 60});
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    Input::FeedMouseMove({80, 60});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::mouseDelta(), (Vector2{30, 0}));
    // The axis is scaled: a move of 30 units reads as 3.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3);
    Input::FeedMouseButton(0, false, {80, 60});
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

    Input::FeedMouseButton(1, true, {0, 0});  // the right button is no touch
    // The first frame drops the touch that ended with the left button; the second shows that a
    // held right button adds none.
    Frames(2);
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::touchCount(), 0);

    // Finger ids need not start at 0: finger 7 drives the mouse because it went down first.
    Input::FeedTouch(7, TouchPhase::Began, {300, 400});
    Input::FeedTouch(8, TouchPhase::Began, {500, 400});
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{300, 400, 0}));
    Input::FeedTouch(8, TouchPhase::Moved, {520, 400});
    Frames(1);
    EXPECT_EQ(Input::mousePosition(), (Vector3{300, 400, 0})) << "only the first finger moves the mouse";
}

TEST_F(InputTest, ANewEngineStartsWithNoInput) {
    Input::FeedTouch(1, TouchPhase::Began, {1, 1});
    Input::FeedKey(KeyCode::A, true);
    // The finger and key are never released, so only the change of engine can clear them.
    Frames(5);
    EXPECT_EQ(Input::touchCount(), 1);
    // Destroys the old engine before the new one is built; a direct assignment would construct the
    // second while the first still exists.
    engine_.reset();
    engine_ = std::make_unique<Engine>();
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

}  // namespace
