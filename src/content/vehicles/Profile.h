#pragma once
// Smooth curves through authored keys (a body's roof line, its width along its length) and the
// colours the vehicle designs share.
#include <initializer_list>
#include <vector>

#include "platform/engine/Math.h"

namespace content::vehicles {

// A smooth curve through (x, y) keys given in increasing x: monotone between keys (no overshoot
// past a key's value), flat beyond the first and last key.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<engine::Vector2> keys);
    explicit Curve(std::vector<engine::Vector2> keys);

    float operator()(float x) const;
    float first() const { return keys_.front().x; }
    float last() const { return keys_.back().x; }

private:
    void Prepare();
    std::vector<engine::Vector2> keys_;
    std::vector<float> slopes_;
};

// A step that rises from 0 to 1 between `from` and `to` with a smooth start and end.
float SmoothStep(float from, float to, float x);

namespace palette {
using engine::Color;
inline constexpr Color primer = Color::Rgb(0x9AA1A9);
inline constexpr Color primerDark = Color::Rgb(0x7E858D);
inline constexpr Color tyre = Color::Rgb(0x1E2024);
inline constexpr Color rim = Color::Rgb(0xCDD3DA);
inline constexpr Color rimDark = Color::Rgb(0x3A3F47);
inline constexpr Color chassis = Color::Rgb(0x3D434B);
inline constexpr Color steel = Color::Rgb(0x9299A2);
inline constexpr Color darkSteel = Color::Rgb(0x5A6068);
inline constexpr Color aluminium = Color::Rgb(0xB5BCC4);
inline constexpr Color black = Color::Rgb(0x1A1C20);
inline constexpr Color rubber = Color::Rgb(0x2A2C30);
inline constexpr Color caliper = Color::Rgb(0xD2232A);
inline constexpr Color spring = Color::Rgb(0xE8B400);
inline constexpr Color engineRed = Color::Rgb(0xB8282E);
inline constexpr Color copper = Color::Rgb(0xC87533);
inline constexpr Color battery = Color::Rgb(0x2D62D1);
inline constexpr Color highVoltage = Color::Rgb(0xF07A12);
inline constexpr Color fuelTank = Color::Rgb(0x384256);
inline constexpr Color exhaust = Color::Rgb(0xA79C92);
inline constexpr Color radiator = Color::Rgb(0x505761);
inline constexpr Color carpet = Color::Rgb(0x3B3E44);
inline constexpr Color trim = Color::Rgb(0x2A2D33);
inline constexpr Color leather = Color::Rgb(0x8A5A36);
inline constexpr Color leatherDark = Color::Rgb(0x2F2B29);
inline constexpr Color screen = Color::Rgb(0x3FA9F5);
inline constexpr Color glass = Color::Rgb(0x9DD3EE);
inline constexpr Color headlight = Color::Rgb(0xFFF4D6);
inline constexpr Color tailLight = Color::Rgb(0xE0202C);
inline constexpr Color indicator = Color::Rgb(0xFF9A1F);
inline constexpr Color chrome = Color::Rgb(0xE2E7EC);
inline constexpr Color wood = Color::Rgb(0xB07A45);
inline constexpr Color teak = Color::Rgb(0xC8955A);
inline constexpr Color white = Color::Rgb(0xF4F6F8);
inline constexpr Color navy = Color::Rgb(0x1C2B4A);
inline constexpr Color sensor = Color::Rgb(0x20252C);
}  // namespace palette

}  // namespace content::vehicles
