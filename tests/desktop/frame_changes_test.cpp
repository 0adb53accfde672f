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
using platform::desktop::ChangedAreasOfPrefix;
using platform::desktop::Fingerprint;
using platform::desktop::FirstVisibleChange;
using platform::desktop::PieceSummary;
using platform::desktop::PixelRect;
using platform::desktop::SplitAtPixels;
using platform::desktop::UpToDateTiles;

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

// The bottom of the interface kept in a layer of its own: after a piece came or went below its top
// the layer holds the same pieces at other places in the list, and is out of date only where
// that piece is; a change above it is none of its business.
TEST(FrameChanges, AKeptBottomFollowsPiecesComingAndGoingBelowItsTop) {
    const PieceSummary a = Piece(1, 0, 0), b = Piece(2, 100, 100), c = Piece(3, 200, 200),
                       top = Piece(4, 300, 300), inserted = Piece(5, 400, 400);
    struct Case {
        const char* what;
        std::vector<PieceSummary> before, after;
        std::size_t prefix, paired;
        std::vector<PixelRect> areas;
    } cases[] = {
        {"one came below", {a, b, c, top}, {a, inserted, b, c, top}, 3, 4, {inserted.bounds}},
        {"one went below", {a, b, c, top}, {a, c, top}, 3, 2, {b.bounds}},
        {"one changed below", {a, b, c, top}, {a, Piece(9, 100, 100), c, top}, 3, 3, {b.bounds}},
        {"the top changed", {a, b, c, top}, {a, b, c, Piece(9, 300, 300)}, 3, 3, {}},
        {"all went", {a, b, c, top}, {}, 3, 0, {a.bounds, b.bounds, c.bounds}},
    };
    for (const Case& k : cases) {
        std::size_t paired = 99;
        EXPECT_EQ(Sorted(ChangedAreasOfPrefix(k.before, k.after, kScreen, k.prefix, paired)), Sorted(k.areas))
            << k.what;
        EXPECT_EQ(paired, k.paired) << k.what;
    }
}

// The first change that shows decides how much of the bottom stays: a counter under a screen
// that covers it wholly changes nothing to see.
TEST(FrameChanges, TheFirstVisibleChangeLooksPastPiecesCoveredInTheirFrame) {
    const PieceSummary counter = Piece(1, 10, 10), counterTicked = Piece(2, 10, 10);
    const PieceSummary screen{3, kScreen}, wheel = Piece(4, 300, 300), wheelTurned = Piece(5, 300, 300);
    const std::vector<PixelRect> covers = {{}, kScreen, {}};  // the screen covers all of itself
    const std::vector<PixelRect> none = {{}, {}, {}};
    EXPECT_EQ(FirstVisibleChange({counter, screen, wheel}, {counterTicked, screen, wheelTurned}, covers, covers), 2u);
    EXPECT_EQ(FirstVisibleChange({counter, screen, wheel}, {counterTicked, screen, wheelTurned}, none, none), 0u);
    EXPECT_EQ(FirstVisibleChange({counter, screen, wheel}, {counter, screen, wheel}, covers, covers), 3u);
    // Something new on top of it all is the first change.
    EXPECT_EQ(FirstVisibleChange({counter, screen}, {counter, screen, wheel}, covers, covers), 2u);
}

// A change too large for one frame is drawn in two: every pixel once, the first part no larger
// than asked.
TEST(FrameChanges, SplittingAtPixelsKeepsEveryPixelOnce) {
    std::vector<PixelRect> areas = {{0, 0, 720, 640}, {0, 700, 100, 800}};
    std::vector<PixelRect> later;
    SplitAtPixels(areas, 400'000, later);
    long now = 0, rest = 0;
    for (const PixelRect& a : areas) now += a.area();
    for (const PixelRect& a : later) rest += a.area();
    EXPECT_LE(now, 400'000);
    EXPECT_GT(now, 400'000 - 720);  // whole rows of the area it cuts
    EXPECT_EQ(now + rest, 720L * 640 + 100 * 100);
    for (const PixelRect& a : areas)
        for (const PixelRect& b : later) EXPECT_FALSE(a.Overlaps(b));
}

// The kept layer is drawn again only where it is out of date, in tiles: a ring left out of date
// round a part drawn since is given back as the ring, not as the box holding it.
TEST(FrameChanges, TilesOutOfDateAreGivenBackAsTheyLieAndLearnedWhole) {
    UpToDateTiles tiles;
    tiles.Reset(720, 1280);
    auto total = [](const std::vector<PixelRect>& parts) {
        long sum = 0;
        for (const PixelRect& p : parts) sum += p.area();
        return sum;
    };
    const PixelRect box{100, 100, 300, 300};
    std::vector<PixelRect> missing = tiles.Missing(box);
    EXPECT_EQ(total(missing), 208L * 208) << "whole tiles from 96 to 304";
    for (const PixelRect& part : missing) tiles.Learn(part);
    EXPECT_TRUE(tiles.Missing(box).empty());
    // Up to date here and not in another set (tiles grown to a higher top), and forgotten where
    // another set is up to date.
    UpToDateTiles grown;
    grown.Reset(720, 1280);
    EXPECT_EQ(total(tiles.KnownNotIn(kScreen, grown)), 208L * 208);
    grown.Learn({96, 96, 160, 304});
    EXPECT_EQ(total(tiles.KnownNotIn(kScreen, grown)), 208L * 208 - 64L * 208);
    tiles.ForgetWhere(grown);
    EXPECT_EQ(total(tiles.Missing(box)), 64L * 208);
    tiles.Learn({96, 96, 160, 304});
    // Learned only where whole tiles lie inside; a tile partly drawn stays out of date.
    tiles.Learn({0, 0, 20, 20});
    EXPECT_EQ(total(tiles.Missing({0, 0, 16, 16})), 0);
    EXPECT_EQ(total(tiles.Missing({16, 0, 32, 16})), 16 * 16);
    // A larger box around the drawn one: only the ring is out of date.
    const PixelRect larger{64, 64, 336, 336};
    EXPECT_EQ(total(tiles.Missing(larger)), 272L * 272 - 208L * 208);
    tiles.Forget({150, 150, 151, 151});
    EXPECT_EQ(tiles.Missing(box), std::vector<PixelRect>({{144, 144, 160, 160}}));
    // The far edge of a layer whose size is no whole number of tiles.
    tiles.Reset(100, 50);
    EXPECT_EQ(tiles.Missing({90, 40, 100, 50}), std::vector<PixelRect>({{80, 32, 100, 50}}));
    tiles.Learn({80, 32, 100, 50});
    EXPECT_TRUE(tiles.Missing({90, 40, 100, 50}).empty());
}

}  // namespace
