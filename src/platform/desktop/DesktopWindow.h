#pragma once
// The SDL2 window with its OpenGL ES 3.0 context, and the player's input from it. SDL itself is
// started here (video and events); the audio service adds its own subsystem.
//
// Window pixels map to the 720 x 1280 reference canvas, letterboxed (engine::CanvasViewport).
// Mouse: the left button is touch 0; fingers are touches 1, 2, ... (so two fingers pinch);
// Escape and the Android back key are KeyCode::Escape.
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/desktop/FrameCompose.h"
#include "platform/engine/Math.h"

struct SDL_Window;

namespace platform::desktop {

// No window or no GL context could be had (no display, no GL driver). The message says which.
class NoGraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "Gearloft";
    // 0 x 0: portrait, as tall as fits the screen but no taller than the 1280-unit canvas
    // (720 x 1280 with the offscreen driver);
    // $GEARLOFT_WINDOW_SIZE ("540x960") overrides it.
    int width = 0;
    int height = 0;
    bool hidden = false;
    bool vsync = true;
    // Share of the canvas pixels' width and height the 3D world is drawn at (it is scaled up to
    // the window with filtering; the interface is always sharp). 0: what suits the GL renderer
    // (Renderer::DefaultWorldResolution); $GEARLOFT_WORLD_RESOLUTION ("0.75") overrides it.
    float worldResolution = 0;
};

// What the window reported since the last pump, for the frame loop to act on between frames.
struct WindowEvents {
    bool quit = false;        // the window was closed
    bool background = false;  // focus lost or minimised
    bool foreground = false;  // back
    bool exposed = false;     // the window's picture was lost or resized: show the frame again
};

// The locale the environment names for messages: $LC_ALL, else $LC_MESSAGES, else $LANG
// ("ja_JP.UTF-8"); "" when none is set.
std::string LocaleFromEnvironment();

// Facts about the device, read from the environment and SDL.
struct DeviceFacts {
    int memoryMb = 0;
    std::string locale;  // "ja_JP.UTF-8" from the environment, else "de_DE" from SDL, "" when unknown
    int displayWidth = 0, displayHeight = 0;
};
DeviceFacts ReadDeviceFacts();

class DesktopWindow {
public:
    // Throws NoGraphicsError when SDL video or the GL context cannot start.
    explicit DesktopWindow(const WindowOptions& options);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Size in GL pixels (more than the window size on high-density screens).
    void DrawableSize(int& width, int& height) const;
    // The canvas area inside the drawable, in pixels.
    void CanvasPixels(int& width, int& height) const;
    void Swap();
    // Shows a frame kept in memory (the canvas area, GL rows) without the GL: `areas` of it, or
    // all of it with black bars around when `whole`, copied into the window's own picture and
    // handed to the display. On a software rasteriser a GL pass over the window's pixels costs
    // several milliseconds; this costs a copy of what changed.
    enum class Shown {
        Yes,
        NotNow,  // the frame is not this window's size at the moment (being resized): use the GL
        Never,   // the window has no picture of its own in a known format: use the GL from now on
    };
    Shown ShowFrame(const PixelPlane& frame, const std::vector<PixelRect>& areas, bool whole);
    // The window's own picture as ShowFrame last left it, rows top to bottom RGBA (tests).
    std::vector<std::uint8_t> ShownPixels(int& width, int& height) const;
    bool vsync() const { return vsync_; }
    const std::string& videoDriver() const { return driver_; }
    const std::string& glRenderer() const { return glRenderer_; }

    // Handles every pending event: input goes to engine::Input, application events are
    // returned. `waitMs` > 0 first waits up to that long for an event (while in the background).
    WindowEvents Pump(int waitMs = 0);

private:
    engine::Vector2 ToCanvas(float windowX, float windowY) const;
    int FingerSlot(std::int64_t finger, bool create);
    void ReleaseFinger(std::int64_t finger);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool vsync_ = false;
    std::string driver_, glRenderer_;
    std::map<std::int64_t, int> fingers_;
};

}  // namespace platform::desktop
