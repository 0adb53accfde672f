/*
 * Splits marked-up text into runs that each have one style. ParseRichText scans for angle
 * brackets, ParseTag decides whether the text between them is a known tag, and RunBuilder tracks
 * the open styles and collects the text. Each kind of tag has its own counter or stack, so tags of
 * different kinds may overlap without nesting properly. Whatever is not a valid tag stays in the
 * output as plain text.
 */
#include <cctype>
#include <charconv>
#include <optional>

#include "platform/ui/Text.h"

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    unsigned rgb;
};

// The colour names rich text accepts.
constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},    {"yellow", 0xffff00},
};

bool ParseHex(std::string_view digits, unsigned& out) {
    if (digits.empty()) return false;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out, 16);
    // from_chars stops at the first character it can't use, so the end must be checked too: "12g"
    // parses as 12 but is refused.
    return ec == std::errc{} && end == digits.data() + digits.size();
}

std::string_view StripQuotes(std::string_view v) {
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    // Quotes that don't match are left in place.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // tolower is undefined for negative values, which plain char can hold for bytes above 127,
    // hence the casts.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

enum class TagKind { Bold, Italic, Color, Size };

// The colour and size carry meaning only in an opening tag of that kind; a closing tag leaves them
// at their defaults.
struct Tag {
    TagKind kind;
    bool closing = false;
    Color color{};
    int size = 0;
};

// The tag in `body` (the text between '<' and '>'), if it is one rich text knows.
std::optional<Tag> ParseTag(std::string_view body) {
    bool closing = !body.empty() && body.front() == '/';
    if (closing) body.remove_prefix(1);
    size_t eq = body.find('=');
    // Without an equals sign, eq is npos and substr takes the whole body as the name.
    std::string_view name = body.substr(0, eq);
    std::string_view value =
        eq == std::string_view::npos ? std::string_view{} : StripQuotes(body.substr(eq + 1));
    bool hasValue = eq != std::string_view::npos;
    if (closing && hasValue) return std::nullopt;
    if (EqualsIgnoreCase(name, "b") && !hasValue) return Tag{TagKind::Bold, closing};
    if (EqualsIgnoreCase(name, "i") && !hasValue) return Tag{TagKind::Italic, closing};
    if (EqualsIgnoreCase(name, "color")) {
        Tag tag{TagKind::Color, closing};
        if (!closing && !ParseRichTextColor(value, tag.color)) return std::nullopt;
        return tag;
    }
    if (EqualsIgnoreCase(name, "size")) {
        Tag tag{TagKind::Size, closing};
        if (closing) return tag;
        // The number must fill the whole value and be positive, so "20px", "0" and a missing value
        // all make the tag plain text.
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), tag.size);
        if (ec != std::errc{} || end != value.data() + value.size() || tag.size <= 0) return std::nullopt;
        return tag;
    }
    return std::nullopt;
}

class RunBuilder {
public:
    explicit RunBuilder(const TextRun& base) : base_(base) {}

    void Append(std::string_view piece) {
        if (piece.empty()) return;
        TextRun style = Current();
        // Text joins the last run when the style is unchanged, so an empty pair of tags between
        // two letters doesn't split them into two runs.
        if (!runs_.empty() && runs_.back().SameStyle(style)) {
            runs_.back().text.append(piece);
        } else {
            style.text = std::string(piece);
            runs_.push_back(std::move(style));
        }
    }

    // False when a closing tag has nothing to close (it then stays as text).
    bool Apply(const Tag& tag) {
        switch (tag.kind) {
            case TagKind::Bold:
                return Count(bold_, tag.closing);
            case TagKind::Italic:
                return Count(italic_, tag.closing);
            case TagKind::Color:
                return Stack(colors_, tag.color, tag.closing);
            case TagKind::Size:
                return Stack(sizes_, tag.size, tag.closing);
        }
        return false;
    }

    std::vector<TextRun> Take() { return std::move(runs_); }

private:
    // Counts nesting instead of setting a flag: after two opening bold tags, one closing tag still
    // leaves the text bold.
    static bool Count(int& depth, bool closing) {
        if (closing && depth == 0) return false;
        depth += closing ? -1 : 1;
        return true;
    }
    // Closing a tag returns to the value of the enclosing one; the value passed in is then
    // ignored.
    template <class T>
    static bool Stack(std::vector<T>& stack, const T& value, bool closing) {
        if (closing && stack.empty()) return false;
        if (closing) {
            stack.pop_back();
        } else {
            stack.push_back(value);
        }
        return true;
    }
    TextRun Current() const {
        TextRun s = base_;
        s.text.clear();
        // A tag's opacity multiplies the base opacity, so fading the whole text fades coloured
        // parts too: 0.5 in the tag over 0.5 in the base gives 0.25.
        if (!colors_.empty()) s.color = colors_.back().WithAlpha(colors_.back().a * base_.color.a);
        if (!sizes_.empty()) s.size = sizes_.back();
        // Tags can add bold or italic but can't remove what the base style already has.
        s.bold = base_.bold || bold_ > 0;
        s.italic = base_.italic || italic_ > 0;
        return s;
    }

    TextRun base_;
    std::vector<TextRun> runs_;
    std::vector<Color> colors_;
    std::vector<int> sizes_;
    int bold_ = 0;
    int italic_ = 0;
};

}  // namespace

// Accepts a colour name or '#' with 3, 6 or 8 hex digits; on failure `out` is left untouched.
bool ParseRichTextColor(std::string_view value, Color& out) {
    if (value.empty()) return false;
    if (value.front() == '#') {
        std::string_view digits = value.substr(1);
        unsigned v = 0;
        if (!ParseHex(digits, v)) return false;
        switch (digits.size()) {
            case 3:
                // Each digit is doubled, as multiplying by 0x11 does: "#f80" becomes 0xff8800.
                out = Color::Rgb(((v >> 8) & 0xf) * 0x110000 + ((v >> 4) & 0xf) * 0x1100 + (v & 0xf) * 0x11);
                return true;
            case 6:
                out = Color::Rgb(v);
                return true;
            case 8:
                // The last two digits are the opacity, so 80 gives 128 / 255, about 0.5.
                out = Color::Rgb(v >> 8, static_cast<float>(v & 0xff) / 255.0f);
                return true;
            default:
                return false;
        }
    }
    for (const auto& named : kNamedColors)
        if (EqualsIgnoreCase(named.name, value)) {
            out = Color::Rgb(named.rgb);
            return true;
        }
    return false;
}

std::vector<TextRun> ParseRichText(std::string_view text, const TextRun& base) {
    RunBuilder builder(base);
    // Everything before this index has already been handed to the builder.
    size_t literalStart = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        size_t close = text.find('>', i + 1);
        if (close == std::string_view::npos) break;
        std::optional<Tag> tag = ParseTag(text.substr(i + 1, close - i - 1));
        if (!tag) {
            // Only the bracket is skipped, not the text up to '>', because a real tag may begin
            // inside it, as in "1 < <b>2</b>".
            ++i;
            continue;
        }
        // The text before the tag must go in before Apply changes the style, or it would take on
        // the new one.
        builder.Append(text.substr(literalStart, i - literalStart));
        if (!builder.Apply(*tag)) builder.Append(text.substr(i, close + 1 - i));
        i = literalStart = close + 1;
    }
    // Adds what follows the last tag, including an opening bracket that is never closed.
    builder.Append(text.substr(literalStart));
    return builder.Take();
}

}  // namespace engine
