/*
 * Plays short effects on a target's transform. Most set a starting pose and leave the movement and
 * the completion callback to a tween; ShakeOjectEffect is a coroutine that writes the angle
 * itself, frame by frame.
 */
#include "app/EffectsUtil.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

using engine::Ease;
using engine::Tween;
using engine::Vector3;

void EffectsUtil::ButtonClickEffect(engine::GameObject* target, std::function<void()> onAnimationDone,
                                    float duretion) {
    // With no target the callback is dropped; PressThen handles that case before calling here.
    if (!target) return;
    // Read before the enlargement, so the tween knows where to return: a scale of 0.8 jumps to
    // 0.88 and eases back to 0.8.
    Vector3 scale = target->transform().localScale();
    target->transform().SetLocalScale(scale * 1.1f);
    Tween::Scale(target, scale, duretion)
        .setEase(Ease::easeInOutBack)
        .setOnComplete(std::move(onAnimationDone));
}

void EffectsUtil::PressThen(engine::GameObject* target, std::function<void()> action, float duretion) {
    if (!target) {
        if (action) action();
        return;
    }
    ButtonClickEffect(target, std::move(action), duretion);
}

void EffectsUtil::ButtonClickShakeEffect(engine::GameObject* target, std::function<void()> onAnimationDone,
                                         float duretion) {
    if (!target) return;
    target->transform().SetLocalScale(Vector3::one());
    target->transform().SetLocalScale(Vector3::one() * 1.1f);
    Tween::Shake(target, duretion).setEase(Ease::easeInOutBack).setOnComplete(std::move(onAnimationDone));
}

engine::TweenId EffectsUtil::ButtonShineEffect(float startPosX, float endPosX,
                                               engine::GameObject* imageEffect, float effectTime,
                                               std::function<void()> onAnimationDone) {
    // An id of 0 tells the caller that no tween was started.
    if (!imageEffect) return 0;
    Vector3 p = imageEffect->transform().localPosition();
    imageEffect->transform().SetLocalPosition({startPosX, p.y, p.z});
    return Tween::MoveLocalX(imageEffect, endPosX, effectTime)
        .setLoopClamp()
        .setOnComplete(std::move(onAnimationDone))
        .id();
}

engine::Routine EffectsUtil::ShakeOjectEffect(engine::Transform* t, float delay, float time,
                                              std::function<void()> onComplete) {
    // This wait runs on real time, while the swing below advances by Time::deltaTime.
    co_await engine::WaitForSecondsRealtime{delay};
    if (!t) co_return;
    Vector3 start = t->localEulerAngles();
    float u = 0;
    while (u < 1) {
        // The cosine peaks at 90 / pi, about 28.6 degrees, and is cut to 15, so the swing rests at
        // its ends. At u = 0 it gives 15, at u = 0.1 about -11.9; the whole run covers 20 radians,
        // a little over three swings.
        float degrees = std::clamp(std::cos(20.0f * u) * 90.0f / engine::kPi, -15.0f, 15.0f);
        t->SetLocalEulerAngles({start.x, start.y, degrees});
        co_await engine::NextFrame{};
        // A time of 0 or less adds 1 at once, which avoids the division and ends the swing after
        // one frame.
        u += time > 0 ? engine::Time::deltaTime() / time : 1.0f;
    }
    t->SetLocalEulerAngles(start);
    if (onComplete) onComplete();
}
