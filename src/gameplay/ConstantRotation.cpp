#include "gameplay/ConstantRotation.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace {

float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

}  // namespace

void ConstantRotation::Update() {
    if (rate == 0) return;
    float dt = engine::Time::deltaTime();
    // Euler angles are turned one axis at a time, so the angle a drag reads back stays the one
    // this component wrote.
    engine::Vector3 e = transform()->localEulerAngles() + axis * (rate * dt);
    transform()->SetLocalEulerAngles({Wrap360(e.x), Wrap360(e.y), Wrap360(e.z)});
    if (slowDown > 0) {
        rate *= std::exp(-slowDown * dt);
        if (std::fabs(rate) < kRestRate) rate = 0;
    }
}
