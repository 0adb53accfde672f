// The sedan: a three-box family car with four doors (the front pair opens), a front engine
// driving the rear wheels, and a boot.
#include <cmath>

#include "content/vehicles/CarBody.h"
#include "content/vehicles/Designs.h"

namespace content::vehicles {

using core::ElementType;
using engine::Color;
using engine::Vector3;
namespace pal = palette;

namespace {

// Upper limit of the parameter that runs round the body's section: hood, boot and decks go from
// the shoulder up to here, where the patches of the two sides meet on the centre line.
constexpr float kHalfPi = engine::kPi * 0.5f;
constexpr Color kPaint = Color::Rgb(0x2D66C9);
// kTrack is the distance from the centre line to a wheel, applied with either sign, so the wheels
// stand 1.56 apart. The wheelbase is 2.70.
constexpr float kFrontAxle = 1.38f, kRearAxle = -1.32f, kTrack = 0.78f, kWheelRadius = 0.33f;
constexpr float kWheelWidth = 0.22f;
// The section is divided into bands that share their limits: sill from -1.0 to -0.5, doors from
// -0.5 to 0.65, hood and boot from 0.65 upwards. Moving a limit here moves both neighbours, so no
// slit opens.
constexpr float kShoulder = 0.65f, kDoorBottom = -0.5f;
// Doors along z: the front door from the B-pillar to the front arch, the rear door behind it.
constexpr float kFrontDoorRear = 0.02f, kFrontDoorFront = 0.93f;
constexpr float kRearDoorRear = -0.86f, kRearDoorFront = -0.04f;
constexpr float kHoodRear = 1.1f, kHoodFront = 2.12f, kBootRear = -2.14f, kBootFront = -1.4f;

CarShape SedanShape() {
    CarShape s;
    s.zRear = -2.3f;
    s.zFront = 2.3f;
    // The curves take z and give half width, underside and top line. Their end keys repeat zRear
    // and zFront; beyond the last key a curve stays flat, so a longer car needs new keys as well
    // as new limits.
    s.half = Curve{{-2.3f, 0.78f}, {-2.12f, 0.86f}, {-1.5f, 0.895f}, {0, 0.9f},
                   {1.5f, 0.895f}, {2.08f, 0.86f},  {2.3f, 0.76f}};
    s.bottom =
        Curve{{-2.3f, 0.40f}, {-2.05f, 0.30f}, {-1.6f, 0.25f}, {1.7f, 0.25f}, {2.1f, 0.30f}, {2.3f, 0.38f}};
    s.top = Curve{{-2.3f, 0.90f}, {-2.1f, 0.99f}, {-1.6f, 1.02f}, {-1.2f, 1.01f}, {0, 0.98f},
                  {1.0f, 0.96f},  {1.6f, 0.92f},  {2.1f, 0.84f},  {2.3f, 0.70f}};
    s.squareness = 6;
    s.shoulder = kShoulder;
    s.sill = -1.0f;
    // From front to back the order is cowl, header, rear header, deck. The windscreen slopes
    // between the first two and the rear window between the last two, with the roof in the middle.
    s.zCowl = 1.02f;
    s.zHeader = 0.32f;
    s.zRearHeader = -0.72f;
    s.zDeck = -1.32f;
    s.roofHeight = 1.46f;
    s.roofHalf = 0.7f;
    s.roofCrown = 0.05f;
    s.axleHeight = kWheelRadius;
    s.archCentre = 0.28f;
    s.archRadius = 0.44f;
    // Uses the same constants that place the wheels, so the arches follow them. With a radius of
    // 0.44 the arches reach z 0.94 at the front and -0.88 at the rear, just clear of the door
    // edges at 0.93 and -0.86.
    s.axles = {kFrontAxle, kRearAxle};
    return s;
}

// Lies on the door's front edge, with x read from the width curve so that it follows the body. The
// door's geometry is shifted by minus this point and its node placed at it, so both must use the
// same value.
Vector3 Hinge(const CarBody& body, float side) {
    return {side * body.shape().half(kFrontDoorFront), 0.62f, kFrontDoorFront};
}

// ---- panels (in the car's frame; doors, hood and boot closed) ----

void OuterPanels(MeshBuilder& b, const CarBody& body, Color c) {
    // Runs once in primer and once in paint, which is why the colour is a parameter. Doors, hood
    // and boot are left out, as they are drawn separately; the patches here stop at the edges of
    // those openings.
    const CarShape& s = body.shape();
    for (float side : {1.0f, -1.0f}) {
        body.SideWithArches(b, side, kFrontDoorFront, s.zFront, kShoulder, c);  // front wing
        body.SideWithArches(b, side, s.zRear, kRearDoorRear, kShoulder, c);     // rear wing
        // Sills under the doors and the strip between them.
        body.LowerPatch(b, side, kRearDoorRear, kFrontDoorFront, s.sill, kDoorBottom, c);
        body.LowerPatch(b, side, kRearDoorFront, kFrontDoorRear, kDoorBottom, kShoulder, c, 10, 6);
        // Decks around the hood and the boot.
        body.LowerPatch(b, side, s.zCowl, kHoodRear, kShoulder, kHalfPi, c, 20, 6);
        body.LowerPatch(b, side, kHoodFront, s.zFront, kShoulder, kHalfPi, c, 20, 6);
        body.LowerPatch(b, side, s.zDeck, kBootFront, kShoulder, kHalfPi, c, 20, 6);
        body.LowerPatch(b, side, s.zRear, kBootRear, kShoulder, kHalfPi, c, 20, 6);
        // Pillars and roof.
        body.TopPatch(b, side, s.zHeader, s.zCowl, 0, 0.1f, c, 12, 2);
        // The pillar strips above and below this roof patch take the outer 0.1 and 0.12 of the
        // slope. The windscreen and rear window start at exactly those fractions, so each pair of
        // numbers has to change together.
        body.TopPatch(b, side, s.zRearHeader, s.zHeader, 0, 1, c, 10, 6);
        body.TopPatch(b, side, s.zDeck, s.zRearHeader, 0, 0.12f, c, 12, 2);
        body.SidePatch(b, side, kFrontDoorFront, s.zCowl, 0, 1, c, 20, 2);  // foot of the A-pillar
        // Spans z -0.06 to 0.05, where the rear door's glass ends and the front door's begins. The
        // C-pillar likewise stops at -0.62, the rear edge of the rear door's glass.
        body.SidePatch(b, side, -0.06f, 0.05f, 0, 1, c, 20, 3);             // B-pillar
        body.SidePatch(b, side, s.zDeck, -0.62f, 0, 1, c, 12, 4);           // C-pillar
    }
    body.EndCap(b, true, c);
    body.EndCap(b, false, c);
}

void FrontDoorPanel(MeshBuilder& b, const CarBody& body, float side, Color c) {
    body.LowerPatch(b, side, kFrontDoorRear, kFrontDoorFront, kDoorBottom, kShoulder, c, 10, 8);
    // The paint pass stops after the panel, so the handle and mirror are neither drawn a second
    // time nor covered by the coat.
    if (b.coating()) return;
    // Handle and mirror.
    Vector3 handle = body.Lower(side, 0.35f, 0.18f);
    b.RoundedBox(handle + Vector3{side * 0.012f, 0, 0}, {0.03f, 0.035f, 0.16f}, 0.012f, pal::chrome);
    Vector3 mirror = body.Side(side, 0.15f, 0.86f) + Vector3{side * 0.1f, 0, 0};
    b.RoundedBox(mirror, {0.17f, 0.12f, 0.1f}, 0.04f, pal::primer);
    // The mirror housing is 0.1 deep, so its back is at -0.05; centred at -0.052, the glass stands
    // slightly proud of it, facing the rear.
    b.Box(mirror + Vector3{0, 0, -0.052f}, {0.14f, 0.09f, 0.01f}, pal::chrome);
}

void RearDoorPanels(MeshBuilder& b, const CarBody& body, Color c) {
    for (float side : {1.0f, -1.0f}) {
        body.LowerPatch(b, side, kRearDoorRear, kRearDoorFront, kDoorBottom, kShoulder, c, 10, 8);
        // Skips the handle in the paint pass but carries on to the other side; a return here would
        // leave the second door unpainted.
        if (b.coating()) continue;
        Vector3 handle = body.Lower(side, 0.35f, -0.62f);
        b.RoundedBox(handle + Vector3{side * 0.012f, 0, 0}, {0.03f, 0.035f, 0.16f}, 0.012f, pal::chrome);
    }
}

void HoodPanel(MeshBuilder& b, const CarBody& body, Color c) {
    // The panel is drawn in car coordinates in its closed position. For the hinged hood the caller
    // shifts it to the hinge, while the paint pass uses it as it stands.
    for (float side : {1.0f, -1.0f})
        body.LowerPatch(b, side, kHoodRear, kHoodFront, kShoulder, kHalfPi, c, 10, 6);
}

void BootPanel(MeshBuilder& b, const CarBody& body, Color c) {
    for (float side : {1.0f, -1.0f})
        body.LowerPatch(b, side, kBootRear, kBootFront, kShoulder, kHalfPi, c, 14, 6);
}

// ---- the parts underneath ----

void Drivetrain(MeshBuilder& b) {
    b.TaperedBox({0, 0.46f, 0.82f}, {0.34f, 0.3f, 0.5f}, {0.7f, 0.8f}, pal::aluminium);  // gearbox
    // The propeller shaft runs under the tunnel and the cabin floor to the differential.
    b.Cylinder({0, 0.36f, 0.56f}, {0, 0.27f, -1.18f}, 0.045f, pal::darkSteel);
    // Reaches forward to z -1.16, so the propeller shaft, which ends at -1.18, finishes inside it.
    // The half shafts start at x 0.15, within its half width of 0.2.
    b.Ellipsoid({0, kWheelRadius, kRearAxle}, {0.2f, 0.15f, 0.16f}, pal::darkSteel);     // differential
    // The shafts reach into the wheels' hubs, where the spokes meet.
    const float hub = kTrack + kWheelWidth * 0.3f;
    for (float side : {1.0f, -1.0f}) {
        b.Cylinder({side * 0.15f, kWheelRadius, kRearAxle}, {side * hub, kWheelRadius, kRearAxle}, 0.035f,
                   pal::steel);
        // Front axle shafts to the hubs.
        b.Cylinder({side * 0.2f, kWheelRadius, kFrontAxle}, {side * hub, kWheelRadius, kFrontAxle}, 0.03f,
                   pal::steel);
    }
}

void Brakes(MeshBuilder& b) {
    Vector3 booster{-0.45f, 0.8f, 1.0f};
    b.Cylinder(booster, booster + Vector3{0, 0, 0.16f}, 0.11f, pal::black);  // servo on the bulkhead
    // Continues from the servo's front face at z 1.16 to 1.32. The four brake lines start at 1.30,
    // inside this cylinder, so their ends do not show.
    b.Cylinder(booster + Vector3{0, 0, 0.16f}, booster + Vector3{0, 0, 0.32f}, 0.035f, pal::steel);
    for (float z : {kFrontAxle, kRearAxle})
        for (float side : {1.0f, -1.0f}) {
            CarBrake(b, {side * kTrack, kWheelRadius, z}, side, 0.63f, 0.2f);
            // The brake line runs from the servo down the bulkhead and, for the rear wheels,
            // clipped under the frame rail below the cabin floor, to the calliper.
            Vector3 calliper{side * 0.63f, kWheelRadius + 0.09f, z - 0.14f};
            // The axles lie on either side of z = 0, so the sign tells front from rear. The rear
            // line drops to y 0.22, just under the frame rail whose bottom is at 0.24, and runs
            // back to 0.35 ahead of the axle.
            if (z > 0)
                b.Pipe({booster + Vector3{0, 0, 0.3f}, {side * 0.4f, 0.62f, 1.1f}, {side * 0.5f, 0.45f, 1.2f},
                        calliper},
                       0.008f, pal::copper, false);
            else
                b.Pipe({booster + Vector3{0, 0, 0.3f},
                        {side * 0.4f, 0.62f, 1.1f},
                        {side * 0.46f, 0.22f, 1.08f},
                        {side * 0.46f, 0.22f, z + 0.35f},
                        calliper},
                       0.008f, pal::copper, false);
        }
}

void Suspension(MeshBuilder& b) {
    for (float z : {kFrontAxle, kRearAxle})
        for (float side : {1.0f, -1.0f}) {
            Vector3 hub{side * 0.6f, kWheelRadius + 0.05f, z};
            // The front struts' tops, at z + 0.03, sit within the strut towers in the engine bay,
            // which are placed at the same offset from the axle. Move one and the other has to
            // follow.
            CarStrut(b, hub, {side * 0.52f, 0.82f, z + 0.03f}, 0.07f);
            // Lower arm from the hub to the frame.
            b.Blade({side * 0.6f, kWheelRadius - 0.07f, z}, {side * 0.36f, 0.28f, z}, {0, 0, 1}, 0.16f, 0.3f,
                    0.03f, pal::darkSteel);
        }
    // Anti-roll bar across the front.
    b.Pipe({{0.6f, 0.3f, kFrontAxle - 0.1f},
            {0.4f, 0.3f, kFrontAxle - 0.3f},
            {-0.4f, 0.3f, kFrontAxle - 0.3f},
            {-0.6f, 0.3f, kFrontAxle - 0.1f}},
           0.015f, pal::black);
}

void FuelTank(MeshBuilder& b) {
    b.RoundedBox({0, 0.4f, -0.92f}, {1.05f, 0.22f, 0.56f}, 0.07f, pal::fuelTank);
    // The filler starts inside the tank and ends in the cap, which reaches x 0.9, the body's
    // greatest half width.
    b.Pipe({{0.45f, 0.45f, -1.05f}, {0.7f, 0.62f, -1.45f}, {0.86f, 0.8f, -1.62f}}, 0.03f, pal::black, true);
    b.Cylinder({0.84f, 0.8f, -1.62f}, {0.9f, 0.8f, -1.62f}, 0.05f, pal::chrome);
}

void Engine(MeshBuilder& b) {
    b.RoundedBox({0, 0.6f, 1.55f}, {0.5f, 0.36f, 0.66f}, 0.04f, pal::aluminium);    // block
    b.RoundedBox({0, 0.84f, 1.55f}, {0.42f, 0.12f, 0.62f}, 0.04f, pal::engineRed);  // cam cover
    b.RoundedBox({0, 0.38f, 1.55f}, {0.44f, 0.12f, 0.56f}, 0.03f, pal::darkSteel);  // sump
    for (int i = 0; i < 4; ++i) {
        // The four runners sit at z 1.33, 1.475, 1.62 and 1.765, all within the plenum's span of
        // 1.2 to 1.8, and each ends inside it.
        float z = 1.33f + 0.145f * i;
        b.Pipe({{0.2f, 0.76f, z}, {0.3f, 0.8f, z}, {0.34f, 0.85f, z}}, 0.028f, pal::steel, false);  // intake
    }
    b.RoundedBox({0.34f, 0.86f, 1.5f}, {0.12f, 0.08f, 0.6f}, 0.04f, pal::steel);     // plenum
    b.RoundedBox({0.42f, 0.76f, 1.9f}, {0.24f, 0.12f, 0.24f}, 0.04f, pal::black);    // air box
    // Starts at z 1.87, 0.01 inside the block's front face at 1.88, so the two join without a gap.
    b.Cylinder({-0.2f, 0.72f, 1.87f}, {-0.2f, 0.72f, 1.97f}, 0.07f, pal::darkSteel);  // alternator, on the block
    b.Cylinder({0, 0.55f, 1.88f}, {0, 0.55f, 1.92f}, 0.1f, pal::black);              // pulley
}

void Exhaust(MeshBuilder& b) {
    std::vector<Vector3> pipe{
        {0.28f, 0.62f, 1.6f}, {0.34f, 0.4f, 1.45f}, {0.3f, 0.24f, 1.2f}, {0.28f, 0.22f, 0.7f}};
    // The system is a chain along z: this pipe ends at 0.7, the converter runs to 0.3, the next
    // pipe to -1.6, the silencer from there to -2.1 and the tailpipe to -2.36, just past the
    // body's end at -2.3. Neighbouring ends have to stay equal.
    b.Pipe(pipe, 0.035f, pal::exhaust, false);
    b.Cylinder({0.28f, 0.22f, 0.7f}, {0.28f, 0.22f, 0.3f}, 0.07f, pal::steel);  // catalytic converter
    b.Pipe({{0.28f, 0.22f, 0.3f}, {0.26f, 0.22f, -0.6f}, {0.3f, 0.3f, -1.1f}, {0.38f, 0.3f, -1.6f}}, 0.035f,
           pal::exhaust, false);
    b.PushFrame({0.42f, 0.3f, -1.85f});
    b.RoundedBox({}, {0.42f, 0.18f, 0.5f}, 0.07f, pal::steel);  // silencer
    b.PopFrame();
    b.Cylinder({0.5f, 0.28f, -2.1f}, {0.5f, 0.28f, -2.36f}, 0.04f, pal::chrome);
}

void Chassis(MeshBuilder& b) {
    for (float side : {1.0f, -1.0f}) {
        b.Box({side * 0.46f, 0.3f, 0}, {0.1f, 0.12f, 4.1f}, pal::chassis);
        b.Box({side * 0.46f, 0.3f, 2.0f}, {0.12f, 0.14f, 0.1f}, pal::darkSteel);
    }
    // The cross members are 0.92 wide, the distance between the centres of the two rails, so their
    // ends are buried in the rails.
    for (float z : {1.95f, 1.2f, 0.3f, -0.45f, -1.05f, -1.7f, -2.02f})
        b.Box({0, 0.3f, z}, {0.92f, 0.08f, 0.08f}, pal::chassis);
    // Front subframe under the engine.
    b.Box({0, 0.28f, kFrontAxle}, {1.08f, 0.07f, 0.24f}, pal::darkSteel);
}

void Cooler(MeshBuilder& b) {
    b.Box({0, 0.58f, 2.1f}, {1.1f, 0.42f, 0.05f}, pal::radiator);
    // Centred at z 2.127 and 0.005 deep, the fins straddle the core's front face at 2.125 and so
    // remain visible.
    for (int i = 0; i < 7; ++i) b.Box({0, 0.4f + 0.06f * i, 2.127f}, {1.06f, 0.012f, 0.005f}, pal::aluminium);
    b.Cylinder({0, 0.58f, 2.07f}, {0, 0.58f, 1.99f}, 0.19f, pal::black, true);  // fan shroud
    for (int i = 0; i < 5; ++i) {
        // Five blades give steps of 72 degrees. The float cast avoids integer division, which
        // would make each angle 0.
        float a = 2 * engine::kPi * static_cast<float>(i) / 5;
        Vector3 d{std::cos(a), std::sin(a), 0};
        // The blades reach 0.17 from the centre, inside the shroud's 0.19. Adding 0.4 along z to
        // the unit tangent pitches them by about 22 degrees; without it they would lie flat in the
        // plane of the fan.
        b.Blade(Vector3{0, 0.58f, 1.98f} + d * 0.04f, Vector3{0, 0.58f, 1.98f} + d * 0.17f,
                Vector3::Cross(d, {0, 0, 1}) + Vector3{0, 0, 0.4f}, 0.07f, 0.09f, 0.01f, pal::rubber);
    }
    b.Pipe({{-0.45f, 0.75f, 2.06f}, {-0.4f, 0.8f, 1.9f}, {-0.12f, 0.8f, 1.86f}}, 0.025f, pal::black, false);
    b.Pipe({{0.45f, 0.42f, 2.06f}, {0.3f, 0.45f, 1.9f}, {0.15f, 0.5f, 1.85f}}, 0.025f, pal::black, false);
}

void EngineBay(MeshBuilder& b) {
    b.Box({0, 0.66f, 1.06f}, {1.5f, 0.5f, 0.03f}, pal::chassis);  // bulkhead
    for (float side : {1.0f, -1.0f}) {
        b.Box({side * 0.7f, 0.66f, 1.6f}, {0.03f, 0.36f, 0.95f}, pal::chassis);  // inner wing
        b.Cylinder({side * 0.56f, 0.74f, kFrontAxle + 0.03f}, {side * 0.56f, 0.9f, kFrontAxle + 0.03f}, 0.1f,
                   pal::chassis, true);  // strut tower
    }
    b.RoundedBox({-0.48f, 0.72f, 1.8f}, {0.2f, 0.16f, 0.26f}, 0.02f, pal::black);  // battery
    // The battery is centred at 0.72 and 0.16 high, so both terminals start on its top at 0.8.
    b.Cylinder({-0.43f, 0.8f, 1.72f}, {-0.43f, 0.82f, 1.72f}, 0.018f, pal::caliper);
    b.Cylinder({-0.53f, 0.8f, 1.88f}, {-0.53f, 0.82f, 1.88f}, 0.018f, pal::black);
    b.Cylinder({0.5f, 0.74f, 1.25f}, {0.5f, 0.84f, 1.25f}, 0.06f, pal::white);  // washer bottle
}

void Cabin(MeshBuilder& b) {
    b.Box({0, 0.34f, 0.05f}, {1.56f, 0.03f, 1.95f}, pal::carpet);             // floor
    b.RoundedBox({0, 0.44f, 0.35f}, {0.24f, 0.2f, 1.25f}, 0.05f, pal::trim);  // tunnel and console
    for (float side : {1.0f, -1.0f})
        b.Box({side * 0.75f, 0.52f, 0.02f}, {0.05f, 0.34f, 1.8f}, pal::trim);  // side trims
    b.Box({0, 0.96f, -1.12f}, {1.4f, 0.03f, 0.36f}, pal::trim);                // parcel shelf
    // Rises to y 0.96, the middle of the parcel shelf, which closes the corner between the cabin
    // and the boot.
    b.Box({0, 0.66f, -1.0f}, {1.4f, 0.6f, 0.03f}, pal::carpet);                // wall to the boot
}

void Dashboard(MeshBuilder& b) {
    b.RoundedBox({0, 0.82f, 0.86f}, {1.5f, 0.26f, 0.34f}, 0.07f, pal::trim);
    b.RoundedBox({0, 0.65f, 0.78f}, {0.34f, 0.3f, 0.22f}, 0.04f, pal::trim);         // centre stack
    // The cluster's x of -0.38 is also that of the steering wheel and of one front seat, so moving
    // the driver's side means changing all of them.
    b.RoundedBox({-0.38f, 0.97f, 0.76f}, {0.36f, 0.08f, 0.16f}, 0.03f, pal::black);  // cluster hood
    b.Box({-0.38f, 0.92f, 0.69f}, {0.3f, 0.1f, 0.01f}, pal::screen);                 // instruments
    b.Box({0, 0.82f, 0.67f}, {0.24f, 0.14f, 0.012f}, pal::screen);                   // centre screen
    for (float x : {-0.62f, 0.62f, -0.1f, 0.1f})
        b.Box({x, 0.88f, 0.69f}, {0.12f, 0.05f, 0.01f}, pal::black);  // vents
}

void Seats(MeshBuilder& b) {
    for (float side : {1.0f, -1.0f}) CarSeat(b, {side * 0.38f, 0.38f, 0.06f}, 0.5f, pal::leather);
    // Rear bench.
    b.RoundedBox({0, 0.47f, -0.7f}, {1.36f, 0.14f, 0.5f}, 0.05f, pal::leather);
    // Backrest and headrests share a frame leaning back 16 degrees from the rear of the cushion.
    // The backrest ends at 0.53 along it, exactly where the headrests begin.
    b.PushFrame({0, 0.52f, -0.92f}, {-16, 0, 0});
    b.RoundedBox({0, 0.26f, 0}, {1.36f, 0.54f, 0.13f}, 0.05f, pal::leather);
    for (float x : {-0.45f, 0.45f})
        b.RoundedBox({x, 0.6f, 0.01f}, {0.26f, 0.14f, 0.09f}, 0.04f, pal::leather);
    b.PopFrame();
}

void Trunk(MeshBuilder& b) {
    b.Box({0, 0.44f, -1.72f}, {1.4f, 0.03f, 0.74f}, pal::carpet);  // floor
    for (float side : {1.0f, -1.0f}) b.Box({side * 0.7f, 0.68f, -1.72f}, {0.03f, 0.46f, 0.74f}, pal::carpet);
    b.Box({0, 0.68f, -2.08f}, {1.4f, 0.46f, 0.03f}, pal::carpet);
    // The floor is centred at 0.44 and 0.03 thick, so 0.455 is its upper surface. The wheel's
    // profile starts at radius 0.15 and leaves the underside open there, since it rests on the
    // floor, but closes at the top with its last point on the axis.
    b.PushFrame({0, 0.455f, -1.72f});  // on the floor
    b.Lathe({}, {0, 1, 0}, {{0.15f, 0}, {0.26f, 0}, {0.26f, 0.14f}, {0.15f, 0.14f}, {0, 0.12f}}, pal::tyre,
            b.SegmentsFor(0.15f));  // spare wheel
    b.PopFrame();
}

void Bumpers(MeshBuilder& b) {
    b.RoundedBox({0, 0.42f, 2.28f}, {1.64f, 0.2f, 0.18f}, 0.07f, pal::rubber);
    b.RoundedBox({0, 0.45f, -2.29f}, {1.64f, 0.2f, 0.16f}, 0.07f, pal::rubber);
    b.Box({0, 0.6f, 2.3f}, {0.78f, 0.15f, 0.05f}, pal::black);  // grille
    b.Box({0, 0.68f, 2.31f}, {0.8f, 0.018f, 0.05f}, pal::chrome);
    b.Box({0, 0.52f, 2.31f}, {0.8f, 0.018f, 0.05f}, pal::chrome);
    // The plate's inner face is at -2.37, exactly the back of the bumper, and the front plate
    // mirrors this at 2.37. A deeper bumper would swallow them.
    b.Box({0, 0.45f, -2.375f}, {0.5f, 0.12f, 0.01f}, pal::white);  // number plate
    b.Box({0, 0.38f, 2.375f}, {0.5f, 0.11f, 0.01f}, pal::white);
}

void Lights(MeshBuilder& b) {
    for (float side : {1.0f, -1.0f}) {
        b.RoundedBox({side * 0.56f, 0.66f, 2.27f}, {0.34f, 0.12f, 0.12f}, 0.04f, pal::headlight);
        b.RoundedBox({side * 0.79f, 0.63f, 2.16f}, {0.06f, 0.05f, 0.16f}, 0.02f, pal::indicator);
        b.RoundedBox({side * 0.6f, 0.82f, -2.27f}, {0.36f, 0.12f, 0.1f}, 0.04f, pal::tailLight);
        b.RoundedBox({side * 0.5f, 0.36f, 2.36f}, {0.12f, 0.05f, 0.03f}, 0.015f, pal::headlight);  // fog
    }
    // Rests on the parcel shelf, whose top is at 0.975, the lower edge of this lamp.
    b.Box({0, 0.99f, -1.16f}, {0.3f, 0.03f, 0.03f}, pal::tailLight);  // third brake light
}

}  // namespace

VehicleBlueprint DesignSedan(Resolution resolution) {
    BlueprintBuilder bp(0, resolution, "SedanCar");
    // The body shape is built once and shared by the primer, paint and glass, so surfaces from
    // separate passes line up with each other.
    CarBody body(SedanShape());

    MeshBuilder b = bp.Shapes();
    for (float z : {kFrontAxle, kRearAxle})
        for (float side : {1.0f, -1.0f})
            CarWheel(b, {side * kTrack, kWheelRadius, z}, side, kWheelRadius, kWheelWidth, 5);
    bp.Piece(ElementType::TIRES, &b);
    Drivetrain(b);
    bp.Piece(ElementType::POWER_DISTRIBUTION, &b);
    Brakes(b);
    bp.Piece(ElementType::BRAKE_SYSTEM, &b);
    Suspension(b);
    bp.Piece(ElementType::SUSPENSIONS, &b);
    FuelTank(b);
    bp.Piece(ElementType::FUEL_TANK, &b);
    Engine(b);
    bp.Piece(ElementType::ENGINE, &b);
    Exhaust(b);
    bp.Piece(ElementType::EXHAUST_SYSTEM, &b);
    Chassis(b);
    bp.Piece(ElementType::CHASSIS, &b);
    Cooler(b);
    bp.Piece(ElementType::ENGINE_COOLER, &b);
    EngineBay(b);
    bp.Piece(ElementType::ENGINE_BAY, &b);
    Cabin(b);
    bp.Piece(ElementType::INSIDE_CABIN, &b);
    Dashboard(b);
    bp.Piece(ElementType::DASHBOARD, &b);
    SteeringWheel(b, {-0.38f, 0.9f, 0.55f}, 0.19f, 25, 0.3f);
    bp.Piece(ElementType::STEERING, &b);
    Seats(b);
    bp.Piece(ElementType::SEATS, &b);
    Trunk(b);
    bp.Piece(ElementType::TRUNK, &b);
    OuterPanels(b, body, pal::primer);
    // Drawn here and not in the paint pass, so the liners stay black.
    body.ArchLiners(b, 0.3f, pal::black);
    bp.Piece(ElementType::OUTER_BODY, &b);

    // Hood and boot, hinged at the windshield and at the rear window, authored open.
    int hoodBoot = bp.Piece(ElementType::HOOD_BOOT);
    Vector3 hoodHinge{0, body.shape().top(kHoodRear), kHoodRear};
    Vector3 bootHinge{0, body.shape().top(kBootFront), kBootFront};
    // Shifts the panel so that its hinge lies at the origin, and the node then puts it back at the
    // hinge. The hood's front edge, z 2.12, becomes 1.02, and the node's 30 degree turn lifts it
    // by about 0.51. Without the shift the panel would swing about the car's origin.
    b.PushFrame(-hoodHinge);
    HoodPanel(b, body, pal::primer);
    b.PopFrame();
    bp.Node("hoodCar", hoodBoot, hoodHinge, {-30, 0, 0}, 1, &b);
    b.PushFrame(-bootHinge);
    BootPanel(b, body, pal::primer);
    b.PopFrame();
    // The boot extends backwards from its hinge and the hood forwards, so the angle that raises it
    // has the opposite sign.
    bp.Node("bootCar", hoodBoot, bootHinge, {30, 0, 0}, 1, &b);

    Bumpers(b);
    bp.Piece(ElementType::BUMPERS, &b);

    // Doors: the front pair on hinges (authored open), the rear pair fixed.
    RearDoorPanels(b, body, pal::primer);
    int doors = bp.Piece(ElementType::DOORS, &b);
    for (float side : {1.0f, -1.0f}) body.SidePatch(b, side, -0.62f, -0.06f, 0, 1, pal::glass, 10, 2);
    // The panes are attached apart from the opaque doors because they carry their own alpha. These
    // hang on the doors piece itself, so they stay fixed like the rear doors.
    bp.Attach(doors, "rearDoorGlass", b, kGlassAlpha);
    for (float side : {-1.0f, 1.0f}) {
        Vector3 hinge = Hinge(body, side);
        std::string name = side < 0 ? "leftDoor" : "rightDoor";
        b.PushFrame(-hinge);
        FrontDoorPanel(b, body, side, pal::primer);
        b.PopFrame();
        // The door reaches back from its hinge, so 45 degrees swings the left one outwards and the
        // right one needs the opposite angle.
        int pivot = bp.Node(name, doors, hinge, {0, side < 0 ? 45.0f : -45.0f, 0}, 1, &b);
        // The pane needs the same shift as its door, since it is attached to the door's pivot and
        // swings with it.
        b.PushFrame(-hinge);
        body.SidePatch(b, side, 0.05f, kFrontDoorFront, 0, 1, pal::glass, 10, 2);
        b.PopFrame();
        bp.Attach(pivot, name + "Glass", b, kGlassAlpha);
    }

    Lights(b);
    bp.Piece(ElementType::LIGHTS, &b);

    // Paint: every body panel again, closed, a little proud of the primer.
    b.BeginCoat(kPaintInflate, kPaint);
    // The panels are drawn without hinge frames, so the coat shows hood, boot and doors shut
    // although their primed versions are authored open. A new painted panel has to be added here
    // as well as to its primer piece.
    OuterPanels(b, body, kPaint);
    HoodPanel(b, body, kPaint);
    BootPanel(b, body, kPaint);
    RearDoorPanels(b, body, kPaint);
    for (float side : {1.0f, -1.0f}) FrontDoorPanel(b, body, side, kPaint);
    b.EndCoat();
    bp.Piece(ElementType::PAINT, &b);

    const CarShape& s = body.shape();
    for (float side : {1.0f, -1.0f}) {
        // Begins at 0.1, where the A-pillar's strip ends, and the rear window at 0.12, where its
        // own pillar strip ends.
        body.TopPatch(b, side, s.zHeader, s.zCowl, 0.1f, 1, pal::glass, 12, 4);
        body.TopPatch(b, side, s.zDeck, s.zRearHeader, 0.12f, 1, pal::glass, 12, 4);
    }
    bp.Piece(ElementType::GLASS, &b, -1, {}, {}, 1, kGlassAlpha);

    bp.View(ElementType::TIRES, -60, 12);
    bp.View(ElementType::POWER_DISTRIBUTION, -100, 35);
    bp.View(ElementType::BRAKE_SYSTEM, -55, 14);
    bp.View(ElementType::SUSPENSIONS, -60, 20);
    bp.View(ElementType::FUEL_TANK, -135, 30);
    bp.View(ElementType::ENGINE, -35, 42);
    bp.View(ElementType::EXHAUST_SYSTEM, -115, 8);
    bp.View(ElementType::CHASSIS, -45, 35);
    bp.View(ElementType::ENGINE_COOLER, 20, 28);
    bp.View(ElementType::ENGINE_BAY, -30, 48);
    bp.View(ElementType::INSIDE_CABIN, -70, 55);
    bp.View(ElementType::DASHBOARD, -150, 40);
    bp.View(ElementType::STEERING, -150, 40);
    bp.View(ElementType::SEATS, -60, 50);
    bp.View(ElementType::TRUNK, -150, 40);
    bp.View(ElementType::OUTER_BODY, -40, 20);
    bp.View(ElementType::HOOD_BOOT, -20, 30);
    bp.View(ElementType::BUMPERS, 30, 15);
    bp.View(ElementType::DOORS, -75, 15);
    bp.View(ElementType::LIGHTS, 25, 12);
    bp.View(ElementType::PAINT, -40, 18);
    bp.View(ElementType::GLASS, -35, 25);
    bp.DefaultView(-38, 18);
    // Comes last, once the pieces, nodes and views have been registered with the builder.
    return bp.Finish();
}

}  // namespace content::vehicles
