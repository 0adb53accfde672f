/*
 * Turns a pivot from pointer drags. Movement events shift just the target angles; Update eases the
 * shown angles toward them and writes the transform, so several events in one frame become a
 * single turn. Start takes both pairs of angles from the transform, so the view begins where the
 * scene placed it unless the tilt is out of range.
 */
#include "camera/CameraController.h"

#include <algorithm>

#include "camera/FSCamera.h"
#include "camera/Pinchzoom.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace {
// Euler angles come back in 0..360; a tilt reads better in -180..180.
float Signed(float degrees) {
    // A tilt of 350 becomes -10; left as 350, the clamp in Start would turn it into 45.
    return degrees > 180 ? degrees - 360 : degrees;
}
}  // namespace

void CameraController::Start() {
    engine::Vector3 e = transform()->localEulerAngles();
    targetRoll_ = roll_ = std::clamp(Signed(e.x), kMinRoll, kMaxRoll);
    targetYaw_ = yaw_ = Signed(e.y);
}

void CameraController::Subscribe(engine::GameObject* owner, engine::Event<engine::Vector2>& movement) {
    Unsubscribe();
    movement_ = &movement;
    movementOwner_ = owner ? owner->instanceId() : 0;
    listener_ = movement.AddListener([this](engine::Vector2 delta) { OnMovement(delta); });
}

void CameraController::Unsubscribe() {
    if (movement_ && engine::GameObject::FromInstanceId(movementOwner_)) movement_->RemoveListener(listener_);
    movement_ = nullptr;
    movementOwner_ = 0;
    listener_ = 0;
}

void CameraController::OnDestroy() {
    Unsubscribe();
}

void CameraController::OnMovement(engine::Vector2 delta) {
    targetYaw_ += delta.x * rotationSpeed;
    // Limiting the target as well stops a drag past the end from piling up, so dragging back
    // responds at once.
    targetRoll_ = std::clamp(targetRoll_ - delta.y * rotationSpeed, kMinRoll, kMaxRoll);
}

void CameraController::Update() {
    if (pinchzoom && pinchzoom->isPinchZoom && fSCamera) fSCamera->isClicked = false;
    // With damping 8 a 0.02 s frame closes 0.16 of the gap; the cap at 1 keeps a long frame from
    // overshooting.
    float share = std::min(engine::Time::deltaTime() * damping, 1.0f);
    yaw_ += (targetYaw_ - yaw_) * share;
    roll_ = std::clamp(roll_ + (targetRoll_ - roll_) * share, kMinRoll, kMaxRoll);
    transform()->SetLocalEulerAngles({roll_, yaw_, 0});
}
