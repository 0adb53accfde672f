/*
 * Turns touches into press, drag and release events for one object. While no finger is held,
 * Update looks for a new press through TryBegin; once one is held, it follows that finger's id
 * until the touch ends, vanishes or is joined by another.
 */
#include "gameplay/DragAndDrop3D.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/world/Camera.h"
#include "platform/world/Physics.h"

using engine::Input;
using engine::Touch;
using engine::TouchPhase;

engine::Camera* DragAndDrop3D::RayCamera() const {
    for (engine::Camera* camera : cameras)
        if (camera && camera->isActiveAndEnabled()) return camera;
    return engine::Camera::main();
}

bool DragAndDrop3D::HitsThisObject(engine::Vector2 point) const {
    engine::Camera* camera = RayCamera();
    if (!camera) return false;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay({point.x, point.y, 0}), hit)) return false;
    // A hit on some other object does not count as a press here.
    return hit.gameObject() == gameObject();
}

void DragAndDrop3D::TryBegin() {
    if (Input::touchCount() != 1) return;
    Touch touch = Input::GetTouch(0);
    if (touch.phase != TouchPhase::Began) return;
    // The interface lies above the world: a touch on a button or a list is not a drag.
    if (engine::EventSystem* events = engine::EventSystem::current();
        events && events->IsPointerOverUI(touch.position))
        return;
    if (!HitsThisObject(touch.position)) return;
    fingerId_ = touch.fingerId;
    pressPosition = position = touch.position;
    pressLocalEulerAngles = transform()->localEulerAngles();
    onTouchDown.Invoke(this);
}

void DragAndDrop3D::Update() {
    if (fingerId_ < 0) {
        TryBegin();
        return;
    }
    if (Input::touchCount() > 1) {
        // Lifting the second finger does not resume the drag, because TryBegin accepts only a
        // touch in its Began phase.
        fingerId_ = -1;
        return;
    }
    for (const Touch& touch : Input::touches()) {
        if (touch.fingerId != fingerId_) continue;
        position = touch.position;
        if (touch.phase == TouchPhase::Moved) onDrag.Invoke(this);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            // Cleared before the event, so listeners already see dragging() as false.
            fingerId_ = -1;
            onTouchUp.Invoke(this);
        }
        return;
    }
    // The touch went away unreported: a release where it was last seen.
    fingerId_ = -1;
    onTouchUp.Invoke(this);
}
