/*
 * Casts rays into small scenes and converts points through cameras, comparing the results with
 * figures worked out by hand. Both fixtures derive from EngineFixture: the physics one places box
 * colliders in front of a shared ray, the camera one fixes the screen size so that pixel figures
 * come out exactly. Tests often change an object and query again, so each expectation depends on
 * the statements before it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/world/Camera.h"
#include "platform/world/Collider.h"
#include "platform/world/Light.h"
#include "platform/world/Physics.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class WorldPhysicsTest : public testsupport::EngineFixture {
protected:
    BoxCollider* Box(const char* name, Vector3 position, Vector3 size = {1, 1, 1}) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetLocalPosition(position);
        auto* box = o->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }
    // Starts at z = -10 and looks along +z, so a unit box centred at z = c is met at a distance of
    // 10 + c - 0.5.
    const Ray forward{{0, 0, -10}, {0, 0, 1}};
};

TEST_F(WorldPhysicsTest, RayHitsTheNearestColliderAndSkipsInactiveOrDisabledOnes) {
    // The far box is created first, so returning colliders in creation order would fail both the
    // nearest-hit check and the order expected of RaycastAll.
    BoxCollider* far = Box("Far", {0, 0, 5});
    BoxCollider* near = Box("Near", {0, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(hit.collider, near);
    EXPECT_EQ(hit.gameObject()->name(), "Near");
    EXPECT_FLOAT_EQ(hit.distance, 9.5f);
    ExpectNear(hit.point, {0, 0, -0.5f});
    ExpectNear(hit.normal, {0, 0, -1});

    // Two ways of taking a collider out are tried: here the whole object goes inactive, further
    // down only the component is disabled. With the near box gone the ray reaches the far face at
    // z = 4.5, which is 14.5 from its start.
    near->gameObject()->SetActive(false);
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(hit.collider, far);
    EXPECT_FLOAT_EQ(hit.distance, 14.5f);

    far->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(forward, hit));
    far->SetEnabled(true);
    EXPECT_FALSE(Physics::Raycast(forward, hit, 14.0f));  // beyond the reach given
    // The far face is 14.5 away, so limits of 14 and 15 lie on either side of it.
    EXPECT_TRUE(Physics::Raycast(forward, 15.0f));

    near->gameObject()->SetActive(true);
    auto all = Physics::RaycastAll(forward);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, near);
    EXPECT_EQ(all[1].collider, far);
}

TEST_F(WorldPhysicsTest, CollidersFollowTheWorldRotationAndScaleOfTheirObjects) {
    GameObject* parent = GameObject::Create("CarParent");
    parent->transform().SetLocalScale({2, 2, 2});
    parent->transform().SetLocalPosition({0, 0, 4});
    GameObject* child = GameObject::Create("Body", parent);
    // The child has only a rotation of its own; its size of 2 and its centre at z = 4 come from
    // the parent. A collider that read local values alone would be hit at another distance.
    child->transform().SetLocalEulerAngles({0, 45, 0});
    auto* box = child->AddComponent<BoxCollider>();
    box->size = {1, 1, 1};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    // A 2 x 2 x 2 cube turned 45 degrees shows its edge: half a diagonal (sqrt 2) in front of its centre.
    EXPECT_NEAR(hit.distance, 14.0f - std::sqrt(2.0f), 1e-4f);
    EXPECT_EQ(hit.transform(), &child->transform());

    // The ball stands in front of the cube, so it becomes the nearest hit. Its radius follows the
    // largest axis, 0.5 * 3 = 1.5, although the ray runs along z, where the scale is 1. The front
    // is at z = -6.5, 3.5 from the start; the z scale alone would give 4.5.
    auto* ball = GameObject::Create("Ball")->AddComponent<SphereCollider>();
    ball->transform()->SetLocalPosition({0, 0, -5});
    ball->transform()->SetLocalScale({1, 3, 1});
    ball->radius = 0.5f;  // 1.5 with the largest scale axis
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(hit.collider, ball);
    EXPECT_NEAR(hit.distance, 3.5f, 1e-5f);
    ExpectNear(hit.normal, {0, 0, -1});
}

TEST_F(WorldPhysicsTest, RaysStartingInsideOrPointingAwayMiss) {
    Box("Box", {0, 0, 0}, {4, 4, 4});
    GameObject::Create("Sphere")->AddComponent<SphereCollider>()->radius = 3;
    RaycastHit hit;
    // The origin is inside both the box and the sphere, and the far side the ray would leave
    // through does not count as a hit.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0}), hit));
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, -1}), hit));
    // Passes at y = 10, above the box, which reaches y = 2, and the sphere, which reaches y = 3.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 10, -10}, {0, 0, 1}), hit));
}

TEST_F(WorldPhysicsTest, ALayerMaskLimitsWhatIsHit) {
    BoxCollider* near = Box("Near", {0, 0, 0});
    near->gameObject()->layer = 5;
    BoxCollider* far = Box("Far", {0, 0, 5});
    RaycastHit hit;
    // The mask has one bit for each layer. With bit 5 cleared the ray passes through the near box
    // and finds the one behind it; with only bit 5 set, the near box is the one left to hit.
    ASSERT_TRUE(Physics::Raycast(forward, hit, Physics::kInfinity, ~(1 << 5)));
    EXPECT_EQ(hit.collider, far);
    ASSERT_TRUE(Physics::Raycast(forward, hit, Physics::kInfinity, 1 << 5));
    EXPECT_EQ(hit.collider, near);
}

// ---- cameras ----

class WorldCameraTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The width of 720 and height of 1280 are behind the pixel figures in the tests: (360,
        // 640) is the centre, and a rectangle from 0.25 with height 0.75 starts at pixel 320 and
        // is 960 high.
        SystemInfo::Set(4096, 720, 1280);
    }
    Camera* NewCamera(const char* name, const char* tag = "") {
        GameObject* o = GameObject::Create(name);
        o->tag = tag;
        return o->AddComponent<Camera>();
    }
};

TEST_F(WorldCameraTest, RayThroughTheViewportCentreIsTheCameraAxis) {
    Camera* cam = NewCamera("Main", "MainCamera");
    cam->transform()->SetLocalPosition({1, 2, -10});
    cam->transform()->SetLocalEulerAngles({20, 30, 0});
    Ray ray = cam->ScreenPointToRay({360, 640, 0});
    ExpectNear(ray.direction, cam->transform()->forward());
    // Rays start on the near clip plane, not at the camera's position.
    ExpectNear(ray.origin, Vector3{1, 2, -10} + cam->transform()->forward() * cam->nearClipPlane);

    // The top edge of the screen is half the field of view above the axis.
    Ray top = cam->ViewportPointToRay({0.5f, 1.0f, 0});
    // The dot product is the cosine of the angle only while both directions have unit length.
    float angle = std::acos(Vector3::Dot(top.direction, ray.direction)) * kRad2Deg;
    EXPECT_NEAR(angle, cam->fieldOfView / 2, 1e-3f);
}

TEST_F(WorldCameraTest, WorldAndScreenPointsConvertBothWaysAndAgreeWithTheMatrices) {
    Camera* cam = NewCamera("Main");
    cam->transform()->SetLocalPosition({0, 1.3f, -7});
    cam->transform()->SetLocalEulerAngles({10, -20, 0});
    cam->rect = {0, 0.25f, 1, 0.75f};
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        cam->orthographic = ortho;
        const Vector3 world{0.4f, -0.2f, 3.0f};
        Vector3 screen = cam->WorldToScreenPoint(world);
        // The z of the screen point must be handed back unchanged, because a pixel alone fixes a
        // ray and not a point.
        ExpectNear(cam->ScreenToWorldPoint(screen), world, 1e-3f);

        // What the renderer computes: clip = P * V * p, then the divide by w.
        Matrix4x4 pv = cam->projectionMatrix() * cam->worldToCameraMatrix();
        // The fourth row of the matrix times (world, 1). An orthographic projection leaves w at 1,
        // so the divide changes nothing there.
        float w = pv.at(3, 0) * world.x + pv.at(3, 1) * world.y + pv.at(3, 2) * world.z + pv.at(3, 3);
        Vector3 ndc = pv.MultiplyPoint(world);
        if (ortho) {
            EXPECT_FLOAT_EQ(w, 1.0f);
        }
        Vector3 viewport = cam->WorldToViewportPoint(world);
        // Normalised coordinates run from -1 to 1 and viewport coordinates from 0 to 1, so 0 maps
        // to 0.5.
        EXPECT_NEAR((ndc.x + 1) / 2, viewport.x, 1e-4f);
        EXPECT_NEAR((ndc.y + 1) / 2, viewport.y, 1e-4f);
        EXPECT_GT(ndc.z, -1.0f);
        EXPECT_LT(ndc.z, 1.0f);
    }
    Rect px = cam->pixelRect();
    EXPECT_FLOAT_EQ(px.y, 320.0f);
    EXPECT_FLOAT_EQ(px.height, 960.0f);
    EXPECT_FLOAT_EQ(cam->aspect(), 720.0f / 960.0f);
}

TEST_F(WorldCameraTest, MainIsTheEnabledTaggedCameraElseTheFirstEnabledOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* showroom = NewCamera("Showroom");
    // Created after the untagged camera, so it can be the main one only through its tag.
    Camera* gameplay = NewCamera("Gameplay", "MainCamera");
    EXPECT_EQ(Camera::main(), gameplay);
    gameplay->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), showroom);
    showroom->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    gameplay->gameObject()->SetActive(true);
    showroom->SetEnabled(true);
    showroom->depth = -1;
    auto all = Camera::allCameras();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], showroom);  // lower depth draws first
    // No frame passes between this and the next query, so the destroyed camera has to be out of
    // the list at once.
    GameObject::DestroyImmediate(gameplay->gameObject());
    EXPECT_EQ(Camera::main(), showroom);
}

// A camera that keeps the width of an aspect widens its vertical field of view on a narrower
// view, so the left and right edges of its view stay where they were; the rays and the
// projection agree.
TEST_F(WorldCameraTest, KeepingTheWidthOfAnAspectWidensTheViewOfATallerRectangle) {
    Camera* cam = NewCamera("Band");
    cam->fieldOfView = 40;
    cam->rect = {0, 0, 1, 0.5f};  // 720 x 640: aspect 1.125
    cam->keepWidthOfAspect = 1.125f;
    EXPECT_FLOAT_EQ(cam->FieldOfViewAt(cam->aspect()), 40) << "at the kept aspect nothing changes";
    Ray centre = cam->ViewportPointToRay({0.5f, 0.5f, 0});
    Ray side = cam->ViewportPointToRay({1.0f, 0.5f, 0});
    // The angle from the axis to the right edge, half the horizontal view: tan 20 degrees * 1.125
    // = 0.409, about 22.3 degrees.
    const float halfWidth = std::acos(Vector3::Dot(side.direction, centre.direction)) * kRad2Deg;

    cam->rect = {0, 0, 1, 0.75f};  // taller: 720 x 960
    // At an aspect of 0.75 the same width needs a vertical half angle with a tangent of 0.409 /
    // 0.75 = 0.546, so the 40 degrees grow to about 57.3.
    EXPECT_GT(cam->FieldOfViewAt(cam->aspect()), 40);
    side = cam->ViewportPointToRay({1.0f, 0.5f, 0});
    // The centre ray from before can be reused, since the camera has neither moved nor turned.
    EXPECT_NEAR(std::acos(Vector3::Dot(side.direction, centre.direction)) * kRad2Deg, halfWidth, 1e-3f);
    // The projection puts the same world point at the same viewport point as the ray came from.
    Vector3 world = side.origin + side.direction * 5.0f;
    // The expected z is taken from the same call, so only x and y are really compared.
    ExpectNear(cam->WorldToViewportPoint(world), {1.0f, 0.5f, cam->WorldToViewportPoint(world).z}, 1e-3f);

    // Zero turns the rule off, and the plain field of view holds for whatever aspect is given.
    cam->keepWidthOfAspect = 0;
    EXPECT_FLOAT_EQ(cam->FieldOfViewAt(cam->aspect()), 40);
}

TEST_F(WorldCameraTest, DirectionalLightShinesAlongItsForwardAxis) {
    GameObject* o = GameObject::Create("Sun");
    o->transform().SetLocalEulerAngles({90, 0, 0});
    Light* light = o->AddComponent<Light>();
    // A turn of 90 degrees about x takes the forward axis from +z to -y, straight down.
    ExpectNear(light->direction(), {0, -1, 0});
    ASSERT_EQ(Light::activeLights().size(), 1u);
    o->SetActive(false);
    EXPECT_TRUE(Light::activeLights().empty());
}

}  // namespace
