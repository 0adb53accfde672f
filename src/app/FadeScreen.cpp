#include "app/FadeScreen.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

void FadeScreen::DisplayFade(float time, std::function<void()> action) { FadeTo(0.0f, 1.1f, time, std::move(action)); }

void FadeScreen::HideFade(float time, std::function<void()> action) { FadeTo(1.0f, -0.1f, time, std::move(action)); }

void FadeScreen::FadeTo(float from, float to, float time, std::function<void()> action) {
    if (!image) return;
    engine::Image* target = image;
    engine::Color base = color;
    target->color = base.WithAlpha(from);
    // The alpha runs a little past 0 and 1 (drawing clamps it) so the fade is whole before the action.
    engine::Tween::Value(target->gameObject(), from, to, time,
                         [target, base](float a) { target->color = base.WithAlpha(a); })
        .setOnComplete(std::move(action));
}

void FadeScreen::SetActiveFadeObject(bool active) {
    if (image) image->gameObject()->SetActive(active);
}
