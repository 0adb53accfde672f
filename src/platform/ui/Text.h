#pragma once
// A text label. With rich text on, the tags <color=#RRGGBB> (or #RRGGBBAA, or a colour name such
// as green), <size=N>, <b> and <i> and their closing tags style parts of the text; Runs() gives
// the styled pieces and PlainText() the text without tags. A tag that is not understood, or a
// closing tag with nothing to close, stays in the text as written; a tag left open lasts to the
// end.
//
// Layout (line breaks, best fit, alignment) is done here with a pluggable TextMeasurer, so the
// same lines come out headless and in the window: the renderer installs a measurer that knows
// its fonts; the default one estimates widths from the characters.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A piece of text in one style. `color` already includes the label's own alpha.
struct TextRun {
    std::string text;
    Color color = Color::white();
    int size = 14;
    bool bold = false;
    bool italic = false;
    bool operator==(const TextRun&) const = default;
    bool SameStyle(const TextRun& o) const {
        return color == o.color && size == o.size && bold == o.bold && italic == o.italic;
    }
};

// Splits `text` into styled runs, starting from the style of `base` (its text is ignored).
std::vector<TextRun> ParseRichText(std::string_view text, const TextRun& base);
// A colour name of rich text ("green", "red", ...) or #RGB / #RRGGBB / #RRGGBBAA.
bool ParseRichTextColor(std::string_view value, Color& out);

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Advance width of one line of UTF-8 text in canvas units.
    virtual float Width(std::string_view text, const std::string& font, int size, bool bold,
                        bool italic) const = 0;
    // Height of one line before line spacing.
    virtual float LineHeight(const std::string& font, int size) const = 0;
};

// Widths from character classes (narrow, normal, wide capitals, CJK); good enough for layout
// decisions without fonts.
class EstimatingTextMeasurer : public TextMeasurer {
public:
    float Width(std::string_view text, const std::string& font, int size, bool bold,
                bool italic) const override;
    float LineHeight(const std::string& font, int size) const override;
};

// A run placed on a line. `position` is its top-left corner in the label's local space.
struct TextPiece {
    TextRun run;
    Vector2 position{};
    float width = 0;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0;
    float height = 0;
    float top = 0;  // distance from the top of the text block
};

struct TextLayout {
    int fontSize = 0;  // after best fit
    std::vector<TextLine> lines;
    Vector2 size{};          // width of the widest line, height of all lines
    bool truncated = false;  // lines fell below the rectangle and were dropped
};

struct TextLayoutSettings {
    std::string font;
    float width = 0;  // the box; wrapping and alignment use it
    float height = 0;
    bool wrap = true;
    bool truncate = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    Vector2 origin{};  // the box's lower-left corner in local space
};

// Places `runs` in the box. Sizes of the runs are used as given.
TextLayout LayOutText(const std::vector<TextRun>& runs, int baseSize, const TextLayoutSettings& settings,
                      const TextMeasurer& measurer);

class Text : public Cloneable<Text, Graphic> {
public:
    std::string text;
    std::string font = "default";
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;

    std::vector<TextRun> Runs() const;
    std::string PlainText() const;

    // Lines as they are drawn in the current rectangle; recomputed only when something that
    // affects them changed.
    const TextLayout& Layout() const;
    // The font size actually used (best fit may shrink or grow it).
    int FittedFontSize() const { return Layout().fontSize; }
    // Width of the widest line without wrapping, and the height of the text wrapped at the
    // current width, at `fontSize`.
    float preferredWidth() const;
    float preferredHeight() const;

    // The measurer every label uses (the renderer installs its own). Null restores the estimate.
    static void SetMeasurer(std::shared_ptr<const TextMeasurer> measurer);
    static const TextMeasurer& measurer();

private:
    struct LayoutKey {
        std::string text, font;
        int fontSize = 0, minSize = 0, maxSize = 0;
        FontStyle style{};
        TextAnchor alignment{};
        bool rich = false, bestFit = false, wrap = false, truncate = false;
        float lineSpacing = 0;
        Color color{};
        Rect rect{};
        unsigned long measurerGeneration = 0;
        bool operator==(const LayoutKey&) const = default;
    };
    LayoutKey CurrentKey() const;
    bool CacheMatches() const;
    TextRun BaseStyle() const;
    TextLayoutSettings Settings(const Rect& rect) const;
    TextLayout LayOutAt(int size, const TextLayoutSettings& settings) const;
    TextLayout Compute() const;

    mutable LayoutKey cachedKey_;
    mutable TextLayout cached_;
    mutable bool hasCache_ = false;
};

// Writes a label that a screen may not have (a reference its scene left empty).
inline void SetText(Text* label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace engine
