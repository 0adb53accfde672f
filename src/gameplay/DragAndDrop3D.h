#pragma once
// Makes a 3D object with a collider draggable by one finger (or the mouse): a touch that begins
// on the object's collider, and not on the interface, raises onTouchDown; each movement of that
// touch raises onDrag; its release raises onTouchUp. Each event passes this component, which
// holds where the touch began, where it is now, and the object's local rotation when it began.
// A second finger (a pinch) ends the drag without a release event.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace engine {
class Camera;
}

class DragAndDrop3D : public engine::Component {
public:
    engine::Event<DragAndDrop3D*> onTouchDown;
    engine::Event<DragAndDrop3D*> onDrag;
    engine::Event<DragAndDrop3D*> onTouchUp;

    // The first of these that is active casts the ray; none given or none active: the main camera.
    std::vector<engine::Camera*> cameras;

    // Canvas units (the input's positions).
    engine::Vector2 pressPosition{};
    engine::Vector2 position{};
    engine::Vector3 pressLocalEulerAngles{};

    bool dragging() const { return fingerId_ >= 0; }
    // Whether a touch at `point` (canvas units) would land on this object's collider.
    bool HitsThisObject(engine::Vector2 point) const;

    void Update() override;
    void OnDisable() override { fingerId_ = -1; }

private:
    void TryBegin();
    engine::Camera* RayCamera() const;
    int fingerId_ = -1;
};
