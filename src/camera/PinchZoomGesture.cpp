/*
 * Turns the touches of each frame into start, pinch and end events. The pinching_ flag pairs them,
 * so an end is sent just once and after a start. One frame can send several, in the order start,
 * pinch, end.
 */
#include "camera/PinchZoomGesture.h"

namespace {
bool Over(engine::TouchPhase phase) {
    return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
}
}  // namespace

void PinchZoom::Update() {
    if (engine::Input::touchCount() != 2) {
        if (pinching_) {
            pinching_ = false;
            // data_ still holds the last frame with two touches. A third finger ends the pinch
            // here too.
            onPinchEnd.Invoke(data_);
        }
        return;
    }
    engine::Touch a = engine::Input::GetTouch(0), b = engine::Input::GetTouch(1);
    // Each touch's start is where it went down, whenever that was.
    data_.initialPosition1 = a.rawPosition;
    data_.initialPosition2 = b.rawPosition;
    data_.currentPosition1 = a.position;
    data_.currentPosition2 = b.position;
    data_.t1 = a;
    data_.t2 = b;
    if (!pinching_) {
        // A touch that is already ending must not open a pinch that would close in the same frame.
        if (Over(a.phase) || Over(b.phase)) return;
        pinching_ = true;
        onPinchStart.Invoke(data_);
    }
    if (a.phase == engine::TouchPhase::Moved || b.phase == engine::TouchPhase::Moved) onPinch.Invoke(data_);
    if (Over(a.phase) || Over(b.phase)) {
        pinching_ = false;
        onPinchEnd.Invoke(data_);
    }
}
