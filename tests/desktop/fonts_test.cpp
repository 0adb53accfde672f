// Face choice per script, the fonts found through fontconfig, CJK glyphs (not boxes), and the
// measurer the window installs agreeing with what is drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "platform/desktop/Fonts.h"
#include "platform/ui/Text.h"

namespace {

using platform::desktop::Bitmap;
using platform::desktop::Face;
using platform::desktop::FontSet;
using platform::desktop::SplitByFace;
using platform::desktop::TextSegment;
using Lang = engine::SystemLanguage;

struct SplitCase {
    const char* text;
    const char* font;
    Lang han;
    std::vector<TextSegment> expected;
};

TEST(FontChoice, EachScriptGetsItsFace) {
    const SplitCase cases[] = {
        {"Gears and cells", "default", Lang::English, {{Face::Latin, "Gears and cells"}}},
        {"Съешь же ещё", "default", Lang::English, {{Face::Latin, "Съешь же ещё"}}},
        // Kana decide Japanese, hangul Korean, whatever the system language.
        {"私はガラス", "default", Lang::ChineseTraditional, {{Face::Japanese, "私はガラス"}}},
        {"나는 유리를", "default", Lang::Japanese, {{Face::Korean, "나는 유리를"}}},
        // Han alone follows the system language.
        {"玻璃", "default", Lang::ChineseTraditional, {{Face::ChineseTraditional, "玻璃"}}},
        {"玻璃", "default", Lang::English, {{Face::ChineseSimplified, "玻璃"}}},
        {"玻璃", "default", Lang::Japanese, {{Face::Japanese, "玻璃"}}},
        // Latin inside CJK text keeps the CJK face (one look, one baseline).
        {"Lv 3 レベル", "default", Lang::English, {{Face::Japanese, "Lv 3 レベル"}}},
        // A font name forces the language's face, Latin included.
        {"OK 好", "sans:zh-Hant", Lang::English, {{Face::ChineseTraditional, "OK 好"}}},
        {"Level", "sans:ko", Lang::English, {{Face::Korean, "Level"}}},
        // Icons (Font Awesome's private range) and symbols split off.
        {"\xEF\x80\x93 Settings",
         "default",
         Lang::English,
         {{Face::Icons, "\xEF\x80\x93"}, {Face::Latin, " Settings"}}},
        {"Fly \xF0\x9F\x9A\x81!",
         "default",
         Lang::English,
         {{Face::Latin, "Fly "}, {Face::Symbols, "\xF0\x9F\x9A\x81"}, {Face::Latin, "!"}}},
        {"", "default", Lang::English, {}},
    };
    for (const SplitCase& c : cases) EXPECT_EQ(SplitByFace(c.text, c.font, c.han), c.expected) << c.text;
}

class FontSetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { fonts = std::make_unique<FontSet>(); }
    static void TearDownTestSuite() { fonts.reset(); }
    static std::unique_ptr<FontSet> fonts;
};
std::unique_ptr<FontSet> FontSetTest::fonts;

TEST_F(FontSetTest, FindsEveryFaceAndTheRightFaceInsideTheCjkCollection) {
    for (Face f : {Face::Latin, Face::Japanese, Face::Korean, Face::ChineseSimplified,
                   Face::ChineseTraditional, Face::Icons, Face::Symbols})
        EXPECT_TRUE(std::filesystem::exists(fonts->file(f).path)) << platform::desktop::FaceName(f);
    // NotoSansCJK-Regular.ttc holds Japanese, Korean, Simplified and Traditional Chinese as faces 0..3.
    EXPECT_EQ(fonts->file(Face::Japanese).index, 0);
    EXPECT_EQ(fonts->file(Face::Korean).index, 1);
    EXPECT_EQ(fonts->file(Face::ChineseSimplified).index, 2);
    EXPECT_EQ(fonts->file(Face::ChineseTraditional).index, 3);
    EXPECT_EQ(fonts->file(Face::Japanese).path, fonts->file(Face::ChineseTraditional).path);
    // Bold comes from its own file, not a smeared regular face.
    EXPECT_NE(fonts->file(Face::Latin, true).path, fonts->file(Face::Latin).path);
    EXPECT_FALSE(fonts->file(Face::Latin, true).synthesizedStyle);
    EXPECT_TRUE(fonts->HasGlyph(Face::Icons, 0xF013));     // gear
    EXPECT_TRUE(fonts->HasGlyph(Face::Symbols, 0x1F681));  // helicopter
    EXPECT_FALSE(fonts->HasGlyph(Face::Latin, 0x79C1));    // 私: Noto Sans has no Han
}

// The same picture, pixel for pixel.
bool SameInk(const Bitmap& a, const Bitmap& b) {
    if (a.width != b.width || a.height != b.height) return false;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.alphaAt(x, y) != b.alphaAt(x, y)) return false;
    return true;
}

int InkPixels(const Bitmap& b) {
    int n = 0;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) n += b.alphaAt(x, y) > 64;
    return n;
}

TEST_F(FontSetTest, CjkTextDrawsGlyphsNotBoxes) {
    // Without a Han glyph a face draws the same box for every character: that is the failure.
    Bitmap boxA = fonts->Render(Face::Latin, "私", 48, false, false);
    Bitmap boxB = fonts->Render(Face::Latin, "傷", 48, false, false);
    ASSERT_GT(InkPixels(boxA), 0);
    ASSERT_TRUE(SameInk(boxA, boxB)) << "expected Noto Sans to show its box for both characters";
    struct Sample {
        Face face;
        const char* a;
        const char* b;
    };
    const Sample samples[] = {{Face::Japanese, "私", "傷"},
                              {Face::Korean, "유", "리"},
                              {Face::ChineseSimplified, "伤", "体"},
                              {Face::ChineseTraditional, "傷", "體"}};
    for (const Sample& s : samples) {
        Bitmap a = fonts->Render(s.face, s.a, 48, false, false);
        Bitmap b = fonts->Render(s.face, s.b, 48, false, false);
        EXPECT_GT(InkPixels(a), 40) << platform::desktop::FaceName(s.face);
        EXPECT_FALSE(SameInk(a, b)) << platform::desktop::FaceName(s.face) << " draws the same shape for "
                                    << s.a << " and " << s.b;
        EXPECT_FALSE(SameInk(a, boxA)) << platform::desktop::FaceName(s.face) << " draws a box for " << s.a;
    }
    // Simplified and Traditional forms of the same word are different pictures.
    EXPECT_FALSE(SameInk(fonts->Render(Face::ChineseSimplified, "伤", 48, false, false),
                         fonts->Render(Face::ChineseTraditional, "傷", 48, false, false)));
}

TEST_F(FontSetTest, MeasuredWidthsMatchTheDrawnStrings) {
    platform::desktop::TtfTextMeasurer measurer(*fonts);
    const char* samples[] = {"Upgrade the engine", "Victor jagt zwölf Boxkämpfer", "私はガラスを食べられます",
                             "<not a tag> 1,234,567"};
    for (const char* s : samples)
        for (int size : {22, 32, 44}) {
            float measured = measurer.Width(s, "default", size, false, false);
            auto segments = SplitByFace(s, "default", fonts->hanLanguage);
            ASSERT_EQ(segments.size(), 1u);
            Bitmap drawn = fonts->Render(segments[0].face, s, size, false, false);
            // The drawn string's box ends near its advance (a pixel or two of overhang either way).
            EXPECT_NEAR(drawn.width, measured, 2.5f + 0.02f * measured) << s << " at " << size;
        }
    // Bold is wider, and the width grows with the size.
    EXPECT_GT(measurer.Width("Upgrade", "default", 32, true, false),
              measurer.Width("Upgrade", "default", 32, false, false));
    EXPECT_NEAR(measurer.Width("Upgrade", "default", 64, false, false),
                2 * measurer.Width("Upgrade", "default", 32, false, false), 0.5f);
    // Line height is the face's own: a CJK label is taller than a Latin one.
    EXPECT_GT(measurer.LineHeight("sans:ja", 30), measurer.LineHeight("default", 30));
    EXPECT_NEAR(measurer.LineHeight("default", 30), fonts->Height(Face::Latin, 30), 1e-4f);
}

TEST_F(FontSetTest, LabelsLayOutWithTheRealWidths) {
    // With the measurer installed, a label wraps where the real glyphs need it.
    engine::Text::SetMeasurer(std::make_shared<platform::desktop::TtfTextMeasurer>(*fonts));
    engine::TextLayoutSettings box;
    box.width = fonts->Width(Face::Latin, "Tap the", 28, false, false) + 1;
    box.height = 500;
    auto runs = engine::ParseRichText("Tap the gear", engine::TextRun{{}, engine::Color::white(), 28});
    engine::TextLayout layout = engine::LayOutText(runs, 28, box, engine::Text::measurer());
    engine::Text::SetMeasurer(nullptr);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(layout.lines[0].pieces[0].run.text, "Tap the");
    EXPECT_EQ(layout.lines[1].pieces[0].run.text, "gear");
}

TEST_F(FontSetTest, IconGlyphsAreCroppedToTheirInk) {
    Bitmap gear = fonts->RenderGlyph(Face::Icons, 0xF013, 64);
    ASSERT_GT(gear.width, 20);
    // Cropped: ink touches every edge of the picture.
    bool top = false, bottom = false, left = false, right = false;
    for (int x = 0; x < gear.width; ++x) {
        top |= gear.alphaAt(x, 0) > 0;
        bottom |= gear.alphaAt(x, gear.height - 1) > 0;
    }
    for (int y = 0; y < gear.height; ++y) {
        left |= gear.alphaAt(0, y) > 0;
        right |= gear.alphaAt(gear.width - 1, y) > 0;
    }
    EXPECT_TRUE(top && bottom && left && right);
    EXPECT_GT(InkPixels(fonts->RenderGlyph(Face::Symbols, 0x1F681, 64)), 100);  // the helicopter
}

}  // namespace
