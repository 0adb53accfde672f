/*
 * Circles a camera round its target while nothing holds it, and tweens its tilt level on request.
 * The tween ids are kept so that a reset can be stopped or restarted.
 */
#include "camera/FSCamera.h"

#include "camera/Pinchzoom.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

void FSCamera::ResetRotation() {
    // A second reset would otherwise overwrite the ids of running tweens, leaving them impossible
    // to cancel from here.
    CancelResetRotation();
    resetRotationXId = engine::Tween::RotateX(gameObject(), 0, movementTime).id();
    resetRotationZId = engine::Tween::RotateZ(gameObject(), 0, movementTime).id();
    isClicked = false;
}

void FSCamera::CancelResetRotation() {
    if (resetRotationXId) engine::Tween::Cancel(resetRotationXId);
    if (resetRotationZId) engine::Tween::Cancel(resetRotationZId);
    resetRotationXId = resetRotationZId = 0;
}

void FSCamera::Update() {
    if (pinchzoom && pinchzoom->isPinchZoom) return;
    if (isClicked || !target || !engine::GameObject::IsAlive(target)) return;
    engine::Vector3 centre = target->transform().position() + targetOffset;
    // Facing the centre first matters because the turn below carries the facing along with the
    // position.
    transform()->LookAt(centre);
    // A zero axis has no direction to turn about.
    if (movementSide == 0) return;
    transform()->RotateAround(centre, {0, movementSide, 0}, engine::Time::deltaTime() * speed);
}
