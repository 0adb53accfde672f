// Line breaking and placement of styled text runs.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "platform/ui/Text.h"

namespace engine {

namespace {

// Length in bytes of the UTF-8 sequence starting with `lead` (1 for stray continuation bytes).
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xf0) return 4;
    if (lead >= 0xe0) return 3;
    if (lead >= 0xc0) return 2;
    return 1;
}

// Characters a line never starts with (closing punctuation, small kana, the long-vowel mark) and
// characters a line never ends with (opening brackets), as Chinese and Japanese set them.
constexpr std::string_view kNoBreakBefore =
    "，。、．！？：；）」』】〕〉》ー・…％ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.!?:;)%";
constexpr std::string_view kNoBreakAfter = "（「『【〔〈《(";

bool OneOf(std::string_view set, std::string_view character) {
    // An empty string is ruled out first because find would report it in any set. In valid UTF-8 a
    // whole character matches only at a character boundary, so a plain substring search is enough.
    return !character.empty() && set.find(character) != std::string_view::npos;
}

// The next piece of `text` from `at` that a line break may not split: one character, an opening
// bracket with the character after it, and the closing punctuation that follows.
size_t UnbreakableLength(const std::string& text, size_t at) {
    // Capped at the bytes left, so a sequence cut off at the end of the text is not read past it.
    auto next = [&](size_t i) { return std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i); };
    size_t end = at;
    // Opening brackets hold on to what follows them.
    while (end < text.size() && OneOf(kNoBreakAfter, std::string_view(text).substr(end, next(end)))) end += next(end);
    // Taken whatever it is, so the result is at least one byte when `at` is inside the text and
    // callers always advance. "(a),b" gives 4: the bracket, the letter, and the two closing marks.
    if (end < text.size()) end += next(end);
    while (end < text.size() && OneOf(kNoBreakBefore, std::string_view(text).substr(end, next(end)))) end += next(end);
    return end - at;
}

// A run's text between two spaces; a word may span runs ("<b>Gear</b>loft" is one word).
struct Segment {
    size_t run;
    std::string text;
};
using Word = std::vector<Segment>;

// Collects words and spaces into lines, from left to right. Spaces wait in pendingSpaces_ until
// the next word shows whether they stay on the line or vanish at a break. x_ is the width placed
// so far on current_, and EndLine resets both together.
class LineBuilder {
public:
    LineBuilder(const std::vector<TextRun>& runs, int baseSize, const TextLayoutSettings& s,
                const TextMeasurer& m)
        : runs_(runs), baseSize_(baseSize), s_(s), m_(m) {}

    void AddSpace(size_t run) { pendingSpaces_.push_back({run, " "}); }

    void AddNewline() {
        // Spaces before a line end are dropped, so they do not shift centred or right-aligned
        // text.
        pendingSpaces_.clear();
        EndLine();
    }

    void AddWord(const Word& word) {
        float width = WordWidth(word);
        float spaces = SpacesWidth();
        // With width 100, x_ at 80, a space of 4 and a word of 20, the sum 104 breaks the line and
        // the space disappears. The check for pieces keeps a word that is too wide from leaving a
        // blank line above itself.
        if (s_.wrap && !current_.pieces.empty() && x_ + spaces + width > s_.width + kSlack) {
            pendingSpaces_.clear();
            EndLine();
        }
        // Spaces that start a paragraph also arrive here, so indentation is kept.
        for (const auto& sp : pendingSpaces_) Place(sp.run, sp.text, Measure(sp.run, sp.text));
        pendingSpaces_.clear();
        // Still too wide only when the word begins a line, possibly after indentation; otherwise
        // the break above has already made room.
        if (s_.wrap && x_ + width > s_.width + kSlack) {
            PlaceBrokenByCharacters(word);
        } else {
            for (const auto& seg : word) Place(seg.run, seg.text, Measure(seg.run, seg.text));
        }
    }

    std::vector<TextLine> Finish() {
        // The last line has no newline to end it. It is added even when empty, so empty text still
        // yields one line. The lines are moved out, so this is the final call on a builder.
        EndLine();
        return std::move(lines_);
    }

private:
    static constexpr float kSlack = 0.01f;

    float Measure(size_t run, std::string_view text) const {
        const TextRun& r = runs_[run];
        return m_.Width(text, s_.font, r.size, r.bold, r.italic);
    }
    float WordWidth(const Word& word) const {
        float w = 0;
        for (const auto& seg : word) w += Measure(seg.run, seg.text);
        return w;
    }
    float SpacesWidth() const {
        float w = 0;
        for (const auto& sp : pendingSpaces_) w += Measure(sp.run, sp.text);
        return w;
    }

    void Place(size_t run, const std::string& text, float width) {
        auto& pieces = current_.pieces;
        // Neighbours of the same style merge into one piece that keeps the first one's position,
        // so a plain line ends up as a single piece.
        if (!pieces.empty() && pieces.back().run.SameStyle(runs_[run])) {
            pieces.back().run.text += text;
            pieces.back().width += width;
        } else {
            // x is relative to the line's start for now; LayOutText adds the alignment and the box
            // origin and fills in y.
            TextPiece piece{runs_[run], {x_, 0}, width};
            piece.run.text = text;
            pieces.push_back(std::move(piece));
        }
        x_ += width;
    }

    // A word wider than the whole line goes on as many lines as it needs, broken between
    // characters but never before closing punctuation nor after an opening bracket.
    void PlaceBrokenByCharacters(const Word& word) {
        for (const auto& seg : word) {
            size_t i = 0;
            while (i < seg.text.size()) {
                size_t n = UnbreakableLength(seg.text, i);
                std::string ch = seg.text.substr(i, n);
                float w = Measure(seg.run, ch);
                // A chunk wider than the box is still placed once the line is empty; without that
                // check it would only add blank lines.
                if (!current_.pieces.empty() && x_ + w > s_.width + kSlack) EndLine();
                Place(seg.run, ch, w);
                i += n;
            }
        }
    }

    void EndLine() {
        current_.width = x_;
        float tallest = 0;
        for (const auto& p : current_.pieces) tallest = std::max(tallest, m_.LineHeight(s_.font, p.run.size));
        // A blank line has no run to measure, so the base size gives its height.
        if (current_.pieces.empty()) tallest = m_.LineHeight(s_.font, baseSize_);
        current_.height = tallest * s_.lineSpacing;
        lines_.push_back(std::move(current_));
        // Moving hands over the pieces but leaves the old width and height behind, so the line is
        // made new.
        current_ = TextLine{};
        x_ = 0;
    }

    // Held by reference, as are the settings and the measurer, so all three must outlive the
    // builder.
    const std::vector<TextRun>& runs_;
    int baseSize_;
    const TextLayoutSettings& s_;
    const TextMeasurer& m_;
    std::vector<TextLine> lines_;
    TextLine current_;
    float x_ = 0;
    std::vector<Segment> pendingSpaces_;
};

// Splits the runs at whitespace and feeds the builder in reading order. The word lives outside the
// loop over runs: the end of a run only adds a segment, and whitespace or the end of all text
// completes the word.
void FeedRuns(const std::vector<TextRun>& runs, LineBuilder& builder) {
    Word word;
    auto flushWord = [&] {
        if (!word.empty()) builder.AddWord(word);
        word.clear();
    };
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& t = runs[r].text;
        size_t start = 0;
        // Goes one step past the last character so that the text after the last space is collected
        // as well.
        for (size_t i = 0; i <= t.size(); ++i) {
            bool end = i == t.size();
            char c = end ? '\0' : t[i];
            if (!end && c != ' ' && c != '\n' && c != '\r' && c != '\t') continue;
            if (i > start) word.push_back({r, t.substr(start, i - start)});
            start = i + 1;
            if (end) break;
            flushWord();
            if (c == '\n') builder.AddNewline();
            // A tab counts as one space. A carriage return ends the word but adds nothing, so
            // "\r\n" makes one line break.
            if (c == ' ' || c == '\t') builder.AddSpace(r);
        }
    }
    flushWord();
}

// The part of the free width that goes to the left of a line.
float HorizontalShare(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return 1;
        default:
            return 0;
    }
}

// The part of the free height that goes above the block.
float VerticalShare(TextAnchor a) {
    switch (a) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return 0.5f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return 1;
        default:
            return 0;
    }
}

}  // namespace

TextLayout LayOutText(const std::vector<TextRun>& runs, int baseSize, const TextLayoutSettings& settings,
                      const TextMeasurer& measurer) {
    LineBuilder builder(runs, baseSize, settings, measurer);
    FeedRuns(runs, builder);
    TextLayout layout;
    layout.fontSize = baseSize;
    layout.lines = builder.Finish();

    float top = 0;
    size_t kept = 0;
    for (auto& line : layout.lines) {
        // Stops at the first line that does not fit whole. In a box 50 high with lines of 20, two
        // stay, since the third would end at 60; a box lower than the first line keeps none.
        if (settings.truncate && top + line.height > settings.height + 0.01f) break;
        line.top = top;
        top += line.height;
        ++kept;
    }
    // Must be read before the resize, which makes both counts equal.
    layout.truncated = kept < layout.lines.size();
    layout.lines.resize(kept);

    float widest = 0;
    for (const auto& line : layout.lines) widest = std::max(widest, line.width);
    layout.size = {widest, top};

    // A block of 40 in a box of 100 starts 30 below the top when centred. When lines overflow
    // without truncation the offset is negative, so a bottom-aligned block grows upwards.
    float blockOffset = (settings.height - top) * VerticalShare(settings.alignment);
    float boxTop = settings.origin.y + settings.height;
    for (auto& line : layout.lines) {
        // Also negative for a line wider than the box: centred text then sticks out equally on
        // both sides. Each line is shifted by its own width, not by the widest one.
        float lineOffset = (settings.width - line.width) * HorizontalShare(settings.alignment);
        for (auto& piece : line.pieces)
            piece.position = {settings.origin.x + lineOffset + piece.position.x,
                              boxTop - blockOffset - line.top};
    }
    return layout;
}

// Adds up widths as shares of the font size and scales once at the end. "Wi" at size 20 is 0.85 +
// 0.28 = 1.13, so 22.6 units, or about 23.96 in bold. Font and italic have no effect.
float EstimatingTextMeasurer::Width(std::string_view text, const std::string&, int size, bool bold,
                                    bool) const {
    float em = 0;
    for (size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        size_t n = SequenceLength(lead);
        if (n == 1) {
            char c = static_cast<char>(lead);
            if (c == ' ' || c == 'i' || c == 'l' || c == 'I' || c == 'j' || c == '.' || c == ',' ||
                c == ':' || c == ';' || c == '!' || c == '|' || c == '\'') {
                em += 0.28f;
            } else if (c == 'm' || c == 'w' || c == 'M' || c == 'W') {
                em += 0.85f;
            } else if (c >= 'A' && c <= 'Z') {
                em += 0.65f;
            } else {
                em += 0.54f;
            }
        } else {
            em += lead >= 0xe2 ? 1.0f : 0.6f;  // CJK and symbols are about square; other scripts like Latin
        }
        i += n;
    }
    return em * static_cast<float>(size) * (bold ? 1.06f : 1.0f);
}

float EstimatingTextMeasurer::LineHeight(const std::string&, int size) const {
    return 1.2f * static_cast<float>(size);
}

}  // namespace engine
