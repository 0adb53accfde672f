/*
 * Finds a font file for each face and style, splits text into runs of one face, and measures and
 * rasterises those runs with SDL2_ttf. A FontSet looks up the files in its constructor, so a
 * missing family shows at start, while the fonts are opened on first use by Font and kept in a
 * map. Measuring goes from TtfTextMeasurer through SplitByFace to FontSet::Width and is cached per
 * string; drawing goes through Font to a white bitmap with alpha. A drawing font is resized in
 * place, so a returned TTF_Font has its size just until the next Font call for that face and
 * style.
 */
#include "platform/desktop/Fonts.h"

#include <SDL2/SDL_ttf.h>
#ifdef __EMSCRIPTEN__
#include "platform/web/PageFonts.h"  // the page ships its own font files: no fontconfig
#else
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

namespace platform::desktop {
namespace {

// Widths are measured at this size and scaled (with light hinting advances scale linearly).
constexpr int kMeasureSize = 64;
// Limit of the width cache in TtfTextMeasurer; when it is reached the whole cache is emptied, with
// no eviction of single entries.
constexpr size_t kMaxRememberedWidths = 20000;

struct FaceQuery {
    const char* family;
    const char* package;
    int collectionIndex;  // the face inside a collection fontconfig should report, or -1
};

// Families and the Debian packages that ship them, in the order of Face.
constexpr FaceQuery kQueries[kFaceCount] = {
    {"Noto Sans", "fonts-noto-core", -1},       {"Noto Sans CJK JP", "fonts-noto-cjk", -1},
    {"Noto Sans CJK KR", "fonts-noto-cjk", -1}, {"Noto Sans CJK SC", "fonts-noto-cjk", -1},
    {"Noto Sans CJK TC", "fonts-noto-cjk", -1}, {"FontAwesome", "fonts-font-awesome", -1},
    {"Symbola", "fonts-symbola", -1},
};

#ifdef __EMSCRIPTEN__
bool Lookup(const char* family, bool bold, bool italic, FaceFile& out) {
    return platform::web::LookupPageFont(family, bold, italic, out);
}
#else
// A pattern can carry several family names, so each is compared, ignoring case; the loop ends when
// there is no name at index i.
bool SameFamily(FcPattern* match, const char* family) {
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &value) == FcResultMatch; ++i)
        if (strcasecmp(reinterpret_cast<const char*>(value), family) == 0) return true;
    return false;
}

// The file fontconfig picks for the family and style, or nothing when it would only give a
// substitute of another family (fontconfig never says "not found").
bool Lookup(const char* family, bool bold, bool italic, FaceFile& out) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // FcFontMatch needs both substitutions done first: the configured rules, then defaults for
    // whatever the pattern leaves open.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return false;
    bool found = false;
    FcChar8* file = nullptr;
    int index = 0, weight = 0, slant = 0;
    if (SameFamily(match, family) && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(match, FC_SLANT, 0, &slant);
        // `file` points into `match`, so the path is copied before the pattern is destroyed.
        out.path = reinterpret_cast<const char*>(file);
        out.index = index;
        out.family = family;
        // Demibold and heavier count as bold, and any slant other than roman counts as italic, so
        // an oblique file will do. If bold italic is asked for and the match is an upright bold,
        // the weight passes and the slant fails, so the style is marked as synthesised.
        bool weightMatches = bold ? weight >= FC_WEIGHT_DEMIBOLD : weight < FC_WEIGHT_DEMIBOLD;
        bool slantMatches = italic ? slant != FC_SLANT_ROMAN : slant == FC_SLANT_ROMAN;
        out.synthesizedStyle = !(weightMatches && slantMatches);
        found = true;
    }
    FcPatternDestroy(match);
    return found;
}
#endif

// Reads the code point at s[i], which must be inside the text, and moves i on by at least one
// byte, so the caller's loop ends. The lead byte says how many continuation bytes follow: E3 81 82
// has two, giving 0x3, then 0xC1, then 0x3042. A sequence cut short gives U+FFFD and leaves i at
// the first byte that does not belong to it.
char32_t Decode(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char lead = byte(i);
    int extra = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : 0;
    char32_t cp = extra == 0 ? lead : extra == 1 ? (lead & 0x1f) : extra == 2 ? (lead & 0x0f) : (lead & 0x07);
    size_t start = i++;
    for (int k = 0; k < extra && i < s.size() && (byte(i) & 0xc0) == 0x80; ++k)
        cp = (cp << 6) | (byte(i++) & 0x3f);
    if (i - start != static_cast<size_t>(extra) + 1) return 0xFFFD;
    return cp;
}

enum class Script { Neutral, Kana, Hangul, Han, CjkPunctuation, Icon, Symbol };

// The ranges do not overlap, so the order of the tests does not affect the result. Fullwidth
// letters and digits fall under CjkPunctuation, which is enough to give a text a CJK face; Latin
// and whatever else is not listed is Neutral.
Script ScriptOf(char32_t cp) {
    if (cp >= 0xF000 && cp <= 0xF2FF) return Script::Icon;  // Font Awesome's private use range
    if ((cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x31F0 && cp <= 0x31FF) || (cp >= 0xFF66 && cp <= 0xFF9F))
        return Script::Kana;
    if ((cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F) || (cp >= 0xAC00 && cp <= 0xD7AF))
        return Script::Hangul;
    if ((cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
        (cp >= 0x20000 && cp <= 0x3FFFF))
        return Script::Han;
    if ((cp >= 0x3000 && cp <= 0x303F) || (cp >= 0xFF00 && cp <= 0xFF65) || (cp >= 0xFFE0 && cp <= 0xFFEF))
        return Script::CjkPunctuation;
    if ((cp >= 0x1F000 && cp <= 0x1FAFF) || (cp >= 0x2600 && cp <= 0x27BF)) return Script::Symbol;
    return Script::Neutral;
}

Face FaceForLanguage(engine::SystemLanguage language) {
    switch (language) {
        case engine::SystemLanguage::Japanese:
            return Face::Japanese;
        case engine::SystemLanguage::Korean:
            return Face::Korean;
        case engine::SystemLanguage::ChineseTraditional:
            return Face::ChineseTraditional;
        // Languages that are not CJK end here too, so Han characters under an English system
        // language take the simplified Chinese face.
        default:
            return Face::ChineseSimplified;
    }
}

// The CJK face a font name forces, if any.
bool ForcedFace(std::string_view fontName, Face& face) {
    // `face` is left untouched when the name forces nothing; both callers rely on that to keep the
    // Latin default they set beforehand.
    if (fontName == "sans:ja")
        face = Face::Japanese;
    else if (fontName == "sans:ko")
        face = Face::Korean;
    else if (fontName == "sans:zh-Hans")
        face = Face::ChineseSimplified;
    else if (fontName == "sans:zh-Hant")
        face = Face::ChineseTraditional;
    else
        return false;
    return true;
}

std::string MissingMessage(const FaceQuery& q) {
    return fmt::format(
        "the font '{}' is not installed; Gearloft draws its text with it. Install the Debian package {} "
        "(apt-get install {}), or run scripts/install-deps",
        q.family, q.package, q.package);
}

}  // namespace

const char* FaceName(Face face) {
    return kQueries[static_cast<int>(face)].family;
}

std::vector<TextSegment> SplitByFace(std::string_view utf8, std::string_view fontName,
                                     engine::SystemLanguage hanLanguage) {
    struct Char {
        size_t begin, end;
        Script script;
    };
    // The first pass only classifies characters: one kana at the end of the text changes the face
    // of the Han characters before it, so no face can be given until the whole text is read.
    std::vector<Char> chars;
    bool kana = false, hangul = false, cjk = false;
    for (size_t i = 0; i < utf8.size();) {
        size_t begin = i;
        Script s = ScriptOf(Decode(utf8, i));
        kana |= s == Script::Kana;
        hangul |= s == Script::Hangul;
        cjk |= s == Script::Kana || s == Script::Hangul || s == Script::Han || s == Script::CjkPunctuation;
        chars.push_back({begin, i, s});
    }
    Face textFace = Face::Latin;
    // A forced face wins even for text without CJK characters. Otherwise kana outranks hangul, and
    // hangul outranks the Han language: 東京 with Korean as `hanLanguage` takes the Korean face, but
    // 東京の takes the Japanese one.
    if (!ForcedFace(fontName, textFace) && cjk)
        textFace = kana ? Face::Japanese : hangul ? Face::Korean : FaceForLanguage(hanLanguage);

    std::vector<TextSegment> out;
    for (const Char& c : chars) {
        // Icons and symbols keep their own face even under a forced font, and break the run: A★B
        // becomes three segments, Latin, Symbols, Latin. The original bytes are copied, malformed
        // ones included, so the segments joined together give the input back.
        Face f = c.script == Script::Icon     ? Face::Icons
                 : c.script == Script::Symbol ? Face::Symbols
                                              : textFace;
        std::string_view piece = utf8.substr(c.begin, c.end - c.begin);
        if (!out.empty() && out.back().face == f)
            out.back().text += piece;
        else
            out.push_back({f, std::string(piece)});
    }
    return out;
}

namespace {
// Fontconfig's state is released when the last font set goes (it keeps caches until FcFini).
int g_liveFontSets = 0;
}  // namespace

FontSet::FontSet() {
#ifndef __EMSCRIPTEN__
    if (!FcInit())
        throw FontMissingError("fontconfig could not start (is the package fontconfig installed?)");
#endif
    for (int f = 0; f < kFaceCount; ++f) {
        const FaceQuery& q = kQueries[f];
        FaceFile regular;
        // The regular file is required, since it is the fallback for the other styles; a missing
        // bold or italic is no error.
        if (!Lookup(q.family, false, false, regular)) throw FontMissingError(MissingMessage(q));
        bool styled = static_cast<Face>(f) != Face::Icons && static_cast<Face>(f) != Face::Symbols;
        for (int bold = 0; bold < 2; ++bold)
            for (int italic = 0; italic < 2; ++italic) {
                // Each slot starts as the regular file with a synthesised style and is replaced
                // when the family lookup gives a file for the style. Icons and Symbols skip that
                // lookup and keep the regular file for all four styles.
                FaceFile& slot = files_[f][bold][italic];
                slot = regular;
                slot.synthesizedStyle = bold || italic;
                FaceFile styledFile;
                if (styled && (bold || italic) && Lookup(q.family, bold, italic, styledFile))
                    slot = styledFile;
                // A bold face with a synthetic slant is better than a regular face with both.
                if (styled && bold && italic && slot.synthesizedStyle) {
                    FaceFile boldOnly;
                    if (Lookup(q.family, true, false, boldOnly) && !boldOnly.synthesizedStyle) {
                        slot = boldOnly;
                        slot.synthesizedStyle = true;
                    }
                }
            }
    }
    // This is the last step that can throw. The destructor does not run for an object whose
    // constructor threw, so TTF_Quit and the count below stay paired with a completed start.
    if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL2_ttf could not start: ") + TTF_GetError());
    ++g_liveFontSets;
}

FontSet::~FontSet() {
    // The fonts have to be closed while SDL2_ttf is still running, so this comes before TTF_Quit.
    for (auto& [key, open] : open_) TTF_CloseFont(open.font);
    open_.clear();
    TTF_Quit();
#ifndef __EMSCRIPTEN__
    if (--g_liveFontSets == 0) FcFini();
#else
    --g_liveFontSets;
#endif
}

const FaceFile& FontSet::file(Face face, bool bold, bool italic) const {
    return files_[static_cast<int>(face)][bold][italic];
}

TTF_Font* FontSet::Font(Face face, int pixelSize, bool bold, bool italic) {
    pixelSize = std::clamp(pixelSize, 1, 1024);
    // The last part of the key keeps the measuring font apart, so drawing does not resize it
    // between measurements. Drawing at 30 and then 42 pixels reuses one entry, resized; drawing at
    // exactly 64 shares the measuring entry, which is harmless as the size is the same.
    const Key key{static_cast<int>(face), bold, italic, pixelSize == kMeasureSize};
    if (auto it = open_.find(key); it != open_.end()) {
        Open& open = it->second;
        if (open.pixelSize != pixelSize) {
            if (TTF_SetFontSize(open.font, pixelSize) != 0)
                throw std::runtime_error(fmt::format("cannot set the font {} to {} pixels: {}",
                                                     file(face, bold, italic).path, pixelSize, TTF_GetError()));
            // Recorded only after the resize succeeded, so a later call with the same size tries
            // again after a failure.
            open.pixelSize = pixelSize;
        }
        return open.font;
    }
    const FaceFile& f = file(face, bold, italic);
    const auto opening = std::chrono::steady_clock::now();
    TTF_Font* font = TTF_OpenFontIndex(f.path.c_str(), pixelSize, f.index);
    // Counted and timed before the null check, so a failed open is included in both figures.
    ++facesOpened_;
    openingMs_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - opening).count();
    if (!font)
        throw std::runtime_error(
            fmt::format("cannot open the font {} (face {}): {}", f.path, f.index, TTF_GetError()));
    // Hinting, kerning and style are set once, at opening; the reuse path above changes nothing
    // but the size. Measuring and drawing fonts get the same settings, so their widths agree.
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    TTF_SetFontKerning(font, 1);
    if (f.synthesizedStyle) {
        const FaceFile& plain = file(face, false, false);
        int style = TTF_STYLE_NORMAL;
        // Only what the file lacks is synthesised.
        if (bold && (f.path == plain.path && f.index == plain.index)) style |= TTF_STYLE_BOLD;
        if (italic) style |= TTF_STYLE_ITALIC;
        TTF_SetFontStyle(font, style);
    }
    open_[key] = {font, pixelSize};
    return font;
}

float FontSet::Width(Face face, std::string_view text, float size, bool bold, bool italic) {
    if (text.empty() || size <= 0) return 0;
    TTF_Font* font = Font(face, kMeasureSize, bold, italic);
    // SDL2_ttf wants a NUL-terminated string, which a string_view does not promise. A text 320
    // pixels wide at the measuring size of 64 is 320 * 24 / 64 = 120 units wide at size 24; a
    // failed measurement counts as width 0.
    std::string copy(text);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, copy.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w) * size / kMeasureSize;
}

// Taken from the regular style, so the result does not depend on whether the text is bold or
// italic.
float FontSet::Ascent(Face face, float size) {
    return static_cast<float>(TTF_FontAscent(Font(face, kMeasureSize, false, false))) * size / kMeasureSize;
}

float FontSet::Height(Face face, float size) {
    return static_cast<float>(TTF_FontHeight(Font(face, kMeasureSize, false, false))) * size / kMeasureSize;
}

namespace {

// White pixels carrying the surface's alpha (so filtering never darkens the edges).
Bitmap WhiteWithAlpha(SDL_Surface* surface) {
    // Takes ownership of `surface` and frees it on every path. A null surface, which is how
    // SDL2_ttf reports a failed rendering, gives an empty bitmap, so callers can pass the result
    // of a render call straight in.
    Bitmap b;
    if (!surface) return b;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!argb) return b;
    b.width = argb->w;
    b.height = argb->h;
    b.rgba.assign(static_cast<size_t>(b.width) * b.height * 4, 255);
    SDL_LockSurface(argb);
    for (int y = 0; y < b.height; ++y) {
        // Rows are found through the pitch, as a surface may pad them. In ARGB8888 the alpha is
        // the top byte of the 32-bit value on any byte order, hence the shift by 24.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < b.width; ++x)
            b.rgba[(static_cast<size_t>(y) * b.width + x) * 4 + 3] = static_cast<std::uint8_t>(row[x] >> 24);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return b;
}

Bitmap CropToInk(const Bitmap& b) {
    // The box starts inside out, so the first pixel with ink sets all four sides, and x1 still at
    // -1 means there was no ink. The bounds are inclusive: ink in columns 4 to 9 gives a width of
    // 9 - 4 + 1 = 6.
    int x0 = b.width, y0 = b.height, x1 = -1, y1 = -1;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if (b.alphaAt(x, y) > 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return {};
    Bitmap out;
    out.width = x1 - x0 + 1;
    out.height = y1 - y0 + 1;
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    // Copied row by row because the source rows are b.width pixels long and the cropped ones may
    // be shorter.
    for (int y = 0; y < out.height; ++y)
        std::memcpy(&out.rgba[static_cast<size_t>(y) * out.width * 4],
                    &b.rgba[(static_cast<size_t>(y + y0) * b.width + x0) * 4],
                    static_cast<size_t>(out.width) * 4);
    return out;
}

}  // namespace

Bitmap FontSet::Render(Face face, std::string_view text, int pixelSize, bool bold, bool italic) {
    if (text.empty()) return {};
    std::string copy(text);
    SDL_Color white{255, 255, 255, 255};
    // A font that cannot be opened or resized throws from Font, whereas a failed rasterisation
    // gives an empty bitmap.
    return WhiteWithAlpha(TTF_RenderUTF8_Blended(Font(face, pixelSize, bold, italic), copy.c_str(), white));
}

Bitmap FontSet::RenderGlyph(Face face, char32_t codePoint, int pixelSize) {
    SDL_Color white{255, 255, 255, 255};
    return CropToInk(WhiteWithAlpha(TTF_RenderGlyph32_Blended(Font(face, pixelSize, false, false),
                                                              static_cast<Uint32>(codePoint), white)));
}

bool FontSet::HasGlyph(Face face, char32_t codePoint) {
    // Whether a glyph exists does not depend on the size, so the measuring font is asked and the
    // drawing font keeps its size.
    return TTF_GlyphIsProvided32(Font(face, kMeasureSize, false, false), static_cast<Uint32>(codePoint)) != 0;
}

float TtfTextMeasurer::Width(std::string_view text, const std::string& font, int size, bool bold,
                             bool italic) const {
    if (text.empty() || size <= 0) return 0;
    std::string key;
    key.reserve(font.size() + text.size() + 3);
    // The style becomes one digit from 0 (plain) to 3 (bold italic), and a control character
    // separates it from the text: bold OK in the default font has the key default1, the separator,
    // then OK.
    key.append(font).push_back(static_cast<char>('0' + (bold ? 1 : 0) + (italic ? 2 : 0)));
    key.push_back('\x1f');
    key.append(text);
    if (auto it = widths_.find(key); it != widths_.end()) return it->second * static_cast<float>(size);
    float perUnit = 0;
    for (const TextSegment& s : SplitByFace(text, font, fonts_.HanLanguage()))
        perUnit += fonts_.Width(s.face, s.text, 1.0f, bold, italic);
    if (widths_.size() >= kMaxRememberedWidths) widths_.clear();
    widths_.emplace(std::move(key), perUnit);
    return perUnit * static_cast<float>(size);
}

float TtfTextMeasurer::LineHeight(const std::string& font, int size) const {
    Face face = Face::Latin;
    // The result is ignored on purpose: the line height follows the font name and not the text, so
    // a name that forces no face gives the Latin height.
    ForcedFace(font, face);
    return fonts_.Height(face, static_cast<float>(size));
}

}  // namespace platform::desktop
