// The autonomous car: a rounded one-box pod on small wheels at its corners, glass all round the
// upper half, gull-wing doors hinged at the roof, a lounge inside (two benches facing each other,
// no steering wheel) and a sensor dome on the roof.
#include <cmath>
#include <vector>

#include "content/vehicles/CarBody.h"
#include "content/vehicles/Designs.h"

namespace content::vehicles {

using core::ElementType;
using engine::Color;
using engine::Vector3;
namespace pal = palette;

namespace {

constexpr float kHalfPi = engine::kPi * 0.5f;
constexpr Color kPaint = Color::Rgb(0xE6EEF2);
constexpr Color kAccent = Color::Rgb(0x38D6E0);
constexpr Color kTint = Color::Rgb(0x5B7D96);
constexpr float kFrontAxle = 1.3f, kRearAxle = -1.3f, kTrack = 0.78f, kWheelRadius = 0.31f;
constexpr float kWheelWidth = 0.22f;
// Positions round the lower body's cross-section, on the scale where kHalfPi is the middle line on
// top. The door skin runs from kDoorBottom up to kShoulder, where the side glass begins.
constexpr float kShoulder = 0.55f, kDoorBottom = -0.45f;
// The door's extent along the car. The body panels, door skin, door glass and hinge all read these
// two, so the opening and the door keep the same size.
constexpr float kDoorRear = -0.62f, kDoorFront = 0.78f;
// Extents of the two lids along the car. kHoodRear equals zCowl and kBootFront equals zDeck in
// PodShape, so the lids begin where the glass ends; change them in pairs.
constexpr float kHoodRear = 1.6f, kHoodFront = 1.86f, kBootRear = -1.86f, kBootFront = -1.62f;

CarShape PodShape() {
    CarShape s;
    s.zRear = -1.95f;
    s.zFront = 1.95f;
    // The three curves hold pairs of a position along the car and a value there. Each runs exactly
    // from zRear to zFront, so the ends of the body are covered.
    s.half =
        Curve{{-1.95f, 0.78f}, {-1.75f, 0.88f}, {-1.2f, 0.9f}, {1.2f, 0.9f}, {1.75f, 0.88f}, {1.95f, 0.78f}};
    s.bottom =
        Curve{{-1.95f, 0.34f}, {-1.7f, 0.24f}, {-1.3f, 0.22f}, {1.3f, 0.22f}, {1.7f, 0.24f}, {1.95f, 0.34f}};
    s.top =
        Curve{{-1.95f, 0.86f}, {-1.7f, 0.93f}, {-1.4f, 0.95f}, {1.4f, 0.95f}, {1.7f, 0.93f}, {1.95f, 0.86f}};
    s.squareness = 3.6f;
    s.shoulder = kShoulder;
    s.sill = -0.95f;
    s.zCowl = 1.6f;
    s.zHeader = 0.95f;
    s.zRearHeader = -1.1f;
    s.zDeck = -1.62f;
    s.roofHeight = 1.74f;
    s.roofHalf = 0.78f;
    s.roofCrown = 0.07f;
    // An axle as high as the wheel's radius puts the tyres on the ground at y = 0.
    s.axleHeight = kWheelRadius;
    s.archCentre = 0.27f;
    // Larger than the wheel radius by 0.09, which leaves room between tyre and arch.
    s.archRadius = 0.4f;
    s.axles = {kFrontAxle, kRearAxle};
    return s;
}

// The roof edge the doors hang from.
Vector3 Hinge(const CarBody& body, float side) {
    // Takes the top of the side glass at the middle of the door's length, z = 0.08, and moves 0.02
    // in toward the middle line.
    return body.Side(side, 1, (kDoorFront + kDoorRear) * 0.5f) + Vector3{-side * 0.02f, 0, 0};
}

// Lays the fixed skin and leaves openings for doors, lids and glass, which other functions fill
// from the same constants. It runs once in primer and once as the paint coat, so both cover the
// same surface.
void OuterPanels(MeshBuilder& b, const CarBody& body, Color c) {
    const CarShape& s = body.shape();
    for (float side : {1.0f, -1.0f}) {
        body.SideWithArches(b, side, kDoorFront, s.zFront, kShoulder, c);
        body.SideWithArches(b, side, s.zRear, kDoorRear, kShoulder, c);
        // The strip below the door, from the sill up to where DoorPanel starts.
        body.LowerPatch(b, side, kDoorRear, kDoorFront, s.sill, kDoorBottom, c);
        body.LowerPatch(b, side, s.zCowl, kHoodRear, kShoulder, kHalfPi, c, 20, 6);
        body.LowerPatch(b, side, kHoodFront, s.zFront, kShoulder, kHalfPi, c, 20, 6);
        body.LowerPatch(b, side, s.zDeck, kBootFront, kShoulder, kHalfPi, c, 20, 6);
        body.LowerPatch(b, side, s.zRear, kBootRear, kShoulder, kHalfPi, c, 20, 6);
        // A frame of body round the glass: the roof's outer band and the four corner posts.
        body.TopPatch(b, side, s.zRearHeader, s.zHeader, 0, 0.22f, c, 8, 3);
        // Across the roof, 0 is the outer edge and 1 the middle line. The band widths 0.12 and
        // 0.22 are repeated where the glass is built in DesignAutonomousCar; if they differ, glass
        // and body overlap or leave a gap.
        body.TopPatch(b, side, s.zHeader, s.zCowl, 0, 0.12f, c, 10, 2);
        body.TopPatch(b, side, s.zDeck, s.zRearHeader, 0, 0.12f, c, 10, 2);
        // Posts 0.1 long in front of and behind the door opening; the fixed side glass starts at
        // their far edges.
        body.SidePatch(b, side, kDoorFront, kDoorFront + 0.1f, 0, 1, c, 20, 3);
        body.SidePatch(b, side, kDoorRear - 0.1f, kDoorRear, 0, 1, c, 20, 3);
    }
    body.EndCap(b, true, c);
    body.EndCap(b, false, c);
}

// Draws the door in its closed place in car coordinates. To hang it on a pivot, the caller shifts
// the frame first.
void DoorPanel(MeshBuilder& b, const CarBody& body, float side, Color c) {
    body.LowerPatch(b, side, kDoorRear, kDoorFront, kDoorBottom, kShoulder, c, 10, 8);
}

void DoorGlass(MeshBuilder& b, const CarBody& body, float side) {
    body.SidePatch(b, side, kDoorRear, kDoorFront, 0, 1, kTint, 10, 3);
}

// The two mirrored halves meet on the middle line at kHalfPi.
void HoodPanel(MeshBuilder& b, const CarBody& body, Color c) {
    for (float side : {1.0f, -1.0f})
        body.LowerPatch(b, side, kHoodRear, kHoodFront, kShoulder, kHalfPi, c, 20, 6);
}

void BootPanel(MeshBuilder& b, const CarBody& body, Color c) {
    for (float side : {1.0f, -1.0f})
        body.LowerPatch(b, side, kBootRear, kBootFront, kShoulder, kHalfPi, c, 20, 6);
}

// The roof is glass inside a band of body, so the sensor dome stands on two rack bars laid
// across the roof from band to band.
void SensorRack(MeshBuilder& b, const CarBody& body, float zCentre) {
    // A little more than the bar's radius of 0.02, so the bar clears the roof instead of sinking
    // into it.
    const Vector3 lift{0, 0.025f, 0};
    for (float z : {zCentre - 0.14f, zCentre + 0.14f}) {
        std::vector<Vector3> bar;
        // Goes in from the left edge, adds the middle point once, then goes out to the right, so
        // no point is doubled. The ends at 0.1 lie inside the 0.22 band, which puts the feet on
        // body and not on glass.
        for (float t : {0.1f, 0.4f, 0.7f}) bar.push_back(body.Top(-1, t, z) + lift);
        bar.push_back(body.Top(1, 1, z) + lift);
        for (float t : {0.7f, 0.4f, 0.1f}) bar.push_back(body.Top(1, t, z) + lift);
        b.Pipe(bar, 0.02f, Color::Rgb(0x2E353E));
        for (float side : {1.0f, -1.0f})  // feet on the band
            b.RoundedBox(body.Top(side, 0.1f, z) + Vector3{0, 0.012f, 0}, {0.06f, 0.03f, 0.06f}, 0.01f,
                         Color::Rgb(0x2E353E));
    }
}

void SensorDome(MeshBuilder& b, const CarBody& body) {
    float roof = body.Top(1, 1, 0).y;
    SensorRack(b, body, 0.1f);
    // The base starts 0.02 below the roof's height so no gap shows under it. The drum starts where
    // the base ends, and the ellipsoid is centred on the drum's top, so only its upper half stands
    // out.
    b.Cylinder({0, roof - 0.02f, 0.1f}, {0, roof + 0.06f, 0.1f}, 0.2f, pal::sensor);
    b.Cylinder({0, roof + 0.06f, 0.1f}, {0, roof + 0.16f, 0.1f}, 0.16f, Color::Rgb(0x2E353E));
    b.Ellipsoid({0, roof + 0.16f, 0.1f}, {0.16f, 0.09f, 0.16f}, pal::sensor);
    // Side cameras on the front wings.
    for (float side : {1.0f, -1.0f}) {
        Vector3 at = body.Lower(side, 0.45f, 1.45f);
        b.RoundedBox(at + Vector3{side * 0.02f, 0.05f, 0}, {0.06f, 0.08f, 0.12f}, 0.02f, pal::sensor);
    }
}

void Drive(MeshBuilder& b) {
    for (float z : {kFrontAxle, kRearAxle}) {
        b.Cylinder({-0.22f, kWheelRadius, z}, {0.22f, kWheelRadius, z}, 0.15f, pal::aluminium);
        // Half shafts into the wheels' hubs, where the spokes meet.
        for (float side : {1.0f, -1.0f})
            b.Cylinder({side * 0.22f, kWheelRadius, z}, {side * (kTrack + kWheelWidth * 0.3f), kWheelRadius, z}, 0.03f,
                       pal::steel);
        // Points from the axle to the middle of the car, so one path serves both ends. At the
        // front the cable goes through z = 1.2 and 0.9 and on to -0.75; the rear one mirrors it.
        float toward = z > 0 ? -1.0f : 1.0f;
        b.Pipe({{0.05f, kWheelRadius + 0.12f, z + toward * 0.1f},
                {0.05f, 0.34f, z + toward * 0.4f},
                {0.05f, 0.34f, toward * 0.75f}},
               0.022f, pal::highVoltage, false);
    }
    b.RoundedBox({0.45f, 0.4f, 0.95f}, {0.3f, 0.1f, 0.2f}, 0.02f, pal::darkSteel);  // distribution box
    b.Pipe({{0.35f, 0.4f, 1.02f}, {0.2f, 0.38f, 1.25f}}, 0.02f, pal::highVoltage, false);  // to the front motor
    // Ends inside the battery box, which reaches z = 1.0 and lies between y = 0.22 and 0.34.
    b.Pipe({{0.45f, 0.36f, 0.85f}, {0.45f, 0.3f, 0.6f}}, 0.02f, pal::highVoltage, false);
}

void Brakes(MeshBuilder& b) {
    // The same centres as the wheels, so each brake sits inside its wheel.
    for (float z : {kFrontAxle, kRearAxle})
        for (float side : {1.0f, -1.0f}) CarBrake(b, {side * kTrack, kWheelRadius, z}, side, 0.63f, 0.18f);
}

void Suspension(MeshBuilder& b) {
    for (float z : {kFrontAxle, kRearAxle})
        for (float side : {1.0f, -1.0f}) {
            CarStrut(b, {side * 0.6f, kWheelRadius + 0.05f, z}, {side * 0.5f, 0.74f, z}, 0.065f);
            // The arm runs inward from near the strut's foot and ends inside the cross-member that
            // Chassis lays at the axle.
            b.Blade({side * 0.6f, kWheelRadius - 0.06f, z}, {side * 0.36f, 0.26f, z}, {0, 0, 1}, 0.14f, 0.3f,
                    0.03f, pal::darkSteel);
        }
}

void Battery(MeshBuilder& b) {
    b.RoundedBox({0, 0.28f, 0}, {1.3f, 0.12f, 2.0f}, 0.03f, pal::battery);
    // Six ribs spaced 0.34 apart from -0.85 to 0.85, even about the middle. Their centre at 0.343
    // sinks them 0.001 into the top of the pack at 0.34, so the faces never coincide.
    for (int i = 0; i < 6; ++i)
        b.Box({0, 0.343f, -0.85f + 0.34f * i}, {1.24f, 0.008f, 0.02f}, Color::Rgb(0x1B3E8A));
}

void Chassis(MeshBuilder& b) {
    // The inner faces of the rails are at 0.65, exactly half the width of the battery and of the
    // cross-beams, so both fit between them.
    for (float side : {1.0f, -1.0f}) b.Box({side * 0.7f, 0.27f, 0}, {0.1f, 0.12f, 3.5f}, pal::chassis);
    for (float z : {1.7f, 1.0f, -1.0f, -1.7f}) b.Box({0, 0.27f, z}, {1.3f, 0.08f, 0.08f}, pal::chassis);
    b.Box({0, 0.25f, kFrontAxle}, {1.05f, 0.06f, 0.22f}, pal::darkSteel);
    b.Box({0, 0.25f, kRearAxle}, {1.05f, 0.06f, 0.22f}, pal::darkSteel);
}

void Cabin(MeshBuilder& b) {
    b.Box({0, 0.37f, 0}, {1.6f, 0.03f, 2.7f}, pal::carpet);
    for (float side : {1.0f, -1.0f}) {
        b.Box({side * 0.76f, 0.6f, 0}, {0.04f, 0.44f, 1.6f}, pal::trim);
        b.Box({side * 0.74f, 0.84f, 0}, {0.02f, 0.02f, 1.5f}, kAccent);  // ambient light strip
    }
    b.Cylinder({0, 0.39f, -0.05f}, {0, 0.68f, -0.05f}, 0.04f, pal::steel);  // table
    b.Cylinder({0, 0.68f, -0.05f}, {0, 0.71f, -0.05f}, 0.28f, pal::white);
}

void Dashboard(MeshBuilder& b) {
    b.RoundedBox({0, 0.88f, 1.32f}, {1.5f, 0.16f, 0.34f}, 0.06f, pal::white);
    // Reaches from 0.375 to 0.805, slightly into the floor below and the dashboard above, so no
    // gap shows.
    b.Box({0, 0.59f, 1.3f}, {0.3f, 0.43f, 0.2f}, pal::trim);  // the column it stands on, from the floor
    b.PushFrame({0, 1.085f, 1.3f}, {-20, 0, 0});  // its foot on the dashboard's top
    b.Box({}, {0.9f, 0.28f, 0.03f}, pal::black);
    // Set on the side facing the rear of the car and standing out of the black case, whose face is
    // at -0.015.
    b.Box({0, 0, -0.018f}, {0.84f, 0.23f, 0.01f}, pal::screen);
    b.PopFrame();
}

void Seats(MeshBuilder& b) {
    // Two benches facing each other across the table.
    for (float z : {0.78f, -0.85f}) {
        // The front bench is turned to face the rear and the other keeps its direction, so one set
        // of shapes serves both and each backrest lands on the outer side.
        float turn = z > 0 ? 180.0f : 0.0f;
        b.PushFrame({0, 0.38f, z}, {0, turn, 0});
        b.RoundedBox({0, 0.1f, 0.05f}, {1.3f, 0.16f, 0.5f}, 0.06f, pal::leather);
        // The backrest leans about its foot: the box is 0.68 tall and centred 0.34 up, so its
        // lower edge lies at this frame's origin. Each PushFrame needs its PopFrame, as later
        // pieces use the same builder.
        b.PushFrame({0, 0.16f, -0.2f}, {-12, 0, 0});
        b.RoundedBox({0, 0.34f, 0}, {1.3f, 0.68f, 0.14f}, 0.06f, pal::leather);
        b.PopFrame();
        b.PopFrame();
    }
}

void Bumpers(MeshBuilder& b) {
    b.RoundedBox({0, 0.38f, 1.95f}, {1.5f, 0.16f, 0.14f}, 0.06f, pal::rubber);
    b.RoundedBox({0, 0.38f, -1.95f}, {1.5f, 0.16f, 0.14f}, 0.06f, pal::rubber);
    // The bumper's face is at 2.02, so the strips lie just outside it and stay visible.
    b.Box({0, 0.38f, 2.03f}, {1.2f, 0.03f, 0.01f}, pal::sensor);  // sensor strips
    b.Box({0, 0.38f, -2.03f}, {1.2f, 0.03f, 0.01f}, pal::sensor);
}

void Lights(MeshBuilder& b, const CarBody& body) {
    b.BeginCoat(kPaintInflate * 1.5f, pal::headlight);  // just over the paint
    for (float side : {1.0f, -1.0f}) body.LowerPatch(b, side, 1.82f, 1.95f, 0.1f, 0.3f, kAccent, 20, 2);
    b.EndCoat();
    b.Box({0, 0.66f, 1.975f}, {1.2f, 0.04f, 0.02f}, kAccent);
    b.Box({0, 0.66f, -1.975f}, {1.2f, 0.04f, 0.02f}, pal::tailLight);
    float roof = body.Top(1, 1, 0).y;
    // Rests on the dome's base, of radius 0.2, and just clears the drum of 0.16. Height and centre
    // repeat the numbers in SensorDome and must follow them.
    b.Torus({0, roof + 0.07f, 0.1f}, {0, 1, 0}, 0.18f, 0.015f, kAccent);  // the dome's status ring
}

}  // namespace

VehicleBlueprint DesignAutonomousCar(Resolution resolution) {
    BlueprintBuilder bp(3, resolution, "AutonomousCar");
    CarBody body(PodShape());
    const CarShape& s = body.shape();

    // One builder serves the whole car: shapes are added to it and handed over by the next Piece
    // call. A shape moved past that call would land in another piece.
    MeshBuilder b = bp.Shapes();
    for (float z : {kFrontAxle, kRearAxle})
        for (float side : {1.0f, -1.0f})
            CarWheel(b, {side * kTrack, kWheelRadius, z}, side, kWheelRadius, kWheelWidth, 6);
    bp.Piece(ElementType::TIRES_AUTONOMOUS, &b);
    Drive(b);
    bp.Piece(ElementType::POWER_DISTRIBUTION_AUTONOMOUS, &b);
    Brakes(b);
    bp.Piece(ElementType::BRAKE_SYSTEM_AUTONOMOUS, &b);
    Suspension(b);
    bp.Piece(ElementType::SUSPENSIONS_AUTONOMOUS, &b);
    Battery(b);
    bp.Piece(ElementType::BATTERY_AUTONOMOUS, &b);
    Chassis(b);
    bp.Piece(ElementType::CHASSIS_AUTONOMOUS, &b);
    Cabin(b);
    bp.Piece(ElementType::INSIDE_CABIN_AUTONOMOUS, &b);
    Dashboard(b);
    bp.Piece(ElementType::DASHBOARD_AUTONOMOUS, &b);
    Seats(b);
    bp.Piece(ElementType::SEATS_AUTONOMOUS, &b);
    OuterPanels(b, body, pal::primer);
    body.ArchLiners(b, 0.3f, pal::black);
    SensorDome(b, body);
    bp.Piece(ElementType::OUTER_BODY_AUTONOMOUS, &b);
    HoodPanel(b, body, pal::primer);
    BootPanel(b, body, pal::primer);
    bp.Piece(ElementType::HOOD_BOOT_AUTONOMOUS, &b);
    Bumpers(b);
    bp.Piece(ElementType::BUMPERS_AUTONOMOUS, &b);

    // Gull-wing doors hanging from the roof edge, authored open.
    int doors = bp.Piece(ElementType::DOORS_AUTONOMOUS);
    for (float side : {-1.0f, 1.0f}) {
        Vector3 hinge = Hinge(body, side);
        std::string name = side < 0 ? "autonomousLeftDoor" : "autonomousRightDoor";
        // Shifting by -hinge puts the hinge at the node's origin, and the node is then placed at
        // the hinge. The turn of 83 degrees therefore swings the door about the roof edge, outward
        // on either side because the sign follows the side.
        b.PushFrame(-hinge);
        DoorPanel(b, body, side, pal::primer);
        b.PopFrame();
        int pivot = bp.Node(name, doors, hinge, {0, 0, side < 0 ? -83.0f : 83.0f}, 1, &b);
        b.PushFrame(-hinge);
        DoorGlass(b, body, side);
        b.PopFrame();
        // The pane is a separate part under the same pivot, so it moves with its door; 0.6 matches
        // the value given to the fixed glass.
        bp.Attach(pivot, name + "Glass", b, 0.6f);
    }

    Lights(b, body);
    bp.Piece(ElementType::LIGHTS_AUTONOMOUS, &b);

    // Draws the primer panels again, raised by kPaintInflate so that the two layers do not share a
    // surface. A body panel added in primer needs its paint here too. The doors are painted in
    // their closed place, without the hinge frame.
    b.BeginCoat(kPaintInflate, kPaint);
    OuterPanels(b, body, kPaint);
    HoodPanel(b, body, kPaint);
    BootPanel(b, body, kPaint);
    for (float side : {1.0f, -1.0f}) DoorPanel(b, body, side, kPaint);
    b.EndCoat();
    bp.Piece(ElementType::PAINT_AUTONOMOUS, &b);

    for (float side : {1.0f, -1.0f}) {
        // Fills what OuterPanels left open, from the inner edge of each band to the middle line
        // and from the posts to the cowl and deck. The door panes are not included, since they
        // hang on the doors.
        body.TopPatch(b, side, s.zHeader, s.zCowl, 0.12f, 1, kTint, 10, 4);
        body.TopPatch(b, side, s.zRearHeader, s.zHeader, 0.22f, 1, kTint, 10, 4);
        body.TopPatch(b, side, s.zDeck, s.zRearHeader, 0.12f, 1, kTint, 10, 4);
        body.SidePatch(b, side, kDoorFront + 0.1f, s.zCowl, 0, 1, kTint, 10, 3);
        body.SidePatch(b, side, s.zDeck, kDoorRear - 0.1f, 0, 1, kTint, 10, 3);
    }
    bp.Piece(ElementType::GLASS_AUTONOMOUS, &b, -1, {}, {}, 1, 0.6f);

    // Every piece made above has one entry here under the same ElementType, so a new piece should
    // get one as well.
    bp.View(ElementType::TIRES_AUTONOMOUS, -60, 12);
    bp.View(ElementType::POWER_DISTRIBUTION_AUTONOMOUS, -100, 40);
    bp.View(ElementType::BRAKE_SYSTEM_AUTONOMOUS, -55, 14);
    bp.View(ElementType::SUSPENSIONS_AUTONOMOUS, -60, 20);
    bp.View(ElementType::BATTERY_AUTONOMOUS, -90, 50);
    bp.View(ElementType::CHASSIS_AUTONOMOUS, -45, 35);
    bp.View(ElementType::INSIDE_CABIN_AUTONOMOUS, -70, 55);
    bp.View(ElementType::DASHBOARD_AUTONOMOUS, -160, 40);
    bp.View(ElementType::SEATS_AUTONOMOUS, -70, 50);
    bp.View(ElementType::OUTER_BODY_AUTONOMOUS, -40, 20);
    bp.View(ElementType::HOOD_BOOT_AUTONOMOUS, -30, 30);
    bp.View(ElementType::BUMPERS_AUTONOMOUS, 30, 15);
    bp.View(ElementType::DOORS_AUTONOMOUS, -80, 20);
    bp.View(ElementType::LIGHTS_AUTONOMOUS, 25, 12);
    bp.View(ElementType::PAINT_AUTONOMOUS, -40, 18);
    bp.View(ElementType::GLASS_AUTONOMOUS, -35, 25);
    bp.DefaultView(-38, 18);
    return bp.Finish();
}

}  // namespace content::vehicles
