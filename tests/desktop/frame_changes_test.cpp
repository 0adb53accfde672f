// Where two frames of the interface differ: only those pixels are drawn again, so a missed change
// leaves a stale picture on screen and a needless one costs a pass over pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "platform/desktop/FrameChanges.h"

namespace {

using platform::desktop::AddArea;
using platform::desktop::ChangedAreas;
using platform::desktop::Fingerprint;
using platform::desktop::PieceSummary;
using platform::desktop::PixelRect;

const PixelRect kScreen{0, 0, 720, 1280};

// Small pieces far apart, so that every area found stands alone.
PieceSummary Piece(std::uint64_t print, int x, int y, int size = 20) {
    return {print, {x, y, x + size, y + size}};
}

std::vector<PixelRect> Sorted(std::vector<PixelRect> areas) {
    std::sort(areas.begin(), areas.end(), [](const PixelRect& a, const PixelRect& b) {
        return std::tie(a.x0, a.y0) < std::tie(b.x0, b.y0);
    });
    return areas;
}

TEST(FrameChanges, OnlyThePiecesThatDifferAreDrawnAgain) {
    const PieceSummary a = Piece(1, 0, 0), b = Piece(2, 100, 100), c = Piece(3, 200, 200),
                       d = Piece(4, 300, 300);
    const PieceSummary bMoved = Piece(2, 400, 400), bRetinted = Piece(9, 100, 100);
    // Two pieces on one spot, drawn in either order.
    const PieceSummary under = Piece(5, 500, 500, 40), over = Piece(6, 510, 510, 20);
    struct Case {
        std::string what;
        std::vector<PieceSummary> before, after;
        std::vector<PixelRect> areas;
    };
    const Case cases[] = {
        {"nothing changed", {a, b, c}, {a, b, c}, {}},
        {"a piece changes colour in place", {a, b, c}, {a, bRetinted, c}, {b.bounds}},
        {"a piece moves: where it was and where it is", {a, b, c}, {a, bMoved, c}, {b.bounds, bMoved.bounds}},
        {"a piece comes in between", {a, c}, {a, b, c}, {b.bounds}},
        {"a piece goes", {a, b, c}, {a, c}, {b.bounds}},
        {"the first and the last change",
         {a, b, c, d},
         {bRetinted, b, c, bMoved},
         {a.bounds, b.bounds, d.bounds, bMoved.bounds}},
        {"two pieces on one spot swap their order", {a, under, over, d}, {a, over, under, d}, {under.bounds}},
        {"a piece goes and a later one changes", {a, b, c, d}, {a, c, bRetinted}, {b.bounds, d.bounds}},
        {"a piece comes and an earlier one moves",
         {a, b, d},
         {a, bMoved, c, d},
         {b.bounds, bMoved.bounds, c.bounds}},
        {"everything goes", {a, b}, {}, {a.bounds, b.bounds}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(Sorted(ChangedAreas(test.before, test.after, kScreen)), Sorted(test.areas)) << test.what;
}

TEST(FrameChanges, AreasStayInsideTheScreenAndManyCoveringMostOfItBecomeOne) {
    EXPECT_EQ(ChangedAreas({}, {Piece(1, 710, -5)}, kScreen), (std::vector<PixelRect>{{710, 0, 720, 15}}));
    std::vector<PieceSummary> before, after;
    for (int row = 0; row < 20; ++row) {
        before.push_back({1, {0, row * 64, 700, row * 64 + 60}});
        after.push_back({row == 0 ? 1u : 2u, {0, row * 64, 700, row * 64 + 60}});
    }
    EXPECT_EQ(ChangedAreas(before, after, kScreen), (std::vector<PixelRect>{{0, 64, 700, 1276}}));
    // One large area is drawn as it is, not grown to the screen.
    const PieceSummary large{1, {0, 100, 720, 1000}};
    EXPECT_EQ(ChangedAreas({}, {large}, kScreen), std::vector<PixelRect>{large.bounds});
}

TEST(FrameChanges, OverlappingAreasMergeAndTheListStaysShort) {
    std::vector<PixelRect> areas;
    AddArea(areas, {0, 0, 10, 10});
    AddArea(areas, {20, 0, 30, 10});
    AddArea(areas, {5, 5, 25, 8});  // bridges the two
    EXPECT_EQ(areas, (std::vector<PixelRect>{{0, 0, 30, 10}}));

    areas.clear();
    for (int i = 0; i < 5; ++i) AddArea(areas, {i * 100, 0, i * 100 + 10, 10}, 3);
    ASSERT_EQ(areas.size(), 3u);
    // Every pixel asked for is still covered.
    for (int i = 0; i < 5; ++i) {
        PixelRect wanted{i * 100, 0, i * 100 + 10, 10};
        EXPECT_TRUE(std::any_of(areas.begin(), areas.end(),
                                [&](const PixelRect& a) { return a.Intersect(wanted) == wanted; }))
            << "area " << i;
    }
}

TEST(FrameChanges, SubtractingHolesLeavesEveryOtherPixelOnce) {
    const PixelRect from{0, 0, 100, 50};
    const std::vector<PixelRect> holes = {{10, 10, 30, 30}, {60, -5, 120, 20}, {200, 200, 210, 210}};
    std::vector<PixelRect> parts = platform::desktop::Subtract(from, holes);
    for (int y = -10; y < 60; ++y)
        for (int x = -10; x < 130; ++x) {
            auto inside = [&](const PixelRect& r) { return x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1; };
            int covering = static_cast<int>(std::count_if(parts.begin(), parts.end(), inside));
            bool wanted = inside(from) && std::none_of(holes.begin(), holes.end(), inside);
            ASSERT_EQ(covering, wanted ? 1 : 0) << "pixel " << x << ", " << y;
        }
}

TEST(FrameChanges, FingerprintsTellOrderAndTrailingBytesApart) {
    auto print = [](std::vector<std::uint8_t> bytes) {
        Fingerprint f;
        f.Add(bytes.data(), bytes.size());
        return f.value();
    };
    EXPECT_EQ(print({1, 2, 3}), print({1, 2, 3}));
    EXPECT_NE(print({1, 2, 3}), print({3, 2, 1}));
    EXPECT_NE(print({1, 2, 3}), print({1, 2, 3, 0}));  // a zero byte more is another picture
    EXPECT_NE(print({1, 2, 3, 4, 5, 6, 7, 8, 9}), print({1, 2, 3, 4, 5, 6, 7, 8, 10}));
}

}  // namespace
