/*
 * Opens an SDL window with an OpenGL ES 3.0 context, puts frames on it and turns SDL events into
 * game input. The constructor needs its steps in order: SDL, context attributes, window, context,
 * then the GL functions. A picture reaches the window either through Swap, for what GL has drawn,
 * or through ShowFrame, which copies a frame from memory into the window's surface. Pump drains
 * the event queue, feeds keys, mouse and touches to the engine after mapping positions through
 * ToCanvas, and returns the window's own changes as flags.
 */
#include "platform/desktop/DesktopWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <fmt/format.h>

#include "platform/desktop/GlApi.h"
#include "platform/desktop/MemoryUse.h"
#include "platform/engine/Input.h"
#include "platform/ui/Canvas.h"

namespace platform::desktop {
namespace {

using engine::KeyCode;

// Letters, digits and F1 to F12 are mapped by their distance from the first of their run, so the
// KeyCode values must be consecutive there too: SDLK_c is two past SDLK_a and becomes KeyCode::A +
// 2. Other keys are listed one by one, and an unlisted key gives None, which Pump drops.
KeyCode MapKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:  // the Android back key
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        default:
            return KeyCode::None;
    }
}

// SDL numbers the buttons left 1, middle 2, right 3, while the engine is fed left 0, right 1,
// middle 2. Further buttons give -1, which Pump skips.
int MouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// "540x960" from the environment, if it is there and sensible.
bool SizeFromEnvironment(int& width, int& height) {
    const char* value = std::getenv("GEARLOFT_WINDOW_SIZE");
    if (!value) return false;
    int w = 0, h = 0;
    // Both sides must lie within 64..8192. The results are written only after this test, so a
    // rejected value such as "32x960" leaves the caller's numbers alone.
    if (std::sscanf(value, "%dx%d", &w, &h) != 2 || w < 64 || h < 64 || w > 8192 || h > 8192) return false;
    width = w;
    height = h;
    return true;
}

// The first source that answers wins: a size in the options (both sides positive), the
// environment, then the display. The canvas reference size stands when there is no real display or
// its bounds cannot be read.
void StartingSize(const WindowOptions& options, const std::string& driver, int& width, int& height) {
    if (options.width > 0 && options.height > 0) {
        width = options.width;
        height = options.height;
        return;
    }
    if (SizeFromEnvironment(width, height)) return;
    width = static_cast<int>(engine::Canvas::kReferenceWidth);
    height = static_cast<int>(engine::Canvas::kReferenceHeight);
    if (driver == "offscreen" || driver == "dummy") return;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return;
    // Portrait, as tall as fits with room for the title bar, and no more pixels than the canvas has
    // (each costs drawing; the player may still make the window larger).
    int h = std::min(static_cast<int>(usable.h * 0.92), static_cast<int>(engine::Canvas::kReferenceHeight));
    // The width follows from the height at 9:16, in whole numbers: a height of 920 gives 517.
    int w = h * 9 / 16;
    // On a narrow display the width leads instead: with 500 usable columns, 517 is too wide, so
    // the width becomes 475 and the height 475 * 16 / 9 = 844.
    if (w > usable.w) {
        w = static_cast<int>(usable.w * 0.95);
        h = w * 16 / 9;
    }
    // The same floor as the minimum window size set in the constructor.
    width = std::max(w, 180);
    height = std::max(h, 320);
}

}  // namespace

// A variable that is set but empty counts as unset, so the next one is tried. The value is
// returned as it stands, with any encoding suffix, such as "de_DE.UTF-8".
std::string LocaleFromEnvironment() {
    // The order the C library itself follows for messages ("C" and "POSIX" read as English).
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return {};
}

// Facts that SDL cannot supply keep the defaults of DeviceFacts. The display size can be read only
// while SDL's video subsystem is running.
DeviceFacts ReadDeviceFacts() {
    DeviceFacts facts;
    facts.memoryMb = SDL_GetSystemRAM();
    facts.locale = LocaleFromEnvironment();
    if (facts.locale.empty()) {
        if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
            // SDL ends the list with an entry that has no language, so a null here means an empty
            // list. The country is optional: "pt" with "BR" becomes "pt_BR", "pt" alone stays
            // "pt".
            if (locales[0].language) {
                facts.locale = locales[0].language;
                if (locales[0].country) facts.locale += std::string("_") + locales[0].country;
            }
            // The list and its strings are one allocation, released by this single call.
            SDL_free(locales);
        }
    }
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0) {
        facts.displayWidth = mode.w;
        facts.displayHeight = mode.h;
    }
    return facts;
}

// The destructor does not run when a constructor throws, so each failure below first closes what
// has been opened so far, in reverse order.
DesktopWindow::DesktopWindow(const WindowOptions& options) {
    TuneAllocatorForWindow();  // before the GL driver starts its threads
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw NoGraphicsError(
            fmt::format("the window cannot open: {} (no display? set DISPLAY, run under "
                        "xvfb-run, or use SDL_VIDEODRIVER=offscreen)",
                        SDL_GetError()));
    driver_ = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // A window picture kept in memory (ShowFrame) is the display's own (X11 shared memory), not a
    // texture drawn by a second GL renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the scene has its own depth buffer
    int width = 0, height = 0;
    StartingSize(options, driver_, width, height);
    // With high DPI allowed, the drawable can have more pixels than the window has units;
    // DrawableSize gives the pixels, and ToCanvas converts between the two.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, flags);
    if (!window_) {
        // Copied before the clean-up, since those SDL calls may replace the error text.
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw NoGraphicsError(
            fmt::format("the window cannot open with OpenGL ({} video driver): {}", driver_, why));
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw NoGraphicsError(fmt::format("no OpenGL ES 3.0 context ({} video driver): {}", driver_, why));
    }
    std::string missing;
    // Runs after the context is created, which also makes it current; GL functions can be relied
    // on only with a current context.
    if (!LoadGl(missing)) {
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw NoGraphicsError("the OpenGL driver lacks " + missing);
    }
    // -1 asks for adaptive sync, which shows a late frame at once instead of waiting for the next
    // refresh. Drivers without it refuse, and plain sync (1) is tried.
    if (options.vsync) vsync_ = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
    if (vsync_ && driver_ == "offscreen") vsync_ = false;  // nothing to wait for without a display
    const GLubyte* name = gl().GetString(GL_RENDERER);
    glRenderer_ = name ? reinterpret_cast<const char*>(name) : "unknown";
}

DesktopWindow::~DesktopWindow() {
    // The context goes before the window it was made for, and both before the video subsystem.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);  // audio, if open, keeps its own subsystem
}

void DesktopWindow::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

// The size in pixels of the canvas area inside the drawable, without the bars around it. At least
// 1 x 1, even when the drawable has no area.
void DesktopWindow::CanvasPixels(int& width, int& height) const {
    int dw = 0, dh = 0;
    DrawableSize(dw, dh);
    engine::CanvasViewport fit = engine::CanvasViewport::Fit(static_cast<float>(dw), static_cast<float>(dh));
    width = std::max(1, static_cast<int>(std::lround(engine::Canvas::kReferenceWidth * fit.scale)));
    height = std::max(1, static_cast<int>(std::lround(engine::Canvas::referenceHeight() * fit.scale)));
}

void DesktopWindow::Swap() {
    SDL_GL_SwapWindow(window_);
}

namespace {

// Where a 32-bit surface keeps red, green and blue; false for other layouts.
bool ChannelShifts(const SDL_PixelFormat& format, WindowPixels& out) {
    // Each colour must fill exactly one byte: a red mask of 0x00FF0000 with shift 16 passes. A
    // ten-bit red, 0x3FF00000 with shift 20, fails, because 0xFF << 20 is 0x0FF00000.
    if (format.BytesPerPixel != 4 || format.Rmask != 0xFFu << format.Rshift ||
        format.Gmask != 0xFFu << format.Gshift || format.Bmask != 0xFFu << format.Bshift)
        return false;
    out.redShift = format.Rshift;
    out.greenShift = format.Gshift;
    out.blueShift = format.Bshift;
    return true;
}

}  // namespace

// Never means the window has no usable surface or refused the update; NotNow means that this frame
// does not match the present size or the surface could not be locked, so a later call may succeed.
// With whole set, areas is ignored.
DesktopWindow::Shown DesktopWindow::ShowFrame(const PixelPlane& frame, const std::vector<PixelRect>& areas,
                                              bool whole) {
    // Fetched anew for each frame, because resizing the window invalidates the earlier surface.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    WindowPixels target;
    if (!surface || !ChannelShifts(*surface->format, target)) return Shown::Never;
    // The frame must be the canvas area of this very surface, or it would show at another scale.
    engine::CanvasViewport fit =
        engine::CanvasViewport::Fit(static_cast<float>(surface->w), static_cast<float>(surface->h));
    int canvasWidth = 0, canvasHeight = 0;
    CanvasPixels(canvasWidth, canvasHeight);
    if (frame.width != canvasWidth || frame.height != canvasHeight ||
        std::lround(engine::Canvas::kReferenceWidth * fit.scale) != canvasWidth)
        return Shown::NotNow;
    const int left = static_cast<int>(std::lround(fit.offset.x));
    // The offset counts from the bottom edge but surface rows count from the top: a surface 1000
    // high with offset 60 and a frame of 900 starts at row 40.
    const int top = surface->h - static_cast<int>(std::lround(fit.offset.y)) - frame.height;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return Shown::NotNow;
    // Blackens the bars around the canvas too; a partial update leaves them as they are.
    if (whole) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    target.pixels = static_cast<std::uint8_t*>(surface->pixels);
    target.width = surface->w;
    target.height = surface->h;
    target.pitch = surface->pitch;
    const std::vector<PixelRect> all{{0, 0, frame.width, frame.height}};
    const std::vector<PixelRect>& copied = whole ? all : areas;
    CopyToWindow(frame, copied, left, top, target);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    std::vector<SDL_Rect> rects;
    if (whole) {
        rects.push_back({0, 0, surface->w, surface->h});
    } else {
        // Areas count rows upwards from the bottom of the frame, window rectangles downwards from
        // the top. With top 10 and a frame 100 high, rows 20 to 30 start at 10 + 100 - 30 = 80 and
        // are 10 high.
        for (const PixelRect& a : copied)
            rects.push_back({left + a.x0, top + frame.height - a.y1, a.x1 - a.x0, a.y1 - a.y0});
    }
    // With no changed areas there is nothing to send, and the frame still counts as shown.
    if (!rects.empty() &&
        SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size())) != 0)
        return Shown::Never;
    return Shown::Yes;
}

// Reads back the window's surface, the one ShowFrame fills, as four bytes per pixel without
// padding between rows. On failure the result is empty and both sizes are 0, as they are set only
// after the conversion.
std::vector<std::uint8_t> DesktopWindow::ShownPixels(int& width, int& height) const {
    width = height = 0;
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return {};
    std::vector<std::uint8_t> rgba(static_cast<size_t>(surface->w) * surface->h * 4);
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_ABGR8888, rgba.data(), surface->w * 4) != 0)
        return {};
    width = surface->w;
    height = surface->h;
    return rgba;
}

engine::Vector2 DesktopWindow::ToCanvas(float windowX, float windowY) const {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    DrawableSize(dw, dh);
    // Events come in window units, the viewport works in drawable pixels: in a window 540 wide
    // with 1080 pixels, x = 100 becomes 200. A window side of zero uses a ratio of 1 to avoid
    // dividing by zero.
    float sx = ww > 0 ? static_cast<float>(dw) / ww : 1, sy = wh > 0 ? static_cast<float>(dh) / wh : 1;
    engine::CanvasViewport fit = engine::CanvasViewport::Fit(static_cast<float>(dw), static_cast<float>(dh));
    return fit.WindowToCanvas({windowX * sx, windowY * sy}, static_cast<float>(dh));
}

// Fingers become touches 1, 2, ... (the lowest free number), touch 0 being the mouse.
int DesktopWindow::FingerSlot(std::int64_t finger, bool create) {
    // A finger keeps its number for as long as it is down. Only a press creates one; movement or
    // release of an unknown finger gives -1, and Pump ignores it.
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    if (!create) return -1;
    auto taken = [&](int slot) {
        for (const auto& [id, s] : fingers_)
            if (s == slot) return true;
        return false;
    };
    // If fingers hold 1, 2 and 3 and the first lifts, the next new finger gets 1 again.
    int slot = 1;
    while (taken(slot)) ++slot;
    fingers_[finger] = slot;
    return slot;
}

void DesktopWindow::ReleaseFinger(std::int64_t finger) {
    fingers_.erase(finger);
}

// Waits up to waitMs for the first event, then takes whatever else is queued without waiting; zero
// or less only polls. SDL wants this on the thread that started the video subsystem.
WindowEvents DesktopWindow::Pump(int waitMs) {
    WindowEvents out;
    SDL_Event e;
    bool have = waitMs > 0 ? SDL_WaitEventTimeout(&e, waitMs) != 0 : SDL_PollEvent(&e) != 0;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    for (; have; have = SDL_PollEvent(&e) != 0) {
        switch (e.type) {
            case SDL_QUIT:
                out.quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) out.quit = true;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                    e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    // Each of the two flags clears the other, so the last change in a batch
                    // decides: focus lost and regained within one call reports only foreground.
                    out.background = true;
                    out.foreground = false;
                    engine::Input::Reset();  // keys and buttons held while leaving never come up
                }
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    out.foreground = true;
                    out.background = false;
                }
                // The window's picture may be lost or have the wrong size after these, so the
                // caller is told apart from the focus flags; a restore sets both foreground and
                // exposed.
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    out.exposed = true;
                break;
            case SDL_MOUSEMOTION:
                // SDL also makes mouse events out of touches. They are skipped here and below, or
                // a finger would count twice, as the mouse and as its own touch.
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    engine::Input::FeedMouseMove(
                        ToCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && MouseButton(e.button.button) >= 0)
                    engine::Input::FeedMouseButton(
                        MouseButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN,
                        ToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEWHEEL:
                if (e.wheel.which != SDL_TOUCH_MOUSEID)
                    engine::Input::FeedScroll({e.wheel.preciseX, e.wheel.preciseY});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                bool down = e.type == SDL_FINGERDOWN;
                int slot = FingerSlot(e.tfinger.fingerId, down);
                if (slot < 0) break;
                // SDL gives finger positions as fractions of the window, so they are first scaled
                // to window units: x = 0.25 in a window 540 wide is 135.
                engine::Vector2 at =
                    ToCanvas(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
                engine::TouchPhase phase = down                         ? engine::TouchPhase::Began
                                           : e.type == SDL_FINGERMOTION ? engine::TouchPhase::Moved
                                                                        : engine::TouchPhase::Ended;
                engine::Input::FeedTouch(slot, phase, at);
                // Freed only after the Ended phase has been fed, since the next finger may take
                // over the number.
                if (e.type == SDL_FINGERUP) ReleaseFinger(e.tfinger.fingerId);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A held key makes SDL repeat its key-down; only the first one is fed, so that
                // holding is not taken for pressing again.
                if (!e.key.repeat) {
                    KeyCode key = MapKey(e.key.keysym.sym);
                    if (key != KeyCode::None) engine::Input::FeedKey(key, e.type == SDL_KEYDOWN);
                }
                break;
            default:
                break;
        }
    }
    return out;
}

}  // namespace platform::desktop
