// The sprite-name language of platform/ui/Theme.h and the pictures made from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "platform/desktop/SpriteGenerator.h"
#include "platform/engine/Log.h"
#include "platform/ui/Theme.h"

namespace {

using platform::desktop::Bitmap;
using platform::desktop::ParseSpriteName;
using platform::desktop::SpriteShape;
using Kind = SpriteShape::Kind;

// Builders write names and the parser reads them, in separate code: a change to the format on one
// side alone fails here.
TEST(SpriteNames, TheThemeBuildersSpeakTheLanguage) {
    struct Case {
        engine::SpritePtr sprite;
        Kind kind;
    };
    // Several builders share a kind: a fill of one colour or two is still Rounded or Circle, and
    // the three gradient directions are all Gradient.
    const Case cases[] = {
        {theme::Rounded(), Kind::Rounded},
        {theme::RoundedGradient(theme::palette::primary, theme::palette::primaryDark), Kind::Rounded},
        {theme::Outline(), Kind::Outline},
        {theme::Shadow(), Kind::Shadow},
        {theme::Circle(), Kind::Circle},
        {theme::CircleGradient(theme::palette::text, theme::palette::textMuted), Kind::Circle},
        {theme::Ring(), Kind::Ring},
        {theme::Glow(), Kind::Glow},
        {theme::VerticalGradient(theme::palette::backgroundTop, theme::palette::background), Kind::Gradient},
        {theme::HorizontalGradient(theme::palette::primary, theme::palette::danger), Kind::Gradient},
        {theme::RadialGradient(theme::palette::warning, theme::palette::primary), Kind::Gradient},
        {theme::IconSprite("gear"), Kind::Icon},
        {theme::IconSprite("helicopter"), Kind::Icon},
    };
    for (const Case& c : cases) {
        std::optional<SpriteShape> shape = ParseSpriteName(c.sprite->name);
        // Stops the test here, because the next line reads through the optional.
        ASSERT_TRUE(shape) << c.sprite->name;
        EXPECT_EQ(shape->kind, c.kind) << c.sprite->name;
    }
    // Sliced sprites carry their corners as borders.
    EXPECT_EQ(theme::Rounded(24)->border, (engine::SpriteBorder{24, 24, 24, 24}));
    // The border takes in the corner and the fade round it: 24 + 16 = 40.
    EXPECT_EQ(theme::Shadow(24, 16)->border, (engine::SpriteBorder{40, 40, 40, 40}));
}

TEST(SpriteNames, ValuesAreReadAndBadNamesRefused) {
    // Eight hex digits carry alpha in the last pair, here 0x80 = 128, or about 0.5; six digits
    // mean an opaque colour.
    auto rounded = ParseSpriteName("rounded:12:#FF000080:#0000FF");
    ASSERT_TRUE(rounded);
    EXPECT_FLOAT_EQ(rounded->radius, 12);
    EXPECT_TRUE(rounded->gradient);
    EXPECT_NEAR(rounded->from.a, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(rounded->to, engine::Color::Rgb(0x0000FF));
    // The corner radius comes first, then the width of the line.
    auto outline = ParseSpriteName("outline:24:3");
    ASSERT_TRUE(outline);
    EXPECT_FLOAT_EQ(outline->width, 3);
    // Covers missing values, text or a negative where a size belongs, a gradient with one colour,
    // an unknown direction, colours that are not hex, an unknown icon or shape, and the empty
    // name.
    for (const char* bad : {"rounded", "rounded:x", "rounded:-4", "rounded:8:#FF0000", "outline:4", "ring",
                            "gradient:diagonal:#000000:#FFFFFF", "gradient:vertical:red:blue", "icon:nothing",
                            "icon", "sparkle", ""})
        EXPECT_FALSE(ParseSpriteName(bad)) << bad;
}

class SpriteGeneratorTest : public ::testing::Test {
protected:
    // One font set serves the whole suite. The generators are handed a reference to it, so it has
    // to outlive each of them.
    static void SetUpTestSuite() { fonts = std::make_unique<platform::desktop::FontSet>(); }
    static void TearDownTestSuite() { fonts.reset(); }
    // A new generator for each picture, at its starting density of two texels a unit: no density
    // or logged name carries over from one call to the next.
    Bitmap Make(const engine::SpritePtr& sprite) {
        platform::desktop::SpriteGenerator generator(*fonts);
        return generator.Generate(*sprite);
    }
    static std::unique_ptr<platform::desktop::FontSet> fonts;
};
// Empty until SetUpTestSuite fills it; a test must not read it from a static initialiser.
std::unique_ptr<platform::desktop::FontSet> SpriteGeneratorTest::fonts;

// Four bytes a texel in RGBA order, rows from the top. In a picture 16 wide, x 4, y 1, channel 2
// is byte (16 + 4) * 4 + 2 = 82. Nothing checks the range, so callers keep x and y inside the
// picture.
std::uint8_t Channel(const Bitmap& b, int x, int y, int c) {
    return b.rgba[(static_cast<size_t>(y) * b.width + x) * 4 + c];
}

TEST_F(SpriteGeneratorTest, ShapesCoverWhatTheirNamesSay) {
    // Two texels per canvas unit.
    Bitmap rounded = Make(theme::Rounded(24));
    // The sprite is 52 units wide: two corners of 24 and 4 units between them that can stretch.
    ASSERT_EQ(rounded.width, 2 * 52);
    EXPECT_EQ(rounded.alphaAt(0, 0), 0);                    // the corner is cut away
    EXPECT_EQ(rounded.alphaAt(rounded.width / 2, 0), 255);  // the edge's middle is solid
    EXPECT_EQ(rounded.alphaAt(rounded.width / 2, rounded.height / 2), 255);
    EXPECT_EQ(Channel(rounded, rounded.width / 2, 0, 0), 255);  // white, for the image's tint

    Bitmap outline = Make(theme::Outline(24, 3));
    EXPECT_EQ(outline.alphaAt(outline.width / 2, outline.height / 2), 0);  // hollow
    EXPECT_EQ(outline.alphaAt(outline.width / 2, 2), 255);                 // the line, 6 texels wide

    // The picture is 128 texels wide. Texel (2, 2) lies about 88 from the middle, well outside the
    // radius of 64.
    Bitmap circle = Make(theme::Circle(64));
    EXPECT_EQ(circle.alphaAt(2, 2), 0);
    EXPECT_EQ(circle.alphaAt(64, 64), 255);
    Bitmap ring = Make(theme::Ring(64, 6));
    EXPECT_EQ(ring.alphaAt(64, 64), 0);
    // The ring is 6 units, so 12 texels, thick: row 3 is within it.
    EXPECT_EQ(ring.alphaAt(64, 3), 255);

    Bitmap glow = Make(theme::Glow(64));
    EXPECT_GT(glow.alphaAt(64, 64), 240);
    EXPECT_LT(glow.alphaAt(64, 4), 20);
    // The middle must also be brighter than half-way out, which a flat disc with a soft rim would
    // fail.
    EXPECT_GT(glow.alphaAt(64, 64), glow.alphaAt(64, 32));

    // Shadows fade out towards their edge.
    Bitmap shadow = Make(theme::Shadow(24, 16));
    EXPECT_EQ(shadow.alphaAt(shadow.width / 2, shadow.height / 2), 255);
    EXPECT_LT(shadow.alphaAt(shadow.width / 2, 0), 10);
    // Rows 8 and 24 are 4 and 12 units in, both within the 16 units of fade, so alpha has to rise
    // between them.
    EXPECT_GT(shadow.alphaAt(shadow.width / 2, 24), shadow.alphaAt(shadow.width / 2, 8));
}

// Pictures follow the window's pixels per canvas unit, rounded up to a half step between one and two.
TEST(SpriteDensity, TheWindowsDensityRoundedUpToAStep) {
    struct Case {
        float pixelsPerUnit, texelsPerUnit;
    };
    // Densities below one stay at 1 and those above two at 2. A hair over a step, as 1.0004, still
    // counts as that step, while 1.01 goes up to 1.5.
    const Case cases[] = {{0.5f, 1},    {1, 1},       {1.0004f, 1}, {1.01f, 1.5f}, {1.5f, 1.5f},
                          {1.51f, 2},   {2, 2},       {2.0004f, 2}, {3, 2}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(platform::desktop::TexelsPerUnitFor(c.pixelsPerUnit), c.texelsPerUnit)
            << c.pixelsPerUnit << " pixels a unit";
}

// Sizes in the name are canvas units: at one texel a unit the same shapes come out at their
// native size, lines and corners as wide in units as at two.
TEST_F(SpriteGeneratorTest, ShapesKeepTheirProportionsAtEachDensity) {
    // One generator goes through all the densities, so a change of density must also take effect
    // on a generator already used.
    platform::desktop::SpriteGenerator generator(*fonts);
    for (float density : {1.0f, 1.5f, 2.0f}) {
        SCOPED_TRACE(density);
        generator.SetTexelsPerUnit(density);
        // Cuts down to a whole texel: 3 units at a density of 1.5 are 4.5 texels and give 4.
        const auto at = [density](float units) { return static_cast<int>(units * density); };
        Bitmap rounded = generator.Generate(*theme::Rounded(24));
        ASSERT_EQ(rounded.width, static_cast<int>(std::ceil(52 * density)));
        EXPECT_EQ(rounded.alphaAt(0, 0), 0);
        EXPECT_EQ(rounded.alphaAt(at(24), 0), 255);  // where the corner's curve meets the edge
        // The corner's centre is at (24, 24) units; this point is 21 away on each axis, about 29.7
        // in all, beyond the radius of 24.
        EXPECT_LT(rounded.alphaAt(at(3), at(3)), 128);  // inside the corner's box, outside its curve
        Bitmap outline = generator.Generate(*theme::Outline(24, 3));
        // The texel at(3) itself is left out: at 1.5 the line ends half-way through it. Rows 3 and
        // 5 are checked there, rows 2 and 4 at a density of 1.
        EXPECT_EQ(outline.alphaAt(outline.width / 2, at(3) - 1), 255);  // the line, 3 units wide
        EXPECT_EQ(outline.alphaAt(outline.width / 2, at(3) + 1), 0);
        int w = 0, h = 0;
        generator.TextureSize({40, 10}, w, h);
        EXPECT_EQ(w, at(40));
        EXPECT_EQ(h, at(10));
        Bitmap icon = generator.Generate(*theme::IconSprite("gear", 64));
        EXPECT_EQ(icon.width, at(64));
        long ink = 0;
        for (int y = 0; y < icon.height; ++y)
            for (int x = 0; x < icon.width; ++x) ink += icon.alphaAt(x, y) > 127;
        // At least a twentieth of the box must be inked: more than 204 texels of 64 x 64 at a
        // density of 1.
        EXPECT_GT(ink, icon.width * icon.height / 20) << "the glyph fills its box at every density";
    }
}

TEST_F(SpriteGeneratorTest, GradientsRunFromTheFirstColourToTheSecond) {
    Bitmap v =
        Make(theme::VerticalGradient(engine::Color::Rgb(0xFF0000), engine::Color::Rgb(0x0000FF), {8, 64}));
    // The end rows must hold the pure colours, red at the top and blue at the bottom, not a mix
    // half a step in.
    EXPECT_EQ(Channel(v, 4, 0, 0), 255);
    EXPECT_EQ(Channel(v, 4, 0, 2), 0);
    EXPECT_EQ(Channel(v, 4, v.height - 1, 0), 0);
    EXPECT_EQ(Channel(v, 4, v.height - 1, 2), 255);
    Bitmap h =
        Make(theme::HorizontalGradient(engine::Color::Rgb(0x000000), engine::Color::Rgb(0xFFFFFF), {64, 8}));
    EXPECT_LT(Channel(h, 0, 4, 1), Channel(h, h.width / 2, 4, 1));
    EXPECT_LT(Channel(h, h.width / 2, 4, 1), Channel(h, h.width - 1, 4, 1));
    Bitmap rounded =
        Make(theme::RoundedGradient(engine::Color::Rgb(0xFFFFFF), engine::Color::Rgb(0x000000), 8));
    // Two rows in from the top and from the bottom, at the middle column, where neither the
    // corners nor the edges' smoothing matter.
    EXPECT_GT(Channel(rounded, rounded.width / 2, 2, 0),
              Channel(rounded, rounded.width / 2, rounded.height - 3, 0));
}

// The six vehicle pictures: known icon names, each a centred side view that fills most of the
// box's width, no two alike.
TEST_F(SpriteGeneratorTest, EachVehicleHasItsOwnCentredPicture) {
    const char* names[] = {"vehicle-sedan",      "vehicle-sports",     "vehicle-motorcycle",
                           "vehicle-robo",       "vehicle-helicopter", "vehicle-yacht"};
    std::vector<Bitmap> pictures;
    for (const char* name : names) {
        SCOPED_TRACE(name);
        std::optional<SpriteShape> shape = ParseSpriteName(theme::IconSprite(name)->name);
        ASSERT_TRUE(shape);
        EXPECT_EQ(shape->kind, Kind::Icon);
        Bitmap icon = Make(theme::IconSprite(name, 64));
        ASSERT_EQ(icon.width, 128);
        // The box starts inside out, so the first solid texel sets all four sides.
        int left = icon.width, right = -1, top = icon.height, bottom = -1;
        double cx = 0, ink = 0;
        for (int y = 0; y < icon.height; ++y)
            for (int x = 0; x < icon.width; ++x)
                if (int a = icon.alphaAt(x, y); a > 127) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                    // Each texel more than half covered counts as one here, so ink is an area, not
                    // a sum of alpha.
                    cx += x, ink += 1;
                }
        // Guards the division below and the box, which is still inside out if nothing was drawn.
        ASSERT_GT(ink, 0);
        EXPECT_GT(right - left, icon.width * 0.8);  // a side view, wide
        EXPECT_LT(bottom - top, right - left);
        // The mean column may be at most 12.8 texels from 64.
        EXPECT_NEAR(cx / ink, icon.width / 2.0, icon.width * 0.1);
        EXPECT_EQ(Channel(icon, icon.width / 2, icon.height / 2, 0), 255);  // white, for the tint
        pictures.push_back(std::move(icon));
    }
    // Compares each pair once, 15 for six pictures. Reading both at the same x and y relies on
    // their having been made at one size.
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j) {
            int differing = 0;
            for (int y = 0; y < pictures[i].height; ++y)
                for (int x = 0; x < pictures[i].width; ++x)
                    differing += std::abs(pictures[i].alphaAt(x, y) - pictures[j].alphaAt(x, y)) > 127;
            // 800 texels are about a twentieth of a 128 x 128 picture; soft edges alone do not
            // count, as a texel must change by more than half of full alpha.
            EXPECT_GT(differing, 800) << names[i] << " and " << names[j] << " look alike";
        }
}

TEST_F(SpriteGeneratorTest, IconsAreCentredGlyphsAndUnknownNamesArePlainOnce) {
    for (const char* name :
         {"gear", "cart", "diamond", "clock", "gift", "car", "motorcycle", "ship", "helicopter"}) {
        Bitmap icon = Make(theme::IconSprite(name, 64));
        ASSERT_EQ(icon.width, 128) << name;
        long ink = 0;
        double cx = 0, cy = 0;
        for (int y = 0; y < icon.height; ++y)
            for (int x = 0; x < icon.width; ++x) {
                int a = icon.alphaAt(x, y);
                // Weighted by alpha, so faint edge texels pull on the centre less than solid ones.
                ink += a;
                cx += a * x;
                cy += a * y;
            }
        // The sum is of alpha, so the bound is that of 800 solid texels.
        ASSERT_GT(ink, 255L * 800) << name;
        // The ink's centre of mass sits near the middle (glyphs are not symmetric: a loose bound).
        EXPECT_NEAR(cx / ink, 64, 20) << name;
        EXPECT_NEAR(cy / ink, 64, 20) << name;
    }
    // Make would not do here: it builds a generator for each call, and the memory of names already
    // reported belongs to the generator.
    platform::desktop::SpriteGenerator generator(*fonts);
    engine::Debug::BeginCapture();
    Bitmap plain = generator.Generate(*engine::Sprite::Create("sparkle", {10, 10}));
    generator.Generate(*engine::Sprite::Create("sparkle", {10, 10}));
    auto lines = engine::Debug::EndCapture();
    EXPECT_EQ(plain.alphaAt(0, 0), 255);
    EXPECT_EQ(plain.alphaAt(19, 19), 255);
    EXPECT_EQ(lines.size(), 1u) << "one line per generator, even when the name comes back";
}

}  // namespace
