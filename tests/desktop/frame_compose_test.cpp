#include "platform/desktop/FrameCompose.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>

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

// What a clamped bilinear sampler and the premultiplied "over" give for frame pixel (x, y), in
// floating point.
std::uint32_t Reference(const PixelPlane& world, const PixelPlane& ui, int frameWidth, int frameHeight, int x,
                        int y) {
    auto tap = [](int pixel, int frameSize, int sourceSize, int& a, int& b, float& t) {
        // A frame of odd width over a world half its size rounded up is read as exactly twice it.
        float scale = frameSize == 2 * sourceSize - 1 ? 0.5f : static_cast<float>(sourceSize) / frameSize;
        float at = (pixel + 0.5f) * scale - 0.5f, below = std::floor(at);
        a = std::clamp(static_cast<int>(below), 0, sourceSize - 1);
        b = std::clamp(static_cast<int>(below) + 1, 0, sourceSize - 1);
        t = at - below;
    };
    int x0, x1, y0, y1;
    float tx, ty;
    tap(x, frameWidth, world.width, x0, x1, tx);
    tap(y, frameHeight, world.height, y0, y1, ty);
    std::uint32_t u = ui.Row(y)[x], result = 0;
    for (int i = 0; i < 3; ++i) {
        auto c = [&](int px, int py) { return static_cast<float>(Channel(world.Row(py)[px], i)); };
        float w =
            (c(x0, y0) * (1 - tx) + c(x1, y0) * tx) * (1 - ty) + (c(x0, y1) * (1 - tx) + c(x1, y1) * tx) * ty;
        float v = std::min(255.0f, Channel(u, i) + w * (1 - Channel(u, 3) / 255.0f));
        result |= static_cast<std::uint32_t>(std::lround(v)) << (8 * i);
    }
    return result | 0xFF000000u;
}

// Random worlds under random interfaces (empty, opaque and see-through pixels mixed), at twice the
// world's size (its own fast path) and at an uneven scale, over areas that start and end on odd
// columns and touch the edges: every pixel of the area is the sampler's, nothing outside changes.
TEST(FrameCompose, EveryScaleAndAreaMatchesAFilteringSampler) {
    struct Case {
        const char* what;
        int worldWidth, worldHeight, frameWidth, frameHeight;
        PixelRect area;
    } cases[] = {
        {"twice the size, whole frame", 9, 7, 18, 14, {0, 0, 18, 14}},
        {"twice the size, odd columns", 9, 7, 18, 14, {3, 1, 15, 12}},
        {"twice the size, last column", 9, 7, 18, 14, {17, 0, 18, 14}},
        {"odd width, the world rounded up", 9, 7, 17, 14, {0, 0, 17, 14}},
        {"uneven scale", 5, 4, 13, 11, {0, 0, 13, 11}},
        {"uneven scale, inner part", 5, 4, 13, 11, {2, 3, 9, 8}},
    };
    std::mt19937 random(7);
    for (const Case& c : cases) {
        PixelPlane world = Plane(c.worldWidth, c.worldHeight, 0), ui = Plane(c.frameWidth, c.frameHeight, 0);
        PixelPlane frame = Plane(c.frameWidth, c.frameHeight, 7);
        for (auto& p : world.pixels) p = random() | 0xFF000000u;
        for (auto& p : ui.pixels) {
            std::uint32_t kind = random() % 3, alpha = kind == 0 ? 0 : kind == 1 ? 255 : random() % 256;
            auto premultiplied = [&] { return static_cast<std::uint32_t>(random() % (alpha + 1)); };
            p = Rgba(premultiplied(), premultiplied(), premultiplied(), alpha);
        }
        ComposeOver(world, ui, c.area, frame);
        for (int y = 0; y < c.frameHeight; ++y)
            for (int x = 0; x < c.frameWidth; ++x) {
                bool inside = x >= c.area.x0 && x < c.area.x1 && y >= c.area.y0 && y < c.area.y1;
                if (!inside) {
                    EXPECT_EQ(frame.Row(y)[x], 7u)
                        << c.what << ": wrote outside the area at " << x << "," << y;
                    continue;
                }
                std::uint32_t expected = Reference(world, ui, c.frameWidth, c.frameHeight, x, y);
                for (int i = 0; i < 4; ++i)
                    ASSERT_LE(std::abs(Channel(frame.Row(y)[x], i) - Channel(expected, i)), 2)
                        << c.what << ": pixel " << x << "," << y << " channel " << i;
            }
    }
}

// Only the world changed: composing the area again with the interface as before gives the very
// frame a whole new composition gives, though the pixels under opaque interface are not written
// (a sentinel there stays), at twice the world's size and at an uneven scale.
TEST(FrameCompose, AWorldOnlyChangeLeavesOpaqueInterfacePixelsAndGivesTheSameFrame) {
    struct Case {
        const char* what;
        int worldWidth, worldHeight, frameWidth, frameHeight;
        PixelRect area;
    } cases[] = {
        {"twice the size", 20, 9, 40, 18, {3, 1, 37, 17}},
        {"uneven scale", 7, 5, 19, 13, {1, 2, 18, 11}},
    };
    std::mt19937 random(11);
    for (const Case& c : cases) {
        PixelPlane before = Plane(c.worldWidth, c.worldHeight, 0), after = before;
        for (auto& p : before.pixels) p = random() | 0xFF000000u;
        for (auto& p : after.pixels) p = random() | 0xFF000000u;
        // Runs of each kind, long and short, so the four-at-a-time scan meets every ending.
        PixelPlane ui = Plane(c.frameWidth, c.frameHeight, 0);
        for (int y = 0; y < c.frameHeight; ++y)
            for (int x = 0; x < c.frameWidth;) {
                // Empty, opaque or see-through.
                const std::uint32_t alphas[] = {0, 255, static_cast<std::uint32_t>(1 + random() % 254)};
                const std::uint32_t alpha = alphas[random() % 3];
                for (int run = 1 + static_cast<int>(random() % 9); run > 0 && x < c.frameWidth; --run, ++x)
                    ui.Row(y)[x] = Rgba(random() % (alpha + 1), 0, random() % (alpha + 1), alpha);
            }
        const PixelRect whole{0, 0, c.frameWidth, c.frameHeight};
        PixelPlane frame = Plane(c.frameWidth, c.frameHeight, 0), expected = frame;
        ComposeOver(before, ui, whole, frame);
        const PixelPlane old = frame;
        ComposeOver(after, ui, whole, expected);
        const std::uint32_t sentinel = Rgba(1, 2, 3, 4);
        for (size_t i = 0; i < frame.pixels.size(); ++i)
            if ((ui.pixels[i] >> 24) == 255) frame.pixels[i] = sentinel;
        ComposeOver(after, ui, c.area, frame, true);
        for (int y = 0; y < c.frameHeight; ++y)
            for (int x = 0; x < c.frameWidth; ++x) {
                const bool inside = x >= c.area.x0 && x < c.area.x1 && y >= c.area.y0 && y < c.area.y1;
                const bool opaque = (ui.Row(y)[x] >> 24) == 255;
                const std::uint32_t want = opaque ? sentinel : inside ? expected.Row(y)[x] : old.Row(y)[x];
                ASSERT_EQ(frame.Row(y)[x], want)
                    << c.what << ": pixel " << x << "," << y << (opaque ? " (opaque interface)" : "");
            }
    }
}

// The frame goes into a window's picture upside down (GL rows run up), at its place, in the
// window's channel order, opaque, only in the asked areas and only inside the window.
TEST(FrameCompose, TheFrameIsCopiedIntoTheWindowInItsOrderAndPlace) {
    PixelPlane frame = Plane(3, 2, 0);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) frame.Row(y)[x] = Rgba(10 * x + 1, 100 + y, 7, 0);  // alpha 0 on purpose
    struct Case {
        const char* what;
        int redShift, greenShift, blueShift, left, top;
        std::vector<PixelRect> areas;
        std::uint32_t (*expected)(std::uint32_t frame);
    } cases[] = {
        {"the frame's own order",
         0,
         8,
         16,
         1,
         1,
         {{0, 0, 3, 2}},
         [](std::uint32_t p) { return p | 0xFF000000u; }},
        {"red and blue swapped (XRGB)",
         16,
         8,
         0,
         1,
         1,
         {{0, 0, 3, 2}},
         [](std::uint32_t p) { return (p & 0xFF) << 16 | (p & 0xFF00) | ((p >> 16) & 0xFF) | 0xFF000000u; }},
        {"one area only", 0, 8, 16, 1, 1, {{2, 1, 3, 2}}, [](std::uint32_t p) { return p | 0xFF000000u; }},
        {"partly outside the window",
         0,
         8,
         16,
         -1,
         3,
         {{0, 0, 3, 2}},
         [](std::uint32_t p) { return p | 0xFF000000u; }},
    };
    for (const Case& c : cases) {
        constexpr int kWidth = 5, kHeight = 4, kPitchWords = 6;  // rows padded past the width
        std::vector<std::uint32_t> memory(kPitchWords * kHeight, 0xDEADBEEFu);
        WindowPixels window{reinterpret_cast<std::uint8_t*>(memory.data()),
                            kWidth,
                            kHeight,
                            kPitchWords * 4,
                            c.redShift,
                            c.greenShift,
                            c.blueShift};
        CopyToWindow(frame, c.areas, c.left, c.top, window);
        for (int row = 0; row < kHeight; ++row)
            for (int col = 0; col < kPitchWords; ++col) {
                int x = col - c.left, y = c.top + 1 - row;  // the frame pixel shown there, if any
                bool asked = false;
                for (const PixelRect& a : c.areas) asked |= x >= a.x0 && x < a.x1 && y >= a.y0 && y < a.y1;
                std::uint32_t want = col < kWidth && asked ? c.expected(frame.Row(y)[x]) : 0xDEADBEEFu;
                EXPECT_EQ(memory[row * kPitchWords + col], want)
                    << c.what << ": window pixel " << col << "," << row;
            }
    }
    // A row long enough for the eight-at-a-time swap, and its remainder.
    PixelPlane row = Plane(19, 1, 0);
    for (std::uint32_t x = 0; x < 19; ++x) row.Row(0)[x] = Rgba(x, 100 + x, 200 - x, 9);
    std::vector<std::uint32_t> memory(19, 0);
    WindowPixels window{reinterpret_cast<std::uint8_t*>(memory.data()), 19, 1, 19 * 4, 16, 8, 0};
    CopyToWindow(row, {{0, 0, 19, 1}}, 0, 0, window);
    for (std::uint32_t x = 0; x < 19; ++x)
        EXPECT_EQ(memory[x], 0xFF000000u | x << 16 | (100u + x) << 8 | (200u - x)) << "pixel " << x;
}

}  // namespace
}  // namespace platform::desktop
