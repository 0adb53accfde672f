/*
 * Checks how images fill and fit their rectangles, and how rich text is parsed, measured and
 * broken into lines. Fill shapes come back as triangle fans, so the tests compare area and probe
 * points instead of exact vertices. Markup tests feed strings to the parser and inspect the
 * resulting runs. Layout tests install a measurer with fixed character widths, so that line breaks
 * and positions can be worked out by hand; it is shared by all Text objects and must be removed
 * after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "UiFixture.h"
#include "platform/ui/Text.h"

namespace uitest {
namespace {

// ---- images ----

float FanArea(const std::vector<Vector2>& fan) {
    float area = 0;
    // Triangles share fan[0]. Writing the bound as i + 1 < size() avoids unsigned wrap-around, so
    // an empty fan or one with fewer than three points gives area 0.
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        Vector2 a = fan[i] - fan[0], b = fan[i + 1] - fan[0];
        // Half the cross product is the triangle's area. Taking the absolute value per triangle
        // makes the result independent of winding, which differs between clockwise and
        // anticlockwise fills.
        area += std::fabs(a.x * b.y - a.y * b.x) / 2;
    }
    return area;
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // The sign tells on which side of the line p2-p3 the point p1 lies.
    auto side = [](Vector2 p1, Vector2 p2, Vector2 p3) {
        return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
    };
    float d1 = side(p, a, b), d2 = side(p, b, c), d3 = side(p, c, a);
    bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    // The point is outside only when the signs disagree. Zero counts as neither sign, so a point
    // on an edge is inside, whichever way the triangle winds.
    return !(neg && pos);
}

// Splits the fan into the same triangles as FanArea, so the two checks describe the same shape.
bool FanCovers(const std::vector<Vector2>& fan, Vector2 p) {
    for (size_t i = 1; i + 1 < fan.size(); ++i)
        if (InTriangle(p, fan[0], fan[i], fan[i + 1])) return true;
    return false;
}

TEST(ImageTest, FillAmountIsClampedToZeroToOne) {
    Image image;
    // NaN needs its own case because every ordered comparison with it is false, so a plain range
    // check can let it through; it must end up as 0.
    const std::pair<float, float> cases[] = {
        {0.25f, 0.25f}, {1.5f, 1}, {-0.2f, 0}, {std::nanf(""), 0}, {1, 1}};
    for (auto [given, kept] : cases) {
        image.SetFillAmount(given);
        EXPECT_FLOAT_EQ(image.fillAmount(), kept) << given;
    }
}

struct FillCase {
    const char* name;
    FillMethod method;
    // The meaning depends on the method: in the cases below 0 is left for Horizontal and bottom
    // for Radial360, where 2 is top.
    int origin;
    bool clockwise;
    float amount;
    float area;  // of a 100 x 100 square
    // Probe points: area alone cannot tell a fill from its mirror image, since both cover the same
    // share.
    Vector2 inside, outside;
};

TEST(ImageTest, FilledAreaCoversTheRightShare) {
    const Rect square{0, 0, 100, 100};
    // Clockwise from the bottom runs towards the left, so a quarter fills the lower-left 50 x 50
    // (area 2500) and contains (25, 25) but not (75, 25). The full fills leave nothing unfilled
    // inside the square, so their outside point is (-1, -1).
    const FillCase cases[] = {
        {"horizontal from left", FillMethod::Horizontal, 0, true, 0.25f, 2500, {10, 50}, {40, 50}},
        {"horizontal from right", FillMethod::Horizontal, 1, true, 0.25f, 2500, {90, 50}, {60, 50}},
        {"vertical from top", FillMethod::Vertical, 1, true, 0.5f, 5000, {50, 75}, {50, 25}},
        {"360 from bottom, clockwise, quarter",
         FillMethod::Radial360,
         0,
         true,
         0.25f,
         2500,
         {25, 25},
         {75, 25}},
        {"360 from bottom, anticlockwise, 3/4",
         FillMethod::Radial360,
         0,
         false,
         0.75f,
         7500,
         {75, 25},
         {25, 25}},
        {"360 from top, clockwise, gauge 3/4",
         FillMethod::Radial360,
         2,
         true,
         0.75f,
         7500,
         {75, 75},
         {25, 75}},
        {"360 full", FillMethod::Radial360, 0, true, 1, 10000, {99, 99}, {-1, -1}},
        {"90 from bottom-left, clockwise, half",
         FillMethod::Radial90,
         0,
         true,
         0.5f,
         5000,
         {20, 80},
         {80, 20}},
        {"180 from bottom, clockwise, half", FillMethod::Radial180, 0, true, 0.5f, 5000, {25, 50}, {75, 50}},
        {"180 from bottom, full", FillMethod::Radial180, 0, true, 1, 10000, {95, 95}, {-1, -1}},
    };
    for (const auto& c : cases) {
        auto fan = FilledArea(square, c.method, c.origin, c.clockwise, c.amount);
        EXPECT_NEAR(FanArea(fan), c.area, 1) << c.name;
        EXPECT_TRUE(FanCovers(fan, c.inside)) << c.name;
        EXPECT_FALSE(FanCovers(fan, c.outside)) << c.name;
    }
    // Zero must give no points at all, not a fan of flat triangles.
    EXPECT_TRUE(FilledArea(square, FillMethod::Radial360, 0, true, 0).empty());
}

class ImageObjectTest : public UiFixture {};

TEST_F(ImageObjectTest, NativeSizeAndPreservedAspect) {
    Image* image = ImageBox("Icon", canvas, {10, 10, 300, 100});
    image->rectTransform()->anchorMax = {1, 1};  // stretched: native size must undo it
    image->sprite = Sprite::Create("gear", {64, 32});
    image->SetNativeSize();
    // Equal anchors make sizeDelta the actual size, which is how a 64 x 32 sprite can give exactly
    // that rectangle.
    EXPECT_EQ(image->rectTransform()->anchorMax, image->rectTransform()->anchorMin);
    EXPECT_FLOAT_EQ(image->rectTransform()->worldRect().width, 64);
    EXPECT_FLOAT_EQ(image->rectTransform()->worldRect().height, 32);

    image->sprite = Sprite::Create("square", {50, 50});
    image->preserveAspect = true;
    // The 50 x 50 sprite grows by 2, limited by the height, to 100 x 100. The spare width is split
    // evenly, so x is (200 - 100) / 2 = 50.
    Rect fitted = image->DrawRect({0, 0, 200, 100});
    EXPECT_FLOAT_EQ(fitted.width, 100);
    EXPECT_FLOAT_EQ(fitted.x, 50);

    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Horizontal;
    image->SetFillAmount(0.5f);
    // The object still has the 64 x 32 size set earlier, so the aspect fit happens first and the
    // fill then takes half of the fitted square: 512.
    EXPECT_NEAR(FanArea(image->VisibleArea()), 32 * 32 / 2.0f,
                0.01);  // the fitted 32 x 32 square, half shown
}

// ---- rich text ----

TextRun Base() {
    // White and size 30 differ from the values used in the tags, so a run that wrongly keeps or
    // loses a style shows up.
    TextRun base;
    base.color = Color::white();
    base.size = 30;
    return base;
}

TEST(RichTextTest, ColourAndSizeTagsSplitTheTextIntoRuns) {
    // The untagged separator becomes a run of its own and returns to the base colour once the
    // first tag closes.
    auto runs = ParseRichText("<color=#3E4142>5 Tires</color> | <color=green>10 Chassis</color>", Base());
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "5 Tires");
    EXPECT_EQ(runs[0].color, Color::Rgb(0x3E4142));
    EXPECT_EQ(runs[1].text, " | ");
    EXPECT_EQ(runs[1].color, Color::white());
    EXPECT_EQ(runs[2].text, "10 Chassis");
    // The name green stands for the half-bright 008000, not 00ff00.
    EXPECT_EQ(runs[2].color, Color::Rgb(0x008000));

    auto sized = ParseRichText("+1.5K <size=35>/sec</size>", Base());
    ASSERT_EQ(sized.size(), 2u);
    EXPECT_EQ(sized[0].size, 30);
    EXPECT_EQ(sized[1].text, "/sec");
    EXPECT_EQ(sized[1].size, 35);
}

TEST(RichTextTest, NestedBoldAndItalic) {
    auto runs = ParseRichText("<b>a<i>b</i></b>c", Base());
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_TRUE(runs[0].bold && !runs[0].italic);
    // The inner tag adds to the style around it, and closing it leaves bold in force until its own
    // closing tag.
    EXPECT_TRUE(runs[1].bold && runs[1].italic);
    EXPECT_TRUE(!runs[2].bold && !runs[2].italic);
}

TEST(RichTextTest, MalformedMarkupStaysAsText) {
    // An unknown tag, a closing tag with nothing open, a bad colour, a bad size, a spaced
    // comparison and an unfinished tag must all show exactly as typed.
    const std::pair<const char*, const char*> literal[] = {
        {"<u>x</u>", "<u>x</u>"},
        {"a</color>b", "a</color>b"},
        {"<color=#12>x</color>", "<color=#12>x</color>"},
        {"<size=abc>x", "<size=abc>x"},
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"open <b", "open <b"},
    };
    for (auto [text, shown] : literal) {
        auto runs = ParseRichText(text, Base());
        // Rejected markup must not split the text either, so everything stays in one run.
        ASSERT_EQ(runs.size(), 1u) << text;
        EXPECT_EQ(runs[0].text, shown);
    }
}

TEST(RichTextTest, ColourForms) {
    // A tag that is never closed applies to the end of the text.
    auto unclosed = ParseRichText("<color=red>abc", Base());
    ASSERT_EQ(unclosed.size(), 1u);
    EXPECT_EQ(unclosed[0].color, Color::Rgb(0xff0000));

    TextRun halfFaded = Base();
    halfFaded.color.a = 0.5f;
    auto alpha = ParseRichText("<color=#FF000080>x</color>", halfFaded);
    // Hex 80 is 128, so the tag's alpha is about 0.502 and the result about 0.251.
    EXPECT_NEAR(alpha[0].color.a, 0.5f * 128 / 255, 1e-4);  // the label's fade applies to tagged text too

    Color c;
    // In the short form each digit is doubled, so f00 means ff0000. Names ignore case, and a
    // five-digit colour is refused.
    EXPECT_TRUE(ParseRichTextColor("#f00", c));
    EXPECT_EQ(c, Color::Rgb(0xff0000));
    EXPECT_TRUE(ParseRichTextColor("Yellow", c));
    EXPECT_FALSE(ParseRichTextColor("#12345", c));
    EXPECT_FALSE(ParseRichTextColor("notacolour", c));
    auto quoted = ParseRichText("<color=\"blue\">x</color>", Base());
    EXPECT_EQ(quoted[0].color, Color::Rgb(0x0000ff));
}

// ---- text layout ----

// Every character is half the font size wide and a line is one font size high.
class HalfEmMeasurer : public TextMeasurer {
public:
    float Width(std::string_view text, const std::string&, int size, bool, bool) const override {
        float n = 0;
        // Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. A
        // three-byte Chinese character therefore counts once and is as wide as a Latin letter.
        for (unsigned char c : text) n += (c & 0xC0) != 0x80 ? 1 : 0;
        return n * static_cast<float>(size) / 2;
    }
    float LineHeight(const std::string&, int size) const override { return static_cast<float>(size); }
};

class TextLayoutTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The measurer belongs to the Text class, not to one label, so it is in place before any
        // label is laid out.
        Text::SetMeasurer(std::make_shared<HalfEmMeasurer>());
    }
    void TearDown() override {
        // Removed so that tests running later in the same process do not inherit these artificial
        // widths.
        Text::SetMeasurer(nullptr);
        UiFixture::TearDown();
    }
    Text* Label(const std::string& s, Rect box, int size = 20) {
        auto* t = Box("Label", canvas, box)->AddComponent<Text>();
        t->text = s;
        t->fontSize = size;
        return t;
    }
    // Joins the pieces of a line, so that tests compare where lines break regardless of how styles
    // split them.
    static std::vector<std::string> LineTexts(const TextLayout& layout) {
        std::vector<std::string> out;
        for (const auto& line : layout.lines) {
            std::string s;
            for (const auto& p : line.pieces) s += p.run.text;
            out.push_back(s);
        }
        return out;
    }
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaksWordsLongerThanTheLine) {
    Text* t = Label("aaaa bbbb cccc", {0, 0, 95, 200});
    // Nine characters take 90 of the 95 units, and adding the next word would need 140. The space
    // at the break belongs to neither line.
    EXPECT_EQ(LineTexts(t->Layout()), (std::vector<std::string>{"aaaa bbbb", "cccc"}));
    t->text = "abcdefghij";
    t->rectTransform()->sizeDelta = {45, 200};
    // No space to break at: four letters take 40 of 45 units, so the word is cut into 4, 4 and 2.
    EXPECT_EQ(LineTexts(t->Layout()), (std::vector<std::string>{"abcd", "efgh", "ij"}));
    t->text = "a\nb";
    EXPECT_EQ(LineTexts(t->Layout()), (std::vector<std::string>{"a", "b"}));
    t->horizontalOverflow = HorizontalWrapMode::Overflow;
    t->text = "aaaa bbbb cccc";
    EXPECT_EQ(t->Layout().lines.size(), 1u);
}

TEST_F(TextLayoutTest, ChineseAndJapaneseLinesNeverStartWithClosingPunctuation) {
    // Four characters to a line (each 10 wide in a box 45 wide).
    Text* t = Label("一二三四，五六", {0, 0, 45, 200});
    // Four characters fit, which would leave the comma to open the second line. Moving 四 down with
    // it shortens the first line to three.
    EXPECT_EQ(LineTexts(t->Layout()), (std::vector<std::string>{"一二三", "四，五六"}))
        << "the comma goes down with the character before it";
    t->text = "一二三「四」";
    EXPECT_EQ(LineTexts(t->Layout()), (std::vector<std::string>{"一二三", "「四」"}))
        << "an opening bracket stays with what follows it";
    // Without punctuation the line fills up to its four characters, which shows that the shorter
    // lines above come from the punctuation rules.
    t->text = "一二三四五六七八";
    EXPECT_EQ(LineTexts(t->Layout()), (std::vector<std::string>{"一二三四", "五六七八"}));
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheBox) {
    Text* t = Label("aaaa bbbb cccc", {100, 200, 95, 100});
    t->alignment = TextAnchor::MiddleCenter;
    const TextLayout& layout = t->Layout();
    ASSERT_EQ(layout.lines.size(), 2u);
    // Local space, whose origin is the box's lower-left corner (its pivot).
    const TextPiece& first = layout.lines[0].pieces[0];
    EXPECT_FLOAT_EQ(first.position.x, 2.5f);  // (95 - 90) / 2
    // The y value is the top edge of the line: (100 - 40) / 2 leaves 30 above the block, so the
    // first line is at 70 and the second 20 lower at 50.
    EXPECT_FLOAT_EQ(first.position.y, 70);    // top of the box 100, block of 40 centred
    const TextPiece& second = layout.lines[1].pieces[0];
    EXPECT_FLOAT_EQ(second.position.x, 27.5f);  // (95 - 40) / 2
    EXPECT_FLOAT_EQ(second.position.y, 50);
}

TEST_F(TextLayoutTest, MixedSizesMakeTheLineAsTallAsItsLargestRun) {
    Text* t = Label("x <size=40>y</size>", {0, 0, 300, 100});
    ASSERT_EQ(t->Layout().lines.size(), 1u);
    EXPECT_FLOAT_EQ(t->Layout().lines[0].height, 40);
    EXPECT_EQ(t->Layout().lines[0].pieces.size(), 2u);
    EXPECT_EQ(t->PlainText(), "x y");
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
    Text* t = Label("aaaa bbbb", {0, 0, 100, 30});
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 10;
    t->resizeTextMaxSize = 40;
    // One line needs 4.5 x size <= 100; two lines would need 2 x size <= 30.
    EXPECT_EQ(t->FittedFontSize(), 22);
    t->text = "a very long text that cannot fit at any size at all";
    // When nothing fits, the search ends at the minimum size instead of going below it.
    EXPECT_EQ(t->FittedFontSize(), 10);
}

TEST_F(TextLayoutTest, TruncationDropsLinesBelowTheBox) {
    Text* t = Label("aaaa bbbb", {0, 0, 45, 30});
    // The 45-unit box puts each word on its own line, 40 high in total, and only the first fits
    // into 30.
    EXPECT_EQ(t->Layout().lines.size(), 1u);
    EXPECT_TRUE(t->Layout().truncated);
    t->verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(t->Layout().lines.size(), 2u);
    EXPECT_FALSE(t->Layout().truncated);
    // The preferred width is that of the unwrapped text, nine characters of 10, and ignores the
    // narrower box.
    EXPECT_FLOAT_EQ(t->preferredWidth(), 90);
}

TEST(EstimatingMeasurerTest, WideCharactersAndCapitalsTakeMoreRoom) {
    EstimatingTextMeasurer m;
    EXPECT_GT(m.Width("WWW", "default", 20, false, false), m.Width("iii", "default", 20, false, false));
    // These three bytes are a single Chinese character in UTF-8. Estimates are compared with each
    // other, not with fixed widths, so the estimator's tables can be tuned.
    EXPECT_GT(m.Width("\xe4\xb8\xad", "default", 20, false, false),
              m.Width("a", "default", 20, false, false));
    EXPECT_FLOAT_EQ(m.Width("ab", "default", 40, false, false),
                    2 * m.Width("ab", "default", 20, false, false));
}

}  // namespace
}  // namespace uitest
