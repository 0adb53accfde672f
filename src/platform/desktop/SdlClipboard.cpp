/*
 * Puts text on the desktop clipboard through SDL and logs SDL's reason on a refusal; without the
 * video subsystem it returns false unlogged.
 */
#include "platform/desktop/SdlClipboard.h"

#include <SDL2/SDL.h>

#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace platform::desktop {

bool WriteSdlClipboard(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        engine::Debug::LogWarning(fmt::format("clipboard: {}", SDL_GetError()));
        return false;
    }
    return true;
}

}  // namespace platform::desktop
