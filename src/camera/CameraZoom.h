#pragma once
// The pinch dolly: spreading the fingers moves the camera forward along its z axis, pinching
// them moves it back, within z -26..-7 of its parent; a ray through the fingers' midpoint lifts
// the camera toward what it hits, the more the farther back it is. The camera eases toward its
// target position every frame (after all the frame's updates).
//
// Listens to a PinchZoom gesture source given with Listen().
#include "camera/PinchZoomGesture.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {
class Camera;
}

class CameraZoom : public engine::Component {
public:
    static constexpr float kNearestZ = -7.0f;
    static constexpr float kFarthestZ = -26.0f;
    static constexpr float kStepPerRatio = -20.0f;  // z change per unit of finger distance ratio
    static constexpr float kDeadZoneShare = 0.1f;   // of the screen width
    static constexpr float kFollowRate = 10.0f;     // share of the gap closed per second
    static constexpr float kLiftTop = 1.3f;         // the height the lift aims at
    static constexpr float kLiftReach = 26.0f;      // z distance of the full lift

    // Where ResetCamera puts the camera (local); taken from the camera when the component wakes.
    engine::Vector3 resetPosition{};
    engine::Vector3 resetRotation{};
    float previousDistanceRatio = 1;
    engine::Vector3 targetPosition{};
    engine::Camera* camera = nullptr;  // for the midpoint ray; the camera on this object by default

    // Starts listening to a gesture source (and stops listening to the previous one).
    void Listen(PinchZoom* source);
    void OnPinchStart(PinchZoomData data);
    void OnPinch(PinchZoomData data);
    void ResetCamera();

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void StopListening();
    PinchZoom* source_ = nullptr;
    std::uint64_t sourceObject_ = 0;
};
