/*
 * Turns pinch events into a dolly and lift of the camera. The event handlers change just
 * targetPosition, and LateUpdate limits and eases toward it, so the motion stays smooth however
 * the events arrive. Awake must run before a reset, since it records the pose to return to.
 */
#include "camera/CameraZoom.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/world/Camera.h"
#include "platform/world/Physics.h"

void CameraZoom::Awake() {
    resetPosition = transform()->localPosition();
    resetRotation = transform()->localEulerAngles();
    targetPosition = resetPosition;
    if (!camera) camera = GetComponent<engine::Camera>();
}

void CameraZoom::Listen(PinchZoom* source) {
    StopListening();
    if (!source) return;
    source_ = source;
    // The id lets StopListening find out whether the source still exists without following its
    // pointer.
    sourceObject_ = source->gameObject()->instanceId();
    source->onPinchStart.AddListener(this, &CameraZoom::OnPinchStart);
    source->onPinch.AddListener(this, &CameraZoom::OnPinch);
}

void CameraZoom::StopListening() {
    // The source may have gone with its object; only a live one is told.
    if (source_ && engine::GameObject::FromInstanceId(sourceObject_)) {
        source_->onPinchStart.RemoveListener(this, &CameraZoom::OnPinchStart);
        source_->onPinch.RemoveListener(this, &CameraZoom::OnPinch);
    }
    source_ = nullptr;
    sourceObject_ = 0;
}

void CameraZoom::OnDestroy() {
    StopListening();
}

void CameraZoom::OnPinchStart(PinchZoomData data) {
    float initial = data.initialDistance();
    // The ratio at the start is the baseline, so movement before this event adds no step.
    previousDistanceRatio = initial > 0 ? data.currentDistance() / initial : 1;
}

void CameraZoom::OnPinch(PinchZoomData data) {
    float initial = data.initialDistance(), current = data.currentDistance();
    float screenWidth = static_cast<float>(engine::SystemInfo::screenWidth());
    // The dead zone counts from where the fingers went down: on a 1000-wide screen nothing moves
    // until the distance differs by more than 100. The ratio isn't updated inside it, so the first
    // step beyond it covers the whole change. A ratio going from 1 to 1.2 adds 4 to z.
    if (initial > 0 && std::fabs(current - initial) > kDeadZoneShare * screenWidth) {
        float ratio = current / initial;
        targetPosition.z += (previousDistanceRatio - ratio) * kStepPerRatio;
        previousDistanceRatio = ratio;
    }
    if (!camera) return;
    engine::Vector2 mid = data.currentMidpoint();
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(camera->ScreenPointToRay({mid.x, mid.y, 0}), hit)) {
        // At z -13 the reach is 0.5, so a hit at height 0.3 gives 0.8, halfway to kLiftTop.
        float reach = std::min(std::fabs(targetPosition.z) / kLiftReach, 1.0f);
        targetPosition.y = hit.point.y + (kLiftTop - hit.point.y) * reach;
    }
}

void CameraZoom::LateUpdate() {
    // OnPinch adds to z without a limit, so the target is brought into range here before it is
    // used.
    targetPosition.z = std::clamp(targetPosition.z, kFarthestZ, kNearestZ);
    float share = std::min(engine::Time::deltaTime() * kFollowRate, 1.0f);
    transform()->SetLocalPosition(engine::Vector3::Lerp(transform()->localPosition(), targetPosition, share));
}

void CameraZoom::ResetCamera() {
    transform()->SetLocalPosition(resetPosition);
    transform()->SetLocalEulerAngles(resetRotation);
    // Without this the next LateUpdate would ease back to the old target.
    targetPosition = resetPosition;
}
