#include "platform/desktop/AtlasPacker.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::desktop {
namespace {

struct Box {
    int x, y, w, h;
};

bool Overlap(const Box& a, const Box& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Adds every size in turn; the places must lie in the page and never overlap.
std::vector<Box> Pack(AtlasPacker& packer, const std::vector<std::pair<int, int>>& sizes, int side) {
    std::vector<Box> placed;
    for (auto [w, h] : sizes) {
        auto place = packer.Add(w, h);
        if (!place) continue;
        Box box{place->x, place->y, w, h};
        EXPECT_GE(box.x, 0);
        EXPECT_GE(box.y, 0);
        EXPECT_LE(box.x + w, side);
        EXPECT_LE(box.y + h, side);
        for (const Box& other : placed) EXPECT_FALSE(Overlap(box, other)) << w << "x" << h;
        placed.push_back(box);
    }
    return placed;
}

TEST(AtlasPacker, ATallPictureDoesNotMakeTheSmallOnesWasteItsHeight) {
    // A big circle, then labels with an icon after every tenth, as a screen asks for them. Row by
    // row in arrival order each icon would make its row 260 tall and the page would run out; by
    // height the labels share shelves of 40 rows and the icons shelves of their own.
    AtlasPacker packer(2048);
    std::vector<std::pair<int, int>> sizes{{604, 604}};
    for (int i = 0; i < 200; ++i) {
        sizes.push_back({90 + i % 60, 40});
        if (i % 10 == 9) sizes.push_back({260, 260});
    }
    std::vector<Box> placed = Pack(packer, sizes, 2048);
    ASSERT_EQ(placed.size(), sizes.size());
    // The circle's row, twelve rows of labels (23,900 columns of them) and three of seven icons.
    EXPECT_LE(packer.usedHeight(), 604 + 12 * 40 + 3 * 260);
}

TEST(AtlasPacker, FillsThePageThenRefuses) {
    AtlasPacker packer(256);
    std::vector<std::pair<int, int>> sizes(300, {30, 20});
    std::vector<Box> placed = Pack(packer, sizes, 256);
    EXPECT_EQ(placed.size(), 8u * 12u) << "eight to a shelf, twelve shelves of 20 rows in 256";
    EXPECT_FALSE(packer.Add(30, 20));
    // The last rows still take what fits in them, and taller pictures use room left on a shelf.
    EXPECT_TRUE(packer.Add(200, 16)) << "16 rows are left under the shelves";
    AtlasPacker shelves(256);
    ASSERT_TRUE(shelves.Add(10, 200));
    ASSERT_TRUE(shelves.Add(10, 56));
    EXPECT_TRUE(shelves.Add(100, 150)) << "no room for a new shelf: it goes beside the 200-row picture";
}

TEST(AtlasPacker, RefusesWhatCannotFitAtAll) {
    AtlasPacker packer(64);
    EXPECT_FALSE(packer.Add(65, 10));
    EXPECT_FALSE(packer.Add(10, 65));
    EXPECT_FALSE(packer.Add(0, 10));
    EXPECT_TRUE(packer.Add(64, 64));
    EXPECT_FALSE(packer.Add(1, 1));
}

}  // namespace
}  // namespace platform::desktop
