#pragma once
// A plain turntable for auxiliary scenes: looks at its target at start, then circles it about
// the vertical axis at 20 x speedMod degrees per second.
#include "platform/engine/Component.h"

namespace engine {
class GameObject;
}

class CameraScript : public engine::Component {
public:
    static constexpr float kDegreesPerSecondPerSpeed = 20.0f;

    engine::GameObject* target = nullptr;
    float speedMod = 10;

    void Start() override;
    void Update() override;
};
