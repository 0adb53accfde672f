/*
 * Computes easing curves by formula and gives their names. EaseValue settles the ends itself and
 * passes only fractions strictly between 0 and 1 to Curve, which works in double before the result
 * is narrowed to float. The bounce curves share one helper, from which the in and in-out forms are
 * mirrored and halved. No state is kept, so calls may come in any order.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace engine {

namespace {

// The usual overshoot of the back curves (about 10 %).
constexpr double kBack = 1.70158;
// About 2.595. A back curve with this constant overshoots by about 20 %, and each half of the
// in-out curve is scaled by half, which brings it back to about 10 %.
constexpr double kBackInOut = kBack * 1.525;

// Four parabola pieces that meet at height 1, with low points at 0.75, 0.9375 and 0.984375 between
// them. For t = 0.5 the second piece applies: 7.5625 * (0.5 - 1.5 / 2.75)² + 0.75 = 0.765625.
double OutBounce(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

double Curve(Ease ease, double t) {
    switch (ease) {
        case Ease::linear:
            return t;
        case Ease::easeInQuad:
            return t * t;
        case Ease::easeOutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::easeInOutQuad:
            // The halves mirror each other about (0.5, 0.5): 0.25 gives 0.125 and 0.75 gives
            // 0.875.
            return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
        case Ease::easeInCubic:
            return t * t * t;
        case Ease::easeOutCubic:
            return 1 - std::pow(1 - t, 3);
        case Ease::easeInOutCubic:
            return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
        case Ease::easeInQuint:
            return std::pow(t, 5);
        case Ease::easeOutQuint:
            return 1 - std::pow(1 - t, 5);
        case Ease::easeInOutQuint:
            return t < 0.5 ? 16 * std::pow(t, 5) : 1 - std::pow(-2 * t + 2, 5) / 2;
        case Ease::easeInExpo:
            return std::pow(2, 10 * t - 10);
        case Ease::easeOutExpo:
            return 1 - std::pow(2, -10 * t);
        case Ease::easeInOutExpo:
            return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
        case Ease::easeInBack:
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::easeOutBack:
            return 1 + (kBack + 1) * std::pow(t - 1, 3) + kBack * std::pow(t - 1, 2);
        case Ease::easeInOutBack:
            // Dips below 0 in the first half and rises above 1 in the second: about -0.1 at t =
            // 0.25 and 1.1 at t = 0.75.
            return t < 0.5 ? (std::pow(2 * t, 2) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                           : (std::pow(2 * t - 2, 2) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
        case Ease::easeInBounce:
            // The out bounce run backwards and upside down: 0.5 gives 1 - 0.765625 = 0.234375.
            return 1 - OutBounce(1 - t);
        case Ease::easeOutBounce:
            return OutBounce(t);
        case Ease::easeInOutBounce:
            return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that is no enumerator; EaseName falls back to linear too.
    return t;
}

}  // namespace

// The first test is written as !(t > 0) so that NaN also gives 0.
float EaseValue(Ease ease, float t) {
    // The ends are pinned: the exponential curves only approach 0 and 1 by formula.
    if (!(t > 0)) return 0.0f;
    if (t >= 1) return 1.0f;
    return static_cast<float>(Curve(ease, t));
}

std::string_view EaseName(Ease ease) {
    switch (ease) {
        case Ease::linear:
            return "linear";
        case Ease::easeInQuad:
            return "easeInQuad";
        case Ease::easeOutQuad:
            return "easeOutQuad";
        case Ease::easeInOutQuad:
            return "easeInOutQuad";
        case Ease::easeInCubic:
            return "easeInCubic";
        case Ease::easeOutCubic:
            return "easeOutCubic";
        case Ease::easeInOutCubic:
            return "easeInOutCubic";
        case Ease::easeInQuint:
            return "easeInQuint";
        case Ease::easeOutQuint:
            return "easeOutQuint";
        case Ease::easeInOutQuint:
            return "easeInOutQuint";
        case Ease::easeInExpo:
            return "easeInExpo";
        case Ease::easeOutExpo:
            return "easeOutExpo";
        case Ease::easeInOutExpo:
            return "easeInOutExpo";
        case Ease::easeInBack:
            return "easeInBack";
        case Ease::easeOutBack:
            return "easeOutBack";
        case Ease::easeInOutBack:
            return "easeInOutBack";
        case Ease::easeInBounce:
            return "easeInBounce";
        case Ease::easeOutBounce:
            return "easeOutBounce";
        case Ease::easeInOutBounce:
            return "easeInOutBounce";
    }
    return "linear";
}

}  // namespace engine
