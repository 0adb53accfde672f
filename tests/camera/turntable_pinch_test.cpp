// The turntable camera and the field-of-view pinch: how fast the turntable turns and what stops
// it, the reset of its tilt, and a pinch that only works with two fingers over the vehicle.
#include <gtest/gtest.h>

#include <cmath>

#include "camera/FSCamera.h"
#include "camera/Pinchzoom.h"
#include "core/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/tween/Tween.h"
#include "platform/world/Camera.h"
#include "platform/world/Collider.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

constexpr double kFrame = 1.0 / 30.0;

// The camera's bearing around the vertical axis through `centre`, in degrees.
float Bearing(Vector3 position, Vector3 centre) {
    return std::atan2(position.x - centre.x, position.z - centre.z) * engine::kRad2Deg;
}

float AngleBetween(float a, float b) {
    float d = std::fmod(b - a + 540.0f, 360.0f) - 180.0f;
    return d;
}

class TurntableTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Input::Reset();
        vehicle = GameObject::Create("vehicle");
        vehicle->transform().SetLocalPosition({0, 0.8f, 0});
        GameObject* cam = GameObject::Create("landScapeCamera");
        cam->transform().SetLocalPosition({0, 3, -12});
        camera = cam->AddComponent<engine::Camera>();
        turntable = cam->AddComponent<FSCamera>();
        turntable->target = vehicle;
        turntable->mainCamera = camera;
    }
    GameObject* vehicle = nullptr;
    engine::Camera* camera = nullptr;
    FSCamera* turntable = nullptr;
};

TEST_F(TurntableTest, TurnsAtTheStoredSpeedAndStandsStillAtZero) {
    struct Case {
        float speed;
        float side;
        float expected;  // degrees turned in one second
    } cases[] = {{16, 1, 16}, {0, 1, 0}, {80, 1, 80}, {16, -1, -16}, {16, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("speed " + std::to_string(c.speed) + " side " + std::to_string(c.side));
        turntable->gameObject()->transform().SetLocalPosition({0, 3, -12});
        turntable->speed = c.speed;
        turntable->movementSide = c.side;
        Frames(1, kFrame);  // the first frame looks at the target and starts turning
        float start = Bearing(turntable->transform()->position(), vehicle->transform().position());
        Frames(30, kFrame);
        float end = Bearing(turntable->transform()->position(), vehicle->transform().position());
        EXPECT_NEAR(AngleBetween(start, end), c.expected, 0.05f);
        // It keeps looking at the vehicle and keeps its distance.
        Vector3 toTarget =
            (vehicle->transform().position() - turntable->transform()->position()).normalized();
        EXPECT_NEAR(Vector3::Dot(turntable->transform()->forward(), toTarget), 1.0f, 0.01f);
        EXPECT_NEAR((turntable->transform()->position() - vehicle->transform().position()).magnitude(),
                    (Vector3{0, 3, -12} - Vector3{0, 0.8f, 0}).magnitude(), 1e-3f);
    }
}

TEST_F(TurntableTest, AnOffsetTargetPointIsLookedAtAndTurnedAroundOnTheSameAxis) {
    turntable->speed = 30;
    turntable->targetOffset = {0, -0.5f, 0};
    const Vector3 centre = vehicle->transform().position() + turntable->targetOffset;
    const float height = turntable->transform()->position().y;
    Frames(1, kFrame);
    float start = Bearing(turntable->transform()->position(), centre);
    Frames(30, kFrame);
    EXPECT_NEAR(AngleBetween(start, Bearing(turntable->transform()->position(), centre)), 30, 0.05f);
    // The vertical axis is the vehicle's own: the camera keeps its height and its distance to it.
    EXPECT_NEAR(turntable->transform()->position().y, height, 1e-4f);
    Vector3 flat = turntable->transform()->position() - vehicle->transform().position();
    flat.y = 0;
    EXPECT_NEAR(flat.magnitude(), 12, 1e-3f);
    Vector3 toCentre = (centre - turntable->transform()->position()).normalized();
    EXPECT_NEAR(Vector3::Dot(turntable->transform()->forward(), toCentre), 1.0f, 1e-4f);
}

TEST_F(TurntableTest, AGrabAPinchOrAMissingTargetStopsTheTurn) {
    turntable->speed = 40;
    GameObject* pinchObject = GameObject::Create("pinch");
    Pinchzoom* pinch = pinchObject->AddComponent<Pinchzoom>();
    pinch->SetEnabled(false);  // its own update would clear the flag the test sets
    turntable->pinchzoom = pinch;
    Frames(1, kFrame);
    auto still = [&](const char* why) {
        Vector3 before = turntable->transform()->position();
        Frames(10, kFrame);
        EXPECT_EQ(turntable->transform()->position(), before) << why;
    };
    turntable->isClicked = true;
    still("grabbed");
    turntable->isClicked = false;
    pinch->isPinchZoom = true;
    still("pinching");
    pinch->isPinchZoom = false;
    GameObject::Destroy(vehicle);
    Frames(1, kFrame);
    still("target destroyed");
}

TEST_F(TurntableTest, ResetRotationLevelsTheCameraAndReleasesTheGrab) {
    turntable->target = nullptr;
    turntable->movementTime = 0.5f;
    turntable->transform()->SetLocalEulerAngles({20, 30, 10});
    turntable->isClicked = true;
    turntable->ResetRotation();
    EXPECT_FALSE(turntable->isClicked);
    EXPECT_NE(turntable->resetRotationXId, 0);
    EXPECT_NE(turntable->resetRotationZId, 0);
    Frames(20, kFrame);
    Vector3 e = turntable->transform()->localEulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-3f);
    EXPECT_NEAR(e.y, 30, 1e-3f);
    EXPECT_NEAR(e.z, 0, 1e-3f);

    // Cancelled half way, it stays where it was.
    turntable->transform()->SetLocalEulerAngles({20, 30, 10});
    turntable->ResetRotation();
    Frames(7, kFrame);
    turntable->CancelResetRotation();
    EXPECT_FALSE(engine::Tween::IsTweening(turntable->gameObject()));
    Vector3 halfway = turntable->transform()->localEulerAngles();
    EXPECT_GT(halfway.x, 0.5f);
    Frames(20, kFrame);
    EXPECT_EQ(turntable->transform()->localEulerAngles(), halfway);
}

// Two cameras looking at a box named "CarParent" at the origin.
class PinchTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Input::Reset();
        GameObject* car = GameObject::Create("CarParent");
        car->AddComponent<engine::BoxCollider>()->size = {2, 1,
                                                          2};  // the middle third of the screen's height
        main = MakeCamera("mainCamera", 20);
        zoom = MakeCamera("zoomCamera", 24);
        zoom->gameObject()->SetActive(false);
        pinch = GameObject::Create("pinchZoom")->AddComponent<Pinchzoom>();
        pinch->mainCamera = main;
        pinch->zoomCamera = zoom;
    }
    void TearDown() override {
        engine::Input::Reset();
        EngineFixture::TearDown();
    }
    engine::Camera* MakeCamera(const char* name, float fov) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetLocalPosition({0, 0, -10});
        auto* c = o->AddComponent<engine::Camera>();
        c->fieldOfView = fov;
        return c;
    }
    // Two fingers down at x0 and x1 on the screen's middle row, then moved to m0 and m1.
    void Pinch(float x0, float x1, float m0, float m1, float y = 640) {
        engine::Input::FeedTouch(0, TouchPhase::Began, {x0, y});
        engine::Input::FeedTouch(1, TouchPhase::Began, {x1, y});
        Frames(1, kFrame);
        engine::Input::FeedTouch(0, TouchPhase::Moved, {m0, y});
        engine::Input::FeedTouch(1, TouchPhase::Moved, {m1, y});
        Frames(1, kFrame);
    }
    engine::Camera* main = nullptr;
    engine::Camera* zoom = nullptr;
    Pinchzoom* pinch = nullptr;
};

TEST_F(PinchTest, FingersTogetherWidenBothViewsWithinTheirLimits) {
    // 120 apart, then 100: the distance shrank by 20, the views widen by 20 x 0.5.
    Pinch(300, 420, 310, 410);
    EXPECT_TRUE(pinch->isPinchZoom);
    EXPECT_FLOAT_EQ(main->fieldOfView, 28.0f) << "20 + 10 held at 28";
    EXPECT_FLOAT_EQ(zoom->fieldOfView, 32.0f) << "24 + 10 held at 32";
    EXPECT_FALSE(pinch->zoomOut);
}

TEST_F(PinchTest, TheViewsNarrowToTheZoomInLimit) {
    main->fieldOfView = 14;
    zoom->fieldOfView = 16;
    // 100 apart, then 104: the views narrow by 2.
    Pinch(310, 410, 308, 412);
    EXPECT_FLOAT_EQ(main->fieldOfView, 12.0f);
    EXPECT_FLOAT_EQ(zoom->fieldOfView, 14.0f);
    // Far apart: both stop at cameraZoomIn.
    engine::Input::FeedTouch(0, TouchPhase::Moved, {100, 640});
    engine::Input::FeedTouch(1, TouchPhase::Moved, {620, 640});
    Frames(1, kFrame);
    EXPECT_FLOAT_EQ(main->fieldOfView, pinch->cameraZoomIn);
    EXPECT_FLOAT_EQ(zoom->fieldOfView, pinch->cameraZoomIn);
}

TEST_F(PinchTest, OneFingerOrAPinchAwayFromTheVehicleChangesNothing) {
    struct Case {
        const char* what;
        int fingers;
        float y;  // the pointer row: 640 is over the box, 40 is above it
    } cases[] = {{"one finger", 1, 640}, {"away from the vehicle", 2, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Input::Reset();
        pinch->isPinchZoom = true;  // a pinch was running
        main->fieldOfView = 20;
        engine::Input::FeedTouch(0, TouchPhase::Began, {300, c.y});
        if (c.fingers == 2) engine::Input::FeedTouch(1, TouchPhase::Began, {420, c.y});
        Frames(1, kFrame);
        engine::Input::FeedTouch(0, TouchPhase::Moved, {340, c.y});
        if (c.fingers == 2) engine::Input::FeedTouch(1, TouchPhase::Moved, {380, c.y});
        Frames(1, kFrame);
        EXPECT_FALSE(pinch->isPinchZoom);
        EXPECT_FLOAT_EQ(main->fieldOfView, 20.0f);
        EXPECT_FLOAT_EQ(zoom->fieldOfView, 24.0f);
        EXPECT_TRUE(pinch->zoomOut);
    }
}

TEST_F(PinchTest, OnlyTheColliderNamedCarParentCounts) {
    GameObject::Find("CarParent")->SetName("Ground");
    Pinch(300, 420, 310, 410);
    EXPECT_FALSE(pinch->isPinchZoom);
    EXPECT_FLOAT_EQ(main->fieldOfView, 20.0f);
}

TEST_F(PinchTest, TheRayGoesThroughTheZoomCameraWhileTheMainOneIsOff) {
    // The zoom camera looks at the box from the side; the main one, switched off, looks away.
    main->gameObject()->SetActive(false);
    main->transform()->SetLocalEulerAngles({0, 180, 0});
    zoom->gameObject()->SetActive(true);
    Pinch(300, 420, 310, 410);
    EXPECT_TRUE(pinch->isPinchZoom);
    EXPECT_FLOAT_EQ(zoom->fieldOfView, 32.0f);
}

TEST_F(PinchTest, APinchCancelsTheZoomTween) {
    pinch->ZoomTo(28, 2.0f);
    engine::TweenId tween = pinch->zoomTweenId;
    ASSERT_NE(tween, 0);
    Frames(3, kFrame);
    EXPECT_TRUE(engine::Tween::IsTweening(tween));
    Pinch(300, 420, 300, 420);  // two fingers over the vehicle, not moving: still a pinch
    EXPECT_TRUE(pinch->isPinchZoom);
    EXPECT_FALSE(engine::Tween::IsTweening(tween));
    EXPECT_EQ(pinch->zoomTweenId, 0);
    EXPECT_FALSE(pinch->zoomOut);
}

TEST_F(PinchTest, TheZoomTweenWritesBothViewsAndEndsOnItsTarget) {
    pinch->OnUpdateValue(15);
    EXPECT_FLOAT_EQ(main->fieldOfView, 15.0f);
    EXPECT_FLOAT_EQ(zoom->fieldOfView, 15.0f);
    pinch->ZoomTo(28, 0.5f);
    Frames(20, kFrame);
    EXPECT_FLOAT_EQ(main->fieldOfView, 28.0f);
    EXPECT_FLOAT_EQ(zoom->fieldOfView, 28.0f);
    EXPECT_EQ(pinch->zoomTweenId, 0);
}

TEST_F(PinchTest, AnOrthographicMainCameraChangesItsSizeButNotBelowATenth) {
    main->orthographic = true;
    main->orthographicSize = 3;
    Pinch(300, 420, 302, 418);  // 4 closer: +2
    EXPECT_FLOAT_EQ(main->orthographicSize, 5.0f);
    EXPECT_FLOAT_EQ(main->fieldOfView, 20.0f);
    // The pointer stays on the box; the second finger goes far off.
    engine::Input::FeedTouch(1, TouchPhase::Moved, {5000, 640});
    Frames(1, kFrame);
    EXPECT_FLOAT_EQ(main->orthographicSize, 0.1f);
}

TEST_F(PinchTest, TheGameManagerMovesThePinchMainCameraToAnAngle) {
    core::GameManager* manager = GameObject::Create("GameManager")->AddComponent<core::GameManager>();
    manager->pinchZoomMainCamera = pinch->MainCameraHook();
    core::CameraAngleUpdate angle;
    angle.cameraPosition_x = 3;
    angle.cameraPosition_y = 2;
    angle.cameraPosition_z = -9;
    angle.cameraRotation_x = 10;
    angle.cameraRotation_y = -20;
    angle.fieldofView = 26;
    manager->ChangeCameraAngle(angle);
    Frames(30, kFrame);  // 1 s, the move takes 0.8 s
    EXPECT_EQ(main->transform()->localPosition(), Vector3(3, 2, -9));
    EXPECT_FLOAT_EQ(main->fieldOfView, 26.0f);
    // Once the pinch component is gone the hook gives no camera.
    GameObject::Destroy(pinch->gameObject());
    Frames(1, kFrame);
    EXPECT_EQ(manager->pinchZoomMainCamera(), nullptr);
}

}  // namespace
