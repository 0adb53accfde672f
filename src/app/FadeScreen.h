#pragma once
// A full-screen image that fades in or out over the whole interface.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {
class Image;
}

class FadeScreen : public engine::Cloneable<FadeScreen> {
public:
    engine::Image* image = nullptr;
    engine::Color color = engine::Color::black();

    // Alpha from 0 to 1.1 over `time`, then `action`.
    void DisplayFade(float time, std::function<void()> action = nullptr);
    // Alpha from 1 to -0.1 over `time`, then `action`.
    void HideFade(float time, std::function<void()> action = nullptr);
    void SetActiveFadeObject(bool active);

    void RemapReferences(const engine::CloneMap& map) override { image = map.Remap(image); }
    bool wantsUpdate() const override { return false; }

private:
    void FadeTo(float from, float to, float time, std::function<void()> action);
};
