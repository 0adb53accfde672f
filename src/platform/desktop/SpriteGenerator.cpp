/*
 * Turns a sprite's name and size into an RGBA picture. Generate works out the texture size, parses
 * the name into a SpriteShape, then either fills a Canvas texel by texel through Draw or, for
 * icons, fits a font glyph or a vehicle picture into the box. Shapes without a gradient come out
 * white, with their form carried in alpha. Radii and widths in names are canvas units, so
 * texelsPerUnit_ scales them together with the texture. A name that does not parse is warned about
 * once per generator and drawn as a plain rectangle.
 */
#include "platform/desktop/SpriteGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "platform/desktop/VehicleIcons.h"
#include "platform/engine/Log.h"
#include "platform/ui/Text.h"
#include "platform/ui/Theme.h"

namespace platform::desktop {
namespace {

// Limit in texels for either side of a finished texture; an icon may be drawn at twice this before
// it is halved.
constexpr int kMaxTextureSide = 1024;

// The loop runs one step past the end so that the last word is pushed too. Even an empty name
// gives one (empty) word, which lets the parser read w[0] unchecked; "white:" gives "white" and
// "". The words are views into `name` and last only as long as its text.
std::vector<std::string_view> SplitWords(std::string_view name) {
    std::vector<std::string_view> words;
    size_t start = 0;
    for (size_t i = 0; i <= name.size(); ++i)
        if (i == name.size() || name[i] == ':') {
            words.push_back(name.substr(start, i - start));
            start = i + 1;
        }
    return words;
}

// strtof needs a terminated string, which a view does not promise, hence the copy. Parsing must
// reach the terminator, so "8px" fails, as do an empty word, a negative number and infinity. `out`
// is written even on failure.
bool ParseFloat(std::string_view word, float& out) {
    std::string copy(word);
    char* end = nullptr;
    out = std::strtof(copy.c_str(), &end);
    return !copy.empty() && end && *end == '\0' && std::isfinite(out) && out >= 0;
}

bool ParseColor(std::string_view word, engine::Color& out) {
    return !word.empty() && word[0] == '#' && engine::ParseRichTextColor(word, out);
}

// The two colours must be the last words of the name. The shape is changed before they are
// checked, so callers drop it when this returns false.
bool ParseGradientColors(const std::vector<std::string_view>& w, size_t at, SpriteShape& s) {
    if (w.size() != at + 2) return false;
    s.gradient = true;
    return ParseColor(w[at], s.from) && ParseColor(w[at + 1], s.to);
}

// Signed distance from p to a rounded rectangle centred at c with half sizes h (negative inside).
float RoundedBoxDistance(float px, float py, float cx, float cy, float hx, float hy, float r) {
    // A radius beyond the smaller half size is cut to it: half sizes 10 and 5 with radius 8 use 5,
    // giving fully round ends.
    r = std::min({r, hx, hy});
    float qx = std::fabs(px - cx) - (hx - r), qy = std::fabs(py - cy) - (hy - r);
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    // The first term measures past the straight edges and around corners; the second is negative
    // only inside, where the first is zero.
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// Antialiases an edge over one texel: a centre half a texel inside gives 1, one on the edge 0.5,
// one half a texel outside 0.
float Coverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

struct Canvas {
    Bitmap b;
    Canvas(int w, int h) {
        b.width = w;
        b.height = h;
        b.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    }
    // Colour is stored unscaled and only alpha takes the coverage, so the picture is not
    // premultiplied. The caller keeps x and y in range.
    void Put(int x, int y, engine::Color c, float alpha) {
        std::uint8_t* p = &b.rgba[(static_cast<size_t>(y) * b.width + x) * 4];
        p[0] = Byte(c.r);
        p[1] = Byte(c.g);
        p[2] = Byte(c.b);
        p[3] = Byte(c.a * alpha);
    }
};

// The colour of a gradient at texel (x, y): vertical runs top to bottom, horizontal left to
// right, radial from the centre to the corners.
engine::Color GradientAt(const SpriteShape& s, float x, float y, float w, float h) {
    if (!s.gradient) return engine::Color::white();
    float t = 0;
    switch (s.direction) {
        case SpriteShape::Direction::Vertical:
            // Dividing by h - 1 lets the last row reach the end colour: with 5 rows, t runs 0,
            // 0.25, 0.5, 0.75, 1. The floor of 1 avoids dividing by zero for a single row.
            t = y / std::max(1.0f, h - 1);
            break;
        case SpriteShape::Direction::Horizontal:
            t = x / std::max(1.0f, w - 1);
            break;
        case SpriteShape::Direction::Radial:
            t = std::hypot(x - (w - 1) / 2, y - (h - 1) / 2) / std::max(1.0f, std::hypot(w / 2, h / 2));
            break;
    }
    return engine::Color::Lerp(s.from, s.to, std::clamp(t, 0.0f, 1.0f));
}

// `d`: texels per canvas unit, for the sizes the name gives in units.
Bitmap Draw(const SpriteShape& s, int w, int h, float d) {
    Canvas c(w, h);
    const float cx = w / 2.0f, cy = h / 2.0f;
    const float disc = std::min(w, h) / 2.0f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Distances are measured from texel centres, while the gradient below takes the
            // whole-number x and y that its w - 1 and h - 1 divisors expect.
            float px = x + 0.5f, py = y + 0.5f;
            float alpha = 1;
            switch (s.kind) {
                case SpriteShape::Kind::Plain:
                case SpriteShape::Kind::Gradient:
                case SpriteShape::Kind::Icon:
                    break;
                case SpriteShape::Kind::Rounded:
                    alpha = Coverage(RoundedBoxDistance(px, py, cx, cy, cx, cy, s.radius * d));
                    break;
                case SpriteShape::Kind::Outline: {
                    float dist = RoundedBoxDistance(px, py, cx, cy, cx, cy, s.radius * d);
                    alpha = Coverage(dist) * std::clamp(0.5f + dist + s.width * d, 0.0f, 1.0f);
                    break;
                }
                case SpriteShape::Kind::Shadow: {
                    float blur = std::max(s.width * d, 1.0f);
                    // The box is inset by the blur so the fade fits inside the texture. At the
                    // texture's straight edge the distance equals the blur, `outside` is 2 and
                    // alpha is exp(-4), about 0.02. The minimum blur of 1 keeps the division below
                    // defined for width 0.
                    float dist = RoundedBoxDistance(px, py, cx, cy, cx - blur, cy - blur, s.radius * d);
                    float outside = std::max(dist, 0.0f) / (blur / 2);
                    alpha = std::exp(-outside * outside);
                    break;
                }
                case SpriteShape::Kind::Circle:
                    alpha = Coverage(std::hypot(px - cx, py - cy) - disc);
                    break;
                case SpriteShape::Kind::Ring: {
                    float dist = std::hypot(px - cx, py - cy) - disc;
                    alpha = Coverage(dist) * std::clamp(0.5f + dist + s.width * d, 0.0f, 1.0f);
                    break;
                }
                case SpriteShape::Kind::Glow: {
                    float r = std::hypot(px - cx, py - cy) / disc;
                    float fade = std::clamp(1.0f - r, 0.0f, 1.0f);
                    // A smoothstep, flat at both ends: 1 in the centre, 0.5 at half the radius,
                    // and 0 from the rim outwards, so no edge shows.
                    alpha = fade * fade * (3 - 2 * fade);
                    break;
                }
            }
            c.Put(x, y,
                  GradientAt(s, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                             static_cast<float>(h)),
                  alpha);
        }
    return c.b;
}

// Bilinear resampling of a white-with-alpha bitmap into a box of `w` x `h` texels.
// One output column's (or row's) two source texels and the weight of the second.
struct ResampleTap {
    // Both are the same texel at the far edge, where there is no next one to blend with.
    int first, second;
    float weight;
};

// The taps of `count` outputs over `sourceCount` texels: the same arithmetic per output as
// working it out at every pixel, done once per column and once per row.
std::vector<ResampleTap> ResampleTaps(int count, int sourceCount) {
    std::vector<ResampleTap> taps(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Lines up texel centres rather than corners. Shrinking 4 texels to 2 gives 0.5 and 2.5,
        // so each output averages one pair. Growing 2 to 4 starts at -0.25, which the clamps below
        // turn into texel 0 with weight 0. `sourceCount` must be at least 1.
        float s = (i + 0.5f) * sourceCount / count - 0.5f;
        int first = std::clamp(static_cast<int>(std::floor(s)), 0, sourceCount - 1);
        taps[static_cast<size_t>(i)] = {first, std::min(first + 1, sourceCount - 1),
                                        std::clamp(s - first, 0.0f, 1.0f)};
    }
    return taps;
}

Bitmap Resample(const Bitmap& src, int w, int h) {
    Bitmap out;
    out.width = w;
    out.height = h;
    // Every byte starts at 255, so the colour is already white and the loop writes alpha alone.
    out.rgba.assign(static_cast<size_t>(w) * h * 4, 255);
    const std::vector<ResampleTap> columns = ResampleTaps(w, src.width), rows = ResampleTaps(h, src.height);
    for (int y = 0; y < h; ++y) {
        const ResampleTap& row = rows[static_cast<size_t>(y)];
        const float fy = row.weight;
        for (int x = 0; x < w; ++x) {
            const ResampleTap& column = columns[static_cast<size_t>(x)];
            const int x0 = column.first, x1 = column.second, y0 = row.first, y1 = row.second;
            const float fx = column.weight;
            // The four weights add up to 1, which keeps the result within a byte's range.
            float a = src.alphaAt(x0, y0) * (1 - fx) * (1 - fy) + src.alphaAt(x1, y0) * fx * (1 - fy) +
                      src.alphaAt(x0, y1) * (1 - fx) * fy + src.alphaAt(x1, y1) * fx * fy;
            out.rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] = static_cast<std::uint8_t>(std::lround(a));
        }
    }
    return out;
}

// A white-with-alpha picture of even size at half its size, each texel the mean of four.
Bitmap Halve(const Bitmap& src) {
    Bitmap out;
    out.width = src.width / 2;
    out.height = src.height / 2;
    out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 255);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const int sum = src.alphaAt(2 * x, 2 * y) + src.alphaAt(2 * x + 1, 2 * y) +
                            src.alphaAt(2 * x, 2 * y + 1) + src.alphaAt(2 * x + 1, 2 * y + 1);
            // Adding 2 rounds to nearest: 255, 255, 0, 0 sums to 510 and gives 128. Four full
            // texels give 1022 / 4, still 255.
            out.rgba[(static_cast<size_t>(y) * out.width + x) * 4 + 3] = static_cast<std::uint8_t>((sum + 2) / 4);
        }
    return out;
}

}  // namespace

// Each kind checks its exact word count, so extra or missing words give nullopt instead of being
// ignored. "rounded:8" is a white shape, and two '#' colours after it add a gradient in
// SpriteShape's default direction.
std::optional<SpriteShape> ParseSpriteName(std::string_view name) {
    std::vector<std::string_view> w = SplitWords(name);
    SpriteShape s;
    std::string_view kind = w[0];
    if (kind == "white" && w.size() == 1) return s;
    if (kind == "rounded") {
        s.kind = SpriteShape::Kind::Rounded;
        if (w.size() < 2 || !ParseFloat(w[1], s.radius)) return std::nullopt;
        if (w.size() == 2) return s;
        return ParseGradientColors(w, 2, s) ? std::optional(s) : std::nullopt;
    }
    if (kind == "outline" || kind == "shadow") {
        s.kind = kind == "outline" ? SpriteShape::Kind::Outline : SpriteShape::Kind::Shadow;
        if (w.size() != 3 || !ParseFloat(w[1], s.radius) || !ParseFloat(w[2], s.width)) return std::nullopt;
        return s;
    }
    if (kind == "circle") {
        s.kind = SpriteShape::Kind::Circle;
        if (w.size() == 1) return s;
        return ParseGradientColors(w, 1, s) ? std::optional(s) : std::nullopt;
    }
    if (kind == "ring") {
        s.kind = SpriteShape::Kind::Ring;
        if (w.size() != 2 || !ParseFloat(w[1], s.width)) return std::nullopt;
        return s;
    }
    if (kind == "glow" && w.size() == 1) {
        s.kind = SpriteShape::Kind::Glow;
        return s;
    }
    if (kind == "gradient" && w.size() == 4) {
        s.kind = SpriteShape::Kind::Gradient;
        if (w[1] == "vertical")
            s.direction = SpriteShape::Direction::Vertical;
        else if (w[1] == "horizontal")
            s.direction = SpriteShape::Direction::Horizontal;
        else if (w[1] == "radial")
            s.direction = SpriteShape::Direction::Radial;
        else
            return std::nullopt;
        return ParseGradientColors(w, 2, s) ? std::optional(s) : std::nullopt;
    }
    // Unknown icon names are refused here, so Icon is not asked for a glyph with code point 0.
    if (kind == "icon" && w.size() == 2 && (theme::IconCodePoint(w[1]) != 0 || IsVehicleIcon(w[1]))) {
        s.kind = SpriteShape::Kind::Icon;
        s.icon = std::string(w[1]);
        return s;
    }
    return std::nullopt;
}

float TexelsPerUnitFor(float pixelsPerUnit) {
    // A hair over a step (a window a pixel off the canvas's proportions) stays on that step.
    constexpr float kSlack = 1e-3f;
    // Rounds up to the next half step: 1.2 becomes 1.5, while 1.0005 loses the slack first and
    // stays at 1.
    const float steps = std::ceil((pixelsPerUnit - kSlack) * 2) / 2;
    return std::clamp(steps, kFewestTexelsPerUnit, kMostTexelsPerUnit);
}

// Fractions of a texel round up: 10.2 units at 1.5 texels each give 16. A side that is zero or
// negative counts as 32 units, and results are held between 2 and kMaxTextureSide.
void SpriteGenerator::TextureSize(engine::Vector2 size, int& width, int& height) const {
    auto side = [d = texelsPerUnit_](float units) {
        return std::clamp(static_cast<int>(std::ceil(units * d)), 2, kMaxTextureSide);
    };
    width = side(size.x > 0 ? size.x : 32);
    height = side(size.y > 0 ? size.y : 32);
}

Bitmap SpriteGenerator::Icon(const std::string& name, int width, int height) {
    if (IsVehicleIcon(name)) return DrawVehicleIcon(name, width, height);
    char32_t cp = theme::IconCodePoint(name);
    Face face = cp == theme::kHelicopter ? Face::Symbols : Face::Icons;
    // Fit the glyph's ink into 88% of the box, keeping its proportions.
    int box = static_cast<int>(std::min(width, height) * 0.88f);
    // The ink's size at a given font size is not known beforehand, so a first rendering measures
    // it and the second corrects the size. With a box of 56 and ink 40 texels on its longer side,
    // the second uses size 78.
    Bitmap probe = fonts_.RenderGlyph(face, cp, std::max(box, 8));
    // No ink gives a fully transparent picture, and stops here before the division by the ink's
    // size.
    if (probe.width == 0) return Canvas(width, height).b;
    float grow = static_cast<float>(box) / static_cast<float>(std::max(probe.width, probe.height));
    Bitmap glyph =
        fonts_.RenderGlyph(face, cp, std::max(8, static_cast<int>(std::lround(std::max(box, 8) * grow))));
    // Rounding can leave the second glyph slightly off, so its longer side is scaled to the box
    // exactly: 57 by 50 in a box of 56 becomes 56 by 49. The limits keep the copy below inside the
    // picture.
    int gw = std::max(1, std::min(width, static_cast<int>(std::lround(glyph.width * static_cast<float>(box) /
                                                                      std::max(glyph.width, glyph.height)))));
    int gh =
        std::max(1, std::min(height, static_cast<int>(std::lround(glyph.height * static_cast<float>(box) /
                                                                  std::max(glyph.width, glyph.height)))));
    // An exact fit skips resampling, which would only repeat the same alpha.
    Bitmap fitted = (gw == glyph.width && gh == glyph.height) ? glyph : Resample(glyph, gw, gh);
    Bitmap out;
    out.width = width;
    out.height = height;
    out.rgba.assign(static_cast<size_t>(width) * height * 4, 255);
    // Clears alpha only, leaving white under the transparent texels.
    for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 0;
    // Centres the glyph; an odd spare texel goes to the right or bottom.
    int ox = (width - gw) / 2, oy = (height - gh) / 2;
    for (int y = 0; y < gh; ++y)
        for (int x = 0; x < gw; ++x)
            out.rgba[(static_cast<size_t>(y + oy) * width + (x + ox)) * 4 + 3] = fitted.alphaAt(x, y);
    return out;
}

Bitmap SpriteGenerator::Generate(const engine::Sprite& sprite) {
    int w = 0, h = 0;
    TextureSize(sprite.size, w, h);
    std::optional<SpriteShape> shape = ParseSpriteName(sprite.name);
    if (!shape) {
        // Remembers names already reported, so drawing the same unknown sprite again does not
        // repeat the warning.
        if (std::find(reportedUnknown_.begin(), reportedUnknown_.end(), sprite.name) ==
            reportedUnknown_.end()) {
            reportedUnknown_.push_back(sprite.name);
            engine::Debug::LogWarning(
                fmt::format("sprite '{}': not a sprite name the renderer knows; drawn as a "
                            "plain rectangle (see platform/ui/Theme.h)",
                            sprite.name));
        }
        shape = SpriteShape{};
    }
    // Icons' lines are a texel or two wide at the coarser densities: drawn at twice the texels and
    // halved, they keep their weight and smoothness.
    if (shape->kind == SpriteShape::Kind::Icon)
        return texelsPerUnit_ < kMostTexelsPerUnit ? Halve(Icon(shape->icon, 2 * w, 2 * h)) : Icon(shape->icon, w, h);
    // The density goes along because w and h are already in texels while the shape's radius and
    // width are still in units.
    return Draw(*shape, w, h, texelsPerUnit_);
}

}  // namespace platform::desktop
