/*
 * Turns each requested haptic pattern into a log line through its ToString name.
 */
#include "platform/desktop/LogHaptics.h"

#include <string>

#include "platform/engine/Log.h"

namespace platform::desktop {

void LogHaptics::Play(HapticPattern pattern) {
    engine::Debug::Log(std::string("Haptics: ") + ToString(pattern));
}

}  // namespace platform::desktop
