#pragma once
// The circular volume dial of the settings screen. A finger held on the dial turns it: each frame
// the angle from the dial's centre to the pointer becomes the dial angle, and the angle a volume.
//
// Scale: whole degrees from -30 (full volume) to 220 (silence), counter-clockwise from the right;
// percent = (220 - angle) / 250 x 100, and the coloured arc shows at most 69 % of the circle.
// The gap between the two ends lies at the bottom; a pointer that crosses it would make the dial
// jump from one end to the other, so an angle more than 30 degrees from the last accepted one is
// dropped until the pointer comes back near it.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/ui/PointerEvents.h"

namespace engine {
class Camera;
class GameObject;
class Image;
}  // namespace engine

class SettingView;

class RadialButton : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
public:
    static constexpr int kMinAngle = -30;      // full volume
    static constexpr int kMaxAngle = 220;      // silence
    static constexpr int kMaxJump = 30;        // degrees a frame's angle may differ from the last one
    static constexpr float kArcShare = 0.69f;  // of the circle, at full volume

    // Converts the pointer position to world space; null: the pointer position is already in
    // canvas (world) units.
    engine::Camera* canvasCamera = nullptr;
    engine::GameObject* arrowObject = nullptr;  // the dial's pointer; its position is the dial centre
    engine::Image* fillImage = nullptr;         // the coloured arc (radial fill)
    SettingView* _settingView = nullptr;
    float _volumeValue = 0;    // 0 to 1
    float _angle = 0;          // degrees; persisted by the settings screen
    bool isFirstTime = false;  // the next pointer angle skips the jump filter
    float offset = 0;          // degrees added to the angle when turning the pointer object
    int previous = 0;          // last accepted angle
    engine::Vector3 mousePos{};
    bool mouseDown = false;
    engine::Event<RadialButton*> valueChangeEvent;

    // Turns the dial to `angle`: arc, pointer rotation, volume, log line, then the change event
    // (raised unless the volume came out negative).
    void SetSoundBar(int angle);
    // Puts the dial at a stored angle; the next pointer angle is taken as it is.
    void SetSoundDefaults(int angle);
    // (220 - angle) / 250 x 100.
    float Percentage(int angle) const;
    void FillImage(float percent);
    // The pointer's angle around the dial centre this frame, in whole degrees (-120 up to 240).
    int GetAngle();
    void OnPointerDown();
    void OnPointerUp();

    void OnPointerDown(engine::PointerEventData&) override { OnPointerDown(); }
    void OnPointerUp(engine::PointerEventData&) override { OnPointerUp(); }
    void Update() override;
    // A dial hidden while held (its screen closed under the finger) is let go.
    void OnDisable() override { mouseDown = false; }
};
