/*
 * Checks the easing curves as plain functions of a fraction, with no engine running. One test
 * holds both ends of the curves in kAllEases to exact values, one compares chosen points with
 * figures worked out from the formulas, and one looks for overshoot and compares three names with
 * their enumerators.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/tween/Ease.h"

using namespace engine;

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (Ease e : kAllEases) {
        SCOPED_TRACE(std::string(EaseName(e)));
        // Exact equality matters here: a bare exponential such as 2^(10t - 10) still gives about
        // 0.001 at t = 0, so the ends can't be left to the formula.
        EXPECT_EQ(EaseValue(e, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(e, 1.0f), 1.0f);
        // Outside 0..1 the ends hold.
        EXPECT_EQ(EaseValue(e, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(e, 3.0f), 1.0f);
    }
}

TEST(EaseTest, MidValuesFollowTheNamedCurves) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The mirrored curves can be checked against each other: easeInBounce at 0.5 is 1 - 0.765625 =
    // 0.234375, and easeInOutCubic at 0.75 is 1 - 4 * 0.25^3 = 0.9375.
    const Case cases[] = {
        {Ease::linear, 0.5f, 0.5f},
        {Ease::easeInQuad, 0.5f, 0.25f},
        {Ease::easeOutQuad, 0.5f, 0.75f},
        {Ease::easeInOutQuad, 0.25f, 0.125f},
        {Ease::easeInCubic, 0.5f, 0.125f},
        {Ease::easeOutCubic, 0.5f, 0.875f},
        {Ease::easeInOutCubic, 0.25f, 0.0625f},
        {Ease::easeInOutCubic, 0.75f, 0.9375f},
        {Ease::easeOutQuint, 0.5f, 0.96875f},
        {Ease::easeInExpo, 0.5f, 0.03125f},
        {Ease::easeOutExpo, 0.5f, 0.96875f},
        {Ease::easeInBack, 0.5f, -0.0876975f},
        {Ease::easeOutBack, 0.5f, 1.0876975f},
        {Ease::easeInOutBack, 0.5f, 0.5f},
        {Ease::easeInOutBack, 0.25f, -0.0996818f},
        {Ease::easeOutBounce, 0.5f, 0.765625f},
        {Ease::easeOutBounce, 0.2f, 0.3025f},
        {Ease::easeInBounce, 0.5f, 0.234375f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseTest, BackCurvesOvershootAndNamesMatchTheEnumerators) {
    float highest = 0, lowest = 1;
    // Samples 0.01 to 0.99. easeOutBack peaks near 1.1 and easeInOutBack dips to about -0.1, so
    // the limits of 0.05 leave room for coarse sampling.
    for (int i = 1; i < 100; ++i) {
        highest = std::max(highest, EaseValue(Ease::easeOutBack, i / 100.0f));
        lowest = std::min(lowest, EaseValue(Ease::easeInOutBack, i / 100.0f));
    }
    EXPECT_GT(highest, 1.05f);
    EXPECT_LT(lowest, -0.05f);
    EXPECT_EQ(EaseName(Ease::easeInOutBack), "easeInOutBack");
    EXPECT_EQ(EaseName(Ease::easeOutBounce), "easeOutBounce");
    EXPECT_EQ(EaseName(Ease::linear), "linear");
}
