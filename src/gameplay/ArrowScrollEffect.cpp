/*
 * Bobs its object between its resting place and a point `distance` along y with one endless
 * ping-pong tween, whose id doubles as the running flag.
 */
#include "gameplay/ArrowScrollEffect.h"

#include "platform/engine/GameObject.h"

void ArrowScrollEffect::Play() {
    if (tween_ != 0) return;
    auto* rect = gameObject()->rectTransform();
    if (!rect) return;
    // Read only while no bob runs, so Stop puts the arrow back exactly here.
    rest_ = rect->anchoredPosition;
    tween_ = engine::Tween::MoveAnchoredY(gameObject(), rest_.y + distance, period)
                 .setEase(engine::Ease::easeInOutCubic)
                 .setLoopPingPong()
                 .id();
}

void ArrowScrollEffect::Stop() {
    if (tween_ == 0) return;
    engine::Tween::Cancel(tween_);
    tween_ = 0;
    if (auto* rect = gameObject()->rectTransform()) rect->anchoredPosition = rest_;
}

void ArrowScrollEffect::StopAndHide() {
    Stop();
    gameObject()->SetActive(false);
}
