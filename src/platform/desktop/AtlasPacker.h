#pragma once
// Where pictures go in a square texture page: rows ("shelves") of pictures of about one height.
// A picture takes the lowest shelf that is tall enough without wasting much of its height; a new
// shelf is opened under the last one otherwise. Icons, labels of one size and panels each gather
// on shelves of their own, so a tall picture no longer makes a whole row as tall. No GL here.
#include <optional>
#include <vector>

namespace platform::desktop {

class AtlasPacker {
public:
    struct Place {
        int x = 0, y = 0;
    };
    explicit AtlasPacker(int side) : side_(side) {}
    // The top-left corner for a `width` x `height` rectangle, or nothing when it does not fit.
    std::optional<Place> Add(int width, int height);
    // Rows from the top that shelves have taken.
    int usedHeight() const { return top_; }

private:
    struct Shelf {
        int y = 0, height = 0, filled = 0;
    };
    // The shelf with room for `width` whose height wastes least, within `slack` rows, or -1.
    int BestShelf(int width, int height, int slack) const;
    std::vector<Shelf> shelves_;
    int side_;
    int top_ = 0;
};

}  // namespace platform::desktop
