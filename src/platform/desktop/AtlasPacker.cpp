#include "platform/desktop/AtlasPacker.h"

#include <algorithm>
#include <limits>

namespace platform::desktop {
namespace {

// A picture may sit on a shelf up to a quarter taller than itself (and a few rows more for the
// smallest ones) while a new shelf can still be opened.
int Slack(int height) {
    return std::max(4, height / 4);
}

}  // namespace

int AtlasPacker::BestShelf(int width, int height, int slack) const {
    int best = -1, bestWaste = std::numeric_limits<int>::max();
    for (int i = 0; i < static_cast<int>(shelves_.size()); ++i) {
        const Shelf& s = shelves_[static_cast<size_t>(i)];
        const int waste = s.height - height;
        if (waste < 0 || waste > slack || s.filled + width > side_) continue;
        if (waste < bestWaste) {
            best = i;
            bestWaste = waste;
        }
    }
    return best;
}

std::optional<AtlasPacker::Place> AtlasPacker::Add(int width, int height) {
    if (width <= 0 || height <= 0 || width > side_ || height > side_) return std::nullopt;
    int shelf = BestShelf(width, height, Slack(height));
    if (shelf < 0 && top_ + height <= side_) {
        shelves_.push_back({top_, height, 0});
        top_ += height;
        shelf = static_cast<int>(shelves_.size()) - 1;
    }
    // The page is down to its last rows: any shelf with room will do.
    if (shelf < 0) shelf = BestShelf(width, height, side_);
    if (shelf < 0) return std::nullopt;
    Shelf& s = shelves_[static_cast<size_t>(shelf)];
    Place place{s.filled, s.y};
    s.filled += width;
    return place;
}

}  // namespace platform::desktop
