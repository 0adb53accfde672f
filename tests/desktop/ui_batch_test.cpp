// The interface batch's view of what a piece can change and what it hides: a piece whose area is
// drawn too small leaves a stale picture on screen; one drawn too large costs passes over pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/desktop/RendererParts.h"

namespace {

using engine::Color;
using engine::Vector2;
using platform::desktop::Bitmap;
using platform::desktop::CirclesOf;
using platform::desktop::ContentReach;
using platform::desktop::FullyOpaque;
using platform::desktop::PixelRect;
using platform::desktop::Region;
using platform::desktop::UiBatch;

constexpr int kWidth = 720, kHeight = 1280;

// A `size` x `size` picture: a disc of full alpha, clear outside it (or opaque all over).
Bitmap Disc(int size, bool solid = false) {
    Bitmap b;
    b.width = b.height = size;
    b.rgba.assign(static_cast<size_t>(size) * size * 4, 255);
    const float middle = (size - 1) / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (!solid && std::hypot(x - middle, y - middle) > size / 2.0f - 1)
                b.rgba[(static_cast<size_t>(y) * size + x) * 4 + 3] = 0;
    return b;
}

Region RegionOf(const Bitmap& picture) {
    Region r;
    r.texture = 7;  // never bound: nothing here is drawn
    r.opaque = FullyOpaque(picture);
    if (!r.opaque) {
        r.reach = CirclesOf(picture).reach;
        r.solid = CirclesOf(picture).solid;
    }
    return r;
}

// The four corners of a `side` square about `middle` turned by `degrees`, as the batch takes them.
void TurnedSquare(UiBatch& batch, const Region& region, Vector2 middle, float side, float degrees,
                  Color color = Color::white()) {
    const float r = degrees * 3.14159265f / 180.0f, c = std::cos(r) * side / 2, s = std::sin(r) * side / 2;
    auto corner = [&](float x, float y) { return Vector2{middle.x + x * c - y * s, middle.y + x * s + y * c}; };
    batch.Quad(region, corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1), {0, 0, 1, 1}, color);
}

class UiBatchTest : public ::testing::Test {
protected:
    void SetUp() override { batch.Begin({kWidth, kHeight}, kWidth, kHeight, 1); }
    UiBatch batch;
};

TEST(ContentReach, ADiscReachesHalfItsSquareAndAFullPictureItsCorners) {
    EXPECT_NEAR(ContentReach(Disc(300)), 0.5f, 0.02f);
    EXPECT_GT(ContentReach(Disc(300)), 0.5f - 1.0f / 300);  // never short of the disc's edge
    EXPECT_GE(ContentReach(Disc(300, true)), std::sqrt(0.5f));  // its corners
    EXPECT_TRUE(FullyOpaque(Disc(32, true)));
    EXPECT_FALSE(FullyOpaque(Disc(32)));
}

// A disc drawn turned by any angle changes only the pixels of its circle's box (and a pixel or two
// of filtering round it), not its turned square's box, which is up to 1.41 times as wide.
TEST_F(UiBatchTest, ATurnedDiscChangesOnlyItsCirclesBox) {
    const Region disc = RegionOf(Disc(300));
    for (float degrees : {0.0f, 17.0f, 45.0f, 90.0f, 133.0f}) {
        batch.Begin({kWidth, kHeight}, kWidth, kHeight, 1);
        batch.BeginItem();
        TurnedSquare(batch, disc, {360, 640}, 600, degrees);
        const PixelRect b = batch.End().at(0).bounds;
        EXPECT_LE(b.x0, 60) << degrees;
        EXPECT_GE(b.x1, 660) << degrees;
        EXPECT_GE(b.x0, 52) << degrees;
        EXPECT_LE(b.x1, 668) << degrees;
        EXPECT_GE(b.y0, 332) << degrees;
        EXPECT_LE(b.y1, 948) << degrees;
    }
}

// A fan cut from a picture whose corners are not one moved and turned copy of it (a stretched
// corner) keeps the box of its corners.
TEST_F(UiBatchTest, AFanThatIsNoTurnedCopyKeepsItsCornersBox) {
    const Region disc = RegionOf(Disc(300));
    batch.BeginItem();
    const Vector2 points[4] = {{60, 340}, {60, 940}, {700, 940}, {660, 340}};
    const Vector2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    batch.Fan(disc, points, uvs, 4, Color::white());
    const PixelRect b = batch.End().at(0).bounds;
    EXPECT_GE(b.x1, 700);
}

// A full-screen opaque background hides what was drawn before it, but not what comes after it,
// nor anything once it is see-through or turned.
TEST_F(UiBatchTest, AnOpaqueUprightQuadHidesOnlyWhatLiesWhollyUnderIt) {
    const Region solid = RegionOf(Disc(32, true)), disc = RegionOf(Disc(300));
    const PixelRect area{100, 100, 620, 1180};
    struct Case {
        const char* what;
        Color cover;
        float coverTurn;
        float coverSide;
        bool underHidden;
    } cases[] = {
        {"opaque, upright, over all", Color::white(), 0, 2000, true},
        {"a little see-through", Color::white().WithAlpha(0.99f), 0, 2000, false},
        {"turned", Color::white(), 10, 2000, false},
        {"smaller than what lies under it", Color::white(), 0, 300, false},
    };
    for (const Case& c : cases) {
        batch.Begin({kWidth, kHeight}, kWidth, kHeight, 1);
        batch.BeginItem();
        TurnedSquare(batch, disc, {360, 640}, 400, 0);  // under the cover
        batch.BeginItem();
        TurnedSquare(batch, solid, {360, 640}, c.coverSide, c.coverTurn, c.cover);
        batch.BeginItem();
        TurnedSquare(batch, disc, {360, 640}, 300, 30);  // over it
        batch.End();
        const std::vector<bool> hidden = batch.HiddenIn(area);
        ASSERT_EQ(hidden.size(), 3u) << c.what;
        EXPECT_EQ(hidden[0], c.underHidden) << c.what;
        EXPECT_FALSE(hidden[1]) << c.what;
        EXPECT_FALSE(hidden[2]) << c.what;
    }
}

// The cover's own edge pixels are blended with what lies below, so a piece reaching them stays.
TEST_F(UiBatchTest, APieceReachingPastTheCoversEdgeIsDrawn) {
    const Region solid = RegionOf(Disc(32, true));
    batch.BeginItem();
    batch.Quad(solid, {200, 200}, {200, 400}, {400, 400}, {400, 200}, {0, 0, 1, 1}, Color::white());
    batch.BeginItem();
    batch.Quad(solid, {100.5f, 100.5f}, {100.5f, 500.5f}, {500.5f, 500.5f}, {500.5f, 100.5f}, {0, 0, 1, 1},
               Color::white());
    batch.End();
    EXPECT_TRUE(batch.HiddenIn({0, 0, kWidth, kHeight})[0]);
    batch.Begin({kWidth, kHeight}, kWidth, kHeight, 1);
    batch.BeginItem();
    batch.Quad(solid, {100, 200}, {100, 400}, {400, 400}, {400, 200}, {0, 0, 1, 1}, Color::white());
    batch.BeginItem();
    batch.Quad(solid, {100.5f, 100.5f}, {100.5f, 500.5f}, {500.5f, 500.5f}, {500.5f, 100.5f}, {0, 0, 1, 1},
               Color::white());
    batch.End();
    EXPECT_FALSE(batch.HiddenIn({0, 0, kWidth, kHeight})[0]);
}

// A solid disc hides the upright square inside its circle whatever its turn, so a small piece
// under its middle is left out while one reaching towards its rim, where the corners of a
// square would be, is drawn; a ring (clear in the middle) hides nothing.
TEST_F(UiBatchTest, ASolidDiscHidesTheSquareInsideItsCircleAtAnyTurn) {
    const Region disc = RegionOf(Disc(300));
    Bitmap ringPicture = Disc(300);
    for (int y = 140; y < 160; ++y)
        for (int x = 140; x < 160; ++x) ringPicture.rgba[(static_cast<size_t>(y) * 300 + x) * 4 + 3] = 0;
    const Region ring = RegionOf(ringPicture);
    EXPECT_NEAR(disc.solid, 0.5f, 0.03f);
    EXPECT_LT(ring.solid, 0.05f);
    struct Case {
        const char* what;
        const Region* cover;
        float under;  // side of the square under the cover's middle
        bool hidden;
    } cases[] = {
        {"well inside", &disc, 380, true},
        {"out to the corners", &disc, 440, false},
        {"under a ring", &ring, 100, false},
    };
    for (float degrees : {0.0f, 30.0f, 45.0f})
        for (const Case& c : cases) {
            batch.Begin({kWidth, kHeight}, kWidth, kHeight, 1);
            batch.BeginItem();
            TurnedSquare(batch, RegionOf(Disc(32, true)), {360, 640}, c.under, 0);
            batch.BeginItem();
            TurnedSquare(batch, *c.cover, {360, 640}, 600, degrees);
            batch.End();
            EXPECT_EQ(batch.HiddenIn({0, 0, kWidth, kHeight})[0], c.hidden) << c.what << " at " << degrees;
        }
}

}  // namespace
