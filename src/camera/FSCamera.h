#pragma once
// The turntable camera: each frame it looks at its target and circles it about the vertical
// axis at `speed` degrees per second, unless a pinch is running, the player has grabbed the view
// (`isClicked`) or there is no target.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class Pinchzoom;

class FSCamera : public engine::Component {
public:
    engine::GameObject* target = nullptr;  // the vehicle; a destroyed target counts as none
    // Added to the target's position to give the point looked at and turned around (world units):
    // a point below the vehicle on its vertical axis shows the vehicle higher on the screen.
    engine::Vector3 targetOffset{0, 0, 0};
    engine::Camera* mainCamera = nullptr;
    float speed = 0;         // degrees per second, from the stored "CarRotationSpeed"
    float movementSide = 1;  // the sign of the turn (0 stands still)
    float movementTime = 0.5f;
    bool isClicked = false;
    engine::TweenId resetRotationXId = 0;
    engine::TweenId resetRotationZId = 0;
    Pinchzoom* pinchzoom = nullptr;  // whose pinch pauses the turn

    // Levels the camera: its x and z angles tween to 0 over movementTime; the grab is released.
    void ResetRotation();
    // Stops both reset tweens where they are.
    void CancelResetRotation();

    void Update() override;
};
