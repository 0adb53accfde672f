/*
 * Turns a held pointer into a volume. Pressing only sets a flag; while it is set, Update measures
 * the angle, clamps it, filters out jumps and hands it to SetSoundBar, which moves the arc and the
 * arrow and raises the change event. SetSoundDefaults enters the same path with a stored angle.
 */
#include "services/RadialButton.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "core/NumberFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/ui/Image.h"
#include "platform/world/Camera.h"

float RadialButton::Percentage(int angle) const {
    // Angle 95 gives 125 / 250 x 100 = 50 percent.
    return static_cast<float>(kMaxAngle - angle) / static_cast<float>(kMaxAngle - kMinAngle) * 100.0f;
}

void RadialButton::FillImage(float percent) {
    // 50 percent fills 0.345 of the circle.
    if (fillImage) fillImage->SetFillAmount(percent * kArcShare / 100.0f);
}

void RadialButton::SetSoundBar(int angle) {
    float percent = Percentage(angle);
    FillImage(percent);
    if (arrowObject) arrowObject->transform().SetEulerAngles({0, 0, offset + static_cast<float>(angle)});
    _volumeValue = percent / 100.0f;
    engine::Debug::Log("Percent: " + core::FloatToString(percent) + " ==> Angle: " + std::to_string(angle));
    _angle = static_cast<float>(angle);
    // Comes last so that listeners read the new volume and angle. An unclamped angle of 230 gives
    // -0.04 and raises nothing.
    if (_volumeValue >= 0) valueChangeEvent.Invoke(this);
}

void RadialButton::SetSoundDefaults(int angle) {
    // SetSoundBar leaves `previous` untouched, so without this flag the first touch could be
    // rejected against an outdated angle.
    isFirstTime = true;
    SetSoundBar(angle);
    _volumeValue = static_cast<float>(kMaxAngle - angle) / static_cast<float>(kMaxAngle - kMinAngle);
}

int RadialButton::GetAngle() {
    engine::Vector3 centre = arrowObject ? arrowObject->transform().position() : transform()->position();
    engine::Vector3 pointer = engine::Input::mousePosition();
    if (canvasCamera) {
        // Screen points need a depth: take the dial's distance in front of the camera, so the
        // point lands in the dial's plane for perspective and orthographic cameras alike.
        const engine::Transform* eye = canvasCamera->transform();
        pointer.z = engine::Vector3::Dot(centre - eye->position(), eye->forward());
        mousePos = canvasCamera->ScreenToWorldPoint(pointer);
    } else {
        mousePos = pointer;
    }
    float degrees =
        std::atan2(mousePos.y - centre.y, mousePos.x - centre.x) * 180.0f / std::numbers::pi_v<float>;
    while (degrees < -120.0f) degrees += 360.0f;
    // atan2 yields -180 to 180; the shift above keeps the dial's left side continuous, so -170
    // becomes 190. The cast drops the fraction.
    return static_cast<int>(degrees);
}

void RadialButton::OnPointerDown() {
    mouseDown = true;
}

void RadialButton::OnPointerUp() {
    mouseDown = false;
}

void RadialButton::Update() {
    if (!mouseDown) return;
    // Clamping first turns the bottom gap into the nearer end: 230 becomes 220 and -100 becomes
    // -30. Crossing it is then a jump of 250 degrees, which the filter drops.
    int angle = std::clamp(GetAngle(), kMinAngle, kMaxAngle);
    if (std::abs(previous - angle) <= kMaxJump || isFirstTime) {
        isFirstTime = false;
        previous = angle;
        SetSoundBar(angle);
    }
}
