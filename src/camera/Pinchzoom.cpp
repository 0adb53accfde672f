/*
 * Changes the cameras' view from two sides: a tween started by ZoomTo and the fingers' change in
 * each frame. The fingers win, since Pinch cancels the tween. Update refreshes isPinchZoom, which
 * CameraController and FSCamera read to release the grab and to pause the turn.
 */
#include "camera/Pinchzoom.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/world/Camera.h"
#include "platform/world/Physics.h"

void Pinchzoom::OnUpdateValue(float fieldOfView) {
    if (mainCamera) mainCamera->fieldOfView = fieldOfView;
    if (zoomCamera) zoomCamera->fieldOfView = fieldOfView;
}

void Pinchzoom::ZoomTo(float fieldOfView, float seconds) {
    // Two tweens at once would both write the fields of view.
    if (zoomTweenId) engine::Tween::Cancel(zoomTweenId);
    // Without a main camera the tween runs from the goal to itself, so the zoom camera takes the
    // final value with no easing.
    float from = mainCamera ? mainCamera->fieldOfView : fieldOfView;
    zoomTweenId = engine::Tween::Value(gameObject(), from, fieldOfView, seconds, [this](float v) {
                      OnUpdateValue(v);
                  }).setOnComplete([this] {
                        zoomTweenId = 0;
                    }).id();
}

std::function<engine::Camera*()> Pinchzoom::MainCameraHook() {
    // The hook may be called after this component is gone, so the owner's id is captured now.
    std::uint64_t owner = gameObject()->instanceId();
    // Compares pointers only, so a component that has gone away is never touched.
    return [this, owner]() -> engine::Camera* {
        engine::GameObject* o = engine::GameObject::FromInstanceId(owner);
        if (!o) return nullptr;
        // The object can outlive the component, so finding the object alive isn't enough.
        for (Pinchzoom* p : o->GetComponents<Pinchzoom>())
            if (p == this) return mainCamera;
        return nullptr;
    };
}

bool Pinchzoom::PointerOnVehicle() const {
    engine::Camera* through = (mainCamera && mainCamera->isActiveAndEnabled()) ? mainCamera : zoomCamera;
    if (!through) return false;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(through->ScreenPointToRay(engine::Input::mousePosition()), hit))
        return false;
    engine::GameObject* hitObject = hit.gameObject();
    return hitObject && hitObject->name() == kVehicleColliderName;
}

void Pinchzoom::Update() {
    if (engine::Input::touchCount() != 2 || !PointerOnVehicle()) {
        isPinchZoom = false;
        return;
    }
    isPinchZoom = true;
    engine::Touch a = engine::Input::GetTouch(0), b = engine::Input::GetTouch(1);
    // The last positions come from the touches' own deltas, so no state is carried over and a new
    // pinch starts without a jump. Fingers going from 200 to 180 apart give 20, which widens the
    // view by 10 degrees at speed 0.5.
    float before = engine::Vector2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    float now = engine::Vector2::Distance(a.position, b.position);
    Pinch(before - now);
}

// Fingers coming together (a positive delta) widen the view.
void Pinchzoom::Pinch(float delta) {
    // With an orthographic main camera the zoom camera is left as it is; with no main camera the
    // zoom camera still changes.
    if (mainCamera && mainCamera->orthographic) {
        mainCamera->orthographicSize =
            std::max(mainCamera->orthographicSize + delta * orthoZoomSpeed, kSmallestOrthographicSize);
    } else {
        if (mainCamera)
            mainCamera->fieldOfView = std::clamp(mainCamera->fieldOfView + delta * perspectiveZoomSpeed,
                                                 cameraZoomIn, kMainCameraWidest);
        if (zoomCamera)
            zoomCamera->fieldOfView = std::clamp(zoomCamera->fieldOfView + delta * perspectiveZoomSpeed,
                                                 cameraZoomIn, kZoomCameraWidest);
    }
    zoomOut = false;
    // Two resting fingers reach this as well, with a delta of 0, so touching the vehicle is enough
    // to stop the tween.
    if (zoomTweenId) {
        engine::Tween::Cancel(zoomTweenId);
        zoomTweenId = 0;
    }
}
