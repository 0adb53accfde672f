#pragma once
// The prize wheel's screen: the wheel of twelve sectors under its pointer, the spin buttons within
// reach of the thumb, and the reward panel with its confetti. The ad manager and the popup are
// set by the game scene.
#include "platform/engine/GameObject.h"

class SpinScreenView;

namespace content {

// The wheel's geometry, shared with the tests that check the art against the stop angles.
inline constexpr float kWheelDiameter = 600;
// The angle (degrees, counter-clockwise from the +x axis, wheel at rest) of the middle of
// sector `i`: turning the wheel by the sector's stop angle, 30 (i + 1), brings it under the
// pointer at the top (90 degrees).
inline constexpr float SectorMiddleAngle(int i) {
    return 90.0f - 30.0f * static_cast<float>(i + 1);
}

// Builds the screen below `parent` (the overlay canvas), hidden.
SpinScreenView* BuildSpinScreen(engine::GameObject* parent);

}  // namespace content
