#include "platform/desktop/FrameCompose.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace platform::desktop {
namespace {

std::uint32_t Rgba(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    return r | g << 8 | b << 16 | a << 24;
}

int Channel(std::uint32_t pixel, int i) {
    return static_cast<int>((pixel >> (8 * i)) & 0xFF);
}

void ExpectNear(std::uint32_t actual, std::uint32_t expected, const char* what) {
    for (int i = 0; i < 4; ++i)
        EXPECT_LE(std::abs(Channel(actual, i) - Channel(expected, i)), 1)
            << what << ": channel " << i << " is " << Channel(actual, i) << ", not " << Channel(expected, i);
}

PixelPlane Plane(int w, int h, std::uint32_t fill) {
    PixelPlane p;
    p.Resize(w, h);
    std::fill(p.pixels.begin(), p.pixels.end(), fill);
    return p;
}

// The interface over the world, pixel by pixel: premultiplied alpha, opaque results, and bright
// pixels that must not spill into the next channel.
TEST(FrameCompose, TheInterfaceCoversTheWorldByItsAlpha) {
    struct Case {
        const char* what;
        std::uint32_t ui, world, expected;
    } cases[] = {
        {"empty interface", Rgba(0, 0, 0, 0), Rgba(10, 200, 30, 255), Rgba(10, 200, 30, 255)},
        {"opaque interface", Rgba(40, 50, 60, 255), Rgba(10, 200, 30, 255), Rgba(40, 50, 60, 255)},
        {"half covered", Rgba(128, 0, 0, 128), Rgba(0, 0, 255, 255), Rgba(128, 0, 127, 255)},
        {"brighter than its alpha", Rgba(255, 255, 255, 250), Rgba(255, 255, 255, 255),
         Rgba(255, 255, 255, 255)},
    };
    for (const Case& c : cases) {
        PixelPlane world = Plane(2, 2, c.world), ui = Plane(4, 4, c.ui), frame = Plane(4, 4, 0);
        ComposeOver(world, ui, {0, 0, 4, 4}, frame);
        for (std::uint32_t p : frame.pixels) ExpectNear(p, c.expected, c.what);
    }
}

// A world layer at half the frame's size is scaled up as a filtering sampler does, and only the
// asked area of the frame is written.
TEST(FrameCompose, TheWorldIsScaledUpWithFilteringInsideTheAreaOnly) {
    PixelPlane world = Plane(2, 1, Rgba(0, 0, 0, 255)), ui = Plane(4, 2, 0), frame = Plane(4, 2, 7);
    world.Row(0)[1] = Rgba(255, 0, 0, 255);
    ComposeOver(world, ui, {0, 0, 4, 1}, frame);
    // Pixel centres fall at texel -0.25 (clamped), 0.25, 0.75 and 1.25 (clamped).
    const int red[] = {0, 64, 191, 255};
    for (int x = 0; x < 4; ++x) ExpectNear(frame.Row(0)[x], Rgba(red[x], 0, 0, 255), "scaled row");
    for (int x = 0; x < 4; ++x) EXPECT_EQ(frame.Row(1)[x], 7u) << "a pixel outside the area was written";
}

}  // namespace
}  // namespace platform::desktop
