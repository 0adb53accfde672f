#pragma once
// Drag to look: movement from an input component turns this object (a pivot holding the camera)
// about the vertical axis and tilts it, easing toward where the drags have taken it. The tilt
// (the roll angle, about x) stays within -19..45 degrees; while a pinch runs the turntable's grab
// is released.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

class FSCamera;
class Pinchzoom;

class CameraController : public engine::Component {
public:
    static constexpr float kMinRoll = -19.0f;
    static constexpr float kMaxRoll = 45.0f;

    FSCamera* fSCamera = nullptr;
    Pinchzoom* pinchzoom = nullptr;
    float rotationSpeed = 0.25f;  // degrees per canvas unit moved
    float damping = 8.0f;         // share of the gap closed per second

    // Listens to the movement event of a component on `owner` (and stops listening to the
    // previous one); the listener is removed when this component is destroyed.
    void Subscribe(engine::GameObject* owner, engine::Event<engine::Vector2>& movement);
    // A movement of the pointer, in canvas units.
    void OnMovement(engine::Vector2 delta);

    float roll() const { return roll_; }
    float yaw() const { return yaw_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    engine::Event<engine::Vector2>* movement_ = nullptr;
    std::uint64_t movementOwner_ = 0;
    engine::ListenerHandle listener_ = 0;
    float targetYaw_ = 0, targetRoll_ = 0, yaw_ = 0, roll_ = 0;
};
