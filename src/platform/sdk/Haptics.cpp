/*
 * Names each haptic pattern in fixed lower-case words, returned as string literals that the caller
 * never frees.
 */
#include "platform/sdk/Haptics.h"

namespace platform {

const char* ToString(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::LightImpact:
            return "light impact";
        case HapticPattern::MediumImpact:
            return "medium impact";
        case HapticPattern::HeavyImpact:
            return "heavy impact";
        case HapticPattern::Success:
            return "success";
        case HapticPattern::Warning:
            return "warning";
        case HapticPattern::Failure:
            return "failure";
        case HapticPattern::Selection:
            return "selection";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "unknown";
}

}  // namespace platform
