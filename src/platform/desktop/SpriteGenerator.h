#pragma once
// Turns sprite names (the small language documented in platform/ui/Theme.h) into pictures:
// antialiased rounded rectangles, outlines, shadows, circles, rings, glows, gradients and icon
// glyphs. Pictures are made at the window's own density (texels per canvas unit of the sprite's
// native size, as strings are rasterised at its pixels per unit), so they are drawn about texel to
// pixel: sharp on a large window, and no texels made that a small one cannot show.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/Fonts.h"
#include "platform/engine/Math.h"
#include "platform/ui/Sprite.h"

namespace platform::desktop {

// Pictures' densities go in half steps from one texel per canvas unit (the reference canvas) to
// two; a finer window draws two-texel pictures magnified, a coarser one one-texel pictures minified.
constexpr float kFewestTexelsPerUnit = 1;
constexpr float kMostTexelsPerUnit = 2;
// The density pictures are made at for a window of `pixelsPerUnit` pixels per canvas unit: its own,
// rounded up to the next step.
float TexelsPerUnitFor(float pixelsPerUnit);

// A parsed sprite name.
struct SpriteShape {
    enum class Kind { Plain, Rounded, Outline, Shadow, Circle, Ring, Glow, Gradient, Icon };
    enum class Direction { Vertical, Horizontal, Radial };
    Kind kind = Kind::Plain;
    float radius = 0;  // rounded, outline, shadow
    float width = 0;   // outline and ring line width, shadow blur
    bool gradient = false;
    engine::Color from = engine::Color::white();  // top / left / centre
    engine::Color to = engine::Color::white();    // bottom / right / edge
    Direction direction = Direction::Vertical;
    std::string icon;
};

// Nothing when the name is not in the language (the caller draws a plain rectangle).
std::optional<SpriteShape> ParseSpriteName(std::string_view name);

class SpriteGenerator {
public:
    explicit SpriteGenerator(FontSet& fonts) : fonts_(fonts) {}

    // The picture for `sprite` (its name and native size). Unknown names give a white
    // rectangle and one log line per name.
    Bitmap Generate(const engine::Sprite& sprite);
    // Texture size for a sprite of this native size.
    void TextureSize(engine::Vector2 size, int& width, int& height) const;
    // Texels per canvas unit of the pictures made from now on.
    void SetTexelsPerUnit(float texelsPerUnit) { texelsPerUnit_ = texelsPerUnit; }
    float texelsPerUnit() const { return texelsPerUnit_; }

private:
    Bitmap Icon(const std::string& name, int width, int height);
    FontSet& fonts_;
    float texelsPerUnit_ = kMostTexelsPerUnit;
    std::vector<std::string> reportedUnknown_;
};

}  // namespace platform::desktop
