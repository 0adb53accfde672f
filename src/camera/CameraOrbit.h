#pragma once
// A free orbit for auxiliary scenes: on the camera, whose parent is the pivot. The pointer turns
// the pivot (its y angle kept within 0..90), the wheel changes the distance, and both ease in;
// Left Shift switches the input off and on.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class CameraOrbit : public engine::Component {
public:
    static constexpr float kPitchMin = 0.0f, kPitchMax = 90.0f;
    static constexpr float kNearestDistance = 1.5f;

    float ScrollDampening = 6;
    float CameraDistance = 10;
    float MouseSensitivity = 4;
    float ScrollSensitvity = 2;
    float OrbitDampening = 10;
    bool CameraDisabled = false;

    // The turn the pivot eases toward: x about the vertical axis, y the pitch.
    engine::Vector2 localRotation() const { return localRotation_; }

    void LateUpdate() override;

private:
    engine::Vector2 localRotation_{};
};
