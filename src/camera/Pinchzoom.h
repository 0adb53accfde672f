#pragma once
// The pinch that changes the field of view. Every frame a ray from the pointer goes through the
// main camera (while it is active, else through the zoom camera); only while it hits the collider
// named "CarParent" and exactly two touches are down does a pinch run: the change of the finger
// distance since the last frame widens or narrows both cameras' views (an orthographic main
// camera changes its size instead), and a running zoom tween is cancelled.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace engine {
class Camera;
}

class Pinchzoom : public engine::Component {
public:
    static constexpr const char* kVehicleColliderName = "CarParent";
    // The widest views a pinch allows.
    static constexpr float kMainCameraWidest = 28.0f;
    static constexpr float kZoomCameraWidest = 32.0f;
    static constexpr float kSmallestOrthographicSize = 0.1f;

    float perspectiveZoomSpeed = 0.5f;
    float orthoZoomSpeed = 0.5f;
    float cameraZoomIn = 10;  // the narrowest view
    bool zoomOut = true;
    bool isPinchZoom = false;
    engine::Camera* mainCamera = nullptr;
    engine::Camera* zoomCamera = nullptr;
    engine::TweenId zoomTweenId = 0;  // the running zoom tween, cancelled by a pinch

    // Sets both fields of view (what the zoom tween writes).
    void OnUpdateValue(float fieldOfView);
    // Tweens both fields of view from the main camera's to `fieldOfView` (the zoom tween).
    void ZoomTo(float fieldOfView, float seconds);
    // For GameManager::pinchZoomMainCamera: the main camera while this component lives.
    std::function<engine::Camera*()> MainCameraHook();

    void Update() override;

private:
    bool PointerOnVehicle() const;
    void Pinch(float delta);
};
