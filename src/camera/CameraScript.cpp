/*
 * Faces a target once and then circles it, scaling the turn by frame time so the speed doesn't
 * depend on the frame rate.
 */
#include "camera/CameraScript.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

void CameraScript::Start() {
    if (target && engine::GameObject::IsAlive(target)) transform()->LookAt(target->transform().position());
}

void CameraScript::Update() {
    if (!target || !engine::GameObject::IsAlive(target)) return;
    // The default speedMod of 10 gives 200 degrees per second, a full circle in 1.8 seconds.
    transform()->RotateAround(target->transform().position(), engine::Vector3::up(),
                              engine::Time::deltaTime() * kDegreesPerSecondPerSpeed * speedMod);
}
