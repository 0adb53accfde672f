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

}  // namespace

std::vector<PixelRect> ChangedAreas(const std::vector<PieceSummary>& before,
                                    const std::vector<PieceSummary>& after, const PixelRect& screen) {
    // The two lists are paired up in order; a piece left without its equal is drawn again (where
    // it was, or where it is). Outside those pieces every pixel is covered by equal pieces in the
    // same order, so it looks as it did.
    std::vector<PixelRect> areas;
    auto add = [&](const PieceSummary& piece) { AddArea(areas, piece.bounds.Intersect(screen)); };
    std::size_t i = 0, j = 0;
    while (i < before.size() && j < after.size()) {
        if (before[i] == after[j]) {
            ++i, ++j;
            continue;
        }
        std::size_t gone = FindSoon(before, i + 1, before.size(), after[j]);  // before[i..gone) went
        std::size_t come = FindSoon(after, j + 1, after.size(), before[i]);   // after[j..come) came
        bool wentAway = gone < before.size(), cameIn = come < after.size();
        if (wentAway && (!cameIn || gone - i <= come - j)) {
            while (i < gone) add(before[i++]);
        } else if (cameIn) {
            while (j < come) add(after[j++]);
        } else {  // changed in place
            add(before[i++]);
            add(after[j++]);
        }
    }
    while (i < before.size()) add(before[i++]);
    while (j < after.size()) add(after[j++]);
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

}  // namespace platform::desktop
