/*
 * Interpolates keyed points with cubic Hermite pieces. Both constructors store the keys and then
 * compute one slope per key, which evaluation reads by the same index, so the slopes must be
 * recomputed if the keys ever change. The clamped cubic step at the end is independent of the
 * curves.
 */
#include "content/vehicles/Profile.h"

#include <algorithm>
#include <cmath>

namespace content::vehicles {

using engine::Vector2;

Curve::Curve(std::initializer_list<Vector2> keys) : keys_(keys) {
    Prepare();
}

Curve::Curve(std::vector<Vector2> keys) : keys_(std::move(keys)) {
    Prepare();
}

// Slopes of a monotone cubic (Fritsch and Carlson): the curve never swings past its keys.
void Curve::Prepare() {
    size_t n = keys_.size();
    slopes_.assign(n, 0.0f);
    if (n < 2) return;
    std::vector<float> secant(n - 1);
    for (size_t i = 0; i + 1 < n; ++i) {
        float dx = keys_[i + 1].x - keys_[i].x;
        // Keys sharing an x would divide by zero; their secant becomes 0, which later flattens the
        // slopes at both.
        secant[i] = dx > 0 ? (keys_[i + 1].y - keys_[i].y) / dx : 0.0f;
    }
    slopes_[0] = secant[0];
    slopes_[n - 1] = secant[n - 2];
    for (size_t i = 1; i + 1 < n; ++i)
        slopes_[i] = (secant[i - 1] * secant[i] <= 0) ? 0.0f : (secant[i - 1] + secant[i]) * 0.5f;
    for (size_t i = 0; i + 1 < n; ++i) {
        if (secant[i] == 0) {
            slopes_[i] = slopes_[i + 1] = 0;
            continue;
        }
        float a = slopes_[i] / secant[i], b = slopes_[i + 1] / secant[i];
        float s = a * a + b * b;
        // With a = 3 and b = 4, s is 25 and t is 0.6, so the slopes shrink to 1.8 and 2.4 times
        // the secant.
        if (s > 9) {
            float t = 3 / std::sqrt(s);
            slopes_[i] = t * a * secant[i];
            slopes_[i + 1] = t * b * secant[i];
        }
    }
}

float Curve::operator()(float x) const {
    if (keys_.empty()) return 0;
    if (x <= keys_.front().x) return keys_.front().y;
    if (x >= keys_.back().x) return keys_.back().y;
    size_t i = 0;
    while (i + 2 < keys_.size() && x > keys_[i + 1].x) ++i;
    const Vector2 a = keys_[i], b = keys_[i + 1];
    float h = b.x - a.x;
    if (h <= 0) return b.y;
    float t = (x - a.x) / h, t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * a.y + (t3 - 2 * t2 + t) * h * slopes_[i] + (-2 * t3 + 3 * t2) * b.y +
           (t3 - t2) * h * slopes_[i + 1];
}

float SmoothStep(float from, float to, float x) {
    // Equal bounds would divide by zero, so this becomes a hard step.
    if (to == from) return x < from ? 0.0f : 1.0f;
    float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace content::vehicles
