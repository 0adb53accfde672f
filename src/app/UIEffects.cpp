/*
 * Plays short tweened effects on the gameplay canvas. The icon and text effects take a copy from
 * the pool, fill it and pass it to Fly, which returns it when the flight ends. The shine instead
 * creates its own strip and mask and destroys both afterwards.
 */
#include "app/UIEffects.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/ObjectPool.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"

using engine::GameObject;
using engine::Tween;
using engine::Vector3;

void UIEffects::Fly(GameObject* effect, Vector3 position) {
    // Reduced motion: no flying icons or texts at all.
    if (Tween::reducedMotion()) {
        // The copy has already left the pool, so it must go back even though nothing is shown.
        engine::ObjectPool::Return(effect);
        return;
    }
    effect->SetParent(gameObject());
    // A pooled copy may carry the scale and position of its last flight, so both are set before it
    // is shown.
    effect->transform().SetLocalScale(Vector3::one());
    effect->transform().SetPosition(position);
    effect->SetActive(true);
    Tween::Alpha(effect, 1.0f, 0.0f, time);
    // Both tweens last equally long, and only this one returns the copy, so it goes back once.
    Tween::Move(effect, position + Vector3{0, kFlyDistance, 0}, time).setOnComplete([effect] {
        engine::ObjectPool::Return(effect);
    });
}

void UIEffects::DoImageEffectForButtonClick(engine::SpritePtr sprite, Vector3 position) {
    if (!buttonEffect) return;
    GameObject* effect = engine::ObjectPool::Get(*buttonEffect->gameObject(), gameObject());
    auto* image = effect->GetComponent<engine::Image>();
    image->sprite = std::move(sprite);
    // Must follow the sprite assignment, as the native size comes from the sprite.
    image->SetNativeSize();
    Fly(effect, position);
}

void UIEffects::DoCostTextEffectForButtonClick(const std::string& text, Vector3 position) {
    if (!buttonTextEffect) return;
    GameObject* effect = engine::ObjectPool::Get(*buttonTextEffect->gameObject(), gameObject());
    effect->GetComponent<engine::Text>()->text = text;
    Fly(effect, position);
}

void UIEffects::DoShineEffect(GameObject* obj, float shineTime, std::function<void()> onCompleted) {
    // When something is missing the method leaves without calling onCompleted.
    if (!obj || !shineEffect || !obj->rectTransform()) return;
    auto* mask = obj->AddComponent<engine::RectMask2D>();
    GameObject* shine = GameObject::Instantiate(*shineEffect, obj);
    shine->SetActive(true);
    shine->transform().SetLocalScale({10, 50, 1});
    float W = obj->rectTransform()->rect().width;
    float w = shine->rectTransform() ? shine->rectTransform()->rect().width : 0;
    // A panel 300 wide and a strip 40 wide give (300 + 80) / 2 = 190, so the strip moves from -190
    // to 190.
    float half = (W + 2 * w) / 2;
    Vector3 p = shine->transform().localPosition();
    shine->transform().SetLocalPosition({-half, p.y, p.z});
    Tween::MoveLocalX(shine, half, shineTime).setOnComplete([mask, shine, onCompleted = std::move(onCompleted)] {
        GameObject::Destroy(mask);
        GameObject::Destroy(shine);
        // Runs last, after the mask and strip have been given up, and may be empty.
        if (onCompleted) onCompleted();
    });
}
