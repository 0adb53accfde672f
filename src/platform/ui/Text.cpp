/*
 * Turns a label's fields into styled runs and a finished layout, and caches the result. Layout
 * compares the cached key with the current fields, rectangle and measurer generation, and only on
 * a mismatch goes through Compute, which picks a size and hands the scaled runs to LayOutText. The
 * measurer sits in one slot shared by all labels; replacing it raises the generation, which makes
 * cached layouts stale. The preferred sizes bypass both the cache and best fit and lay the text
 * out on each call.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

struct MeasurerSlot {
    std::shared_ptr<const TextMeasurer> measurer = std::make_shared<EstimatingTextMeasurer>();
    unsigned long generation = 1;
};

MeasurerSlot& Slot() {
    static MeasurerSlot slot;
    return slot;
}

// Whether the text, laid out without truncation, fits the box.
bool Fits(const TextLayout& layout, const TextLayoutSettings& s) {
    constexpr float kSlack = 0.01f;
    // With wrapping on, only the height decides; without it the widest line must fit as well. The
    // slack absorbs float rounding.
    return layout.size.y <= s.height + kSlack && (s.wrap || layout.size.x <= s.width + kSlack);
}

}  // namespace

void Text::SetMeasurer(std::shared_ptr<const TextMeasurer> measurer) {
    MeasurerSlot& slot = Slot();
    slot.measurer = measurer ? std::move(measurer) : std::make_shared<EstimatingTextMeasurer>();
    ++slot.generation;
}

const TextMeasurer& Text::measurer() {
    return *Slot().measurer;
}

TextRun Text::BaseStyle() const {
    TextRun base;
    base.color = color;
    base.size = fontSize;
    base.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    base.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    return base;
}

std::vector<TextRun> Text::Runs() const {
    TextRun base = BaseStyle();
    if (supportRichText) return ParseRichText(text, base);
    // Empty text gives no run at all, so its single blank line takes its height from the base
    // size.
    if (text.empty()) return {};
    base.text = text;
    return {base};
}

std::string Text::PlainText() const {
    std::string plain;
    for (const auto& run : Runs()) plain += run.text;
    return plain;
}

Text::LayoutKey Text::CurrentKey() const {
    RectTransform* rt = rectTransform();
    return LayoutKey{text,
                     font,
                     fontSize,
                     resizeTextMinSize,
                     resizeTextMaxSize,
                     fontStyle,
                     alignment,
                     supportRichText,
                     resizeTextForBestFit,
                     horizontalOverflow == HorizontalWrapMode::Wrap,
                     verticalOverflow == VerticalWrapMode::Truncate,
                     lineSpacing,
                     color,
                     rt ? rt->rect() : Rect{},
                     Slot().generation};
}

TextLayoutSettings Text::Settings(const Rect& rect) const {
    TextLayoutSettings s;
    s.font = font;
    s.width = rect.width;
    s.height = rect.height;
    s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    s.truncate = verticalOverflow == VerticalWrapMode::Truncate;
    s.alignment = alignment;
    s.lineSpacing = lineSpacing;
    s.origin = {rect.x, rect.y};
    return s;
}

// The runs scaled from the label's font size to `size` (best fit scales sized tags alike).
TextLayout Text::LayOutAt(int size, const TextLayoutSettings& settings) const {
    std::vector<TextRun> runs = Runs();
    if (size != fontSize && fontSize > 0) {
        // A label of size 14 laid out at 28 has ratio 2, so a run tagged with size 10 becomes 20.
        // The check above keeps a zero font size out of the division.
        float ratio = static_cast<float>(size) / static_cast<float>(fontSize);
        for (auto& r : runs)
            r.size = std::max(1, static_cast<int>(std::lround(static_cast<float>(r.size) * ratio)));
    }
    return LayOutText(runs, size, settings, measurer());
}

TextLayout Text::Compute() const {
    RectTransform* rt = rectTransform();
    TextLayoutSettings settings = Settings(rt ? rt->rect() : Rect{});
    if (!resizeTextForBestFit) return LayOutAt(fontSize, settings);

    // The largest size in the range that fits; the smallest when none does.
    int lo = std::max(1, std::min(resizeTextMinSize, resizeTextMaxSize));
    // Swapped limits are put in order and sizes start at 1, so the search range is never empty.
    int hi = std::max(lo, std::max(resizeTextMinSize, resizeTextMaxSize));
    TextLayoutSettings probe = settings;
    // With truncation on, lines that do not fit would be dropped from the measured height, and too
    // large a size would seem to fit.
    probe.truncate = false;
    int best = lo;
    // Halves the range, taking for granted that sizes above a failing one fail too. For 10 to 40
    // the first probe is 25; if it fits, the next is 33.
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        if (Fits(LayOutAt(mid, probe), probe)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return LayOutAt(best, settings);
}

// Compared field by field against the cached key, so that the check itself copies no text.
bool Text::CacheMatches() const {
    if (!hasCache_) return false;
    const LayoutKey& k = cachedKey_;
    RectTransform* rt = rectTransform();
    // Has to cover the same fields as LayoutKey and CurrentKey; for one left out here, a change
    // would go on returning the old layout.
    return k.text == text && k.font == font && k.fontSize == fontSize && k.minSize == resizeTextMinSize &&
           k.maxSize == resizeTextMaxSize && k.style == fontStyle && k.alignment == alignment &&
           k.rich == supportRichText && k.bestFit == resizeTextForBestFit &&
           k.wrap == (horizontalOverflow == HorizontalWrapMode::Wrap) &&
           k.truncate == (verticalOverflow == VerticalWrapMode::Truncate) && k.lineSpacing == lineSpacing &&
           k.color == color && k.rect == (rt ? rt->rect() : Rect{}) && k.measurerGeneration == Slot().generation;
}

const TextLayout& Text::Layout() const {
    if (!CacheMatches()) {
        cached_ = Compute();
        cachedKey_ = CurrentKey();
        hasCache_ = true;
    }
    // The reference points into the label, so a later call that recomputes replaces what it shows.
    return cached_;
}

float Text::preferredWidth() const {
    TextLayoutSettings s;
    s.font = font;
    s.width = std::numeric_limits<float>::max();
    s.wrap = false;
    s.truncate = false;
    s.lineSpacing = lineSpacing;
    return LayOutAt(fontSize, s).size.x;
}

float Text::preferredHeight() const {
    RectTransform* rt = rectTransform();
    TextLayoutSettings s = Settings(rt ? rt->rect() : Rect{});
    // Lines below the rectangle must count, or the text would seem no taller than its current box.
    s.truncate = false;
    return LayOutAt(fontSize, s).size.y;
}

}  // namespace engine
