#include "platform/desktop/FrameCompose.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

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

// (a + 3 b) / 4 for each channel, rounded down: Lerp(a, b, 192) in fewer steps.
std::uint32_t Quarter(std::uint32_t a, std::uint32_t b) {
    std::uint32_t rb = (((a & kLanes) + 3 * (b & kLanes)) >> 2) & kLanes;
    std::uint32_t ga = ((((a >> 8) & kLanes) + 3 * ((b >> 8) & kLanes)) << 6) & ~kLanes;
    return rb | ga;
}

// Four pixels side by side in one vector register (the compiler's vector extension, so the same
// code serves any processor it targets).
using Four = std::uint32_t __attribute__((vector_size(16)));

Four Load(const std::uint32_t* p) {
    Four v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void Store(std::uint32_t* p, Four v) {
    std::memcpy(p, &v, sizeof v);
}

// Quarter for four pixels at once.
Four Quarter(Four a, Four b) {
    const Four lanes = Four{} + kLanes;
    Four rb = (((a & lanes) + 3 * (b & lanes)) >> 2) & lanes;
    Four ga = ((((a >> 8) & lanes) + 3 * ((b >> 8) & lanes)) << 6) & ~lanes;
    return rb | ga;
}

// Any scale: each frame column reads the two source columns its tap names.
class AnyScaleColumns {
public:
    AnyScaleColumns(const PixelRect& area, int frameWidth, int sourceWidth) : x0_(area.x0) {
        taps_.resize(static_cast<size_t>(area.x1 - area.x0));
        for (int x = area.x0; x < area.x1; ++x) taps_[x - x0_] = TapAt(x, frameWidth, sourceWidth);
    }
    // The source columns frame columns x0..x1 (exclusive) read.
    std::pair<int, int> Sources(int x0, int x1) const { return {tap(x0).first, tap(x1 - 1).second}; }
    // Frame columns x0..x1 into out[x0..x1) from the row's source colours (`row[i]` holds source
    // column `first` + i).
    void Expand(const std::uint32_t* row, int first, int x0, int x1, std::uint32_t* out) const {
        for (int x = x0; x < x1; ++x) {
            const Tap& t = tap(x);
            out[x] = Lerp(row[t.first - first], row[t.second - first], t.weight);
        }
    }

private:
    const Tap& tap(int x) const { return taps_[static_cast<size_t>(x - x0_)]; }
    int x0_;
    std::vector<Tap> taps_;
};

// Twice the source's width (a half-resolution world): frame column 2k sits a quarter texel left
// of source column k, 2k + 1 a quarter right, so the weights are always 1/4 and 3/4. A frame of
// odd width has half a texel more world than it shows (the world's size rounds up); it is taken
// as twice the size all the same, which moves the picture at most a quarter texel at its right
// edge, where a filtering sampler would spread that half texel over the whole width.
class DoubledColumns {
public:
    explicit DoubledColumns(int sourceWidth) : last_(sourceWidth - 1) {}
    std::pair<int, int> Sources(int x0, int x1) const {
        return {std::max((x0 >> 1) - 1, 0), std::min(((x1 - 1) >> 1) + 1, last_)};
    }
    void Expand(const std::uint32_t* row, int first, int x0, int x1, std::uint32_t* out) const {
        // Pixel pairs 2k, 2k + 1 whose texels k - 1, k, k + 1 all exist take the plain loop;
        // the few at the ends of the run and of the row look their neighbours up one by one.
        const int pairsFrom = std::max((x0 + 1) >> 1, 1), pairsTo = std::min(x1 >> 1, last_);
        if (pairsFrom >= pairsTo) {
            for (int x = x0; x < x1; ++x) out[x] = At(row, first, x);
            return;
        }
        for (int x = x0; x < 2 * pairsFrom; ++x) out[x] = At(row, first, x);
        const std::uint32_t* texel = row - first;
        int k = pairsFrom;
        // Four pairs at a time: the left pixels from texels k - 1 and k, the right ones from
        // k + 1 and k, then woven together.
        for (; k + 4 <= pairsTo; k += 4) {
            const Four here = Load(texel + k);
            const Four left = Quarter(Load(texel + k - 1), here), right = Quarter(Load(texel + k + 1), here);
            Store(out + 2 * k, __builtin_shuffle(left, right, Four{0, 4, 1, 5}));
            Store(out + 2 * k + 4, __builtin_shuffle(left, right, Four{2, 6, 3, 7}));
        }
        for (; k < pairsTo; ++k) {
            const std::uint32_t here = texel[k];
            out[2 * k] = Quarter(texel[k - 1], here);
            out[2 * k + 1] = Quarter(texel[k + 1], here);
        }
        for (int x = 2 * pairsTo; x < x1; ++x) out[x] = At(row, first, x);
    }

private:
    // Frame column x: a quarter of the way from its texel to the neighbour on its side (the edge
    // texel itself at the edges).
    std::uint32_t At(const std::uint32_t* row, int first, int x) const {
        const int k = x >> 1, neighbour = x & 1 ? std::min(k + 1, last_) : std::max(k - 1, 0);
        return Quarter(row[neighbour - first], row[k - first]);
    }
    int last_;
};

// Source columns `count` long, blended between two rows: weight 192 or 64 (what twice the size
// asks for) takes the quicker quarter steps.
void BlendRows(const std::uint32_t* low, const std::uint32_t* high, int count, std::uint32_t weight,
               std::uint32_t* out) {
    if (weight == 192 || weight == 64) {
        const std::uint32_t *far = weight == 192 ? low : high, *near = weight == 192 ? high : low;
        int i = 0;
        for (; i + 4 <= count; i += 4) Store(out + i, Quarter(Load(far + i), Load(near + i)));
        for (; i < count; ++i) out[i] = Quarter(far[i], near[i]);
    } else {
        for (int i = 0; i < count; ++i) out[i] = Lerp(low[i], high[i], weight);
    }
}

bool Opaque(std::uint32_t pixel) {
    return (pixel >> 24) == 255;
}

// The end of the run of pixels from `x` (before `end`) whose opacity is `opaque`: four at a time
// while all four agree (runs are long: cards, gaps, the open band).
int RunEnd(const std::uint32_t* ui, int x, int end, bool opaque) {
    if (opaque)
        while (x + 4 <= end && Opaque(ui[x] & ui[x + 1] & ui[x + 2] & ui[x + 3])) x += 4;
    else
        while (x + 4 <= end && (ui[x] >> 24) != 255 && (ui[x + 1] >> 24) != 255 && (ui[x + 2] >> 24) != 255 &&
               (ui[x + 3] >> 24) != 255)
            x += 4;
    while (x < end && Opaque(ui[x]) == opaque) ++x;
    return x;
}

// The frame's area row by row. Runs of opaque interface pixels are copied (or, with the interface
// as before, left as they are); under the other runs the world shows through, its row is made at
// the frame's size first (two rows blended once per source column, then widened), and the
// interface laid over it.
template <typename Columns>
void ComposeRows(const PixelPlane& world, const PixelPlane& interface, const PixelRect& area,
                 PixelPlane& frame, const Columns& columns, bool interfaceAsBefore) {
    std::vector<std::uint32_t> between(static_cast<size_t>(world.width)),
        shown(static_cast<size_t>(frame.width));
    for (int y = area.y0; y < area.y1; ++y) {
        const Tap row = TapAt(y, frame.height, world.height);
        const std::uint32_t *low = world.Row(row.first), *high = world.Row(row.second);
        const std::uint32_t* ui = interface.Row(y);
        std::uint32_t* out = frame.Row(y);
        for (int x = area.x0; x < area.x1;) {
            if (Opaque(ui[x])) {  // an opaque interface pixel hides the world
                const int end = RunEnd(ui, x, area.x1, true);
                if (!interfaceAsBefore) std::copy(ui + x, ui + end, out + x);
                x = end;
                continue;
            }
            const int end = RunEnd(ui, x, area.x1, false);
            auto [first, last] = columns.Sources(x, end);
            BlendRows(low + first, high + first, last - first + 1, row.weight, between.data());
            columns.Expand(between.data(), first, x, end, shown.data());
            for (; x < end; ++x) {
                const std::uint32_t u = ui[x], w = shown[x];
                out[x] = u == 0 ? w | kOpaque : Over(u, w);  // an empty one shows the world as it is
            }
        }
    }
}

}  // namespace

void ComposeOver(const PixelPlane& world, const PixelPlane& interface, const PixelRect& area,
                 PixelPlane& frame, bool interfaceAsBefore) {
    if (area.empty() || world.width <= 0 || world.height <= 0) return;
    if (frame.width == 2 * world.width || frame.width == 2 * world.width - 1)
        ComposeRows(world, interface, area, frame, DoubledColumns(world.width), interfaceAsBefore);
    else
        ComposeRows(world, interface, area, frame, AnyScaleColumns(area, frame.width, world.width),
                    interfaceAsBefore);
}

namespace {

// Red and blue trade places: the frame's RGBA bytes become an X11 window's XRGB words. Eight
// pixels at a time in a loop of fixed length, which the compiler turns into vector instructions.
void SwapRedAndBlue(const std::uint32_t* in, std::uint32_t* out, int count) {
    auto swap = [](std::uint32_t p) {
        return (p & 0x0000FF00u) | (p & 0xFFu) << 16 | ((p >> 16) & 0xFFu) | kOpaque;
    };
    int i = 0;
    for (; i + 8 <= count; i += 8)
        for (int k = 0; k < 8; ++k) out[i + k] = swap(in[i + k]);
    for (; i < count; ++i) out[i] = swap(in[i]);
}

// `count` frame pixels into a window row of the given channel order.
void CopyRow(const std::uint32_t* in, std::uint32_t* out, int count, const WindowPixels& w) {
    if (w.redShift == 0 && w.greenShift == 8 && w.blueShift == 16) {  // the frame's own order
        for (int i = 0; i < count; ++i) out[i] = in[i] | kOpaque;
        return;
    }
    if (w.redShift == 16 && w.greenShift == 8 && w.blueShift == 0) {
        SwapRedAndBlue(in, out, count);
        return;
    }
    const int alphaShift = 48 - w.redShift - w.greenShift - w.blueShift;  // the shift left over
    const std::uint32_t alpha = alphaShift >= 0 && alphaShift <= 24 ? 0xFFu << alphaShift : 0;
    for (int i = 0; i < count; ++i) {
        const std::uint32_t p = in[i];
        out[i] = (p & 0xFFu) << w.redShift | ((p >> 8) & 0xFFu) << w.greenShift |
                 ((p >> 16) & 0xFFu) << w.blueShift | alpha;
    }
}

}  // namespace

void CopyToWindow(const PixelPlane& frame, const std::vector<PixelRect>& areas, int left, int top,
                  WindowPixels& window) {
    // The frame pixels that land inside the window.
    const PixelRect inside =
        PixelRect{-left, top + frame.height - window.height, window.width - left, top + frame.height}
            .Intersect({0, 0, frame.width, frame.height});
    for (const PixelRect& area : areas) {
        const PixelRect a = area.Intersect(inside);
        if (a.empty()) continue;
        for (int y = a.y0; y < a.y1; ++y) {
            const int row = top + frame.height - 1 - y;  // GL rows run up, the window's down
            auto* out =
                reinterpret_cast<std::uint32_t*>(window.pixels + static_cast<size_t>(row) * window.pitch);
            CopyRow(frame.Row(y) + a.x0, out + left + a.x0, a.x1 - a.x0, window);
        }
    }
}

}  // namespace platform::desktop
