#pragma once
// Turns its object continuously about one of its local axes at `rate` degrees per second (a
// positive rate turns the angle of that axis up). With `slowDown` above 0 the turn dies away:
// that share of the rate is lost each second, and a rate below kRestRate stops.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class ConstantRotation : public engine::Component {
public:
    static constexpr float kRestRate = 0.05f;  // degrees per second

    engine::Vector3 axis{0, 1, 0};  // (1, 0, 0), (0, 1, 0) or (0, 0, 1)
    float rate = 0;                 // degrees per second
    float slowDown = 0;             // share of the rate lost per second; 0 keeps it

    void Update() override;
};
