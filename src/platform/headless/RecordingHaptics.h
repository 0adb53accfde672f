/*
 * Play appends to one list in call order, repeats included, and Count scans that list, so played()
 * and Count both cover just the patterns asked for since the last Clear.
 */
#pragma once
// Haptics with no motor: keeps the patterns asked for.
#include <algorithm>
#include <vector>

#include "platform/sdk/Haptics.h"

namespace platform::headless {

class RecordingHaptics : public IHaptics {
public:
    bool IsSupported() const override { return true; }
    void Play(HapticPattern pattern) override { played_.push_back(pattern); }

    const std::vector<HapticPattern>& played() const { return played_; }
    int Count(HapticPattern pattern) const {
        return static_cast<int>(std::count(played_.begin(), played_.end(), pattern));
    }
    void Clear() { played_.clear(); }

private:
    std::vector<HapticPattern> played_;
};

}  // namespace platform::headless
