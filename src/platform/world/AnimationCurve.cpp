/*
 * Keeps keys sorted by time and reads values between them. AddKey refuses NaN and times already
 * taken, so Evaluate can use a binary search and never divides by a zero gap.
 */
#include "platform/world/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Exceptions.h"

namespace engine {

// Keys may come in any order; of two at the same time, the first listed stays.
AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& k : keys) AddKey(k);
}

// With equal times the second key is refused, leaving a constant valueStart.
AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    AnimationCurve c;
    c.AddKey(timeStart, valueStart);
    c.AddKey(timeEnd, valueEnd);
    return c;
}

float AnimationCurve::Evaluate(float time) const {
    if (std::isnan(time)) throw ArgumentException("The curve can't be evaluated at NaN");
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The first key after `time`; the one before it exists because time > front.
    auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                  [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *after;
    const Keyframe& a = *(after - 1);
    // Keys (2, 10) and (4, 20) at time 3 give u = 0.5 and the value 15.
    float u = (time - a.time) / (b.time - a.time);
    return a.value + (b.value - a.value) * u;
}

int AnimationCurve::AddKey(float time, float value) {
    if (std::isnan(time)) return -1;
    auto at = std::lower_bound(keys_.begin(), keys_.end(), time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == time) return -1;
    at = keys_.insert(at, Keyframe{time, value});
    return static_cast<int>(at - keys_.begin());
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
    if (index < 0 || index >= length()) return -1;
    Keyframe old = keys_[static_cast<size_t>(index)];
    // Removed before adding, or a key keeping its own time would collide with itself.
    RemoveKey(index);
    int added = AddKey(key);
    if (added < 0) AddKey(old);  // another key holds that time: keep the curve as it was
    return added;
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
}

}  // namespace engine
