// The yacht: a motor yacht with a V hull and a sharp bow, a deckhouse with wrap-round windows, a
// flybridge on its roof with a second helm and seating under a radar arch, railings round the
// foredeck and the flybridge, and a swim platform at the stern. It stands on three yard cradles.
#include <algorithm>
#include <cmath>

#include "content/vehicles/CarBody.h"
#include "content/vehicles/Designs.h"

namespace content::vehicles {

using core::ElementType;
using engine::Color;
using engine::Vector3;
namespace pal = palette;

namespace {

constexpr float kHalfPi = engine::kPi * 0.5f;
constexpr float kStern = -4.0f, kBow = 4.0f;
constexpr float kChine = 0.4f;  // share of the hull's surface below the chine
constexpr float kHouseRear = -1.9f, kHouseFront = 1.25f, kRoof = 2.75f;
constexpr Color kHullWhite = Color::Rgb(0xF5F7F9);
constexpr Color kAntifouling = Color::Rgb(0x9E2B25);
constexpr Color kTint = Color::Rgb(0x2A3F55);
constexpr Color kDeck = Color::Rgb(0xD9DDE1);

const Curve kSheer{{-4.0f, 1.55f}, {-2.0f, 1.6f}, {0, 1.7f}, {2.0f, 1.86f}, {4.0f, 2.08f}};
const Curve kKeel{{-4.0f, 0.45f}, {-2.0f, 0.3f}, {0, 0.25f}, {2.0f, 0.42f}, {3.3f, 0.95f}, {4.0f, 1.9f}};
const Curve kBeam{{-4.0f, 1.15f}, {-2.0f, 1.28f}, {-0.5f, 1.3f}, {1.5f, 1.16f},
                  {2.8f, 0.82f},  {3.6f, 0.4f},   {4.0f, 0.02f}};

// A point of the hull: v runs from the keel (0) over the chine to the deck edge (1).
Vector3 Hull(float side, float v, float z) {
    float keel = kKeel(z), sheer = kSheer(z), w = kBeam(z);
    float chineY = keel + (sheer - keel) * 0.28f;
    if (v <= kChine) {
        float t = v / kChine;
        // The bottom is a V that swells a little between the keel and the chine.
        return {side * w * 0.9f * t, keel + (chineY - keel) * (t * t * 0.35f + t * 0.65f), z};
    }
    float t = (v - kChine) / (1 - kChine);
    return {side * w * (0.9f + 0.1f * std::sqrt(t)), chineY + (sheer - chineY) * t, z};
}

// The height of the hull's bottom at `x` across the beam at `z` (below the chine).
float HullBottom(float x, float z) {
    float t = std::min(1.0f, std::fabs(x) / (kBeam(z) * 0.9f));
    float keel = kKeel(z), chineY = keel + (kSheer(z) - keel) * 0.28f;
    return keel + (chineY - keel) * (t * t * 0.35f + t * 0.65f);
}

// A boatyard cradle across the keel line at `z`: a beam on the floor and a post on each side
// with a rubber pad under the hull's bottom at `x`, so the hull stands on the turntable from its
// first section on instead of hanging above it.
void Cradle(MeshBuilder& b, float z, float x) {
    constexpr Color kYardBlue = Color::Rgb(0x2F5D8A);
    b.Box({0, 0.03f, z}, {2 * x + 0.3f, 0.06f, 0.16f}, kYardBlue);
    for (float side : {1.0f, -1.0f}) {
        float pad = HullBottom(x, z);
        b.Box({side * x, (0.06f + pad) * 0.5f, z}, {0.06f, pad - 0.06f, 0.06f}, kYardBlue);
        b.Box({side * x, pad - 0.01f, z}, {0.16f, 0.04f, 0.22f}, pal::rubber);
    }
}

// A bulkhead across the hull at `z`, cut to its section up to `top` (a little inside the skin).
void Bulkhead(MeshBuilder& b, float z, float top, float thickness, Color c) {
    std::vector<Vector3> outline;
    for (float side : {1.0f, -1.0f}) {
        std::vector<Vector3> half;
        for (int i = 0; i <= 8; ++i) {
            Vector3 p = Hull(side, static_cast<float>(i) / 8, z);
            if (p.y > top) break;
            half.push_back({p.x * 0.98f, p.y + 0.01f, z});
        }
        half.push_back({half.back().x, top, z});
        if (side < 0) std::reverse(half.begin(), half.end());
        outline.insert(outline.end(), half.begin(), half.end());
    }
    outline.pop_back();  // both halves start at the keel: the outline goes round once
    b.Plate(outline, thickness, c);
}

// A box from `topY` down to the hull's bottom, between x0 and x1 and z0 and z1: its foot
// follows the hull, so it stands in it instead of hanging over it.
void StandingBox(MeshBuilder& b, float x0, float x1, float z0, float z1, float topY, Color c) {
    auto foot = [](float x, float z) { return HullBottom(x, z) + 0.01f; };
    b.Hexahedron({Vector3{x0, foot(x0, z0), z0},
                  {x1, foot(x1, z0), z0},
                  {x0, topY, z0},
                  {x1, topY, z0},
                  {x0, foot(x0, z1), z1},
                  {x1, foot(x1, z1), z1},
                  {x0, topY, z1},
                  {x1, topY, z1}},
                 c);
}

// The hull's skin between v0 and v1, from z0 to z1.
void HullBand(MeshBuilder& b, float v0, float v1, Color c, int rows, float z0 = kStern, float z1 = kBow) {
    int columns = std::max(4, static_cast<int>(std::lround(48 * (z1 - z0) / (kBow - kStern))));
    for (float side : {1.0f, -1.0f}) {
        auto surface = [=](float u, float v) {
            return Hull(side, engine::LerpUnclamped(v0, v1, v), engine::LerpUnclamped(z0, z1, u));
        };
        auto inside = [](Vector3 p) { return Vector3{0, (kKeel(p.z) + kSheer(p.z)) * 0.5f, p.z}; };
        b.Patch(surface, columns, rows, c, inside);
    }
}

void Transom(MeshBuilder& b, Color c) {
    Vector3 centre{0, (kKeel(kStern) + kSheer(kStern)) * 0.5f, kStern};
    for (float side : {1.0f, -1.0f}) {
        auto surface = [=](float u, float v) { return centre + (Hull(side, u, kStern) - centre) * (1 - v); };
        auto inside = [=](Vector3 p) { return Vector3{0, p.y, kStern + 1}; };
        b.Patch(surface, 10, 2, c, inside);
    }
}

// The bare hull is laid with the cabins it carries, bow first: the forward cabin brings the bow,
// the guest cabin the middle, the lower deck the stern and its transom. The interior never floats.
constexpr float kGuestHullFrom = 0.2f, kForwardHullFrom = 1.7f;
void BareHull(MeshBuilder& b, float z0, float z1) {
    HullBand(b, 0, 1, pal::primer, 10, z0, z1);
}

// The hull in its paint: antifouling below, a navy stripe at the chine, white topsides.
void PaintedHull(MeshBuilder& b) {
    b.BeginCoat(kPaintInflate, kAntifouling);
    HullBand(b, 0, kChine - 0.02f, kAntifouling, 5);
    b.BeginCoat(kPaintInflate, pal::navy);
    HullBand(b, kChine - 0.02f, kChine + 0.1f, pal::navy, 2);
    b.BeginCoat(kPaintInflate, kHullWhite);
    HullBand(b, kChine + 0.1f, 1, kHullWhite, 5);
    Transom(b, kHullWhite);
    b.EndCoat();
}

CarShape HouseShape() {
    CarShape s;
    s.zRear = kHouseRear;
    s.zFront = kHouseFront;
    s.bottom = Curve{{kHouseRear, 1.4f}, {kHouseFront, 1.58f}};
    s.top = Curve{{kHouseRear, kRoof}, {0.3f, kRoof}, {0.8f, 2.55f}, {kHouseFront, 2.02f}};
    s.half = Curve{{kHouseRear, 1.02f}, {0.3f, 1.02f}, {0.9f, 0.86f}, {kHouseFront, 0.6f}};
    s.squareness = 8;
    return s;
}

constexpr float kWallTop = -0.05f, kWindowTop = 0.75f, kWindscreen = 0.35f;

void HousePanels(MeshBuilder& b, const CarBody& house, Color c) {
    for (float side : {1.0f, -1.0f}) {
        house.LowerPatch(b, side, kHouseRear, kHouseFront, -1.0f, kWallTop, c, 8, 4);
        house.LowerPatch(b, side, kHouseRear, kHouseRear + 0.15f, kWallTop, kWindowTop, c, 20, 3);
        house.LowerPatch(b, side, kHouseRear, kWindscreen, kWindowTop, kHalfPi, c, 8, 4);
    }
    house.EndCap(b, true, c);
    house.EndCap(b, false, c);
}

void HouseGlass(MeshBuilder& b, const CarBody& house) {
    for (float side : {1.0f, -1.0f}) {
        house.LowerPatch(b, side, kHouseRear + 0.15f, kHouseFront, kWallTop, kWindowTop, kTint, 10, 3);
        house.LowerPatch(b, side, kWindscreen, kHouseFront, kWindowTop, kHalfPi, kTint, 12, 4);
    }
    b.Box({0, 2.08f, kHouseRear - 0.02f}, {1.0f, 0.62f, 0.02f}, kTint);  // aft sliding door
}

void Deck(MeshBuilder& b, float lift, float z0, float z1, float widthShare, Color c) {
    auto surface = [=](float u, float v) {
        float z = engine::LerpUnclamped(z0, z1, u);
        return Vector3{(v * 2 - 1) * kBeam(z) * widthShare, kSheer(z) - 0.03f + lift, z};
    };
    auto inside = [](Vector3 p) { return p - Vector3{0, 1, 0}; };
    b.Patch(surface, 24, 4, c, inside);
}

// Teak planks: a plate and the dark seams across it.
void Teak(MeshBuilder& b, Vector3 centre, Vector3 size, bool alongZ) {
    b.Box(centre, size, pal::teak);
    float span = alongZ ? size.x : size.z;
    int seams = std::max(2, static_cast<int>(span / 0.14f));
    for (int i = 1; i < seams; ++i) {
        float o = -span * 0.5f + span * static_cast<float>(i) / seams;
        Vector3 at = centre + (alongZ ? Vector3{o, size.y * 0.5f, 0} : Vector3{0, size.y * 0.5f, o});
        b.Box(at, alongZ ? Vector3{0.01f, 0.004f, size.z} : Vector3{size.x, 0.004f, 0.01f},
              Color::Rgb(0x5A3A1E));
    }
}

void ForwardCabin(MeshBuilder& b) {
    b.Hexahedron({Vector3{-0.7f, 1.22f, 2.0f},
                  {0.7f, 1.22f, 2.0f},
                  {-0.7f, 1.38f, 2.0f},
                  {0.7f, 1.38f, 2.0f},
                  {-0.15f, 1.22f, 3.1f},
                  {0.15f, 1.22f, 3.1f},
                  {-0.15f, 1.38f, 3.1f},
                  {0.15f, 1.38f, 3.1f}},
                 pal::white);  // V-berth
    for (float x : {-0.3f, 0.3f}) b.RoundedBox({x, 1.43f, 2.15f}, {0.4f, 0.08f, 0.18f}, 0.03f, pal::screen);
    StandingBox(b, -0.45f, 0.45f, 2.0f, 2.8f, 1.22f, pal::wood);  // lockers under it
    Bulkhead(b, 1.95f, 1.8f, 0.04f, pal::wood);
}

void GuestCabin(MeshBuilder& b) {
    for (float side : {1.0f, -1.0f}) {
        StandingBox(b, side * 0.45f - 0.275f, side * 0.45f + 0.275f, 0.3f, 1.5f, 0.86f, pal::wood);  // berth
        b.RoundedBox({side * 0.45f, 0.9f, 0.9f}, {0.52f, 0.1f, 1.16f}, 0.03f, pal::white);
        b.RoundedBox({side * 0.45f, 0.98f, 1.38f}, {0.36f, 0.06f, 0.14f}, 0.02f, pal::screen);
    }
    StandingBox(b, -0.13f, 0.13f, 1.15f, 1.45f, 0.96f, pal::wood);  // night stand
    Bulkhead(b, 0.25f, 1.65f, 0.04f, pal::wood);
}

void LowerDeck(MeshBuilder& b) {
    b.Box({0, 0.7f, -0.1f}, {1.4f, 0.04f, 3.4f}, pal::wood);                          // cabin sole
    for (float z : {-1.6f, -0.6f, 0.4f, 1.4f}) StandingBox(b, -0.68f, 0.68f, z - 0.04f, z + 0.04f, 0.69f, pal::trim);  // its floor frames
    // The saloon's floor under the deckhouse, a little under the deck laid over it later: the
    // galley, the saloon and the helm stand on it.
    Deck(b, -0.012f, kHouseRear - 0.1f, kHouseFront, 0.99f, pal::wood);
    Bulkhead(b, -1.9f, 1.05f, 0.04f, pal::trim);  // the engine room's
    for (float side : {1.0f, -1.0f})
        StandingBox(b, side * 0.45f - 0.2f, side * 0.45f + 0.2f, -3.3f, -2.3f, 0.71f, pal::trim);  // engine beds
    b.RoundedBox({-0.45f, 0.9f, -2.8f}, {0.46f, 0.4f, 1.1f}, 0.05f, pal::engineRed);  // engines
    b.RoundedBox({0.45f, 0.9f, -2.8f}, {0.46f, 0.4f, 1.1f}, 0.05f, pal::engineRed);
}

void Galley(MeshBuilder& b) {
    float deck = kSheer(-1.1f) - 0.03f;
    b.Box({-0.72f, deck + 0.24f, -1.1f}, {0.4f, 0.48f, 1.1f}, pal::wood);
    b.Box({-0.72f, deck + 0.49f, -1.1f}, {0.42f, 0.03f, 1.12f}, pal::white);  // worktop
    b.Box({-0.72f, deck + 0.51f, -0.8f}, {0.28f, 0.01f, 0.3f}, pal::black);   // hob
    b.Box({-0.72f, deck + 0.5f, -1.35f}, {0.22f, 0.02f, 0.25f}, pal::steel);  // sink
    b.Box({-0.72f, deck + 0.45f, -1.75f}, {0.4f, 0.9f, 0.28f}, pal::steel);   // fridge
}

void Saloon(MeshBuilder& b) {
    float deck = kSheer(-0.8f) - 0.03f;
    b.RoundedBox({0.7f, deck + 0.15f, -1.0f}, {0.38f, 0.3f, 1.4f}, 0.05f, pal::leather);  // sofa
    b.RoundedBox({0.86f, deck + 0.38f, -1.0f}, {0.1f, 0.3f, 1.4f}, 0.04f, pal::leather);
    b.RoundedBox({0.25f, deck + 0.15f, -1.6f}, {0.7f, 0.3f, 0.36f}, 0.05f, pal::leather);
    b.Cylinder({0.3f, deck, -0.95f}, {0.3f, deck + 0.3f, -0.95f}, 0.04f, pal::steel);
    b.RoundedBox({0.3f, deck + 0.32f, -0.95f}, {0.5f, 0.03f, 0.8f}, 0.02f, pal::wood);  // table
}

// A ship's wheel facing aft: the rim, three spokes and the hub its column holds.
void HelmWheel(MeshBuilder& b, Vector3 centre, float radius, float tube) {
    Vector3 axis = Vector3{0, 0.5f, -1}.normalized();
    Vector3 u, w;
    PerpendicularBasis(axis, u, w);
    b.Torus(centre, axis, radius, tube, pal::wood);
    for (int i = 0; i < 3; ++i) {
        float a = 2 * engine::kPi * static_cast<float>(i) / 3;
        b.Pipe({centre, centre + (u * std::cos(a) + w * std::sin(a)) * radius}, tube * 0.7f, pal::chrome, false);
    }
    b.Sphere(centre, tube * 2, pal::chrome, 4);
}

void Helm(MeshBuilder& b) {
    float deck = kSheer(0.6f) - 0.03f;
    b.TaperedBox({0.3f, deck + 0.3f, 0.75f}, {1.2f, 0.6f, 0.35f}, {1, 0.6f}, pal::trim,
                 {0, 0.08f});  // console
    b.Box({0.45f, deck + 0.62f, 0.78f}, {0.4f, 0.02f, 0.18f}, pal::screen);
    HelmWheel(b, {0.45f, deck + 0.6f, 0.55f}, 0.14f, 0.015f);
    b.Cylinder({0.45f, deck + 0.6f, 0.55f}, {0.45f, deck + 0.52f, 0.7f}, 0.02f, pal::chrome);
    b.Cylinder({0.45f, kSheer(0.1f) - 0.06f, 0.1f}, {0.45f, deck + 0.23f, 0.1f}, 0.04f, pal::chrome);  // pedestal
    CarSeat(b, {0.45f, deck + 0.22f, 0.1f}, 0.4f, pal::white, 10, 0, false);
}

void MidDeck(MeshBuilder& b) {
    Deck(b, 0, kStern, 3.95f, 0.99f, kDeck);
}

void Stairs(MeshBuilder& b) {
    float low = kSheer(-2.8f) - 0.02f;
    for (int i = 0; i < 7; ++i) {
        float t = static_cast<float>(i) / 6;
        b.Box({0.72f, low + 0.08f + (kRoof - low - 0.1f) * t, -2.7f + 0.7f * t}, {0.45f, 0.03f, 0.16f},
              pal::teak);
    }
    for (float x : {0.49f, 0.95f}) b.Pipe({{x, low, -2.75f}, {x, kRoof, -1.95f}}, 0.02f, pal::chrome, true);
}

void Lazarette(MeshBuilder& b) {
    // The swim platform stands out from the transom just above the chine, where the hull is
    // nearly full width, on two brackets bolted to the transom.
    b.Box({0, 0.88f, -4.28f}, {2.0f, 0.08f, 0.58f}, kDeck);
    Teak(b, {0, 0.93f, -4.28f}, {1.9f, 0.02f, 0.52f}, true);
    for (float x : {-0.6f, 0.6f})
        b.Hexahedron({Vector3{x - 0.04f, 0.6f, -4.0f},
                      {x + 0.04f, 0.6f, -4.0f},
                      {x - 0.04f, 0.84f, -4.0f},
                      {x + 0.04f, 0.84f, -4.0f},
                      {x - 0.04f, 0.8f, -4.5f},
                      {x + 0.04f, 0.8f, -4.5f},
                      {x - 0.04f, 0.84f, -4.5f},
                      {x + 0.04f, 0.84f, -4.5f}},
                     pal::steel);
    b.Box({0, kSheer(-3.4f) + 0.01f, -3.4f}, {0.9f, 0.03f, 0.6f}, pal::white);  // hatch
    b.Box({0, kSheer(-3.4f) + 0.03f, -3.12f}, {0.2f, 0.02f, 0.03f}, pal::chrome);
    b.Box({0, 1.05f, -3.4f}, {1.8f, 0.8f, 0.9f}, pal::trim);  // the locker under the cockpit
    // Steps down from the cockpit to the platform, set into the locker's aft face.
    for (int i = 0; i < 3; ++i)
        b.Box({0, 1.35f - 0.22f * i, -3.92f - 0.04f * i}, {0.6f, 0.03f, 0.15f}, pal::teak);
}

// The deckhouse on the finished hull, the rub rails and the skeg.
void Body(MeshBuilder& b, const CarBody& house) {
    HousePanels(b, house, pal::primer);
    // Rub rail along the deck edge, and the skeg under the keel.
    std::vector<Vector3> rail;
    for (int i = 0; i <= 20; ++i) {
        float z = engine::LerpUnclamped(kStern, kBow - 0.02f, static_cast<float>(i) / 20);
        rail.push_back(Hull(1, 0.97f, z) + Vector3{0.03f, 0, 0});
    }
    b.Pipe(rail, 0.03f, pal::chrome, false);
    for (Vector3& p : rail) p.x = -p.x;
    b.Pipe(rail, 0.03f, pal::chrome, false);
    b.Hexahedron({Vector3{-0.04f, 0.02f, -2.4f},
                  {0.04f, 0.02f, -2.4f},
                  {-0.04f, 0.32f, -2.4f},
                  {0.04f, 0.32f, -2.4f},
                  {-0.04f, 0.3f, 2.0f},
                  {0.04f, 0.3f, 2.0f},
                  {-0.04f, 0.5f, 2.2f},
                  {0.04f, 0.5f, 2.2f}},
                 pal::primerDark);
}

void Gps(MeshBuilder& b) {
    for (float side : {1.0f, -1.0f})
        b.Blade({side * 0.8f, kRoof, -0.75f}, {side * 0.55f, 3.55f, -1.05f}, {0, 0, 1}, 0.3f, 0.18f, 0.06f,
                pal::white);
    b.RoundedBox({0, 3.57f, -1.05f}, {1.2f, 0.06f, 0.2f}, 0.02f, pal::white);
    b.Cylinder({0, 3.6f, -1.05f}, {0, 3.66f, -1.05f}, 0.22f, pal::white);  // radar
    b.Ellipsoid({0, 3.66f, -1.05f}, {0.22f, 0.08f, 0.22f}, pal::white);
    b.Cylinder({0.4f, 3.6f, -1.05f}, {0.4f, 3.7f, -1.05f}, 0.015f, pal::black);  // GPS receiver
    b.Ellipsoid({0.4f, 3.72f, -1.05f}, {0.06f, 0.04f, 0.06f}, pal::white);
    for (float x : {-0.5f, 0.55f}) b.Pipe({{x, 3.6f, -1.05f}, {x, 4.2f, -1.1f}}, 0.01f, pal::white, true);
}

void Flooring(MeshBuilder& b) {
    Teak(b, {0, kSheer(-2.9f) - 0.01f, -2.93f}, {2.2f, 0.02f, 2.0f}, false);  // cockpit
    Teak(b, {0, kSheer(2.3f) - 0.01f, 2.3f}, {1.3f, 0.02f, 1.8f}, false);     // foredeck
    Teak(b, {0, kRoof + 0.01f, -0.8f}, {1.9f, 0.02f, 2.1f}, false);           // flybridge
}

void Propellers(MeshBuilder& b) {
    for (float side : {1.0f, -1.0f}) {
        float x = side * 0.45f;
        b.Cylinder({x, 0.5f, -1.5f}, {x, 0.25f, -3.05f}, 0.03f, pal::steel);
        b.Pipe({{x, 0.5f, -2.8f}, {x, 0.28f, -2.85f}}, 0.02f, pal::steel, false);  // strut
        Vector3 hub{x, 0.25f, -3.1f};
        b.Cone(hub + Vector3{0, 0, 0.06f}, hub - Vector3{0, 0, 0.1f}, 0.05f, 0.02f, Color::Rgb(0xC8A04A));
        for (int i = 0; i < 4; ++i) {
            float a = 2 * engine::kPi * (static_cast<float>(i) / 4 + (side > 0 ? 0.0f : 0.125f));
            Vector3 d{std::cos(a), std::sin(a), 0};
            b.Blade(hub + d * 0.04f, hub + d * 0.2f,
                    Vector3::Cross(d, {0, 0, 1}) + Vector3{0, 0, side * 0.6f}, 0.1f, 0.14f, 0.012f,
                    Color::Rgb(0xC8A04A));
        }
        b.Plate({{x, 0.56f, -3.35f}, {x, 0.56f, -3.6f}, {x, 0.12f, -3.6f}, {x, 0.12f, -3.4f}}, 0.025f,
                pal::steel);
    }
}

void SkyDeckSaloon(MeshBuilder& b) {
    b.RoundedBox({0, kRoof + 0.14f, -1.7f}, {1.7f, 0.26f, 0.4f}, 0.05f, pal::white);  // aft sofa
    for (float side : {1.0f, -1.0f})
        b.RoundedBox({side * 0.72f, kRoof + 0.14f, -1.15f}, {0.36f, 0.26f, 0.8f}, 0.05f, pal::white);
    b.Cylinder({0, kRoof, -1.15f}, {0, kRoof + 0.26f, -1.15f}, 0.04f, pal::steel);
    b.RoundedBox({0, kRoof + 0.27f, -1.15f}, {0.7f, 0.03f, 0.6f}, 0.02f, pal::wood);
    b.RoundedBox({0, kRoof + 0.3f, -1.88f}, {1.7f, 0.1f, 0.06f}, 0.03f, pal::screen);  // cushions
}

void SkyDeckHelm(MeshBuilder& b) {
    b.TaperedBox({0.35f, kRoof + 0.22f, 0.2f}, {1.0f, 0.44f, 0.4f}, {1, 0.5f}, pal::white, {0, 0.08f});
    b.Box({0.5f, kRoof + 0.45f, 0.22f}, {0.32f, 0.02f, 0.14f}, pal::screen);
    HelmWheel(b, {0.5f, kRoof + 0.45f, 0.0f}, 0.13f, 0.014f);
    b.Cylinder({0.5f, kRoof + 0.45f, 0.0f}, {0.5f, kRoof + 0.38f, 0.14f}, 0.02f, pal::chrome);
    for (float x : {0.5f, -0.1f}) CarSeat(b, {x, kRoof + 0.12f, -0.45f}, 0.38f, pal::white, 8, 0, false);
    b.PushFrame({0.35f, kRoof + 0.5f, 0.33f}, {-25, 0, 0});  // its foot on the console's front edge
    b.Box({}, {1.0f, 0.18f, 0.015f}, kTint);  // wind deflector
    b.PopFrame();
}

void HandRails(MeshBuilder& b) {
    // Round the flybridge.
    float y = kRoof + 0.42f;
    std::vector<Vector3> loop{{-0.95f, y, -1.95f}, {0.95f, y, -1.95f}, {0.95f, y, 0.25f},
                              {0.75f, y, 0.55f},   {-0.75f, y, 0.55f}, {-0.95f, y, 0.25f}};
    b.PipeLoop(loop, 0.02f, pal::chrome);
    for (const Vector3& p : loop) b.Pipe({{p.x, kRoof, p.z}, p}, 0.015f, pal::chrome, false);
    // Along the foredeck to the bow pulpit.
    for (float side : {1.0f, -1.0f}) {
        std::vector<Vector3> rail;
        for (int i = 0; i <= 8; ++i) {
            float z = engine::LerpUnclamped(1.2f, 3.85f, static_cast<float>(i) / 8);
            Vector3 edge = Hull(side, 1, z) + Vector3{-side * 0.08f, 0, 0};
            rail.push_back(edge + Vector3{0, 0.38f, 0});
            if (i % 2 == 0) b.Pipe({edge - Vector3{0, 0.03f, 0}, edge + Vector3{0, 0.38f, 0}}, 0.015f, pal::chrome, false);
        }
        rail.push_back({0, kSheer(3.95f) + 0.38f, 3.98f});
        b.Pipe(rail, 0.02f, pal::chrome, true);
    }
}

void Lights(MeshBuilder& b) {
    // Side lights on short posts on the deck ahead of the deckhouse.
    for (float side : {1.0f, -1.0f}) {
        float deck = kSheer(1.45f) - 0.03f;
        b.Cylinder({side * 0.85f, deck - 0.01f, 1.45f}, {side * 0.85f, deck + 0.14f, 1.45f}, 0.015f, pal::chrome);
        b.Box({side * 0.86f, deck + 0.17f, 1.45f}, {0.04f, 0.06f, 0.12f},
              side > 0 ? Color::Rgb(0x20C040) : pal::tailLight);  // starboard green, port red
    }
    b.Sphere({0, 3.8f, -1.05f}, 0.04f, pal::headlight, 4);                             // masthead
    b.Sphere({0, kSheer(kStern) + 0.02f, kStern - 0.01f}, 0.035f, pal::headlight, 4);  // stern
    // Underwater lights in the transom, just above its bottom edge.
    for (float x : {-0.6f, 0.0f, 0.6f}) {
        float y = HullBottom(x, kStern) + 0.07f;
        b.Cylinder({x, y, kStern - 0.01f}, {x, y, kStern - 0.03f}, 0.04f, pal::screen);
    }
    // Cockpit lights on the deckhouse's aft wall, under the flybridge.
    for (float x : {-0.5f, 0.5f}) b.Sphere({x, 2.55f, kHouseRear - 0.01f}, 0.03f, pal::headlight, 4);
}

}  // namespace

VehicleBlueprint DesignYacht(Resolution resolution) {
    BlueprintBuilder bp(5, resolution, "Yacht");
    CarBody house(HouseShape());
    MeshBuilder b = bp.Shapes();

    ForwardCabin(b);
    BareHull(b, kForwardHullFrom, kBow);
    Cradle(b, 2.1f, 0.4f);
    bp.Piece(ElementType::FORWARD_CABIN_YACHT, &b);
    GuestCabin(b);
    BareHull(b, kGuestHullFrom, kForwardHullFrom);
    Cradle(b, 0.9f, 0.55f);
    bp.Piece(ElementType::GUEST_CABIN_YACHT, &b);
    LowerDeck(b);
    BareHull(b, kStern, kGuestHullFrom);
    Transom(b, pal::primer);
    Cradle(b, -2.3f, 0.7f);
    bp.Piece(ElementType::LOWER_DECK_YACHT, &b);
    Galley(b);
    bp.Piece(ElementType::GALLEY_YACHT, &b);
    Saloon(b);
    bp.Piece(ElementType::SALOON_YACHT, &b);
    Helm(b);
    bp.Piece(ElementType::HELM_YACHT, &b);
    MidDeck(b);
    bp.Piece(ElementType::MID_DECK_YACHT, &b);
    Stairs(b);
    bp.Piece(ElementType::STAIRS_YACHT, &b);
    Lazarette(b);
    bp.Piece(ElementType::LAZARETTE_YACHT, &b);
    Body(b, house);
    bp.Piece(ElementType::BODY_YACHT, &b);
    Gps(b);
    bp.Piece(ElementType::GPS_YACHT, &b);
    Flooring(b);
    bp.Piece(ElementType::FLOORING_YACHT, &b);
    Propellers(b);
    bp.Piece(ElementType::PROPELLER_YACHT, &b);
    SkyDeckSaloon(b);
    bp.Piece(ElementType::SKY_DECK_SALOON_YACHT, &b);
    SkyDeckHelm(b);
    bp.Piece(ElementType::SKY_DECK_HELM_YACHT, &b);
    HandRails(b);
    bp.Piece(ElementType::HAND_RAIL_YACHT, &b);
    Lights(b);
    bp.Piece(ElementType::LIGHTS_YACHT, &b);
    PaintedHull(b);
    b.BeginCoat(kPaintInflate, kHullWhite);
    HousePanels(b, house, kHullWhite);
    b.EndCoat();
    bp.Piece(ElementType::PAINT_YACHT, &b);
    HouseGlass(b, house);
    bp.Piece(ElementType::GLASS_YACHT, &b, -1, {}, {}, 1, 0.75f);

    bp.View(ElementType::FORWARD_CABIN_YACHT, -40, 45);
    bp.View(ElementType::GUEST_CABIN_YACHT, -60, 45);
    bp.View(ElementType::LOWER_DECK_YACHT, -60, 35);
    bp.View(ElementType::GALLEY_YACHT, -110, 40);
    bp.View(ElementType::SALOON_YACHT, -130, 40);
    bp.View(ElementType::HELM_YACHT, -150, 40);
    bp.View(ElementType::MID_DECK_YACHT, -45, 30);
    bp.View(ElementType::STAIRS_YACHT, 140, 20);
    bp.View(ElementType::LAZARETTE_YACHT, -150, 20);
    bp.View(ElementType::BODY_YACHT, -40, 15);
    bp.View(ElementType::GPS_YACHT, -60, 25);
    bp.View(ElementType::FLOORING_YACHT, -50, 40);
    bp.View(ElementType::PROPELLER_YACHT, -150, 8);
    bp.View(ElementType::SKY_DECK_SALOON_YACHT, -130, 35);
    bp.View(ElementType::SKY_DECK_HELM_YACHT, -150, 35);
    bp.View(ElementType::HAND_RAIL_YACHT, -40, 30);
    bp.View(ElementType::LIGHTS_YACHT, -30, 20);
    bp.View(ElementType::PAINT_YACHT, -40, 15);
    bp.View(ElementType::GLASS_YACHT, -30, 20);
    bp.DefaultView(-40, 16);
    return bp.Finish();
}

}  // namespace content::vehicles
