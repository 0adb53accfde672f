/*
 * Turns an image's rectangle and fill settings into the polygon that shows on screen. VisibleArea
 * first fits the rectangle to the sprite with DrawRect, then returns its four corners or, for a
 * filled image, hands it to FilledArea, which cuts a straight strip or builds a pie. Angles are in
 * degrees, counter-clockwise from the positive x axis, with y growing upwards. Nothing is cached:
 * each call works from the current fields.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float kDirectionEpsilon = 1e-6f;

std::vector<Vector2> Corners(const Rect& r) {
    return {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
}

// fmod keeps the sign of its input, so a negative remainder is shifted up: -90 becomes 270, and
// the result is never negative.
float WrapDegrees(float deg) {
    deg = std::fmod(deg, 360.0f);
    return deg < 0 ? deg + 360.0f : deg;
}

// Where a ray from `from` (inside or on the edge of `r`) at `degrees` leaves the rectangle.
Vector2 EdgePoint(const Rect& r, Vector2 from, float degrees) {
    // t becomes the distance to the nearest side the ray heads towards. Sides almost parallel to
    // the ray are skipped, which avoids dividing by nearly zero. From the lower left corner of a
    // 100 by 50 rectangle at 0 degrees, only the right side counts and t is 100.
    float dx = std::cos(degrees * kDeg2Rad), dy = std::sin(degrees * kDeg2Rad);
    float t = std::numeric_limits<float>::infinity();
    if (dx > kDirectionEpsilon) t = std::min(t, (r.xMax() - from.x) / dx);
    if (dx < -kDirectionEpsilon) t = std::min(t, (r.xMin() - from.x) / dx);
    if (dy > kDirectionEpsilon) t = std::min(t, (r.yMax() - from.y) / dy);
    if (dy < -kDirectionEpsilon) t = std::min(t, (r.yMin() - from.y) / dy);
    if (!std::isfinite(t)) t = 0;
    return {from.x + dx * t, from.y + dy * t};
}

std::vector<Vector2> StraightFill(const Rect& r, bool horizontal, bool fromFar, float amount) {
    Rect f = r;
    if (horizontal) {
        f.width = r.width * amount;
        // A cut from the far side keeps that side fixed: with width 100 and amount 0.25, x moves
        // by 75.
        if (fromFar) f.x = r.xMax() - f.width;
    } else {
        f.height = r.height * amount;
        if (fromFar) f.y = r.yMax() - f.height;
    }
    return Corners(f);
}

// The pie's centre and the first angle (counter-clockwise) of the range it may cover.
struct Pie {
    Vector2 center;
    float rangeStart;
    float range;
};

Pie PieFor(const Rect& r, FillMethod method, int origin) {
    Vector2 c = r.center();
    if (method == FillMethod::Radial90) {
        // The mask keeps the origin within 0..3, so 5 acts as 1.
        switch (origin & 3) {
            case 0:
                return {{r.xMin(), r.yMin()}, 0, 90};
            case 1:
                return {{r.xMin(), r.yMax()}, 270, 90};
            case 2:
                return {{r.xMax(), r.yMax()}, 180, 90};
            default:
                return {{r.xMax(), r.yMin()}, 90, 90};
        }
    }
    if (method == FillMethod::Radial180) {
        switch (origin & 3) {
            case 0:
                return {{c.x, r.yMin()}, 0, 180};
            case 1:
                return {{r.xMin(), c.y}, 270, 180};
            case 2:
                return {{c.x, r.yMax()}, 180, 180};
            default:
                return {{r.xMax(), c.y}, 90, 180};
        }
    }
    static constexpr float kStart360[4] = {270, 0, 90, 180};  // bottom, right, top, left
    return {c, kStart360[origin & 3], 360};
}

std::vector<Vector2> RadialFill(const Rect& r, FillMethod method, int origin, bool clockwise, float amount) {
    Pie pie = PieFor(r, method, origin);
    float dir = clockwise ? -1.0f : 1.0f;
    float start = pie.rangeStart;
    // A clockwise sweep begins at the far end of the range: Radial90 from the bottom left starts
    // at 90 degrees and turns down to 0. A full circle starts at the same angle both ways.
    if (pie.range < 360 && clockwise) start += pie.range;
    float sweep = pie.range * amount;

    std::vector<std::pair<float, Vector2>> corners;
    for (Vector2 corner : Corners(r)) {
        Vector2 d = corner - pie.center;
        // For Radial90 the centre is itself a corner and has no direction to measure.
        if (d.magnitude() < 1e-4f) continue;
        float angle = std::atan2(d.y, d.x) * kRad2Deg;
        float progress = WrapDegrees(dir > 0 ? angle - start : start - angle);
        // Both bounds are strict because the two edge points added below already cover the ends of
        // the sweep. For a square filled clockwise from the top by 0.25, the sweep is 90 and only
        // the top right corner, at progress 45, lies inside.
        if (progress > 0 && progress < sweep) corners.emplace_back(progress, corner);
    }
    // Corners come in a fixed order that ignores start and direction, while the fan needs them in
    // sweep order.
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<Vector2> fan{pie.center, EdgePoint(r, pie.center, start)};
    for (const auto& [progress, corner] : corners) fan.push_back(corner);
    fan.push_back(EdgePoint(r, pie.center, start + dir * sweep));
    return fan;
}

}  // namespace

std::vector<Vector2> FilledArea(const Rect& rect, FillMethod method, int origin, bool clockwise,
                                float amount) {
    // clamp would let NaN through, and the test below would not stop it either.
    amount = std::isnan(amount) ? 0 : std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return {};
    switch (method) {
        case FillMethod::Horizontal:
            return StraightFill(rect, true, origin == 1, amount);
        case FillMethod::Vertical:
            return StraightFill(rect, false, origin == 1, amount);
        default:
            return RadialFill(rect, method, origin, clockwise, amount);
    }
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0 : std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite || !rt) return;
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = sprite->size;
}

Rect Image::DrawRect(const Rect& rect) const {
    // Sizes that would give a zero or negative proportion leave the rectangle unfitted. A 200 by
    // 100 sprite in a 100 by 100 rectangle gets height 50 and moves up by 25.
    if (!preserveAspect || !sprite || sprite->size.x <= 0 || sprite->size.y <= 0 || rect.height <= 0)
        return rect;
    float spriteAspect = sprite->size.x / sprite->size.y;
    float rectAspect = rect.width / rect.height;
    Rect fitted = rect;
    if (spriteAspect > rectAspect) {
        fitted.height = rect.width / spriteAspect;
        fitted.y = rect.y + (rect.height - fitted.height) / 2;
    } else {
        fitted.width = rect.height * spriteAspect;
        fitted.x = rect.x + (rect.width - fitted.width) / 2;
    }
    return fitted;
}

std::vector<Vector2> Image::VisibleArea() const {
    RectTransform* rt = rectTransform();
    if (!rt) return {};
    Rect r = DrawRect(rt->rect());
    // The fill is cut from the fitted rectangle, so half an amount is half of the picture, not of
    // the object.
    if (type == ImageType::Filled) return FilledArea(r, fillMethod, fillOrigin, fillClockwise, fillAmount_);
    return Corners(r);
}

}  // namespace engine
