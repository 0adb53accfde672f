#include "platform/desktop/FrameCompose.h"

#include <algorithm>
#include <cmath>

namespace platform::desktop {
namespace {

// Two channels per word at a time (red and blue, then green and alpha): each product fits its
// 16-bit lane.
constexpr std::uint32_t kLanes = 0x00FF00FFu;
constexpr std::uint32_t kOpaque = 0xFF000000u;

// a + (b - a) * weight / 256 for each channel, weight 0..256.
std::uint32_t Lerp(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
    const std::uint32_t keep = 256 - weight;
    std::uint32_t rb = (((a & kLanes) * keep + (b & kLanes) * weight) >> 8) & kLanes;
    std::uint32_t ga = (((a >> 8) & kLanes) * keep + ((b >> 8) & kLanes) * weight) & ~kLanes;
    return rb | ga;
}

// Lanes above 255 (a premultiplied colour a rounding step brighter than its alpha) become 255.
std::uint32_t Saturate(std::uint32_t lanes) {
    std::uint32_t over = lanes & 0x01000100u;
    return (lanes | (over - (over >> 8))) & kLanes;
}

// The interface pixel over the world's colour: ui + world * (1 - ui alpha), opaque.
std::uint32_t Over(std::uint32_t ui, std::uint32_t world) {
    std::uint32_t rest = 255 - (ui >> 24);
    rest += rest >> 7;  // 0..256, so that an empty interface pixel keeps the world as it is
    std::uint32_t rb = Saturate((ui & kLanes) + ((((world & kLanes) * rest) >> 8) & kLanes));
    std::uint32_t g = Saturate(((ui >> 8) & 0xFFu) + ((((world >> 8) & 0xFFu) * rest) >> 8));
    return rb | (g << 8) | kOpaque;
}

// Where a frame pixel's centre falls between two source texels, as a GL sampler works it out.
struct Tap {
    int first = 0, second = 0;
    std::uint32_t weight = 0;  // of the second, 0..256
};

Tap TapAt(int pixel, int frameSize, int sourceSize) {
    float at = (static_cast<float>(pixel) + 0.5f) * sourceSize / frameSize - 0.5f;
    float below = std::floor(at);
    Tap t;
    t.first = std::clamp(static_cast<int>(below), 0, sourceSize - 1);
    t.second = std::clamp(static_cast<int>(below) + 1, 0, sourceSize - 1);
    t.weight = static_cast<std::uint32_t>(std::lround((at - below) * 256));
    return t;
}

}  // namespace

void ComposeOver(const PixelPlane& world, const PixelPlane& interface, const PixelRect& area,
                 PixelPlane& frame) {
    if (area.empty() || world.width <= 0 || world.height <= 0) return;
    std::vector<Tap> columns(static_cast<size_t>(area.x1 - area.x0));
    for (int x = area.x0; x < area.x1; ++x) columns[x - area.x0] = TapAt(x, frame.width, world.width);
    const int firstColumn = columns.front().first, lastColumn = columns.back().second;
    // The world's row for this frame row, blended between its two source rows once.
    std::vector<std::uint32_t> between(static_cast<size_t>(lastColumn - firstColumn + 1));
    for (int y = area.y0; y < area.y1; ++y) {
        Tap row = TapAt(y, frame.height, world.height);
        const std::uint32_t *low = world.Row(row.first), *high = world.Row(row.second);
        for (int i = firstColumn; i <= lastColumn; ++i)
            between[i - firstColumn] = Lerp(low[i], high[i], row.weight);
        const std::uint32_t* ui = interface.Row(y);
        std::uint32_t* out = frame.Row(y);
        for (int x = area.x0; x < area.x1; ++x) {
            std::uint32_t u = ui[x];
            if ((u >> 24) == 255) {
                out[x] = u;  // an opaque interface pixel hides the world
                continue;
            }
            const Tap& c = columns[x - area.x0];
            std::uint32_t w = Lerp(between[c.first - firstColumn], between[c.second - firstColumn], c.weight);
            out[x] = u == 0 ? w | kOpaque : Over(u, w);  // an empty one shows the world as it is
        }
    }
}

}  // namespace platform::desktop
