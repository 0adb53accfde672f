/*
 * Splits an orbit into a goal, changed by input, and an easing step that moves pivot and camera
 * toward it. The turn goes to the parent pivot and the distance to the camera's own local z, so
 * the two ease at separate rates. Easing runs even while input is disabled, so a movement already
 * begun still finishes.
 */
#include "camera/CameraOrbit.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"

namespace {
// The shorter blend of two rotations (normalised, as a lerp of rotations).
engine::Quaternion Blend(engine::Quaternion a, engine::Quaternion b, float t) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negative are the same rotation; flipping b on a negative dot product
    // makes the blend go the short way round.
    float s = dot < 0 ? -1.0f : 1.0f;
    engine::Quaternion q{a.x + (b.x * s - a.x) * t, a.y + (b.y * s - a.y) * t, a.z + (b.z * s - a.z) * t,
                         a.w + (b.w * s - a.w) * t};
    float m = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // A length near zero can't be normalised, so the goal itself is returned.
    return m > 1e-9f ? engine::Quaternion{q.x / m, q.y / m, q.z / m, q.w / m} : b;
}
}  // namespace

void CameraOrbit::LateUpdate() {
    if (engine::Input::GetKeyDown(engine::KeyCode::LeftShift)) CameraDisabled = !CameraDisabled;
    if (!CameraDisabled) {
        float mx = engine::Input::GetAxis("Mouse X"), my = engine::Input::GetAxis("Mouse Y");
        if (mx != 0 || my != 0) {
            localRotation_.x += mx * MouseSensitivity;
            localRotation_.y = std::clamp(localRotation_.y + my * MouseSensitivity, kPitchMin, kPitchMax);
        }
        float wheel = engine::Input::GetAxis("Mouse ScrollWheel");
        // At distance 10 and sensitivity 2, a wheel value of 0.1 moves the camera 0.6, to 9.4.
        if (wheel != 0) {
            // Each notch moves a share of the distance, so zooming feels the same near and far.
            CameraDistance =
                std::max(kNearestDistance, CameraDistance - wheel * ScrollSensitvity * CameraDistance * 0.3f);
        }
    }
    float dt = engine::Time::deltaTime();
    if (engine::GameObject* pivot = gameObject()->parent()) {
        engine::Quaternion goal = engine::Quaternion::Euler({localRotation_.y, localRotation_.x, 0});
        pivot->transform().SetRotation(
            Blend(pivot->transform().rotation(), goal, std::min(dt * OrbitDampening, 1.0f)));
    }
    engine::Vector3 p = transform()->localPosition();
    // The camera sits behind the pivot, so distance 10 means a local z of -10.
    float z = engine::Lerp(p.z, -CameraDistance, std::min(dt * ScrollDampening, 1.0f));
    transform()->SetLocalPosition({0, 0, z});
}
