#pragma once
// Haptics on a desktop: there is no vibration motor, so each pattern asked for becomes one log
// line ("Haptics: light impact"). Phones put their vibration service behind the same interface.
#include "platform/sdk/Haptics.h"

namespace platform::desktop {

class LogHaptics : public IHaptics {
public:
    // No motor to drive; the patterns are still logged.
    bool IsSupported() const override { return false; }
    void Play(HapticPattern pattern) override;
};

}  // namespace platform::desktop
