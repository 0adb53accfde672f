#pragma once
// Short vibration patterns.
namespace platform {

enum class HapticPattern { LightImpact, MediumImpact, HeavyImpact, Success, Warning, Failure, Selection };

// "light impact", "medium impact", ... "selection".
const char* ToString(HapticPattern pattern);

class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual bool IsSupported() const = 0;
    virtual void Play(HapticPattern pattern) = 0;
};

}  // namespace platform
