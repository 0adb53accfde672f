// The motorcycle: a road bike with a tubular frame, telescopic fork, single-cylinder engine,
// teardrop tank, a seat on a tapering tail, a round headlight under a small screen and an
// exhaust running to a silencer on the right.
#include <cmath>

#include "content/vehicles/Designs.h"
#include "content/vehicles/Profile.h"

namespace content::vehicles {

using core::ElementType;
using engine::Color;
using engine::Vector2;
using engine::Vector3;
namespace pal = palette;

namespace {

constexpr Color kPaint = Color::Rgb(0xF07818);
// The axles lie 1.42 apart along z, with the front at positive z. Wheels, fork feet, discs and
// mudguard arcs are placed from these values; the frame tubes, rear mudguard stays and brake hose
// are literal coordinates and have to be moved by hand.
constexpr float kFrontAxle = 0.72f, kRearAxle = -0.7f, kWheelRadius = 0.31f;
constexpr Vector3 kHead{0, 1.0f, 0.47f};  // top of the steering head
// Hub height equals the wheel radius, so both tyres touch the ground at y = 0.
const Vector3 kFrontHub{0, kWheelRadius, kFrontAxle};
const Vector3 kRearHub{0, kWheelRadius, kRearAxle};

// A round-section tyre on a spoked rim, turning about x, the same from both sides.
void MotoWheel(MeshBuilder& b, Vector3 centre, float radius, float width, int spokes) {
    Vector3 x{1, 0, 0};
    float rim = radius * 0.7f, h = width * 0.5f;
    std::vector<Vector2> tyre;
    int steps = std::max(4, b.circle() / 4);
    tyre.push_back({rim, -h * 0.8f});
    for (int i = 0; i <= steps; ++i) {
        float a = -engine::kPi * 0.5f + engine::kPi * static_cast<float>(i) / steps;
        // Each point is (distance from the axle, offset along it). For the front wheel, radius
        // 0.31, the rim lies at 0.217, the tread's edges at about 0.259 and the crown, where the
        // cosine is 1, at the full 0.31.
        tyre.push_back(
            {rim + (radius - rim) * 0.45f + (radius - rim) * 0.55f * std::cos(a), h * std::sin(a)});
    }
    tyre.push_back({rim, h * 0.8f});
    // The tyre's profile is already centred on the hub, hence the zero offset. The rim band below
    // starts 0.75 h to one side instead and runs 1.5 h across, ending the same distance out on the
    // other.
    b.Lathe(centre - x * 0.0f, x, tyre, pal::tyre);
    b.Lathe(centre - x * (h * 0.75f), x, {{rim, 0}, {rim, width * 0.75f}}, pal::rimDark);
    b.Lathe(centre - x * (h * 0.75f), x, {{rim * 1.02f, -0.003f}, {rim * 0.9f, -0.003f}}, pal::rim);
    b.Lathe(centre + x * (h * 0.75f), x, {{rim * 0.9f, 0.003f}, {rim * 1.02f, 0.003f}}, pal::rim);
    for (int i = 0; i < spokes; ++i) {
        float a = 2 * engine::kPi * static_cast<float>(i) / spokes;
        Vector3 d{0, std::cos(a), std::sin(a)};
        // The spokes start at 0.18 of the rim radius, inside the hub cylinder's 0.2, so their
        // inner ends are hidden once the hub is drawn.
        b.Blade(centre + d * (rim * 0.18f), centre + d * (rim * 0.95f), x, width * 0.3f, width * 0.22f,
                rim * 0.12f, pal::rim);
    }
    b.Cylinder(centre - x * (h * 0.7f), centre + x * (h * 0.7f), rim * 0.2f, pal::aluminium);
}

void Frame(MeshBuilder& b) {
    Color c = pal::chassis;
    float r = 0.022f;
    b.Cylinder(kHead + Vector3{0, -0.2f, 0.06f}, kHead + Vector3{0, 0.02f, -0.01f}, 0.035f, c);  // head tube
    for (float side : {1.0f, -1.0f}) {
        float x = side * 0.1f;
        // Top spars to the swingarm pivot, down tubes round the engine, and the seat subframe.
        b.Pipe({{side * 0.03f, 0.95f, 0.44f},
                {x, 0.9f, 0.2f},
                {x * 1.1f, 0.78f, -0.05f},
                {x * 1.1f, 0.52f, -0.14f}},
               r, c, false);
        // Ends at y 0.5, z -0.14, the axis of the pivot tube drawn after the loop; the top spar
        // stops just above it at 0.52. If the pivot moves, both tube ends have to go with it.
        b.Pipe({{side * 0.03f, 0.84f, 0.48f},
                {x * 0.8f, 0.5f, 0.42f},
                {x * 0.9f, 0.26f, 0.3f},
                {x * 0.9f, 0.24f, 0.0f},
                {x * 1.1f, 0.5f, -0.14f}},
               r, c, false);
        b.Pipe({{x * 1.1f, 0.8f, -0.06f}, {x * 0.9f, 0.88f, -0.5f}, {x * 0.7f, 0.9f, -0.82f}}, r * 0.8f, c,
               false);
        b.Pipe({{x * 1.1f, 0.55f, -0.14f}, {x * 0.8f, 0.86f, -0.62f}}, r * 0.7f, c, false);
        // Swingarm from the pivot to the rear axle.
        b.TaperedBox({side * 0.12f, 0.42f, -0.42f}, {0.04f, 0.07f, 0.58f}, {1, 1}, pal::aluminium, {0, 0});
    }
    b.Cylinder({-0.14f, 0.5f, -0.14f}, {0.14f, 0.5f, -0.14f}, 0.025f, pal::steel);  // pivot
    b.Cylinder({-0.13f, kWheelRadius, kRearAxle}, {0.13f, kWheelRadius, kRearAxle}, 0.015f, pal::steel);
    // Side stand.
    b.Pipe({{-0.12f, 0.3f, -0.05f}, {-0.28f, 0.02f, 0.02f}}, 0.012f, pal::black, true);
}

void Suspension(MeshBuilder& b) {
    for (float side : {1.0f, -1.0f}) {
        // The legs stand 0.09 from the centre with a slider radius of 0.03, which leaves 0.06
        // inside: exactly half the front tyre's width of 0.12. A wider tyre would cut into the
        // sliders.
        Vector3 bottom{side * 0.09f, kWheelRadius, kFrontAxle};
        Vector3 top{side * 0.09f, kHead.y, kHead.z};
        // Spans the full leg, so the factors below are fractions of its length: the slider gives
        // way to the thinner stanchion at 45 percent, around y = 0.62.
        Vector3 along = top - bottom;
        b.Cylinder(bottom - along * 0.03f, bottom + along * 0.45f, 0.03f, pal::darkSteel);  // sliders
        b.Cylinder(bottom + along * 0.45f, top, 0.022f, pal::chrome);                       // stanchions
    }
    b.Cylinder({0, 0.4f, -0.36f}, {0, 0.8f, -0.16f}, 0.02f, pal::black);  // rear shock
    // Its mounts: a cross tube between the swingarm's arms and one between the seat rails.
    b.Cylinder({-0.12f, 0.4f, -0.36f}, {0.12f, 0.4f, -0.36f}, 0.015f, pal::steel);
    b.Cylinder({-0.11f, 0.8f, -0.16f}, {0.11f, 0.8f, -0.16f}, 0.015f, pal::steel);
    // The coil's radius of 0.04 clears the shock's 0.02 body, and it stops 0.05 short of each
    // mount in height. Its ends are literal points, so they need to move with the shock.
    b.Spring({0, 0.45f, -0.33f}, {0, 0.75f, -0.18f}, 0.04f, 0.007f, 7, pal::spring);
}

void Brakes(MeshBuilder& b) {
    for (float side : {1.0f, -1.0f}) {
        Vector3 at = kFrontHub + Vector3{side * 0.065f, 0, 0};
        // The axis points outwards on either side, so the thickness of 0.006 grows away from the
        // wheel. The profile leaves the bore open; the carrier, 0.095 in radius, overlaps the
        // ring's inner 0.09 and fills it.
        b.Lathe(at, {side, 0, 0}, {{0.09f, 0}, {0.16f, 0}, {0.16f, 0.006f}, {0.09f, 0.006f}}, pal::steel);
        b.Box(at + Vector3{side * 0.012f, 0.05f, -0.14f}, {0.03f, 0.09f, 0.06f}, pal::caliper);
        b.Cylinder(kFrontHub, at, 0.095f, pal::aluminium, true, b.SegmentsFor(0.1f));  // the disc's carrier on the hub
    }
    Vector3 rear = kRearHub + Vector3{0.08f, 0, 0};
    b.Lathe(rear, {1, 0, 0}, {{0.06f, 0}, {0.12f, 0}, {0.12f, 0.006f}, {0.06f, 0.006f}}, pal::steel);
    b.Cylinder(kRearHub, rear, 0.065f, pal::aluminium, true, b.SegmentsFor(0.07f));
    b.Box(rear + Vector3{0.012f, 0.09f, 0.05f}, {0.03f, 0.06f, 0.08f}, pal::caliper);
    // The hose starts inside the front calliper on the positive x side, centred near (0.077, 0.36,
    // 0.58), and ends just under the handlebar's bend at (0.2, 1.08, 0.4).
    b.Pipe({{0.08f, 0.36f, 0.6f}, {0.1f, 0.8f, 0.48f}, {0.2f, 1.06f, 0.4f}}, 0.006f, pal::black, false);
}

void Engine(MeshBuilder& b) {
    b.RoundedBox({0, 0.45f, 0.08f}, {0.3f, 0.3f, 0.44f}, 0.06f, pal::aluminium);  // crankcase
    for (float side : {1.0f, -1.0f})
        b.Cylinder({side * 0.15f, 0.44f, 0.14f}, {side * 0.19f, 0.44f, 0.14f}, 0.12f, pal::steel);  // covers
    // Barrel, fins and head cover stand in a frame tipped 25 degrees forwards, so they stack along
    // its own y axis: the barrel ends at 0.16, exactly where the head cover begins.
    b.PushFrame({0, 0.66f, 0.2f}, {25, 0, 0});
    b.Box({0, 0.05f, 0}, {0.2f, 0.22f, 0.2f}, pal::darkSteel);  // barrel
    // The fins climb from y 0 to 0.14 and stick out past the barrel by 0.035 in x and 0.025 in z;
    // at the barrel's own size they would be buried in it.
    for (int i = 0; i < 5; ++i) b.Box({0, 0.0f + 0.035f * i, 0}, {0.27f, 0.012f, 0.25f}, pal::aluminium);
    b.RoundedBox({0, 0.2f, 0}, {0.22f, 0.08f, 0.22f}, 0.03f, pal::engineRed);  // head cover
    b.PopFrame();
    b.Cylinder({0.04f, 0.45f, -0.16f}, {0.14f, 0.45f, -0.16f}, 0.03f, pal::black);  // sprocket
    b.Pipe({{0.13f, 0.45f, -0.16f},
            {0.14f, kWheelRadius + 0.05f, kRearAxle},
            {0.14f, kWheelRadius - 0.05f, kRearAxle},
            {0.14f, 0.4f, -0.16f}},
           0.008f, pal::darkSteel, false);  // chain
}

// Three pieces joined by repeated coordinates: the pipe's last point is the silencer's first, and
// the silencer's far end is the outlet's start. Change one of these points without its twin and a
// gap opens.
void Exhaust(MeshBuilder& b) {
    b.Pipe({{0, 0.7f, 0.36f},
            {0.02f, 0.55f, 0.46f},
            {0.05f, 0.26f, 0.35f},
            {0.1f, 0.2f, 0.05f},
            {0.18f, 0.32f, -0.3f}},
           0.028f, pal::exhaust, false);
    b.Cone({0.18f, 0.32f, -0.3f}, {0.2f, 0.5f, -0.78f}, 0.05f, 0.06f, pal::steel);
    b.Cylinder({0.2f, 0.5f, -0.78f}, {0.2f, 0.51f, -0.82f}, 0.035f, pal::black);
}

void Radiator(MeshBuilder& b) {
    // The fins' z of 0.022 straddles the core's front face at 0.02, so they show on the surface.
    // The hoses come after the frame is popped, so their points are in the bike's own coordinates.
    b.PushFrame({0, 0.62f, 0.4f}, {-15, 0, 0});
    b.Box({}, {0.34f, 0.26f, 0.04f}, pal::radiator);
    for (int i = 0; i < 6; ++i)
        b.Box({0, -0.11f + 0.045f * i, 0.022f}, {0.32f, 0.01f, 0.005f}, pal::aluminium);
    b.PopFrame();
    b.Pipe({{0.12f, 0.74f, 0.4f}, {0.1f, 0.8f, 0.3f}, {0.05f, 0.8f, 0.25f}}, 0.015f, pal::black, false);
    b.Pipe({{-0.12f, 0.5f, 0.4f}, {-0.08f, 0.42f, 0.32f}}, 0.015f, pal::black, false);
}

void Steering(MeshBuilder& b) {
    b.RoundedBox(kHead + Vector3{0, 0.02f, -0.01f}, {0.26f, 0.035f, 0.09f}, 0.015f,
                 pal::aluminium);  // top clamp
    b.RoundedBox(kHead + Vector3{0, -0.12f, 0.03f}, {0.26f, 0.035f, 0.09f}, 0.015f, pal::aluminium);
    // The points run from one end to the other and must stay mirrored in x, because the grips,
    // levers and mirrors below are mirrored from a single set of numbers.
    std::vector<Vector3> bar{{-0.36f, 1.1f, 0.36f}, {-0.2f, 1.08f, 0.4f}, {-0.06f, 1.05f, 0.45f},
                             {0.06f, 1.05f, 0.45f}, {0.2f, 1.08f, 0.4f},  {0.36f, 1.1f, 0.36f}};
    b.Pipe(bar, 0.012f, pal::chrome, true);
    for (float side : {1.0f, -1.0f}) {
        // The grip's 0.017 radius covers the bar's 0.012 and it runs to x 0.38, 0.02 past the
        // bar's end, which is therefore hidden.
        b.Cylinder({side * 0.26f, 1.095f, 0.37f}, {side * 0.38f, 1.1f, 0.355f}, 0.017f,
                   pal::rubber);  // grips
        b.Pipe({{side * 0.2f, 1.1f, 0.4f}, {side * 0.3f, 1.07f, 0.45f}}, 0.006f, pal::black,
               false);  // levers
        b.Pipe({{side * 0.22f, 1.09f, 0.4f}, {side * 0.3f, 1.25f, 0.38f}}, 0.006f, pal::black, false);
        b.RoundedBox({side * 0.32f, 1.27f, 0.38f}, {0.1f, 0.06f, 0.02f}, 0.01f, pal::black);  // mirrors
    }
    b.RoundedBox({0, 1.1f, 0.47f}, {0.16f, 0.08f, 0.06f}, 0.02f, pal::black);  // instruments
    b.Box({0, 1.12f, 0.445f}, {0.12f, 0.05f, 0.01f}, pal::screen);
}

// Drawn twice by the assembly, first as the primed tank and again inside the paint coat. The
// colour passed here is primer both times; the paint colour is handed over through BeginCoat.
void Tank(MeshBuilder& b) {
    b.PushFrame({0, 1.0f, 0.18f}, {-8, 0, 0});
    b.Ellipsoid({}, {0.17f, 0.12f, 0.27f}, pal::primer);
    b.PopFrame();
}

// Stays apart from the tank shape because the paint pass repeats that shape, and a cap drawn there
// would be repeated with it.
void TankCap(MeshBuilder& b) {
    b.Cylinder({0, 1.1f, 0.24f}, {0, 1.13f, 0.24f}, 0.035f, pal::chrome);
}

// Panels that take the paint: the tail, the side covers and the headlight cowl.
void BodyPanels(MeshBuilder& b) {
    // Shapes in this function appear in both the primed body and the paint coat, so a part that
    // should keep its own colour belongs in a separate function, as the cowl's mounts and the
    // belly pan do.
    b.TaperedBox({0, 0.93f, -0.72f}, {0.22f, 0.1f, 0.36f}, {0.7f, 1.0f}, pal::primer, {0, 0});  // tail
    b.PushFrame({0, 0.95f, -0.87f}, {-12, 0, 0});
    b.RoundedBox({}, {0.16f, 0.08f, 0.12f}, 0.03f, pal::primer);
    b.PopFrame();
    for (float side : {1.0f, -1.0f}) {
        // Side covers clipped onto the frame rails under the seat.
        b.Plate({{side * 0.118f, 0.7f, -0.12f},
                 {side * 0.118f, 0.86f, -0.2f},
                 {side * 0.105f, 0.88f, -0.5f},
                 {side * 0.105f, 0.76f, -0.42f}},
                0.015f, pal::primer);
        // Shrouds: fairings from the radiator's sides back under the tank, deep enough to
        // close round the frame's down tubes.
        b.Plate({{side * 0.12f, 0.66f, 0.41f},
                 {side * 0.12f, 0.92f, 0.36f},
                 {side * 0.11f, 0.95f, 0.14f},
                 {side * 0.11f, 0.8f, 0.2f}},
                0.08f, pal::primer);
    }
    b.PushFrame({0, 1.02f, 0.6f}, {-12, 0, 0});
    b.Ellipsoid({0, 0, -0.05f}, {0.15f, 0.14f, 0.1f}, pal::primer, b.detail().sphereRings);  // cowl
    b.PopFrame();
}

// The cowl's stays to the fork's top clamp and the screen's mounts on the cowl.
void CowlMounts(MeshBuilder& b) {
    for (float side : {1.0f, -1.0f}) {
        b.Pipe({{side * 0.1f, kHead.y + 0.02f, kHead.z}, {side * 0.11f, 1.02f, 0.56f}}, 0.01f, pal::black, true);
        b.Box({side * 0.1f, 1.12f, 0.6f}, {0.02f, 0.1f, 0.03f}, pal::black);
    }
}

void BellyPan(MeshBuilder& b) {
    b.TaperedBox({0, 0.2f, 0.15f}, {0.3f, 0.08f, 0.4f}, {1.15f, 1.1f}, pal::black);
}

void Seat(MeshBuilder& b) {
    b.PushFrame({0, 0.93f, -0.28f}, {-4, 0, 0});
    b.RoundedBox({0, 0, 0}, {0.28f, 0.09f, 0.42f}, 0.04f, pal::leatherDark);
    b.PopFrame();
    b.PushFrame({0, 1.0f, -0.6f}, {-10, 0, 0});
    b.RoundedBox({}, {0.22f, 0.08f, 0.24f}, 0.035f, pal::leatherDark);  // pillion
    b.PopFrame();
}

void Mudguards(MeshBuilder& b) {
    // Sweeps a strip around a hub, u along the arc and v across it. Angles start at straight ahead
    // and pass straight up at 1.57, so the front guard's 0.85 to 2.35 runs from about 49 to 135
    // degrees.
    auto arc = [&](Vector3 hub, float radius, float a0, float a1, float half) {
        auto surface = [=](float u, float v) {
            float a = engine::LerpUnclamped(a0, a1, u);
            return hub + Vector3{(v * 2 - 1) * half, std::sin(a) * radius, std::cos(a) * radius};
        };
        // The point on the axle line at the same x lies on the hollow side of the shell, so it
        // marks the inside for the patch.
        auto inside = [=](Vector3 p) { return Vector3{p.x, hub.y, hub.z}; };
        b.Patch(surface, 12, 2, pal::primerDark, inside);
    };
    // Over the top of the front wheel, held by a stay on each fork slider.
    arc(kFrontHub, kWheelRadius + 0.04f, 0.85f, 2.35f, 0.07f);
    for (float side : {1.0f, -1.0f})
        b.Box(kFrontHub + Vector3{side * 0.08f, 0.2f, 0.0f}, {0.02f, 0.26f, 0.04f}, pal::black);
    // The rear one hugs the tyre on a stay down to each swingarm arm.
    arc(kRearHub, kWheelRadius + 0.05f, 1.2f, 2.4f, 0.1f);
    for (float side : {1.0f, -1.0f})
        b.Pipe({{side * 0.095f, 0.64f, -0.6f}, {side * 0.12f, 0.45f, -0.5f}}, 0.01f, pal::black, true);
    b.PushFrame({0, 0.78f, -0.96f}, {30, 0, 0});
    b.Box({}, {0.18f, 0.12f, 0.01f}, pal::white);  // number plate
    b.PopFrame();
    b.Pipe({{0, 0.92f, -0.86f}, {0, 0.82f, -0.95f}}, 0.01f, pal::black, false);
}

void Lights(MeshBuilder& b) {
    // The profile ends at radius 0, which closes the lens at its centre. The axis dips about 11
    // degrees, and the chrome ring repeats it so that the two stay parallel.
    b.Lathe({0, 1.01f, 0.63f}, {0, -0.2f, 1}, {{0.1f, 0}, {0.1f, 0.04f}, {0.08f, 0.06f}, {0, 0.066f}},
            pal::headlight);
    b.Torus({0, 1.018f, 0.67f}, {0, -0.2f, 1}, 0.1f, 0.012f, pal::chrome);
    b.Box({0, 0.97f, -0.94f}, {0.09f, 0.04f, 0.03f}, pal::tailLight);
    for (float side : {1.0f, -1.0f}) {
        b.Pipe({{side * 0.1f, 0.96f, 0.58f}, {side * 0.18f, 0.96f, 0.56f}}, 0.008f, pal::black, false);
        b.Sphere({side * 0.19f, 0.96f, 0.56f}, 0.022f, pal::indicator, 4);
        b.Pipe({{side * 0.05f, 0.9f, -0.9f}, {side * 0.13f, 0.9f, -0.92f}}, 0.008f, pal::black, false);
        b.Sphere({side * 0.14f, 0.9f, -0.92f}, 0.02f, pal::indicator, 4);
    }
}

void Windscreen(MeshBuilder& b) {
    auto surface = [](float u, float v) {
        // Turns u from 0..1 into x from -0.15 to 0.15. The x squared term below bends the side
        // edges back by about 0.003, while v lifts the glass by 0.2 and leans it back by 0.1.
        float x = (u * 2 - 1) * 0.15f;
        // From inside the cowl's top edge, leaning back over the instruments.
        return Vector3{x, 1.08f + 0.2f * v, 0.63f - 0.1f * v - 0.15f * x * x};
    };
    auto inside = [](Vector3 p) { return Vector3{0, p.y, p.z - 1}; };
    b.Patch(surface, 8, 3, pal::glass, inside);
}

}  // namespace

VehicleBlueprint DesignMotorcycle(Resolution resolution) {
    BlueprintBuilder bp(2, resolution, "Motorcycle");
    MeshBuilder b = bp.Shapes();
    // Shapes gather in the builder until a Piece call files them under an element type, so order
    // matters: a shape moved past a Piece line ends up in a different piece.
    MotoWheel(b, kFrontHub, kWheelRadius, 0.12f, 5);
    MotoWheel(b, kRearHub, kWheelRadius, 0.17f, 5);
    bp.Piece(ElementType::TIRES_MOTORCYCLE, &b);
    Brakes(b);
    bp.Piece(ElementType::DISC_BRAKE_MOTORCYCLE, &b);
    Frame(b);
    bp.Piece(ElementType::CHASSIS_MOTORCYCLE, &b);
    Suspension(b);
    bp.Piece(ElementType::SUSPENSION_MOTORCYCLE, &b);
    Engine(b);
    bp.Piece(ElementType::ENGINE_MOTORCYCLE, &b);
    Exhaust(b);
    bp.Piece(ElementType::EXHAUST_SYSTEM_MOTORCYCLE, &b);
    Radiator(b);
    bp.Piece(ElementType::RADIATOR_MOTORCYCLE, &b);
    Steering(b);
    bp.Piece(ElementType::STEERING_MOTORCYCLE, &b);
    Tank(b);
    TankCap(b);
    bp.Piece(ElementType::FUEL_TANK_MOTORCYCLE, &b);
    BodyPanels(b);
    CowlMounts(b);
    BellyPan(b);
    bp.Piece(ElementType::OUTER_BODY_MOTORCYCLE, &b);
    Seat(b);
    bp.Piece(ElementType::SEAT_MOTORCYCLE, &b);
    Mudguards(b);
    bp.Piece(ElementType::MUDGUARD_MOTORCYCLE, &b);
    Lights(b);
    bp.Piece(ElementType::LIGHTS_MOTORCYCLE, &b);
    // Repeats the two painted shapes, raised by kPaintInflate so that they do not coincide with
    // the primer beneath. The coat has to end before the windscreen is drawn, or the glass would
    // fall inside it.
    b.BeginCoat(kPaintInflate, kPaint);
    Tank(b);
    BodyPanels(b);
    b.EndCoat();
    bp.Piece(ElementType::PAINT_MOTORCYCLE, &b);
    Windscreen(b);
    bp.Piece(ElementType::GLASS_MOTORCYCLE, &b, -1, {}, {}, 1, kGlassAlpha);

    bp.View(ElementType::TIRES_MOTORCYCLE, -80, 10);
    bp.View(ElementType::DISC_BRAKE_MOTORCYCLE, -60, 10);
    bp.View(ElementType::CHASSIS_MOTORCYCLE, -80, 25);
    bp.View(ElementType::SUSPENSION_MOTORCYCLE, -60, 15);
    bp.View(ElementType::ENGINE_MOTORCYCLE, -90, 15);
    bp.View(ElementType::EXHAUST_SYSTEM_MOTORCYCLE, 100, 10);
    bp.View(ElementType::RADIATOR_MOTORCYCLE, -30, 15);
    bp.View(ElementType::STEERING_MOTORCYCLE, -160, 40);
    bp.View(ElementType::FUEL_TANK_MOTORCYCLE, -110, 40);
    bp.View(ElementType::OUTER_BODY_MOTORCYCLE, -80, 20);
    bp.View(ElementType::SEAT_MOTORCYCLE, -100, 45);
    bp.View(ElementType::MUDGUARD_MOTORCYCLE, -60, 20);
    bp.View(ElementType::LIGHTS_MOTORCYCLE, 20, 10);
    bp.View(ElementType::PAINT_MOTORCYCLE, -70, 20);
    bp.View(ElementType::GLASS_MOTORCYCLE, 20, 20);
    bp.DefaultView(-60, 15);
    return bp.Finish();
}

}  // namespace content::vehicles
