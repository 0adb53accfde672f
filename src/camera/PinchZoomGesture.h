#pragma once
// The two-finger gesture source (`PinchZoom`): a start event on the first frame with two touches,
// a pinch event whenever either touch moves, and an end event when either touch ends (or a touch
// goes away), each with the two touches and where they began.
//
// (The file is not named PinchZoom.h so that it cannot clash with Pinchzoom.h on file systems
// that ignore case.)
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Input.h"
#include "platform/engine/Math.h"

struct PinchZoomData {
    engine::Vector2 initialPosition1{};
    engine::Vector2 initialPosition2{};
    engine::Vector2 currentPosition1{};
    engine::Vector2 currentPosition2{};
    engine::Touch t1{};
    engine::Touch t2{};

    float initialDistance() const { return engine::Vector2::Distance(initialPosition1, initialPosition2); }
    float currentDistance() const { return engine::Vector2::Distance(currentPosition1, currentPosition2); }
    engine::Vector2 currentMidpoint() const { return (currentPosition1 + currentPosition2) * 0.5f; }
};

class PinchZoom : public engine::Component {
public:
    engine::Event<PinchZoomData> onPinchStart;
    engine::Event<PinchZoomData> onPinch;
    engine::Event<PinchZoomData> onPinchEnd;

    bool pinching() const { return pinching_; }
    const PinchZoomData& data() const { return data_; }

    void Update() override;

private:
    bool pinching_ = false;
    PinchZoomData data_;
};
