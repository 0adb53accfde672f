/*
 * Turns a car's profile curves into points, then samples those points into mesh patches. Lower,
 * Side and Top each map a mirrored side, an across-parameter and z to a position. The patch
 * methods wrap one of them in a surface function of u and v, add a function giving a reference
 * point inside the body, and hand both to the MeshBuilder. PhiAtHeight inverts Lower, which lets
 * the wheel arches, given as circles in y and z, cut the sides at the right angle. CarBody's
 * methods only read the shape; the builder holds the results, and the free functions at the end
 * need no CarBody.
 */
#include "content/vehicles/CarBody.h"

#include <algorithm>
#include <cmath>

namespace content::vehicles {

using engine::Color;
using engine::Vector3;

namespace {
constexpr float kHalfPi = engine::kPi * 0.5f;

// Negative bases become 0, because std::pow gives NaN for a negative base with a fractional
// exponent, and rounding can push a difference such as 1 - x just below zero.
float Power(float value, float exponent) {
    return std::pow(std::max(0.0f, value), exponent);
}
// Raises the magnitude and puts the sign back, so the lower half of a section mirrors the upper
// half.
float SignedPower(float value, float exponent) {
    return std::copysign(Power(std::fabs(value), exponent), value);
}
// Accepts a length of either sign, so z0 may be greater than z1. At 10 per metre, 0.5 m gives 5
// columns, while 0.05 m rounds up to 1 and is then raised to the minimum of 2.
int CountFor(float length, float perMetre) {
    return std::max(2, static_cast<int>(std::ceil(std::fabs(length) * perMetre)));
}
}  // namespace

Vector3 CarBody::Lower(float side, float phi, float z) const {
    float yb = shape_.bottom(z), yt = shape_.top(z), hw = shape_.half(z);
    float yc = (yb + yt) * 0.5f, hh = (yt - yb) * 0.5f;
    // With this exponent |x/hw|^n + |y/hh|^n equals cos² + sin² = 1, the superellipse. A
    // squareness of 2 gives a plain ellipse; 6 gives e = 1/3, so at phi = pi/4 the side still
    // stands at 0.707^(1/3), about 89% of the half width.
    float e = 2.0f / shape_.squareness;
    return {side * hw * Power(std::fabs(std::cos(phi)), e), yc + hh * SignedPower(std::sin(phi), e), z};
}

float CarBody::PhiAtHeight(float y, float z) const {
    float yb = shape_.bottom(z), yt = shape_.top(z);
    // The floor on hh avoids dividing by zero where the top and bottom curves meet.
    float yc = (yb + yt) * 0.5f, hh = std::max(1e-4f, (yt - yb) * 0.5f);
    // Heights above or below the section are clamped, so they yield pi/2 or -pi/2.
    float v = std::clamp((y - yc) / hh, -1.0f, 1.0f);
    // Undoes Lower's exponent before the arcsine. With squareness 6 and v = 0.5, 0.5^3 = 0.125, so
    // phi is about 0.125.
    return std::asin(std::clamp(SignedPower(v, shape_.squareness * 0.5f), -1.0f, 1.0f));
}

float CarBody::PhiLow(float z) const {
    float low = shape_.sill;
    for (float axle : shape_.axles) {
        float dz = z - axle;
        // Besides skipping distant wheels, this keeps the square root below positive.
        if (std::fabs(dz) >= shape_.archRadius) continue;
        float y = shape_.archCentre + std::sqrt(shape_.archRadius * shape_.archRadius - dz * dz);
        // Taking the maximum means an arch can raise the limit but not drop it under the sill, and
        // where arches overlap the higher one wins.
        low = std::max(low, PhiAtHeight(y, z));
    }
    return low;
}

// Expects zCowl > zHeader >= zRearHeader > zDeck. The early return also means SmoothStep is not
// called with two equal edges.
float CarBody::CabinShare(float z) const {
    if (z >= shape_.zCowl || z <= shape_.zDeck) return 0;
    if (z > shape_.zHeader) return 1 - SmoothStep(shape_.zHeader, shape_.zCowl, z);
    if (z < shape_.zRearHeader) return SmoothStep(shape_.zDeck, shape_.zRearHeader, z);
    return 1;
}

Vector3 CarBody::Side(float side, float s, float z) const {
    float f = CabinShare(z);
    Vector3 belt = Lower(side, shape_.shoulder, z);
    // Where the cabin share is 0 the roof edge equals the belt point, so the side surface shrinks
    // to nothing there. The absolute value is needed because `side` is applied again below.
    float xr = engine::LerpUnclamped(std::fabs(belt.x), shape_.roofHalf, f);
    float yr = engine::LerpUnclamped(belt.y, shape_.roofHeight, f);
    Vector3 roofEdge{side * xr, yr, z};
    return Vector3::Lerp(belt, roofEdge, s);
}

Vector3 CarBody::Top(float side, float t, float z) const {
    float f = CabinShare(z);
    Vector3 belt = Lower(side, shape_.shoulder, z);
    float xr = engine::LerpUnclamped(std::fabs(belt.x), shape_.roofHalf, f);
    float yr = engine::LerpUnclamped(belt.y, shape_.roofHeight, f);
    // The rise from the belt to the body's top line. With no cabin, the centre line at t = 1
    // therefore lands exactly on the top curve.
    float deckCrown = shape_.top(z) - belt.y;
    float crown = engine::LerpUnclamped(deckCrown, shape_.roofCrown, f);
    // Even steps across the roof; the edge rounds off steeply into the side.
    float n = shape_.squareness;
    // At t = 0 the crown term is 0, so this edge meets Side at s = 1 without a gap. With
    // squareness 6, t = 0.1 already reaches (1 - 0.9^6)^(1/6), about 88% of the crown.
    return {side * xr * (1 - t), yr + crown * Power(1 - Power(1 - t, n), 1 / n), z};
}

void CarBody::LowerPatch(MeshBuilder& b, float side, float z0, float z1, const Phi& phi0, const Phi& phi1,
                         Color color, float columnsPerMetre, int rows) const {
    if (rows <= 0) {
        float zm = (z0 + z1) * 0.5f;
        // Eight rows per quarter turn, measured at the middle of the z range and at least two.
        // From -0.8 to 0.7 is 1.5 radians, giving 7.6, rounded up to 8.
        rows = std::max(2, static_cast<int>(std::ceil(std::fabs(phi1(zm) - phi0(zm)) / kHalfPi * 8)));
    }
    auto surface = [&](float u, float v) {
        float z = engine::LerpUnclamped(z0, z1, u);
        // The phi limits are evaluated again at each sampled z, which is how an edge can follow a
        // wheel arch.
        return Lower(side, engine::LerpUnclamped(phi0(z), phi1(z), v), z);
    };
    auto inside = [&](Vector3 p) { return Vector3{0, (shape_.bottom(p.z) + shape_.top(p.z)) * 0.5f, p.z}; };
    b.Patch(surface, CountFor(z1 - z0, columnsPerMetre), rows, color, inside);
}

void CarBody::LowerPatch(MeshBuilder& b, float side, float z0, float z1, float phi0, float phi1, Color color,
                         float columnsPerMetre, int rows) const {
    LowerPatch(
        b, side, z0, z1, [phi0](float) { return phi0; }, [phi1](float) { return phi1; }, color,
        columnsPerMetre, rows);
}

void CarBody::LowerPatchAcross(MeshBuilder& b, float side, float phi0, float phi1, const Phi& z0,
                               const Phi& z1, Color color, int columns, int rows) const {
    auto surface = [&](float u, float v) {
        // Phi is fixed first because the z limits depend on it, the reverse of LowerPatch. The
        // length then varies by row, so the caller gives a column count instead of a density.
        float phi = engine::LerpUnclamped(phi0, phi1, v);
        return Lower(side, phi, engine::LerpUnclamped(z0(phi), z1(phi), u));
    };
    auto inside = [&](Vector3 p) { return Vector3{0, (shape_.bottom(p.z) + shape_.top(p.z)) * 0.5f, p.z}; };
    b.Patch(surface, columns, rows, color, inside);
}

void CarBody::LowerPatchBoth(MeshBuilder& b, float z0, float z1, float phi0, float phi1, Color color,
                             float columnsPerMetre, int rows) const {
    for (float side : {1.0f, -1.0f}) LowerPatch(b, side, z0, z1, phi0, phi1, color, columnsPerMetre, rows);
}

void CarBody::SideWithArches(MeshBuilder& b, float side, float z0, float z1, float phiTop,
                             Color color) const {
    // An axle at 1.4 with radius 0.4 adds cuts at 1.0 and 1.8. Edges outside the range or on its
    // ends are left out, which avoids empty pieces there. Without the cuts, a column step could
    // straddle an arch's end and slant it.
    std::vector<float> cuts{z0, z1};
    for (float axle : shape_.axles)
        for (float edge : {axle - shape_.archRadius, axle + shape_.archRadius})
            if (edge > std::min(z0, z1) && edge < std::max(z0, z1)) cuts.push_back(edge);
    std::sort(cuts.begin(), cuts.end());
    auto low = [this](float z) { return PhiLow(z); };
    auto high = [phiTop](float) { return phiTop; };
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        float mid = (cuts[i] + cuts[i + 1]) * 0.5f;
        // No arch starts or ends within a piece, so its midpoint decides for the whole of it.
        // Pieces over an arch get denser columns to follow the curve.
        bool overArch = PhiLow(mid) > shape_.sill + 1e-4f;
        LowerPatch(b, side, cuts[i], cuts[i + 1], low, high, color, overArch ? 18.0f : 8.0f);
    }
}

void CarBody::SidePatch(MeshBuilder& b, float side, float z0, float z1, float s0, float s1, Color color,
                        float columnsPerMetre, int rows) const {
    auto surface = [&](float u, float v) {
        return Side(side, engine::LerpUnclamped(s0, s1, v), engine::LerpUnclamped(z0, z1, u));
    };
    auto inside = [](Vector3 p) { return Vector3{0, p.y, p.z}; };
    b.Patch(surface, CountFor(z1 - z0, columnsPerMetre), rows, color, inside);
}

void CarBody::TopPatch(MeshBuilder& b, float side, float z0, float z1, float t0, float t1, Color color,
                       float columnsPerMetre, int rows) const {
    auto surface = [&](float u, float v) {
        return Top(side, engine::LerpUnclamped(t0, t1, v), engine::LerpUnclamped(z0, z1, u));
    };
    // The reference point lies a metre below the surface, since one at the same height would be
    // almost level with a flat roof.
    auto inside = [](Vector3 p) { return Vector3{0, p.y - 1, p.z}; };
    b.Patch(surface, CountFor(z1 - z0, columnsPerMetre), rows, color, inside);
}

void CarBody::EndCap(MeshBuilder& b, bool front, Color color) const {
    float z = front ? shape_.zFront : shape_.zRear;
    Vector3 centre{0, (shape_.bottom(z) + shape_.top(z)) * 0.5f, z};
    for (float side : {1.0f, -1.0f}) {
        auto surface = [&](float u, float v) {
            Vector3 rim = Lower(side, engine::LerpUnclamped(-kHalfPi, kHalfPi, u), z);
            // v = 0 is the rim and v = 1 collapses to the centre, so each half is a fan.
            return centre + (rim - centre) * (1 - v);
        };
        auto inside = [&](Vector3 p) { return Vector3{0, p.y, front ? z - 1 : z + 1}; };
        b.Patch(surface, 12, 2, color, inside);
    }
}

void CarBody::ArchLiners(MeshBuilder& b, float depth, Color color) const {
    for (float axle : shape_.axles)
        for (float side : {1.0f, -1.0f}) {
            auto surface = [&](float u, float v) {
                float a = engine::kPi * u;
                float r = shape_.archRadius;
                float z = axle + r * std::cos(a);
                // Capped 3 cm under the body's top line, so a tall arch does not poke through the
                // hood or deck.
                float y = std::min(shape_.archCentre + r * std::sin(a), shape_.top(z) - 0.03f);
                // Just inside the body's side at that point, so the liner never shows outside it.
                float outer = std::fabs(Lower(side, PhiAtHeight(y, z), z).x) - 0.01f;
                return Vector3{side * (outer - depth * v), y, z};
            };
            auto inside = [&](Vector3 p) { return Vector3{p.x, shape_.archCentre, axle}; };
            b.Patch(surface, 10, 1, color, inside);
        }
}

// ---- shared pieces ----

void CarWheel(MeshBuilder& b, Vector3 centre, float side, float radius, float width, int spokes, Color rim) {
    b.Wheel(centre, {side, 0, 0}, radius, width, Color::Rgb(0x1E2024), rim, Color::Rgb(0x3A3F47), spokes);
}

void CarBrake(MeshBuilder& b, Vector3 wheelCentre, float side, float x, float radius) {
    const float thick = 0.026f;
    // Steps back half the thickness so the disc is centred on x: for x = 0.7 on the right it spans
    // 0.687 to 0.713.
    Vector3 base{side * x - side * thick * 0.5f, wheelCentre.y, wheelCentre.z};
    Vector3 axis{side, 0, 0};
    b.Lathe(base, axis, {{radius * 0.42f, 0}, {radius, 0}, {radius, thick}, {radius * 0.42f, thick}},
            Color::Rgb(0x9AA0A8), b.SegmentsFor(radius * 0.7f));
    b.Cylinder(base + axis * thick, base + axis * (thick + 0.035f), radius * 0.42f, Color::Rgb(0x5A6068),
               true);
    // The calliper grips the disc's rear edge.
    Vector3 calliper = base + axis * (thick * 0.5f) + Vector3{0, radius * 0.45f, -radius * 0.72f};
    b.PushFrame(calliper, {-35, 0, 0});
    // The extra 0.05 in width makes the calliper overhang each face of the disc by 2.5 cm.
    b.Box({}, {thick + 0.05f, radius * 0.62f, 0.07f}, Color::Rgb(0xD2232A));
    b.PopFrame();
}

void CarStrut(MeshBuilder& b, Vector3 hub, Vector3 top, float springRadius) {
    Vector3 along = top - hub;
    b.Cylinder(hub, top, springRadius * 0.38f, Color::Rgb(0x24262B), true);
    // The spring covers 30% to 94% of the strut and ends where the wider top mount begins.
    b.Spring(hub + along * 0.3f, top - along * 0.06f, springRadius, springRadius * 0.17f, 5,
             Color::Rgb(0xE8B400));
    b.Cylinder(top - along * 0.06f, top, springRadius * 1.15f, Color::Rgb(0x4A4F57), true);
}

void CarSeat(MeshBuilder& b, Vector3 floor, float width, Color cover, float recline, float turn,
             bool headrest) {
    b.PushFrame(floor, {0, turn, 0});
    Color side = Color::Lerp(cover, Color::black(), 0.25f);
    b.RoundedBox({0, 0.07f, 0.02f}, {width, 0.14f, 0.5f}, 0.05f, cover);
    b.Box({0, -0.05f, 0.0f}, {width * 0.6f, 0.1f, 0.36f}, Color::Rgb(0x2A2C30));  // the seat's foot
    // The backrest pivots just below the cushion's top, so it stays joined to the cushion at any
    // moderate recline. The negative angle leans its top towards -z. This frame nests in the
    // seat's, so both must be popped before returning.
    b.PushFrame({0, 0.12f, -0.2f}, {-recline, 0, 0});
    b.RoundedBox({0, 0.3f, 0}, {width, 0.62f, 0.13f}, 0.05f, cover);
    b.Box({width * 0.47f, 0.25f, 0.04f}, {width * 0.1f, 0.45f, 0.16f}, side);
    b.Box({-width * 0.47f, 0.25f, 0.04f}, {width * 0.1f, 0.45f, 0.16f}, side);
    if (headrest) b.RoundedBox({0, 0.7f, 0.01f}, {width * 0.52f, 0.17f, 0.1f}, 0.04f, cover);
    b.PopFrame();
    b.PopFrame();
}

void SteeringWheel(MeshBuilder& b, Vector3 centre, float radius, float tilt, float columnLength) {
    float a = tilt * engine::kDeg2Rad;
    // Tilt 0 points straight back along -z. Tilt must stay below 90 degrees: there this vector is
    // parallel to up, and the cross product that gives `right` vanishes.
    Vector3 towardDriver{0, std::sin(a), -std::cos(a)};
    Color grip = Color::Rgb(0x202226), metal = Color::Rgb(0x8A9098);
    b.Torus(centre, towardDriver, radius, radius * 0.11f, grip);
    b.Cylinder(centre - towardDriver * 0.03f, centre + towardDriver * 0.02f, radius * 0.28f, metal, true);
    // Spokes to the left, right and bottom of the rim.
    Vector3 right = Vector3::Cross(Vector3::up(), towardDriver).normalized();
    // Perpendicular to both other axes, so the bottom spoke lies in the tilted plane of the rim
    // instead of hanging vertically.
    Vector3 down = Vector3::Cross(towardDriver, right).normalized() * -1.0f;
    for (Vector3 d : {right, right * -1.0f, down}) {
        b.Blade(centre, centre + d * (radius * 0.95f), Vector3::Cross(d, towardDriver), radius * 0.32f,
                radius * 0.2f, radius * 0.08f, grip);
    }
    b.Cylinder(centre - towardDriver * 0.02f, centre - towardDriver * columnLength, radius * 0.14f,
               Color::Rgb(0x303338), true);
}

}  // namespace content::vehicles
