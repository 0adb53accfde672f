#pragma once
// Tweens: a property of an object moves from its value when the tween begins (after the delay)
// to a target over a time, along an easing curve, stepped once a frame in the tweens phase.
//
//   Tween::Scale(button, s, 0.2f).setEase(Ease::easeInOutBack).setOnComplete(action);
//   int id = Tween::MoveLocalX(shine, 220, 0.8f).setLoopClamp().id();  ...  Tween::Cancel(id);
//
// Rules every kind follows:
// - Game time (scaled) unless setIgnoreTimeScale(true). A tween made during a frame takes its
//   first step in that frame's tweens phase without advancing (so its start shows at once);
//   one made by a tween callback takes its first step in the next frame.
// - The step that ends a run writes the exact end value (the target given, not a sum of steps).
// - A tween whose object is destroyed stops silently: no more writes, no completion call.
// - Callbacks run behind the engine's guard; they may start and cancel tweens, their own included.
// - Loops: setLoopPingPong(n) goes there and back n times and ends where it began;
//   setLoopClamp(n) runs from the start n times and ends at the target; n <= 0 loops forever
//   (and never completes).
// - Rotations by Euler angles take the short way round on each axis and end on the given angles.
#include <cstdint>
#include <functional>

#include "platform/engine/Math.h"
#include "platform/tween/Ease.h"

namespace engine {

class Engine;
class GameObject;

using TweenId = int;  // 0 is no tween

// Options of a running tween, by id; a handle of a tween that has ended changes nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(TweenId id) : id_(id) {}

    TweenId id() const { return id_; }
    // Still running (or waiting for its delay).
    bool isTweening() const;

    TweenHandle& setDelay(float seconds);
    TweenHandle& setEase(Ease ease);
    TweenHandle& setLoopPingPong(int count = -1);
    TweenHandle& setLoopClamp(int count = -1);
    TweenHandle& setLoopOnce();
    TweenHandle& setOnComplete(std::function<void()> onComplete);
    // Also call the completion callback at the end of each loop run, not only at the very end.
    TweenHandle& setOnCompleteOnRepeat(bool onRepeat);
    // Called after every step with the eased fraction (0..1, beyond for the back curves).
    TweenHandle& setOnUpdate(std::function<void(float)> onUpdate);
    TweenHandle& setIgnoreTimeScale(bool ignore);
    // Start from this value rather than the current one (written when the tween begins).
    // One-axis, alpha and float kinds use the x of the vector form.
    TweenHandle& setFrom(Vector3 from);
    TweenHandle& setFrom(float from) { return setFrom(Vector3{from, from, from}); }

private:
    TweenId id_ = 0;
};

enum class ShakeKind {
    Rotation,  // swings about the local z axis; strength 1 swings up to kShakeDegreesPerStrength
    Position,  // moves along the local x axis; strength is the largest offset in local units
};

inline constexpr float kShakeDegreesPerStrength = 10.0f;
inline constexpr float kShakeSwingsPerSecond = 8.0f;

class Tween {
public:
    // Plugs the tween step into the engine's tweens phase. Tweens started while an engine runs
    // install it themselves; calling it again is harmless.
    static void Install(Engine& engine);
    // Reduced motion (the player's option): tweens that move, scale, turn or shake an object end at
    // once, at their target; fades, colours and value tweens run as usual.
    static void SetReducedMotion(bool reduced);
    static bool reducedMotion();

    // World position, whole or one axis.
    static TweenHandle Move(GameObject* object, Vector3 to, float seconds);
    static TweenHandle MoveX(GameObject* object, float to, float seconds);
    static TweenHandle MoveY(GameObject* object, float to, float seconds);
    static TweenHandle MoveZ(GameObject* object, float to, float seconds);
    // Local position.
    static TweenHandle MoveLocal(GameObject* object, Vector3 to, float seconds);
    static TweenHandle MoveLocalX(GameObject* object, float to, float seconds);
    static TweenHandle MoveLocalY(GameObject* object, float to, float seconds);
    static TweenHandle MoveLocalZ(GameObject* object, float to, float seconds);
    // Anchored position of an interface object (RectTransform); other objects are left alone.
    static TweenHandle MoveAnchored(GameObject* object, Vector2 to, float seconds);
    static TweenHandle MoveAnchoredX(GameObject* object, float to, float seconds);
    static TweenHandle MoveAnchoredY(GameObject* object, float to, float seconds);
    // Local scale.
    static TweenHandle Scale(GameObject* object, Vector3 to, float seconds);
    static TweenHandle ScaleX(GameObject* object, float to, float seconds);
    static TweenHandle ScaleY(GameObject* object, float to, float seconds);
    static TweenHandle ScaleZ(GameObject* object, float to, float seconds);
    // Local Euler angles (degrees), whole or one axis.
    static TweenHandle RotateLocal(GameObject* object, Vector3 toEuler, float seconds);
    static TweenHandle RotateX(GameObject* object, float toDegrees, float seconds);
    static TweenHandle RotateY(GameObject* object, float toDegrees, float seconds);
    static TweenHandle RotateZ(GameObject* object, float toDegrees, float seconds);
    // Turns by `degrees` about an axis of the object's own (local) frame.
    static TweenHandle RotateAround(GameObject* object, Vector3 localAxis, float degrees, float seconds);
    // The first IAlphaTarget / IColorTarget component of the object.
    static TweenHandle Alpha(GameObject* object, float to, float seconds);
    static TweenHandle Alpha(GameObject* object, float from, float to, float seconds);
    static TweenHandle ColorTo(GameObject* object, Color to, float seconds);
    // A number (or vector) from `from` to `to`, handed to onValue each step. `owner` may be null;
    // when given, the tween stops with it and Cancel(owner) cancels it.
    static TweenHandle Value(GameObject* owner, float from, float to, float seconds,
                             std::function<void(float)> onValue);
    static TweenHandle Value(GameObject* owner, Vector3 from, Vector3 to, float seconds,
                             std::function<void(Vector3)> onValue);
    // Calls `call` after `seconds` (in the tweens phase); with an owner it is dropped if the
    // owner is destroyed first.
    static TweenHandle DelayedCall(float seconds, std::function<void()> call);
    static TweenHandle DelayedCall(GameObject* owner, float seconds, std::function<void()> call);
    // Swings or jolts the object back and forth, dying away over `seconds`, and puts it back
    // exactly where it started at the end (or when cancelled). The ease shapes the dying away.
    static TweenHandle Shake(GameObject* object, float seconds, float strength = 1.0f,
                             ShakeKind kind = ShakeKind::Rotation);

    // Stops a tween where it is (a shake returns to its start). With callOnComplete the
    // completion callback runs once, as if it had ended.
    static void Cancel(TweenId id, bool callOnComplete = false);
    // Every tween of this object (including value tweens and delayed calls it owns).
    static void Cancel(GameObject* object, bool callOnComplete = false);
    static void CancelAll();
    static bool IsTweening(TweenId id);
    static bool IsTweening(const GameObject* object);
    // Running tweens of the current engine (tests and the debug overlay).
    static int runningCount();
};

}  // namespace engine
