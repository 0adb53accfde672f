#pragma once
// Making the frame from the world and interface layers on the CPU. On a software rasteriser every
// textured pass over the pixels is slow (its fast paths do not take a two-texture blend), while
// plain copies in and out are cheap: there the layers' changed parts are read back into memory,
// the frame is made here and handed back. No GL here.
#include <cstdint>
#include <vector>

#include "platform/desktop/FrameChanges.h"

namespace platform::desktop {

// Pixels as GL stores them (RGBA bytes, rows from the bottom), one 32-bit word per pixel.
struct PixelPlane {
    std::vector<std::uint32_t> pixels;
    int width = 0, height = 0;

    void Resize(int w, int h) {
        width = w;
        height = h;
        pixels.assign(static_cast<size_t>(w) * h, 0);
    }
    std::uint32_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
    const std::uint32_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }
};

// Fills `area` of `frame` with `interface` (premultiplied alpha, the frame's size) over `world`
// scaled to the frame's size with bilinear filtering, as a clamped GL sampler would; the result is
// opaque. `area` must lie inside the frame. A world half the frame's width, rounded up, is sampled
// as exactly half (see DoubledColumns). With `interfaceAsBefore` the interface inside `area` is
// as it was when the frame was last made there (only the world changed): the frame's pixels under
// opaque interface pixels hold them already and are left alone.
void ComposeOver(const PixelPlane& world, const PixelPlane& interface, const PixelRect& area,
                 PixelPlane& frame, bool interfaceAsBefore = false);

// A window's picture in memory: 32-bit pixels, rows top to bottom `pitch` bytes apart, each
// channel at its own bit shift (the byte left over is set to 255, an opaque alpha).
struct WindowPixels {
    std::uint8_t* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
    int redShift = 0, greenShift = 8, blueShift = 16;
};

// Copies `areas` of `frame` into the window's picture, the frame's top-left corner at `left`,
// `top` (window pixels, rows down). Whatever falls outside the window is left out.
void CopyToWindow(const PixelPlane& frame, const std::vector<PixelRect>& areas, int left, int top,
                  WindowPixels& window);

}  // namespace platform::desktop
