#include "platform/desktop/FrameChanges.h"

#include <algorithm>
#include <limits>

namespace platform::desktop {

PixelRect PixelRect::Intersect(const PixelRect& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

PixelRect PixelRect::Union(const PixelRect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

void AddArea(std::vector<PixelRect>& areas, PixelRect area, std::size_t limit) {
    if (area.empty()) return;
    // Swallow every area the new one overlaps, again after each growth.
    for (bool grown = true; grown;) {
        grown = false;
        for (auto it = areas.begin(); it != areas.end(); ++it)
            if (it->Overlaps(area)) {
                area = area.Union(*it);
                areas.erase(it);
                grown = true;
                break;
            }
    }
    areas.push_back(area);
    if (areas.size() <= std::max<std::size_t>(limit, 1)) return;
    std::size_t bestA = 0, bestB = 1;
    long leastWaste = std::numeric_limits<long>::max();
    for (std::size_t a = 0; a < areas.size(); ++a)
        for (std::size_t b = a + 1; b < areas.size(); ++b) {
            long waste = areas[a].Union(areas[b]).area() - areas[a].area() - areas[b].area();
            if (waste < leastWaste) leastWaste = waste, bestA = a, bestB = b;
        }
    PixelRect merged = areas[bestA].Union(areas[bestB]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestB));
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestA));
    AddArea(areas, merged, limit);
}

std::vector<PixelRect> Subtract(const PixelRect& from, const std::vector<PixelRect>& holes) {
    std::vector<PixelRect> parts;
    if (!from.empty()) parts.push_back(from);
    for (const PixelRect& hole : holes) {
        std::vector<PixelRect> left;
        for (const PixelRect& p : parts) {
            if (!p.Overlaps(hole)) {
                left.push_back(p);
                continue;
            }
            // Bands above and below the hole, then what is beside it between them.
            PixelRect cut = p.Intersect(hole);
            for (PixelRect piece :
                 {PixelRect{p.x0, p.y0, p.x1, cut.y0}, PixelRect{p.x0, cut.y1, p.x1, p.y1},
                  PixelRect{p.x0, cut.y0, cut.x0, cut.y1}, PixelRect{cut.x1, cut.y0, p.x1, cut.y1}})
                if (!piece.empty()) left.push_back(piece);
        }
        parts = std::move(left);
    }
    return parts;
}

namespace {

constexpr std::size_t kLookAhead = 32;  // how far a piece is looked for when the lists disagree

// Where `piece` is again in list[from, end), if within kLookAhead; `end` when not.
std::size_t FindSoon(const std::vector<PieceSummary>& list, std::size_t from, std::size_t end,
                     const PieceSummary& piece) {
    std::size_t last = std::min(end, from + kLookAhead);
    for (std::size_t k = from; k < last; ++k)
        if (list[k] == piece) return k;
    return end;
}

// The two lists are paired up in order; a piece left without its equal is drawn again (where it
// was, or where it is). Outside those pieces every pixel is covered by equal pieces in the same
// order, so it looks as it did. The walk ends with before[0, prefix); returns where `after` stands then.
// `changed(inAfter, index, j)` hears of each piece left without its equal (of `after` or of
// `before`, by its index there) while the walk stands at after[j].
template <typename Changed>
std::size_t PairUp(const std::vector<PieceSummary>& before, const std::vector<PieceSummary>& after,
                   std::size_t prefix, Changed changed) {
    std::size_t i = 0, j = 0;
    auto went = [&] { changed(false, i++, j); };
    auto came = [&] {
        changed(true, j, j);
        ++j;
    };
    prefix = std::min(prefix, before.size());
    while (i < prefix && j < after.size()) {
        if (before[i] == after[j]) {
            ++i, ++j;
            continue;
        }
        std::size_t gone = FindSoon(before, i + 1, prefix, after[j]);       // before[i..gone) went
        std::size_t come = FindSoon(after, j + 1, after.size(), before[i]);  // after[j..come) came
        bool wentAway = gone < prefix, cameIn = come < after.size();
        if (wentAway && (!cameIn || gone - i <= come - j)) {
            while (i < gone) went();
        } else if (cameIn) {
            while (j < come) came();
        } else {  // changed in place
            went();
            came();
        }
    }
    while (i < prefix) went();
    return j;
}

}  // namespace

std::vector<PixelRect> ChangedAreasOfPrefix(const std::vector<PieceSummary>& before,
                                            const std::vector<PieceSummary>& after, const PixelRect& screen,
                                            std::size_t prefix, std::size_t& paired) {
    std::vector<PixelRect> areas;
    paired = PairUp(before, after, prefix, [&](bool inAfter, std::size_t index, std::size_t) {
        AddArea(areas, (inAfter ? after : before)[index].bounds.Intersect(screen));
    });
    return areas;
}

std::size_t FirstVisibleChange(const std::vector<PieceSummary>& before, const std::vector<PieceSummary>& after,
                               const std::vector<PixelRect>& beforeCovers, const std::vector<PixelRect>& afterCovers) {
    auto covered = [](const std::vector<PieceSummary>& pieces, const std::vector<PixelRect>& covers, std::size_t i) {
        for (std::size_t k = i + 1; k < pieces.size() && k < covers.size(); ++k)
            if (covers[k].Intersect(pieces[i].bounds) == pieces[i].bounds) return true;
        return false;
    };
    std::size_t first = after.size();
    auto changed = [&](bool inAfter, std::size_t index, std::size_t j) {
        if (j >= first) return;
        if (!(inAfter ? covered(after, afterCovers, index) : covered(before, beforeCovers, index))) first = j;
    };
    for (std::size_t j = PairUp(before, after, before.size(), changed); j < after.size(); ++j)
        changed(true, j, j);
    return first;
}

std::vector<PixelRect> ChangedAreas(const std::vector<PieceSummary>& before,
                                    const std::vector<PieceSummary>& after, const PixelRect& screen) {
    std::vector<PixelRect> areas;
    auto add = [&](const PieceSummary& piece) { AddArea(areas, piece.bounds.Intersect(screen)); };
    for (std::size_t j = PairUp(before, after, before.size(),
                                [&](bool inAfter, std::size_t index, std::size_t) { add((inAfter ? after : before)[index]); });
         j < after.size(); ++j)
        add(after[j]);
    // Several areas making most of the screen: one pass over what holds them all costs less
    // than many passes. A single area stays as it is (one pass already, and no larger).
    long total = 0;
    PixelRect all;
    for (const PixelRect& a : areas) {
        total += a.area();
        all = all.Union(a);
    }
    if (areas.size() > 1 && total * 10 > screen.area() * 6) return {all};
    return areas;
}

void SplitAtPixels(std::vector<PixelRect>& areas, long budget, std::vector<PixelRect>& later) {
    std::vector<PixelRect> now;
    for (const PixelRect& a : areas) {
        if (budget >= a.area()) {
            now.push_back(a);
            budget -= a.area();
            continue;
        }
        const int rows = budget > 0 ? static_cast<int>(budget / (a.x1 - a.x0)) : 0;
        if (rows > 0) now.push_back({a.x0, a.y0, a.x1, a.y0 + rows});
        later.push_back({a.x0, a.y0 + rows, a.x1, a.y1});
        budget = 0;
    }
    areas = std::move(now);
}

void UpToDateTiles::Reset(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    columns_ = (width_ + kTile - 1) / kTile;
    rows_ = (height_ + kTile - 1) / kTile;
    upToDate_.assign(static_cast<std::size_t>(columns_) * rows_, false);
}

PixelRect UpToDateTiles::TilesOf(const PixelRect& area, bool whole) const {
    const PixelRect a = area.Intersect({0, 0, width_, height_});
    if (a.empty()) return {};
    // A tile at the layer's far edge ends there.
    auto lastEnds = [&](int end, int limit) { return end == limit ? (limit + kTile - 1) / kTile : end / kTile; };
    if (!whole) return {a.x0 / kTile, a.y0 / kTile, (a.x1 + kTile - 1) / kTile, (a.y1 + kTile - 1) / kTile};
    return {(a.x0 + kTile - 1) / kTile, (a.y0 + kTile - 1) / kTile, lastEnds(a.x1, width_), lastEnds(a.y1, height_)};
}

void UpToDateTiles::Forget(const PixelRect& area) {
    const PixelRect t = TilesOf(area, false);
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = t.x0; x < t.x1; ++x) upToDate_[static_cast<std::size_t>(y) * columns_ + x] = false;
}

std::vector<PixelRect> UpToDateTiles::Runs(const PixelRect& area, bool wanted, const UpToDateTiles* notIn) const {
    const PixelRect t = TilesOf(area, false);
    std::vector<PixelRect> runs;  // in tiles
    auto is = [&](int x, int y) {
        const std::size_t at = static_cast<std::size_t>(y) * columns_ + x;
        return upToDate_[at] == wanted && !(notIn && at < notIn->upToDate_.size() && notIn->upToDate_[at]);
    };
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = t.x0; x < t.x1;) {
            if (!is(x, y)) {
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < t.x1 && is(end, y)) ++end;
            // A run just like one ending in the row above makes that one taller.
            auto above = std::find_if(runs.begin(), runs.end(),
                                      [&](const PixelRect& r) { return r.x0 == x && r.x1 == end && r.y1 == y; });
            if (above != runs.end()) {
                above->y1 = y + 1;
            } else {
                runs.push_back({x, y, end, y + 1});
            }
            x = end;
        }
    const PixelRect layer{0, 0, width_, height_};
    for (PixelRect& r : runs) r = PixelRect{r.x0 * kTile, r.y0 * kTile, r.x1 * kTile, r.y1 * kTile}.Intersect(layer);
    return runs;
}

void UpToDateTiles::ForgetWhere(const UpToDateTiles& other) {
    for (std::size_t i = 0; i < upToDate_.size() && i < other.upToDate_.size(); ++i)
        if (other.upToDate_[i]) upToDate_[i] = false;
}

void UpToDateTiles::Learn(const PixelRect& area) {
    const PixelRect t = TilesOf(area, true);
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = t.x0; x < t.x1; ++x) upToDate_[static_cast<std::size_t>(y) * columns_ + x] = true;
}

}  // namespace platform::desktop
