// The sports car: a low, wide electric coupe with a wedge nose, a long raked windshield, a
// fastback rear, two doors, a front trunk under the hood and a rear wing.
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
constexpr Color kPaint = Color::Rgb(0xD3202B);
// Shared by the body shape, wheels, motors, brakes and suspension, so moving an axle here moves
// them together. Front is positive z, and the rear axle is told apart by its negative z.
constexpr float kFrontAxle = 1.36f, kRearAxle = -1.3f, kTrack = 0.82f, kWheelRadius = 0.33f;
// Wider tyres at the back.
constexpr float WheelWidth(float axleZ) { return axleZ > 0 ? 0.27f : 0.31f; }
// Angles round the body section, like kHalfPi. kShoulder is where the doors and side panels stop
// and the hood and boot begin; kDoorBottom divides each door from the fixed strip beneath it.
constexpr float kShoulder = 0.5f, kDoorBottom = -0.55f;
constexpr float kDoorRear = -0.62f, kDoorFront = 0.9f;
// The lids stop short of the cowl and deck lines in SportsShape: the hood starts at 0.82 against a
// cowl at 0.78. OuterPanels fills these narrow strips, so both read the same constants.
constexpr float kHoodRear = 0.82f, kHoodFront = 2.02f, kBootRear = -1.95f, kBootFront = -1.52f;

CarShape SportsShape() {
    CarShape s;
    s.zRear = -2.25f;
    s.zFront = 2.25f;
    // Each curve maps a z position to a value there. The keys rise in z and run from zRear to
    // zFront, so keep the end keys in step with those two when changing the length.
    s.half = Curve{{-2.25f, 0.86f}, {-2.0f, 0.97f}, {-1.3f, 1.0f}, {-0.5f, 0.95f},
                   {0.3f, 0.93f},   {1.3f, 0.99f},  {1.9f, 0.96f}, {2.25f, 0.8f}};
    s.bottom =
        Curve{{-2.25f, 0.3f}, {-2.0f, 0.2f}, {-1.6f, 0.15f}, {1.6f, 0.15f}, {2.0f, 0.17f}, {2.25f, 0.2f}};
    s.top = Curve{{-2.25f, 0.84f}, {-2.05f, 0.86f}, {-1.5f, 0.87f}, {-0.6f, 0.84f}, {0.2f, 0.8f},
                  {1.0f, 0.77f},   {1.4f, 0.74f},   {1.75f, 0.64f}, {2.1f, 0.46f},  {2.25f, 0.34f}};
    s.squareness = 4;
    s.shoulder = kShoulder;
    s.sill = -0.95f;
    // Cowl, header, rear header and deck run from front to back and must keep falling in z. They
    // bound the windshield, roof and rear window, here 0.83, 0.45 and 0.98 long.
    s.zCowl = 0.78f;
    s.zHeader = -0.05f;
    s.zRearHeader = -0.5f;
    s.zDeck = -1.48f;
    s.roofHeight = 1.16f;
    s.roofHalf = 0.6f;
    s.roofCrown = 0.04f;
    s.axleHeight = kWheelRadius;
    s.archCentre = 0.28f;
    s.archRadius = 0.42f;
    s.axles = {kFrontAxle, kRearAxle};
    return s;
}

// Builds the fixed skin, leaving holes for the doors, lids and glass. It runs twice, once in
// primer and once as the paint coat, so a panel changed here stays the same in both.
void OuterPanels(MeshBuilder& b, const CarBody& body, Color c) {
    const CarShape& s = body.shape();
    for (float side : {1.0f, -1.0f}) {
        // The two side runs leave the door opening free between z -0.62 and 0.9; the patch after
        // them closes it again below kDoorBottom, down to the sill.
        body.SideWithArches(b, side, kDoorFront, s.zFront, kShoulder, c);
        body.SideWithArches(b, side, s.zRear, kDoorRear, kShoulder, c);
        body.LowerPatch(b, side, kDoorRear, kDoorFront, s.sill, kDoorBottom, c);
        // These four patches frame the lids: 0.78 to 0.82 and 2.02 to 2.25 around the hood, -1.52
        // to -1.48 and -2.25 to -1.95 around the boot.
        body.LowerPatch(b, side, s.zCowl, kHoodRear, kShoulder, kHalfPi, c, 20, 6);
        body.LowerPatch(b, side, kHoodFront, s.zFront, kShoulder, kHalfPi, c, 20, 6);
        body.LowerPatch(b, side, s.zDeck, kBootFront, kShoulder, kHalfPi, c, 20, 6);
        body.LowerPatch(b, side, s.zRear, kBootRear, kShoulder, kHalfPi, c, 14, 6);
        // Beside the windshield the body takes the share from 0 to 0.1, and beside the rear window
        // 0 to 0.16. The glass piece starts at those same fractions, so change each pair together
        // or a gap or overlap appears.
        body.TopPatch(b, side, s.zHeader, s.zCowl, 0, 0.1f, c, 10, 2);
        body.TopPatch(b, side, s.zRearHeader, s.zHeader, 0, 1, c, 10, 6);
        body.TopPatch(b, side, s.zDeck, s.zRearHeader, 0, 0.16f, c, 10, 2);
        body.SidePatch(b, side, kDoorFront, s.zCowl, 0, 1, c, 20, 2);
        // The flank ends at -0.72, where the door glass begins; that number is repeated in
        // DesignSportsCar.
        body.SidePatch(b, side, s.zDeck, -0.72f, 0, 1, c, 10, 3);  // fastback flank
    }
    body.EndCap(b, true, c);
    body.EndCap(b, false, c);
    // The paint pass needs just the skin. Without this return the black trim below would be built
    // a second time inside the paint mesh.
    if (b.coating()) return;
    // Air intakes ahead of the rear wheels, and the wing on its stalks.
    for (float side : {1.0f, -1.0f}) {
        Vector3 intake = body.Lower(side, 0.05f, -0.72f);
        b.PushFrame(intake, {0, side * 8.0f, 0});
        b.Box({-side * 0.02f, 0, 0}, {0.05f, 0.16f, 0.2f}, pal::black);
        b.PopFrame();
        // The stalks span y 0.87 to 1.03, from just above the tail's top at about 0.86 up to the
        // wing at 1.04.
        b.Box({side * 0.55f, 0.95f, -2.08f}, {0.04f, 0.16f, 0.1f}, pal::black);
    }
    b.Blade({-0.85f, 1.04f, -2.1f}, {0.85f, 1.04f, -2.1f}, {0, -0.12f, 1}, 0.3f, 0.3f, 0.035f, pal::black);
}

// Works in body coordinates. For the hinged door the caller pushes a frame that moves the hinge to
// the origin; for the paint it pushes none, so the door skin lands in its closed place.
void DoorPanel(MeshBuilder& b, const CarBody& body, float side, Color c) {
    body.LowerPatch(b, side, kDoorRear, kDoorFront, kDoorBottom, kShoulder, c, 10, 8);
    if (b.coating()) return;
    // Starting from a point on the body keeps the mirror attached if the shape changes. The 0.09
    // shift outward is half its 0.16 width plus a gap of 0.01.
    Vector3 mirror = body.Side(side, 0.1f, 0.72f) + Vector3{side * 0.09f, 0.02f, 0};  // against the door
    b.RoundedBox(mirror, {0.16f, 0.09f, 0.12f}, 0.04f, pal::black);
    Vector3 handle = body.Lower(side, 0.32f, -0.3f);
    b.Box(handle + Vector3{side * 0.01f, 0, 0}, {0.02f, 0.025f, 0.14f}, pal::black);
}

// Two mirrored halves that both run up to kHalfPi. Their other edges lie on the strips that
// OuterPanels leaves around the opening.
void HoodPanel(MeshBuilder& b, const CarBody& body, Color c) {
    for (float side : {1.0f, -1.0f})
        body.LowerPatch(b, side, kHoodRear, kHoodFront, kShoulder, kHalfPi, c, 10, 6);
}

void BootPanel(MeshBuilder& b, const CarBody& body, Color c) {
    for (float side : {1.0f, -1.0f})
        body.LowerPatch(b, side, kBootRear, kBootFront, kShoulder, kHalfPi, c, 16, 6);
}

void Motors(MeshBuilder& b) {
    // One motor on each axle with its inverter, fed from the battery by orange cables.
    for (float z : {kFrontAxle, kRearAxle}) {
        b.Cylinder({-0.25f, kWheelRadius, z}, {0.25f, kWheelRadius, z}, 0.16f, pal::aluminium);
        // The inverter is shifted 0.1 from the axle toward the middle of the car, hence the
        // opposite signs front and rear.
        b.RoundedBox({0, kWheelRadius + 0.18f, z + (z > 0 ? -0.1f : 0.1f)}, {0.4f, 0.12f, 0.26f}, 0.03f,
                     pal::darkSteel);
        // Half shafts into the wheels' hubs, where the spokes meet.
        float hub = kTrack + WheelWidth(z) * 0.3f;
        // The shafts end at 0.82 + 0.27 * 0.3 = 0.901 in front and 0.82 + 0.31 * 0.3 = 0.913 at
        // the back, following the tyre width.
        for (float side : {1.0f, -1.0f})
            b.Cylinder({side * 0.25f, kWheelRadius, z}, {side * hub, kWheelRadius, z}, 0.035f, pal::steel);
        float toward = z > 0 ? -1.0f : 1.0f;
        for (float x : {-0.08f, 0.08f})
            b.Pipe({{x, kWheelRadius + 0.2f, z + toward * 0.22f},
                    {x, 0.32f, z + toward * 0.45f},
                    {x, 0.32f, toward * 0.9f}},
                   0.02f, pal::highVoltage, false);
    }
}

void Brakes(MeshBuilder& b) {
    for (float z : {kFrontAxle, kRearAxle})
        for (float side : {1.0f, -1.0f}) CarBrake(b, {side * kTrack, kWheelRadius, z}, side, 0.64f, 0.24f);
}

void Suspension(MeshBuilder& b) {
    for (float z : {kFrontAxle, kRearAxle})
        for (float side : {1.0f, -1.0f}) {
            // The strut leans inward as it rises, from x 0.6 to 0.42, with its foot 0.05 above the
            // wheel centre.
            CarStrut(b, {side * 0.6f, kWheelRadius + 0.05f, z - 0.05f}, {side * 0.42f, 0.7f, z - 0.12f},
                     0.06f);
            // The lower and upper arms both widen toward the chassis, from 0.1 to 0.34 and from
            // 0.08 to 0.26.
            b.Blade({side * 0.62f, kWheelRadius - 0.08f, z}, {side * 0.3f, 0.2f, z}, {0, 0, 1}, 0.1f, 0.34f,
                    0.025f, pal::darkSteel);
            b.Blade({side * 0.6f, kWheelRadius + 0.14f, z}, {side * 0.34f, 0.5f, z}, {0, 0, 1}, 0.08f, 0.26f,
                    0.022f, pal::darkSteel);
        }
}

void Battery(MeshBuilder& b) {
    // Fits the tub: 1.36 wide reaches x 0.68 on both sides, which is the inner face of the sills
    // in Chassis.
    b.RoundedBox({0, 0.23f, -0.02f}, {1.36f, 0.14f, 1.9f}, 0.03f, pal::battery);
    // Six stripes from z -0.8 to 0.75. They span y 0.299 to 0.307 and so rise just through the
    // battery's top at 0.3; any lower and they would be hidden.
    for (int i = 0; i < 6; ++i)
        b.Box({0, 0.303f, -0.8f + 0.31f * i}, {1.3f, 0.008f, 0.02f}, Color::Rgb(0x1B3E8A));
    b.Box({0.45f, 0.32f, 0.85f}, {0.2f, 0.04f, 0.12f}, pal::highVoltage);
}

void Chassis(MeshBuilder& b) {
    for (float side : {1.0f, -1.0f}) {
        b.Box({side * 0.74f, 0.27f, -0.02f}, {0.12f, 0.22f, 2.2f}, pal::chassis);  // sills of the tub
        // The rails end at z 2.2 and -2.2, so the crash beams at 2.18 and -2.18 sit across their
        // tips.
        b.Box({side * 0.38f, 0.3f, 1.75f}, {0.08f, 0.12f, 0.9f}, pal::chassis);    // front rails
        b.Box({side * 0.38f, 0.3f, -1.75f}, {0.08f, 0.12f, 0.9f}, pal::chassis);   // rear rails
    }
    b.Box({0, 0.15f, -0.02f}, {1.56f, 0.03f, 2.2f}, pal::chassis);  // floor of the tub
    b.Box({0, 0.42f, 1.08f}, {1.4f, 0.44f, 0.05f}, pal::chassis);   // front bulkhead
    b.Box({0, 0.5f, -1.1f}, {1.5f, 0.6f, 0.05f}, pal::chassis);     // rear bulkhead
    b.Box({0, 0.3f, 2.18f}, {0.9f, 0.12f, 0.08f}, pal::darkSteel);  // crash beams
    b.Box({0, 0.32f, -2.18f}, {0.9f, 0.12f, 0.08f}, pal::darkSteel);
}

void Cabin(MeshBuilder& b) {
    // The carpet's top is at 0.34, the height at which Seats places its seats; move both together.
    b.Box({0, 0.33f, -0.05f}, {1.4f, 0.02f, 1.9f}, pal::carpet);
    b.RoundedBox({0, 0.42f, 0.15f}, {0.26f, 0.16f, 1.3f}, 0.05f, pal::trim);
    for (float side : {1.0f, -1.0f}) b.Box({side * 0.7f, 0.5f, -0.05f}, {0.04f, 0.3f, 1.7f}, pal::trim);
    b.Box({0, 0.86f, -1.02f}, {1.3f, 0.03f, 0.3f}, pal::trim);  // parcel shelf
    for (float side : {1.0f, -1.0f}) b.Box({side * 0.66f, 0.74f, -0.92f}, {0.04f, 0.22f, 0.04f}, pal::trim);
}

void Dashboard(MeshBuilder& b) {
    b.RoundedBox({0, 0.62f, 0.6f}, {1.5f, 0.16f, 0.32f}, 0.06f, pal::trim);
    b.RoundedBox({-0.36f, 0.71f, 0.5f}, {0.3f, 0.05f, 0.1f}, 0.02f, pal::black);
    // The display's centre lies on the rear face of the housing, 0.5 - 0.05 = 0.45, so half its
    // thickness shows toward the driver. The middle screen does the same on the dashboard's face
    // at 0.44.
    b.Box({-0.36f, 0.68f, 0.45f}, {0.26f, 0.07f, 0.01f}, pal::screen);
    b.Box({0, 0.64f, 0.44f}, {0.2f, 0.1f, 0.012f}, pal::screen);
}

void Seats(MeshBuilder& b) {
    for (float side : {1.0f, -1.0f})
        CarSeat(b, {side * 0.36f, 0.34f, -0.2f}, 0.48f, pal::leatherDark, 22, 0, true);
}

void FrontTrunk(MeshBuilder& b) {
    b.Box({0, 0.22f, 1.58f}, {1.0f, 0.03f, 0.56f}, pal::carpet);
    for (float side : {1.0f, -1.0f}) b.Box({side * 0.5f, 0.33f, 1.58f}, {0.03f, 0.2f, 0.56f}, pal::carpet);
    b.Box({0, 0.33f, 1.86f}, {1.0f, 0.2f, 0.03f}, pal::carpet);
    b.RoundedBox({0.15f, 0.33f, 1.55f}, {0.46f, 0.18f, 0.3f}, 0.04f, Color::Rgb(0x2E3A4E));  // a bag
}

// The splitter's corners are given rear four first, then front four, each left before right and
// low before high. Its front edge at 2.31 is 0.06 ahead of the nose.
void Bumpers(MeshBuilder& b) {
    // The splitter lies along the underside of the nose and juts out a little in front of it.
    b.Hexahedron({Vector3{-0.83f, 0.14f, 1.95f},
                  {0.83f, 0.14f, 1.95f},
                  {-0.83f, 0.175f, 1.95f},
                  {0.83f, 0.175f, 1.95f},
                  {-0.8f, 0.175f, 2.31f},
                  {0.8f, 0.175f, 2.31f},
                  {-0.8f, 0.205f, 2.31f},
                  {0.8f, 0.205f, 2.31f}},
                 pal::black);
    b.RoundedBox({0, 0.26f, 2.2f}, {1.5f, 0.14f, 0.12f}, 0.04f, pal::rubber);
    b.Box({0, 0.3f, 2.25f}, {0.9f, 0.1f, 0.04f}, pal::black);                                   // intake
    b.TaperedBox({0, 0.24f, -2.12f}, {1.5f, 0.16f, 0.3f}, {1, 0.7f}, pal::black, {0, -0.05f});  // diffuser
    for (int i = 0; i < 5; ++i) b.Box({-0.5f + 0.25f * i, 0.2f, -2.2f}, {0.015f, 0.1f, 0.22f}, pal::rubber);
}

// Light strips lie on the body, standing off it a little more than the paint does.
// The lamp lenses lie just over the paint, on the panels that carry them.
void Lights(MeshBuilder& b, const CarBody& body) {
    // One and a half times the paint's offset puts the lenses outside the paint, so the two
    // surfaces don't coincide. Their angles stay below kShoulder, which keeps them on the fixed
    // sides and off the lids.
    b.BeginCoat(kPaintInflate * 1.5f, pal::headlight);
    for (float side : {1.0f, -1.0f})
        body.LowerPatch(b, side, 1.9f, 2.16f, 0.12f, 0.42f, pal::headlight, 20, 2);
    b.EndCoat();
    b.BeginCoat(kPaintInflate * 1.5f, pal::tailLight);
    for (float side : {1.0f, -1.0f})
        body.LowerPatch(b, side, -2.25f, -2.12f, 0.15f, 0.45f, pal::tailLight, 20, 2);
    b.EndCoat();
    b.Box({0, 0.76f, -2.27f}, {1.4f, 0.04f, 0.03f}, pal::tailLight);
}

}  // namespace

// One MeshBuilder serves the whole car: shapes gather in it until a Piece, Node or Attach call
// turns them into a mesh, which must leave it empty for the next part. Shapes therefore belong to
// the first such call after them, and moving a line across one moves its shapes to another part.
VehicleBlueprint DesignSportsCar(Resolution resolution) {
    BlueprintBuilder bp(1, resolution, "SportsCar");
    CarBody body(SportsShape());
    // A reference into body, so body has to outlive its uses below.
    const CarShape& s = body.shape();

    MeshBuilder b = bp.Shapes();
    for (float z : {kFrontAxle, kRearAxle})
        for (float side : {1.0f, -1.0f})
            CarWheel(b, {side * kTrack, kWheelRadius, z}, side, kWheelRadius, WheelWidth(z), 7,
                     Color::Rgb(0x596069));
    bp.Piece(ElementType::TIRES_SPORTS, &b);
    Motors(b);
    bp.Piece(ElementType::POWER_DISTRIBUTION_SPORTS, &b);
    Brakes(b);
    bp.Piece(ElementType::BRAKE_SYSTEM_SPORTS, &b);
    Suspension(b);
    bp.Piece(ElementType::SUSPENSIONS_SPORTS, &b);
    Battery(b);
    bp.Piece(ElementType::BATTERY_SPORTS, &b);
    Chassis(b);
    bp.Piece(ElementType::CHASSIS_SPORTS, &b);
    Cabin(b);
    bp.Piece(ElementType::INSIDE_CABIN_SPORTS, &b);
    Dashboard(b);
    bp.Piece(ElementType::DASHBOARD_SPORTS, &b);
    SteeringWheel(b, {-0.36f, 0.7f, 0.3f}, 0.17f, 18, 0.2f);
    bp.Piece(ElementType::STEERING_SPORTS, &b);
    Seats(b);
    bp.Piece(ElementType::SEATS_SPORTS, &b);
    FrontTrunk(b);
    bp.Piece(ElementType::TRUNK_SPORTS, &b);
    OuterPanels(b, body, pal::primer);
    body.ArchLiners(b, 0.32f, pal::black);
    bp.Piece(ElementType::OUTER_BODY_SPORTS, &b);

    // A part may have one piece, yet the lids turn about different hinges. The piece is therefore
    // an empty node with a pivot for each lid beneath it.
    int hoodBoot = bp.Piece(ElementType::HOOD_BOOT_SPORTS);
    Vector3 hoodHinge{0, s.top(kHoodRear), kHoodRear};
    Vector3 bootHinge{0, s.top(kBootFront), kBootFront};
    // Shifting the shapes by minus the hinge puts the hinge at the mesh's origin, and the node's
    // position moves them back. The front edge at z 2.02 is stored at 1.2, and 0.82 + 1.2 gives
    // 2.02 again before the turn.
    b.PushFrame(-hoodHinge);
    HoodPanel(b, body, pal::primer);
    b.PopFrame();
    // The hood reaches forward from its hinge and the boot backward, so lifting them takes
    // opposite signs about x. At 30 degrees the hood's front edge rises by roughly 1.2 * 0.5 =
    // 0.6.
    bp.Node("sportsHoodCar", hoodBoot, hoodHinge, {-30, 0, 0}, 1, &b);
    b.PushFrame(-bootHinge);
    BootPanel(b, body, pal::primer);
    b.PopFrame();
    bp.Node("sportsBootCar", hoodBoot, bootHinge, {30, 0, 0}, 1, &b);

    Bumpers(b);
    bp.Piece(ElementType::BUMPERS_SPORTS, &b);

    int doors = bp.Piece(ElementType::DOORS_SPORTS);
    for (float side : {-1.0f, 1.0f}) {
        // The hinge is at the door's front edge on the body's side. The door extends backward from
        // it, so +45 about y swings the left one outward and -45 the right one.
        Vector3 hinge{side * s.half(kDoorFront), 0.5f, kDoorFront};
        std::string name = side < 0 ? "sportsLeftDoor" : "sportsRightDoor";
        b.PushFrame(-hinge);
        DoorPanel(b, body, side, pal::primer);
        b.PopFrame();
        int pivot = bp.Node(name, doors, hinge, {0, side < 0 ? 45.0f : -45.0f, 0}, 1, &b);
        // The glass is a mesh of its own because transparency is set per node. As a child at the
        // pivot's origin it swings with the door, so it needs the same hinge frame.
        b.PushFrame(-hinge);
        body.SidePatch(b, side, -0.72f, kDoorFront, 0, 1, pal::glass, 10, 2);
        b.PopFrame();
        bp.Attach(pivot, name + "Glass", b, kGlassAlpha);
    }

    Lights(b, body);
    bp.Piece(ElementType::LIGHTS_SPORTS, &b);

    // Runs the panel functions again inside a coat, which makes a second skin standing off the
    // primer. It becomes one mesh without pivots, so the painted doors and lids stay in their
    // closed places.
    b.BeginCoat(kPaintInflate, kPaint);
    OuterPanels(b, body, kPaint);
    HoodPanel(b, body, kPaint);
    BootPanel(b, body, kPaint);
    for (float side : {1.0f, -1.0f}) DoorPanel(b, body, side, kPaint);
    b.EndCoat();
    bp.Piece(ElementType::PAINT_SPORTS, &b);

    for (float side : {1.0f, -1.0f}) {
        body.TopPatch(b, side, s.zHeader, s.zCowl, 0.1f, 1, pal::glass, 12, 4);
        body.TopPatch(b, side, s.zDeck, s.zRearHeader, 0.16f, 1, pal::glass, 12, 4);
    }
    // The arguments between the shapes and kGlassAlpha repeat the defaults, just to reach the last
    // one.
    bp.Piece(ElementType::GLASS_SPORTS, &b, -1, {}, {}, 1, kGlassAlpha);

    // Negative azimuths look from the car's left. The dashboard and steering wheel use -150, from
    // behind, because they face the seats.
    bp.View(ElementType::TIRES_SPORTS, -60, 12);
    bp.View(ElementType::POWER_DISTRIBUTION_SPORTS, -100, 40);
    bp.View(ElementType::BRAKE_SYSTEM_SPORTS, -55, 14);
    bp.View(ElementType::SUSPENSIONS_SPORTS, -60, 20);
    bp.View(ElementType::BATTERY_SPORTS, -90, 50);
    bp.View(ElementType::CHASSIS_SPORTS, -45, 35);
    bp.View(ElementType::INSIDE_CABIN_SPORTS, -70, 55);
    bp.View(ElementType::DASHBOARD_SPORTS, -150, 40);
    bp.View(ElementType::STEERING_SPORTS, -150, 40);
    bp.View(ElementType::SEATS_SPORTS, -60, 50);
    bp.View(ElementType::TRUNK_SPORTS, -20, 50);
    bp.View(ElementType::OUTER_BODY_SPORTS, -40, 18);
    bp.View(ElementType::HOOD_BOOT_SPORTS, -25, 30);
    bp.View(ElementType::BUMPERS_SPORTS, 30, 12);
    bp.View(ElementType::DOORS_SPORTS, -80, 15);
    bp.View(ElementType::LIGHTS_SPORTS, 30, 10);
    bp.View(ElementType::PAINT_SPORTS, -40, 18);
    bp.View(ElementType::GLASS_SPORTS, -35, 25);
    bp.DefaultView(-38, 16);
    return bp.Finish();
}

}  // namespace content::vehicles
