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

// The same pairing over the first `prefix` pieces of `before` only: where they and the pieces of
// `after` paired with them differ, and through `paired` how many of `after`'s pieces those are. A
// layer holding before[0, prefix) holds after[0, paired) outside the returned areas.
std::vector<PixelRect> ChangedAreasOfPrefix(const std::vector<PieceSummary>& before,
                                            const std::vector<PieceSummary>& after, const PixelRect& screen,
                                            std::size_t prefix, std::size_t& paired);

// Where the pairing first finds a change that shows, as an index in `after` (its size when none):
// a piece left without its equal shows unless a later piece of its own frame covers it wholly
// (`covers`: what each piece covers wholly with full alpha).
std::size_t FirstVisibleChange(const std::vector<PieceSummary>& before, const std::vector<PieceSummary>& after,
                               const std::vector<PixelRect>& beforeCovers, const std::vector<PixelRect>& afterCovers);

// Splits `areas` so that at most `budget` pixels stay in it (whole areas in order, then the first
// rows of one); the rest goes to `later`.
void SplitAtPixels(std::vector<PixelRect>& areas, long budget, std::vector<PixelRect>& later);

// Where a layer kept from frame to frame is up to date, in tiles of kTile x kTile pixels: what
// changed is forgotten tile by tile, and only what is out of date is drawn again.
class UpToDateTiles {
public:
    static constexpr int kTile = 16;
    // A layer of `width` x `height` pixels with nothing up to date.
    void Reset(int width, int height);
    // Every tile `area` touches is out of date.
    void Forget(const PixelRect& area);
    // Rectangles of whole tiles (clipped to the layer) holding every out-of-date tile that `area`
    // touches and no other: runs of such tiles in a row, stacked where rows agree. None when all of
    // them are up to date.
    std::vector<PixelRect> Missing(const PixelRect& area) const { return Runs(area, false, nullptr); }
    // The same for the tiles `area` touches that are up to date here and not in `other` (a layer
    // of the same size).
    std::vector<PixelRect> KnownNotIn(const PixelRect& area, const UpToDateTiles& other) const {
        return Runs(area, true, &other);
    }
    // Every tile up to date in `other` is out of date here.
    void ForgetWhere(const UpToDateTiles& other);
    // Every tile wholly inside `area` is up to date.
    void Learn(const PixelRect& area);

private:
    // The tiles `area` touches (`whole`: only those wholly inside it), as tile columns and rows.
    PixelRect TilesOf(const PixelRect& area, bool whole) const;
    std::vector<PixelRect> Runs(const PixelRect& area, bool upToDate, const UpToDateTiles* notIn) const;
    int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
    std::vector<bool> upToDate_;
};

}  // namespace platform::desktop
