// The two-finger gesture source, the pinch dolly that keeps to z -26..-7, the auxiliary orbits,
// the drag controller's roll limit, and the camera size formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "camera/CameraController.h"
#include "camera/CameraExtension.h"
#include "camera/CameraOrbit.h"
#include "camera/CameraScript.h"
#include "camera/CameraZoom.h"
#include "camera/FSCamera.h"
#include "camera/PinchZoomGesture.h"
#include "camera/Pinchzoom.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/world/Camera.h"
#include "platform/world/Collider.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

// Runs the camera components in a simulated engine and checks where they end up. Tests feed
// touches, mouse moves, keys or movement events, step frames of a thirtieth of a second, then read
// the components' state and transforms. In the pinch tests a PinchZoom turns touches into start,
// pinch and end events, and the CameraZoom listening to it sets a target that the camera eases to
// over the next frames. So a target can be checked after one frame, but a settled position needs
// many. The size formulas at the end are plain calculations and need no frames.
constexpr double kFrame = 1.0 / 30.0;

// Input state is static and shared between tests, so it is cleared on both sides of each one.
// Otherwise a finger or key left down by one test would still count as held in the next.
class CameraInputTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Input::Reset();
    }
    void TearDown() override {
        engine::Input::Reset();
        EngineFixture::TearDown();
    }
    void Touch(int finger, TouchPhase phase, Vector2 at) { engine::Input::FeedTouch(finger, phase, at); }
};

// ---- the gesture source ----

struct Recorded {
    std::vector<PinchZoomData> starts, pinches, ends;
};

// Each listener stores its event's data in order of arrival, so a test can check both how often an
// event was raised and what it carried.
class GestureTest : public CameraInputTest {
protected:
    void SetUp() override {
        CameraInputTest::SetUp();
        gesture = GameObject::Create("pinch")->AddComponent<PinchZoom>();
        gesture->onPinchStart.AddListener([this](PinchZoomData d) { seen.starts.push_back(d); });
        gesture->onPinch.AddListener([this](PinchZoomData d) { seen.pinches.push_back(d); });
        gesture->onPinchEnd.AddListener([this](PinchZoomData d) { seen.ends.push_back(d); });
    }
    PinchZoom* gesture = nullptr;
    Recorded seen;
};

TEST_F(GestureTest, StartsWithTwoTouchesPinchesOnMovementAndEndsWhenOneLifts) {
    Touch(0, TouchPhase::Began, {100, 500});
    Frames(2, kFrame);
    EXPECT_TRUE(seen.starts.empty()) << "one finger is no pinch";
    // The move separates the two positions the start event must report: the initial one stays at x
    // 100, where the finger landed, while the current one is already 110.
    Touch(0, TouchPhase::Moved, {110, 500});  // the first finger moved before the second came
    Touch(1, TouchPhase::Began, {300, 500});
    Frames(1, kFrame);
    ASSERT_EQ(seen.starts.size(), 1u);
    EXPECT_EQ(seen.starts[0].initialPosition1, Vector2(100, 500)) << "where the first touch began";
    EXPECT_EQ(seen.starts[0].initialPosition2, Vector2(300, 500));
    EXPECT_EQ(seen.starts[0].currentPosition1, Vector2(110, 500));
    EXPECT_TRUE(gesture->pinching());

    // The count is taken here instead of being assumed zero, so the test does not depend on
    // whether the starting frame raises a pinch as well.
    size_t before = seen.pinches.size();
    Frames(2, kFrame);
    EXPECT_EQ(seen.pinches.size(), before) << "still fingers raise no pinch";
    Touch(1, TouchPhase::Moved, {350, 520});
    Frames(1, kFrame);
    ASSERT_EQ(seen.pinches.size(), before + 1);
    EXPECT_EQ(seen.pinches.back().currentPosition2, Vector2(350, 520));
    EXPECT_EQ(seen.pinches.back().initialPosition2, Vector2(300, 500));
    EXPECT_EQ(seen.pinches.back().t2.phase, TouchPhase::Moved);

    Touch(0, TouchPhase::Ended, {110, 500});
    Frames(1, kFrame);
    ASSERT_EQ(seen.ends.size(), 1u);
    EXPECT_FALSE(gesture->pinching());
    // Finger 1 is still down during these frames. A single remaining touch must neither end the
    // pinch again nor start a new one.
    Frames(3, kFrame);
    EXPECT_EQ(seen.ends.size(), 1u) << "one end per pinch";
    EXPECT_EQ(seen.starts.size(), 1u);
}

// ---- the dolly ----

class DollyTest : public CameraInputTest {
protected:
    void SetUp() override {
        CameraInputTest::SetUp();
        GameObject* rig = GameObject::Create("rig");
        GameObject* cam = GameObject::Create("zoomCamera", rig);
        // The place is set before the dolly is added, because the dolly keeps it as resetPosition,
        // the place ResetCamera returns to.
        cam->transform().SetLocalPosition({0, 1, -15});
        camera = cam->AddComponent<engine::Camera>();
        dolly = cam->AddComponent<CameraZoom>();
        gesture = GameObject::Create("pinch")->AddComponent<PinchZoom>();
        dolly->Listen(gesture);
    }
    // Places the fingers evenly about x 360, the middle of the 720-wide screen, so only their
    // distance changes and not their midpoint. A distance of 100 gives x 310 and 410. Nothing
    // reacts until a frame is run.
    void Fingers(float distance, TouchPhase phase) {
        Touch(0, phase, {360 - distance / 2, 100});
        Touch(1, phase, {360 + distance / 2, 100});
    }
    engine::Camera* camera = nullptr;
    CameraZoom* dolly = nullptr;
    PinchZoom* gesture = nullptr;
};

TEST_F(DollyTest, SpreadingMovesTheCameraInAndPinchingMovesItOutWithinItsRange) {
    EXPECT_EQ(dolly->resetPosition, Vector3(0, 1, -15));
    Fingers(100, TouchPhase::Began);
    Frames(1, kFrame);
    // The ratio is the current distance over the distance at which the pinch began, so it starts
    // at 100 / 100 = 1.
    EXPECT_FLOAT_EQ(dolly->previousDistanceRatio, 1.0f);
    // Spread to 150: the distance changed by 50, under a tenth of the screen width (72): no move.
    Fingers(150, TouchPhase::Moved);
    Frames(1, kFrame);
    EXPECT_FLOAT_EQ(dolly->targetPosition.z, -15.0f);
    // Spread to 200 (ratio 2): the target moves (1 - 2) x -20 = +20, held at -7.
    Fingers(200, TouchPhase::Moved);
    Frames(1, kFrame);
    EXPECT_FLOAT_EQ(dolly->previousDistanceRatio, 2.0f);
    EXPECT_FLOAT_EQ(dolly->targetPosition.z, CameraZoom::kNearestZ);
    // Each frame closes a third of the remaining gap, so after 30 frames the 8 units from -15 to
    // -7 have shrunk to about 0.00004, well inside the tolerance.
    Frames(30, kFrame);
    EXPECT_NEAR(camera->transform()->localPosition().z, CameraZoom::kNearestZ, 1e-3f);
    // Pinch to 20 (ratio 0.2): (2 - 0.2) x -20 = -36 from -7, held at -26.
    Fingers(20, TouchPhase::Moved);
    Frames(1, kFrame);
    EXPECT_FLOAT_EQ(dolly->targetPosition.z, CameraZoom::kFarthestZ);
}

// Twelve pinches of fifteen steps check the camera's actual position, not just its target, after
// every move. The fixed seed repeats the same run each time, so a failure can be reproduced.
TEST_F(DollyTest, TheCameraNeverLeavesItsRangeHoweverFarTheFingersMove) {
    std::mt19937 random(7);
    auto range = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    for (int pinch = 0; pinch < 12; ++pinch) {
        float distance = range(20.0f, 700.0f);
        Fingers(distance, TouchPhase::Began);
        Frames(1, kFrame);
        for (int step = 0; step < 15; ++step) {
            // The lower bound keeps the fingers apart. The upper one lets them go well past the
            // screen edges: 1400 puts them at x -340 and 1060.
            distance = std::clamp(distance * range(0.3f, 3.0f), 2.0f, 1400.0f);
            Fingers(distance, TouchPhase::Moved);
            Frames(1, kFrame);
            float z = camera->transform()->localPosition().z;
            ASSERT_GE(z, CameraZoom::kFarthestZ - 1e-4f);
            ASSERT_LE(z, CameraZoom::kNearestZ + 1e-4f);
        }
        // The pinch has to end before the next one begins, so that the next ratio is measured from
        // its own starting distance.
        Fingers(distance, TouchPhase::Ended);
        Frames(2, kFrame);
    }
}

// The fingers must move for a pinch event to be raised, but only by 10, below the 72 needed to
// change z. That isolates the height: 1.3 x 15 / 26 = 0.75.
TEST_F(DollyTest, AHitUnderTheFingersLiftsTheCameraTheMoreTheFartherBack) {
    GameObject* ground = GameObject::Create("ground");
    ground->transform().SetLocalPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->size = {200, 1, 200};  // its top at y 0
    camera->transform()->SetLocalEulerAngles({40, 0, 0});               // looking down at it
    Fingers(100, TouchPhase::Began);
    Frames(1, kFrame);
    Fingers(110, TouchPhase::Moved);
    Frames(1, kFrame);
    // z stays -15: the target height is 0 + (1.3 - 0) x 15 / 26.
    EXPECT_NEAR(dolly->targetPosition.y, 1.3f * 15.0f / 26.0f, 1e-3f);
}

// The target is written directly, without any gesture, to test the easing alone: a third of the
// 7-unit gap puts the camera at about -12.67. Reset must also restore the target, or the following
// frames would ease the camera back toward -8.
TEST_F(DollyTest, TheCameraEasesTowardItsTargetAndResetRestoresTheAuthoredPlace) {
    dolly->targetPosition = {0, 1, -8};
    Frames(1, kFrame);
    // One frame closes min(1/30 x 10, 1) of the gap.
    EXPECT_NEAR(camera->transform()->localPosition().z, -15 + 7.0f / 3.0f, 1e-3f);
    camera->transform()->SetLocalEulerAngles({5, 6, 7});
    dolly->ResetCamera();
    EXPECT_EQ(camera->transform()->localPosition(), Vector3(0, 1, -15));
    EXPECT_EQ(camera->transform()->localEulerAngles(), Vector3(0, 0, 0));
    EXPECT_EQ(dolly->targetPosition, Vector3(0, 1, -15));
}

// The gesture lives on another object and outlasts the dolly, so a listener left behind would be
// called on a destroyed component. The frame lets the destruction take effect before the counts
// are read.
TEST_F(DollyTest, ADestroyedDollyStopsListening) {
    EXPECT_EQ(gesture->onPinch.listenerCount(), 1);
    GameObject::Destroy(dolly->gameObject());
    Frames(1, kFrame);
    EXPECT_EQ(gesture->onPinch.listenerCount(), 0);
    EXPECT_EQ(gesture->onPinchStart.listenerCount(), 0);
}

// ---- the auxiliary orbits ----

TEST_F(CameraInputTest, TheOrbitTurnsWithThePointerKeepsItsPitchAndToggles) {
    GameObject* pivot = GameObject::Create("pivot");
    GameObject* cam = GameObject::Create("camera", pivot);
    cam->transform().SetLocalPosition({0, 0, -4});
    auto* orbit = cam->AddComponent<CameraOrbit>();
    // An axis is a tenth of the pixels moved, and the orbit multiplies it by 4. In localRotation x
    // is the turn and y the pitch, giving 20 and 8 degrees here.
    engine::Input::FeedMouseMove({50, 20});  // from the corner, 50 right and 20 up: axes 5 and 2
    Frames(1, kFrame);
    EXPECT_FLOAT_EQ(orbit->localRotation().x, 5 * 4.0f);
    EXPECT_FLOAT_EQ(orbit->localRotation().y, 2 * 4.0f);
    engine::Input::FeedMouseMove({50, 1320});  // far up: the pitch stops at 90
    Frames(1, kFrame);
    EXPECT_FLOAT_EQ(orbit->localRotation().y, 90.0f);
    engine::Input::FeedMouseMove({50, -3000});  // far down: at 0
    Frames(1, kFrame);
    EXPECT_FLOAT_EQ(orbit->localRotation().y, 0.0f);

    // Pressing the key toggles the orbit, and releasing it does not toggle it back. The 450 pixels
    // moved next would otherwise add 45 x 4 = 180 degrees of turn.
    engine::Input::FeedKey(engine::KeyCode::LeftShift, true);
    Frames(1, kFrame);
    engine::Input::FeedKey(engine::KeyCode::LeftShift, false);
    EXPECT_TRUE(orbit->CameraDisabled);
    engine::Input::FeedMouseMove({500, -3000});
    Frames(1, kFrame);
    EXPECT_FLOAT_EQ(orbit->localRotation().x, 20.0f) << "no turn while disabled";
    EXPECT_FLOAT_EQ(orbit->localRotation().y, 0.0f);

    // The pivot eases to the turn, the camera to its distance.
    Frames(120, kFrame);
    // Disabling stops only the input: the easing still runs to the last accepted turn. The turn is
    // applied to the pivot, while the camera, as its child, moves along its own z.
    Vector3 e = pivot->transform().rotation().eulerAngles();
    EXPECT_NEAR(e.y, 20.0f, 0.05f);
    EXPECT_NEAR(cam->transform().localPosition().z, -orbit->CameraDistance, 1e-3f);
}

TEST_F(CameraInputTest, TheOrbitDistanceEasesAFractionOfTheGapEachFrame) {
    GameObject* pivot = GameObject::Create("pivot");
    GameObject* cam = GameObject::Create("camera", pivot);
    cam->transform().SetLocalPosition({0, 0, -4});
    cam->AddComponent<CameraOrbit>();
    Frames(1, kFrame);
    // min(1/30 x 6, 1) = 0.2 of the way from -4 to -10.
    EXPECT_NEAR(cam->transform().localPosition().z, -4 - 6 * 0.2f, 1e-4f);
}

TEST_F(CameraInputTest, TheScriptedOrbitLooksAtItsTargetAndCirclesIt) {
    GameObject* target = GameObject::Create("target");
    target->transform().SetLocalPosition({1, 0, 2});
    GameObject* cam = GameObject::Create("camera");
    cam->transform().SetLocalPosition({1, 2, -8});
    auto* script = cam->AddComponent<CameraScript>();
    script->target = target;
    script->speedMod = 0.5f;  // 10 degrees per second
    // The camera starts straight behind its target, at an offset of -10 in z, where atan2 jumps
    // between 180 and -180 degrees. This frame carries it past the jump, so the two angles below
    // can simply be subtracted. The 30 frames between them make one second, hence 10 degrees.
    Frames(1, kFrame);
    float start = std::atan2(cam->transform().position().x - 1, cam->transform().position().z - 2);
    Frames(30, kFrame);
    float end = std::atan2(cam->transform().position().x - 1, cam->transform().position().z - 2);
    EXPECT_NEAR((end - start) * engine::kRad2Deg, 10.0f, 0.05f);
    Vector3 toTarget = (target->transform().position() - cam->transform().position()).normalized();
    EXPECT_NEAR(Vector3::Dot(cam->transform().forward(), toTarget), 1.0f, 1e-3f);
}

TEST_F(CameraInputTest, TheControllerKeepsItsRollWithinItsLimitsAndReleasesTheGrabWhilePinching) {
    GameObject* source = GameObject::Create("input");
    engine::Event<Vector2> movement;
    GameObject* pivot = GameObject::Create("pivot");
    auto* controller = pivot->AddComponent<CameraController>();
    auto* turntable = GameObject::Create("turntable")->AddComponent<FSCamera>();
    auto* pinch = GameObject::Create("pinch")->AddComponent<Pinchzoom>();
    // The component is switched off, and the test sets isPinchZoom by hand further down.
    pinch->SetEnabled(false);
    controller->fSCamera = turntable;
    controller->pinchzoom = pinch;
    controller->Subscribe(source, movement);
    Frames(1, kFrame);

    // Vertical movement is inverted: a negative y raises the roll to its maximum and a positive
    // one lowers it to its minimum.
    movement.Invoke({0, -1000});  // drag far down: tilt as far as it goes
    Frames(60, kFrame);
    EXPECT_NEAR(controller->roll(), CameraController::kMaxRoll, 1e-3f);
    movement.Invoke({0, 5000});
    // The roll is checked on every frame of the way, since a check at the end alone would miss an
    // overshoot during the easing.
    for (int i = 0; i < 60; ++i) {
        Frames(1, kFrame);
        ASSERT_GE(controller->roll(), CameraController::kMinRoll);
        ASSERT_LE(controller->roll(), CameraController::kMaxRoll);
    }
    EXPECT_NEAR(controller->roll(), CameraController::kMinRoll, 1e-3f);
    // Unlike the roll, the yaw is expected to reach the full drag times rotationSpeed.
    movement.Invoke({40, 0});
    Frames(90, kFrame);
    EXPECT_NEAR(controller->yaw(), 40 * controller->rotationSpeed, 1e-3f);

    turntable->isClicked = true;
    Frames(1, kFrame);
    EXPECT_TRUE(turntable->isClicked) << "no pinch, the grab stays";
    pinch->isPinchZoom = true;
    Frames(1, kFrame);
    EXPECT_FALSE(turntable->isClicked);

    // The event outlives the controller, so the subscription must go with the pivot, or a later
    // Invoke would reach a destroyed object.
    EXPECT_EQ(movement.listenerCount(), 1);
    GameObject::Destroy(pivot);
    Frames(1, kFrame);
    EXPECT_EQ(movement.listenerCount(), 0) << "unsubscribed when destroyed";
}

// ---- camera sizes ----

TEST(CameraExtensionTest, SizesAndDistancesFollowTheFrustum) {
    // An orthographic size is half the visible height: a width of 9 at aspect 0.5625 is 16 high,
    // so 8. In the third check size 5 is 10 high, and 5 wide at aspect 0.5.
    EXPECT_FLOAT_EQ(CameraExtension::OrthographicSizeForWidth(9, 0.5625f), 8.0f);
    EXPECT_FLOAT_EQ(CameraExtension::OrthographicSizeForHeight(12), 6.0f);
    EXPECT_EQ(CameraExtension::CameraSizeInWorldUnits(5, 0.5f), Vector2(5, 10));
    // All cases follow height = 2 x distance x tan(fov / 2); for 90 degrees at distance 1 that is
    // 2. Each is then solved for height, distance and angle in turn, so the three functions must
    // agree with one another.
    struct Case {
        float fov, distance, height;
    } cases[] = {{90, 1, 2},
                 {60, 10, 2 * 10 * std::tan(30 * engine::kDeg2Rad)},
                 {28, 17, 2 * 17 * std::tan(14 * engine::kDeg2Rad)}};
    for (const Case& c : cases) {
        EXPECT_NEAR(CameraExtension::FrustumHeightAtDistance(c.distance, c.fov), c.height, 1e-4f);
        EXPECT_NEAR(CameraExtension::DistanceForFrustumHeight(c.height, c.fov), c.distance, 1e-3f);
        EXPECT_NEAR(CameraExtension::FieldOfViewForHeightAtDistance(c.height, c.distance), c.fov, 1e-3f);
    }
}

TEST(CameraExtensionTest, TheCameraFormsUseTheCamerasOwnAspectAndView) {
    engine::Camera camera;  // a 720 x 1280 screen: aspect 0.5625
    CameraExtension::SetOrthographicSizeByWidth(camera, 9);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 8.0f);
    EXPECT_NEAR(CameraExtension::CameraSizeInWorldUnits(camera).x, 9.0f, 1e-4f);
    CameraExtension::SetOrthographicSizeByHeight(camera, 4);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 2.0f);
    // The remaining checks depend on the angle set here: at 90 degrees the visible height is twice
    // the distance, so 3 away shows 6, and 6 high needs 3.
    CameraExtension::SetFieldOfViewForHeightAtDistance(camera, 2, 1);
    EXPECT_NEAR(camera.fieldOfView, 90.0f, 1e-3f);
    EXPECT_NEAR(CameraExtension::FrustumHeightAtDistance(camera, 3), 6.0f, 1e-4f);
    EXPECT_NEAR(CameraExtension::DistanceForFrustumHeight(camera, 6), 3.0f, 1e-4f);
}

}  // namespace
