#pragma once
// Fonts of the window front end: the faces are found through fontconfig, text is measured and
// rasterised with SDL2_ttf (HarfBuzz shaping). There is no glyph fallback inside a font, so the
// face is chosen per script: Noto Sans for Latin and Cyrillic, a Noto Sans CJK face for Japanese,
// Korean and Chinese, Font Awesome for icons and Symbola for the symbols the others lack.
//
// This header needs no SDL include; tests use it directly.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/ui/Text.h"

struct _TTF_Font;

namespace platform::desktop {

enum class Face { Latin, Japanese, Korean, ChineseSimplified, ChineseTraditional, Icons, Symbols };
constexpr int kFaceCount = 7;
const char* FaceName(Face face);

// A font file and the face inside it (collections such as NotoSansCJK-Regular.ttc hold several).
struct FaceFile {
    std::string path;
    int index = 0;
    std::string family;
    bool synthesizedStyle = false;  // no file of this weight/slant: SDL_ttf emboldens or slants
};

// A piece of text drawn with one face.
struct TextSegment {
    Face face = Face::Latin;
    std::string text;
    bool operator==(const TextSegment&) const = default;
};

// Splits UTF-8 text into runs of one face each. `fontName` is a Text::font ("default",
// "sans:ja", "sans:ko", "sans:zh-Hans", "sans:zh-Hant"); Han characters without kana or hangul
// around them take the face of `hanLanguage`. In a text with any CJK character, its Latin
// letters and digits use the same CJK face, so one line keeps one look and one baseline.
std::vector<TextSegment> SplitByFace(std::string_view utf8, std::string_view fontName,
                                     engine::SystemLanguage hanLanguage);

// Rows from top to bottom, 4 bytes a pixel (R, G, B, A), not premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint8_t alphaAt(int x, int y) const { return rgba[(static_cast<size_t>(y) * width + x) * 4 + 3]; }
};

// A face that is not installed. The message names the family and the Debian package.
class FontMissingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FontSet {
public:
    // Finds every face through fontconfig and starts SDL2_ttf. Throws FontMissingError when a
    // face is missing ("... install the Debian package fonts-noto-cjk").
    FontSet();
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    const FaceFile& file(Face face, bool bold = false, bool italic = false) const;

    // Han characters follow this language (the system language at start) until the game names the
    // language of its texts.
    engine::SystemLanguage hanLanguage = engine::SystemLanguage::English;
    // The language whose face Han characters take now.
    engine::SystemLanguage HanLanguage() const {
        const engine::SystemLanguage shown = engine::Application::textLanguage();
        return shown == engine::SystemLanguage::Unknown ? hanLanguage : shown;
    }

    // Advance width of one line in canvas units at `size` (shaped, kerning included).
    float Width(Face face, std::string_view text, float size, bool bold, bool italic);
    // Ascent and full line height of the face at `size`.
    float Ascent(Face face, float size);
    float Height(Face face, float size);

    // The text in white with coverage in alpha, `pixelSize` pixels to the em. Empty bitmap for
    // empty text.
    Bitmap Render(Face face, std::string_view text, int pixelSize, bool bold, bool italic);
    // One glyph, cropped to its ink (icons).
    Bitmap RenderGlyph(Face face, char32_t codePoint, int pixelSize);
    // Whether the face has a glyph for the code point.
    bool HasGlyph(Face face, char32_t codePoint);

    int openFontCount() const { return static_cast<int>(open_.size()); }
    // Faces opened so far and the milliseconds that took (a slow frame names its share).
    long facesOpened() const { return facesOpened_; }
    double openingMs() const { return openingMs_; }

private:
    _TTF_Font* Font(Face face, int pixelSize, bool bold, bool italic);

    // Each face and style is opened twice at most: once at the size widths are measured at and
    // once for drawing, set to each size as it is wanted. A CJK face parsed once per size kept
    // dozens of copies of its tables.
    struct Key {
        int face;
        bool bold, italic, measuring;
        bool operator<(const Key& o) const {
            return std::tie(face, bold, italic, measuring) < std::tie(o.face, o.bold, o.italic, o.measuring);
        }
    };
    struct Open {
        _TTF_Font* font = nullptr;
        int pixelSize = 0;
    };
    // [face][bold][italic]
    std::array<std::array<std::array<FaceFile, 2>, 2>, kFaceCount> files_;
    std::map<Key, Open> open_;
    unsigned long useCounter_ = 0;
    long facesOpened_ = 0;
    double openingMs_ = 0;
};

// The measurer the window installs with Text::SetMeasurer, so labels lay out with the widths the
// drawing will have. Widths are measured once per string at a reference size and scaled.
class TtfTextMeasurer : public engine::TextMeasurer {
public:
    explicit TtfTextMeasurer(FontSet& fonts) : fonts_(fonts) {}
    float Width(std::string_view text, const std::string& font, int size, bool bold,
                bool italic) const override;
    float LineHeight(const std::string& font, int size) const override;

private:
    FontSet& fonts_;
    mutable std::unordered_map<std::string, float> widths_;  // per unit size
};

}  // namespace platform::desktop
