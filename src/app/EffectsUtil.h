#pragma once
// The press, shake and shine effects that buttons and panels play. They hold no state.
#include <functional>

#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class EffectsUtil {
public:
    // The target grows to 1.1 times its scale and eases back to it, then onAnimationDone runs.
    static void ButtonClickEffect(engine::GameObject* target, std::function<void()> onAnimationDone = nullptr,
                                  float duretion = 0.2f);
    // The press effect on `target`, then `action`; with no target (a reference the scene left
    // empty) the action runs at once.
    static void PressThen(engine::GameObject* target, std::function<void()> action, float duretion = 0.2f);
    static void ButtonClickShakeEffect(engine::GameObject* target,
                                       std::function<void()> onAnimationDone = nullptr,
                                       float duretion = 0.2f);
    // Moves the shine from startPosX to endPosX again and again; the id cancels it.
    static engine::TweenId ButtonShineEffect(float startPosX, float endPosX, engine::GameObject* imageEffect,
                                             float effectTime,
                                             std::function<void()> onAnimationDone = nullptr);
    // A swing about the z axis after `delay` seconds of real time; start it with StartCoroutine.
    static engine::Routine ShakeOjectEffect(engine::Transform* t, float delay, float time,
                                            std::function<void()> onComplete = nullptr);
};
