#pragma once
// The desktop's clipboard through SDL; it exists only while the window (SDL's video) is up.
#include <string>

namespace platform::desktop {

// False when there is no window or SDL refused the text.
bool WriteSdlClipboard(const std::string& text);

}  // namespace platform::desktop
