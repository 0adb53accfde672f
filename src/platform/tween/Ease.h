#pragma once
// The easing curves a tween can follow. Each maps the time fraction t (0..1) of a run to the
// fraction of the way covered; every curve gives exactly 0 at t = 0 and exactly 1 at t = 1, so
// a tween's last step lands on its target. The back and bounce curves overshoot in between.
#include <string_view>

namespace engine {

enum class Ease {
    linear,
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
};

// The curve's value at t; t is clamped to 0..1 first.
float EaseValue(Ease ease, float t);
// "easeInOutBack" and so on, as the enumerators are spelled.
std::string_view EaseName(Ease ease);
// Every curve, in declaration order (tests and tools walk them).
inline constexpr Ease kAllEases[] = {
    Ease::linear,        Ease::easeInQuad,     Ease::easeOutQuad,     Ease::easeInOutQuad,
    Ease::easeInCubic,   Ease::easeOutCubic,   Ease::easeInOutCubic,  Ease::easeInQuint,
    Ease::easeOutQuint,  Ease::easeInOutQuint, Ease::easeInExpo,      Ease::easeOutExpo,
    Ease::easeInOutExpo, Ease::easeInBack,     Ease::easeOutBack,     Ease::easeInOutBack,
    Ease::easeInBounce,  Ease::easeOutBounce,  Ease::easeInOutBounce,
};

}  // namespace engine
