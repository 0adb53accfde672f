#pragma once
// The game's look in one place: one palette, one corner radius, one type scale, and the names of
// the sprites the renderer draws for us. Content code builds every screen from these, so screens
// agree with each other; nothing here needs a window or a graphics library.
//
// Sprite names: no image files are shipped. An Image's sprite name describes a picture and the
// desktop renderer generates it (white shapes are tinted by the Image's colour; gradients carry
// their own colours and are tinted too). Words are separated by ':'; sizes are canvas units of
// the sprite's native size; colours are #RRGGBB or #RRGGBBAA.
//
//   rounded:R                 rounded rectangle, corner radius R (draw it Sliced, border R)
//   rounded:R:#TOP:#BOTTOM    the same filled with a vertical gradient
//   outline:R:W               outline of a rounded rectangle, radius R, line width W (Sliced)
//   shadow:R:B                soft shadow of a rounded rectangle, radius R, blur B (Sliced, border R+B)
//   circle                    filled disc (fills the sprite's rectangle)
//   circle:#TOP:#BOTTOM       disc with a vertical gradient
//   ring:W                    circle outline, line width W
//   glow                      soft radial glow, bright centre fading to nothing at the edge
//   gradient:vertical:#A:#B   rectangle from #A at the top to #B at the bottom
//   gradient:horizontal:#A:#B rectangle from #A at the left to #B at the right
//   gradient:radial:#A:#B     #A in the centre to #B at the corners
//   icon:NAME                 an icon glyph (see kIcons), white, centred in the sprite
//   anything else             a plain white rectangle (the renderer logs the unknown name once)
//
// Fonts (Text::font): "default" picks the face by script (Noto Sans for Latin and Cyrillic, the
// Noto Sans CJK face for kana, hangul and Han characters: Han follows the system language);
// "sans:ja", "sans:ko", "sans:zh-Hans", "sans:zh-Hant" force the CJK face of that language.
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/engine/Application.h"
#include "platform/engine/Math.h"
#include "platform/ui/Sprite.h"

namespace theme {

using engine::Color;

// ---- palette ----
namespace palette {
constexpr Color background = Color::Rgb(0x131C2B);     // the deep navy behind everything
constexpr Color backgroundTop = Color::Rgb(0x1D2C44);  // top of the background gradient
constexpr Color surface = Color::Rgb(0x1E2A3D);        // cards and panels
constexpr Color surfaceRaised = Color::Rgb(0x2A3A53);  // rows, inputs, tracks
constexpr Color outline = Color::Rgb(0x3C5070);        // thin borders
constexpr Color primary = Color::Rgb(0xF5A623);        // the main action: amber
constexpr Color primaryDark = Color::Rgb(0xC97C0A);    // bottom of primary gradients
constexpr Color secondary = Color::Rgb(0x2EC4B6);      // secondary actions: teal
constexpr Color secondaryDark = Color::Rgb(0x1E8F85);
constexpr Color success = Color::Rgb(0x5CCB5F);
constexpr Color danger = Color::Rgb(0xE5484D);
constexpr Color dangerDark = Color::Rgb(0xA8282D);  // bottom of danger gradients
constexpr Color warning = Color::Rgb(0xFFCC33);
constexpr Color diamond = Color::Rgb(0x5EC8F2);  // the premium currency
constexpr Color cell = Color::Rgb(0xFFD54A);     // the game's currency
constexpr Color text = Color::Rgb(0xF4F7FA);
constexpr Color textMuted = Color::Rgb(0x9FB0C3);
constexpr Color textOnPrimary = Color::Rgb(0x2B1A00);
constexpr Color disabled = Color::Rgb(0x56657A);
constexpr Color scrim = Color::Rgb(0x000000, 0.6f);  // behind popups
}  // namespace palette

// Every swatch in display order (the gallery shows them; tests look for them).
inline constexpr std::array<Color, 14> kSwatches = {
    palette::background,  palette::surface,   palette::surfaceRaised, palette::outline,  palette::primary,
    palette::primaryDark, palette::secondary, palette::success,       palette::danger,   palette::warning,
    palette::diamond,     palette::cell,      palette::text,          palette::textMuted};

// ---- shape ----
constexpr float kCornerRadius = 24;  // every rounded corner of the game
constexpr float kSpacing = 16;       // the gap between neighbouring widgets
constexpr float kOutlineWidth = 3;

// ---- type scale (canvas units) ----
namespace type {
constexpr int small = 20;  // the floor: no text the player reads is drawn smaller
constexpr int caption = 22;
constexpr int body = 28;
constexpr int button = 32;
constexpr int title = 44;
constexpr int display = 64;
}  // namespace type

// ---- fonts ----
constexpr const char* kFontDefault = "default";
inline const char* FontForLanguage(engine::SystemLanguage language) {
    switch (language) {
        case engine::SystemLanguage::Japanese:
            return "sans:ja";
        case engine::SystemLanguage::Korean:
            return "sans:ko";
        case engine::SystemLanguage::ChineseSimplified:
        case engine::SystemLanguage::Chinese:
            return "sans:zh-Hans";
        case engine::SystemLanguage::ChineseTraditional:
            return "sans:zh-Hant";
        default:
            return kFontDefault;
    }
}

// ---- icons: name -> code point (Font Awesome 4.7; the helicopter comes from Symbola) ----
struct Icon {
    std::string_view name;
    char32_t codePoint;
};
inline constexpr char32_t kHelicopter = 0x1F681;
inline constexpr std::array<Icon, 87> kIcons = {{
    {"gear", 0xF013},     {"cogs", 0xF085},
    {"cart", 0xF07A},     {"diamond", 0xF219},
    {"clock", 0xF017},    {"gift", 0xF06B},
    {"car", 0xF1B9},      {"motorcycle", 0xF21C},
    {"ship", 0xF21A},     {"helicopter", kHelicopter},
    {"bus", 0xF207},      {"truck", 0xF0D1},
    {"plane", 0xF072},    {"rocket", 0xF135},
    {"bicycle", 0xF206},  {"close", 0xF00D},
    {"check", 0xF00C},    {"lock", 0xF023},
    {"star", 0xF005},     {"bolt", 0xF0E7},
    {"play", 0xF04B},     {"share", 0xF1E0},
    {"eye", 0xF06E},      {"trophy", 0xF091},
    {"calendar", 0xF073}, {"volume", 0xF028},
    {"mute", 0xF026},     {"music", 0xF001},
    {"bell", 0xF0F3},     {"info", 0xF05A},
    {"question", 0xF128}, {"back", 0xF060},
    {"forward", 0xF061},  {"plus", 0xF067},
    {"minus", 0xF068},    {"refresh", 0xF021},
    {"globe", 0xF0AC},    {"wrench", 0xF0AD},
    {"video", 0xF03D},    {"hourglass", 0xF254},
    {"heart", 0xF004},    {"fast-forward", 0xF050},
    {"history", 0xF1DA},  {"envelope", 0xF0E0},
    {"trash", 0xF1F8},    {"file-text", 0xF15C},
    // the social pages
    {"facebook", 0xF09A}, {"instagram", 0xF16D},
    {"youtube", 0xF16A},  {"twitter", 0xF099},
    // part pictures
    {"life-ring", 0xF1CD},   {"tachometer", 0xF0E4}, {"tint", 0xF043},       {"lightbulb", 0xF0EB},
    {"battery", 0xF240},     {"road", 0xF018},       {"shield", 0xF132},     {"window", 0xF2D0},
    {"sign-in", 0xF090},     {"archive", 0xF187},    {"compass", 0xF14E},    {"anchor", 0xF13D},
    {"map-marker", 0xF041},  {"fire", 0xF06D},       {"snowflake", 0xF2DC},  {"cutlery", 0xF0F5},
    {"bed", 0xF236},         {"user", 0xF007},       {"square", 0xF0C8},     {"level-up", 0xF148},
    {"bars", 0xF0C9},        {"fighter-jet", 0xF0FB}, {"sun", 0xF185},       {"arrows-v", 0xF07D},
    {"stop-circle", 0xF28D}, {"square-o", 0xF096},   {"cube", 0xF1B2},       {"spinner", 0xF110},
    {"umbrella", 0xF0E9},    {"arrow-down", 0xF063}, {"thermometer", 0xF2C9}, {"fire-extinguisher", 0xF134},
    {"plug", 0xF1E6},        {"cog", 0xF013},        {"industry", 0xF275},   {"hand", 0xF0A7},
    {"moon", 0xF186},
}};
// The code point of an icon name, or 0 when there is no such icon.
constexpr char32_t IconCodePoint(std::string_view name) {
    for (const Icon& icon : kIcons)
        if (icon.name == name) return icon.codePoint;
    return 0;
}

// ---- sprite names ----
inline std::string Hex(Color c) {
    auto byte = [](float v) { return static_cast<unsigned>(engine::Clamp01(v) * 255.0f + 0.5f); };
    char buffer[10];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buffer;
}
inline std::string Number(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
    return buffer;
}

// A rounded rectangle for Sliced images: corners of `radius`, the middle stretches.
inline engine::SpritePtr Rounded(float radius = kCornerRadius) {
    float side = radius * 2 + 4;
    return engine::Sprite::Create("rounded:" + Number(radius), {side, side},
                                  {radius, radius, radius, radius});
}
inline engine::SpritePtr RoundedGradient(Color top, Color bottom, float radius = kCornerRadius) {
    // Tall enough that the gradient reads when the middle stretches.
    float side = radius * 2 + 4;
    return engine::Sprite::Create("rounded:" + Number(radius) + ":" + Hex(top) + ":" + Hex(bottom),
                                  {side, radius * 2 + 64}, {radius, radius, radius, radius});
}
inline engine::SpritePtr Outline(float radius = kCornerRadius, float width = kOutlineWidth) {
    float side = radius * 2 + 4;
    return engine::Sprite::Create("outline:" + Number(radius) + ":" + Number(width), {side, side},
                                  {radius, radius, radius, radius});
}
inline engine::SpritePtr Shadow(float radius = kCornerRadius, float blur = 16) {
    float edge = radius + blur;
    float side = edge * 2 + 4;
    return engine::Sprite::Create("shadow:" + Number(radius) + ":" + Number(blur), {side, side},
                                  {edge, edge, edge, edge});
}
inline engine::SpritePtr Circle(float diameter = 64) {
    return engine::Sprite::Create("circle", {diameter, diameter});
}
inline engine::SpritePtr CircleGradient(Color top, Color bottom, float diameter = 64) {
    return engine::Sprite::Create("circle:" + Hex(top) + ":" + Hex(bottom), {diameter, diameter});
}
inline engine::SpritePtr Ring(float diameter = 64, float width = 6) {
    return engine::Sprite::Create("ring:" + Number(width), {diameter, diameter});
}
inline engine::SpritePtr Glow(float diameter = 128) {
    return engine::Sprite::Create("glow", {diameter, diameter});
}
inline engine::SpritePtr VerticalGradient(Color top, Color bottom, engine::Vector2 size = {64, 256}) {
    return engine::Sprite::Create("gradient:vertical:" + Hex(top) + ":" + Hex(bottom), size);
}
inline engine::SpritePtr HorizontalGradient(Color left, Color right, engine::Vector2 size = {256, 64}) {
    return engine::Sprite::Create("gradient:horizontal:" + Hex(left) + ":" + Hex(right), size);
}
inline engine::SpritePtr RadialGradient(Color centre, Color edge, engine::Vector2 size = {256, 256}) {
    return engine::Sprite::Create("gradient:radial:" + Hex(centre) + ":" + Hex(edge), size);
}
inline engine::SpritePtr IconSprite(std::string_view name, float size = 64) {
    return engine::Sprite::Create("icon:" + std::string(name), {size, size});
}

}  // namespace theme
