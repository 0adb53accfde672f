#pragma once
// Working out what changed between two frames, so that a software rasteriser only fills the
// pixels that need it: fingerprints of what is drawn, and the pixel areas where two frames'
// interface pieces differ. No GL here.
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace platform::desktop {

// A 64-bit fingerprint of everything fed in, in order.
class Fingerprint {
public:
    void Add(const void* data, std::size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (; bytes >= 8; bytes -= 8, p += 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            Mix(word);
        }
        if (bytes > 0) {
            std::uint64_t word = 0;
            std::memcpy(&word, p, bytes);
            Mix(word ^ (static_cast<std::uint64_t>(bytes) << 56));
        }
    }
    template <typename T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        Add(&value, sizeof(T));
    }
    std::uint64_t value() const { return state_; }

private:
    void Mix(std::uint64_t word) {
        state_ = (state_ ^ word) * 0x9E3779B97F4A7C15ull;
        state_ ^= state_ >> 29;
    }
    std::uint64_t state_ = 0xCBF29CE484222325ull;
};

// A rectangle of pixels, x0 <= x < x1 and y0 <= y < y1 (GL's lower-left origin).
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long area() const { return empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
    bool Overlaps(const PixelRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    PixelRect Intersect(const PixelRect& o) const;
    PixelRect Union(const PixelRect& o) const;
    bool operator==(const PixelRect&) const = default;
};

// One piece of a drawn layer: what it draws (fingerprint) and the pixels it can touch.
struct PieceSummary {
    std::uint64_t fingerprint = 0;
    PixelRect bounds;
    bool operator==(const PieceSummary&) const = default;
};

// Adds `area` to a short list of areas to redraw. Overlapping areas merge; past `limit` areas the
// two whose union wastes the fewest pixels merge, so the list stays short.
void AddArea(std::vector<PixelRect>& areas, PixelRect area, std::size_t limit = 8);

// The parts of `from` outside every one of `holes` (a few rectangles, none overlapping another).
std::vector<PixelRect> Subtract(const PixelRect& from, const std::vector<PixelRect>& holes);

// Where a layer drawn as `after` differs from the same layer drawn as `before` (pieces in drawing
// order): outside the returned areas every pixel is covered by the same pieces in the same order,
// so it looks the same. Areas are clipped to `screen`; several that cover most of it become the
// one rectangle that holds them.
std::vector<PixelRect> ChangedAreas(const std::vector<PieceSummary>& before,
                                    const std::vector<PieceSummary>& after, const PixelRect& screen);

}  // namespace platform::desktop
