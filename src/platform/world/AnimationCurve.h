#pragma once
// A curve of keys (time, value), straight between neighbouring keys and flat beyond the first
// and last key. The economy evaluates its cost curve with it; material drivers their reveal.
#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    // The straight line from (timeStart, valueStart) to (timeEnd, valueEnd), flat outside.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Linear(0, 0, 1, 1): what a new part's cost curve starts as.
    static AnimationCurve Identity() { return Linear(0, 0, 1, 1); }

    // The value at `time`: 0 with no keys, the key's value with one, clamped to the first and
    // last key's values outside their range, interpolated in between. A time that is not a
    // number fails with ArgumentException rather than returning a NaN that would spread into
    // prices; +/- infinity clamp like any time outside the keys.
    float Evaluate(float time) const;

    // Adds a key in time order and returns its index, or -1 when a key at that time exists.
    int AddKey(float time, float value);
    int AddKey(Keyframe key) { return AddKey(key.time, key.value); }
    // Replaces key `index` (re-sorting by time) and returns its new index; -1 for a bad index.
    int MoveKey(int index, Keyframe key);
    void RemoveKey(int index);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> keys_;  // sorted by time, no two at the same time
};

}  // namespace engine
