// The CPU's share of a frame on a software rasteriser, without the GL: making a 720 x 1280 frame
// from a half-resolution world and the interface over it, and copying it into a window's picture
// in the window's channel order.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/desktop/FrameCompose.h"

namespace {

using platform::desktop::PixelPlane;
using platform::desktop::PixelRect;

PixelPlane RandomPlane(int width, int height, unsigned seed, int opaqueShare, int emptyShare) {
    PixelPlane plane;
    plane.Resize(width, height);
    std::mt19937 random(seed);
    for (auto& p : plane.pixels) {
        int kind = static_cast<int>(random() % 100);
        std::uint32_t alpha = kind < opaqueShare                ? 255u
                              : kind < opaqueShare + emptyShare ? 0u
                                                                : random() % 255;
        std::uint32_t c = random() % (alpha + 1);
        p = alpha == 0 ? 0 : c | c << 8 | c << 16 | alpha << 24;
    }
    return plane;
}

// An interface over the world: nothing (0, the world shows everywhere, as in the game's 3D band)
// or a grid of opaque cards 6 pixels apart with see-through rims (1, as over a list).
PixelPlane Interface(bool cards) {
    PixelPlane ui;
    ui.Resize(720, 1280);
    if (!cards) return ui;
    for (int y = 0; y < 1280; ++y)
        for (int x = 0; x < 720; ++x) {
            int cx = x % 176, cy = y % 52;
            if (cx >= 170 || cy >= 46) continue;
            bool rim = cx == 0 || cx == 169 || cy == 0 || cy == 45;
            ui.Row(y)[x] = rim ? 0x80202020u : 0xFF403020u;
        }
    return ui;
}

void BM_ComposeFrameOverHalfResolutionWorld(benchmark::State& state) {
    PixelPlane world = RandomPlane(360, 640, 1, 100, 0);
    PixelPlane ui = Interface(state.range(0) != 0);
    PixelPlane frame;
    frame.Resize(720, 1280);
    for (auto _ : state) {
        platform::desktop::ComposeOver(world, ui, {0, 0, 720, 1280}, frame);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * 720 * 1280);
}
BENCHMARK(BM_ComposeFrameOverHalfResolutionWorld)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The window keeps red and blue the other way round (as X11 windows do) or as the frame does.
void BM_CopyFrameToWindow(benchmark::State& state) {
    PixelPlane frame = RandomPlane(720, 1280, 3, 100, 0);
    std::vector<std::uint32_t> memory(760 * 1280);
    platform::desktop::WindowPixels window{reinterpret_cast<std::uint8_t*>(memory.data()), 760, 1280,
                                           760 * 4};
    if (state.range(0)) window.redShift = 16, window.blueShift = 0;
    const std::vector<PixelRect> all{{0, 0, 720, 1280}};
    for (auto _ : state) {
        platform::desktop::CopyToWindow(frame, all, 20, 0, window);
        benchmark::DoNotOptimize(memory.data());
    }
    state.SetItemsProcessed(state.iterations() * 720 * 1280);
}
BENCHMARK(BM_CopyFrameToWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
