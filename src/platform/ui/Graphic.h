#pragma once
// Base of everything the interface draws (images, texts). A graphic belongs to the nearest
// canvas above it; it is drawn, and hit by touches when `raycastTarget` is set, only while it is
// enabled and its object active.
#include "platform/tween/TweenTargets.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace engine {

class Canvas;

class Graphic : public Component, public IAlphaTarget, public IColorTarget {
public:
    // Colour and opacity; alpha tweens write color.a (values outside 0..1 are clamped when drawn).
    Color color = Color::white();
    // Whether touches stop at this graphic. A full-screen backdrop with this set blocks
    // everything under it, even when it is fully transparent.
    bool raycastTarget = true;

    RectTransform* rectTransform() const { return gameObject() ? gameObject()->rectTransform() : nullptr; }
    // The nearest enabled canvas at or above this object (null when it is not under one).
    Canvas* canvas() const;

    // Alpha and colour tweens write here.
    float GetAlpha() const override { return color.a; }
    void SetAlpha(float a) override { color.a = a; }
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

    bool wantsUpdate() const override { return false; }
};

}  // namespace engine
