// The helicopter: a light utility helicopter with a rounded cabin pod and a glass nose, a tail
// boom with fins and a tail rotor on the left, a four-blade main rotor over an engine cowling,
// skids, hinged front doors and sliding rear doors.
#include <cmath>
#include <vector>

#include "content/vehicles/CarBody.h"
#include "content/vehicles/Designs.h"

namespace content::vehicles {

using core::ElementType;
using engine::Color;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
namespace pal = palette;

namespace {

constexpr float kHalfPi = engine::kPi * 0.5f;
constexpr Color kPaint = Color::Rgb(0xF2B705);
constexpr float kPodRear = -1.45f, kPodFront = 1.95f;
// Bands of the pod's side (phi) and the door openings along it (z).
constexpr float kBelly = -1.0f, kDoorLow = -0.6f, kWindowLow = 0.15f, kWindowHigh = 0.78f, kDoorHigh = 0.85f;
constexpr float kSlideRear = -1.1f, kSlideFront = 0.12f, kFrontDoorRear = 0.2f;
constexpr float kChinRear = 1.2f, kChinFront = 1.85f, kRoofGlass = 0.9f;
// The front doors swing about a post raked back like the windshield; the model keeps that post's
// tilt as the doors' x angle.
constexpr float kDoorPostTilt = -124.0f;
constexpr float kFrontDoorOpen = 60.0f;
// The sliding doors live in a frame twice the model's scale: closed at (+-0.4, 0.53, 0.875) and
// open at (+-0.419, 0.512, 0.44) in it.
constexpr float kSlideFrameScale = 2.0f;
const Vector3 kSlideFrame{0, 0.34f, -2.24f};
const Vector3 kSlideClosed{0.4f, 0.53f, 0.875f};
const Vector3 kSlideOpen{0.419f, 0.512f, 0.44f};
const Vector3 kHub{0, 2.62f, -0.1f};
const Vector3 kTailHub{-0.2f, 2.05f, -5.15f};

CarShape PodShape() {
    CarShape s;
    s.zRear = kPodRear;
    s.zFront = kPodFront;
    s.bottom =
        Curve{{-1.45f, 0.95f}, {-1.0f, 0.8f}, {0, 0.72f}, {1.2f, 0.78f}, {1.7f, 0.95f}, {1.95f, 1.25f}};
    s.top = Curve{{-1.45f, 1.95f}, {-1.0f, 2.05f}, {0, 2.08f},    {0.8f, 2.02f},
                  {1.4f, 1.82f},   {1.8f, 1.5f},   {1.95f, 1.27f}};
    s.half = Curve{{-1.45f, 0.55f}, {-1.0f, 0.78f}, {0, 0.82f},   {0.9f, 0.8f},
                   {1.5f, 0.66f},   {1.8f, 0.42f},  {1.95f, 0.1f}};
    s.squareness = 3;
    return s;
}

CarShape CowlShape() {
    CarShape s;
    s.zRear = -1.65f;
    s.zFront = 0.45f;
    s.bottom = Curve{{-1.65f, 1.9f}, {0.45f, 1.92f}};
    s.top = Curve{{-1.65f, 2.2f}, {-1.1f, 2.42f}, {0.1f, 2.44f}, {0.45f, 2.2f}};
    s.half = Curve{{-1.65f, 0.22f}, {-0.9f, 0.42f}, {0.1f, 0.42f}, {0.45f, 0.3f}};
    s.squareness = 3;
    return s;
}

float FrontDoorEdge(const CarBody& pod, float phi) {
    float y = pod.Lower(1, phi, 0.7f).y;
    float yLow = pod.Lower(1, kDoorLow, 0.7f).y;
    // Along the door post: back 0.674 m for each metre up (the post's tilt).
    return 1.12f - 0.674f * (y - yLow);
}

// Body panels of the pod: everything but the doors, the glass and the cargo door.
void PodPanels(MeshBuilder& b, const CarBody& pod, Color c) {
    auto edge = [&pod](float offset) {
        return [&pod, offset](float phi) { return FrontDoorEdge(pod, phi) + offset; };
    };
    for (float side : {1.0f, -1.0f}) {
        pod.LowerPatch(b, side, kPodRear, kPodFront, -kHalfPi, kBelly, c, 8, 4);
        pod.LowerPatch(b, side, kPodRear, kChinRear, kBelly, kDoorLow, c, 8, 3);
        pod.LowerPatch(b, side, kChinFront, kPodFront, kBelly, kDoorLow, c, 20, 3);
        pod.LowerPatch(b, side, kPodRear, kSlideRear, kDoorLow, kDoorHigh, c, 10, 8);
        pod.LowerPatch(b, side, kSlideFront, kFrontDoorRear, kDoorLow, kDoorHigh, c, 30, 8);
        pod.LowerPatchAcross(b, side, kDoorLow, kDoorHigh, edge(0), edge(0.07f), c, 2, 8);
        pod.LowerPatch(b, side, kPodRear, kRoofGlass, kDoorHigh, kHalfPi, c, 8, 3);
    }
}

void PodGlass(MeshBuilder& b, const CarBody& pod) {
    auto at = [](float z) { return [z](float) { return z; }; };
    auto edge = [&pod](float phi) { return FrontDoorEdge(pod, phi) + 0.07f; };
    for (float side : {1.0f, -1.0f}) {
        pod.LowerPatch(b, side, kChinRear, kChinFront, kBelly, kDoorLow, pal::glass, 10, 3);
        pod.LowerPatchAcross(b, side, kDoorLow, kDoorHigh, edge, at(kPodFront), pal::glass, 10, 8);
        pod.LowerPatch(b, side, kRoofGlass, kPodFront, kDoorHigh, kHalfPi, pal::glass, 10, 3);
    }
}

// A front door closed, in the model's frame: a panel below and its window above.
void FrontDoorPanel(MeshBuilder& b, const CarBody& pod, float side, Color c) {
    auto rear = [](float) { return kFrontDoorRear; };
    auto front = [&pod](float phi) { return FrontDoorEdge(pod, phi); };
    pod.LowerPatchAcross(b, side, kDoorLow, kWindowLow, rear, front, c, 8, 4);
    pod.LowerPatchAcross(b, side, kWindowHigh, kDoorHigh, rear, front, c, 8, 1);
}

void FrontDoorWindow(MeshBuilder& b, const CarBody& pod, float side) {
    auto rear = [](float) { return kFrontDoorRear + 0.04f; };
    auto front = [&pod](float phi) { return FrontDoorEdge(pod, phi) - 0.03f; };
    pod.LowerPatchAcross(b, side, kWindowLow, kWindowHigh, rear, front, pal::glass, 8, 4);
}

void SlidingDoorPanel(MeshBuilder& b, const CarBody& pod, float side, Color c) {
    pod.LowerPatch(b, side, kSlideRear, kSlideFront, kDoorLow, kWindowLow, c, 10, 4);
    pod.LowerPatch(b, side, kSlideRear, kSlideFront, kWindowHigh, kDoorHigh, c, 10, 1);
    pod.LowerPatch(b, side, kSlideRear, kSlideRear + 0.06f, kWindowLow, kWindowHigh, c, 20, 4);
    pod.LowerPatch(b, side, kSlideFront - 0.06f, kSlideFront, kWindowLow, kWindowHigh, c, 20, 4);
}

// The roller arm at a sliding door's lower front corner: it reaches in to the cabin's sill, which
// carries the door open or closed.
void SlidingDoorRoller(MeshBuilder& b, const CarBody& pod, float side) {
    Vector3 corner = pod.Lower(side, kDoorLow + 0.1f, kSlideFront - 0.05f);
    b.Box(corner - Vector3{side * 0.04f, 0, 0}, {0.08f, 0.03f, 0.04f}, pal::black);
}

void SlidingDoorWindow(MeshBuilder& b, const CarBody& pod, float side) {
    pod.LowerPatch(b, side, kSlideRear + 0.06f, kSlideFront - 0.06f, kWindowLow, kWindowHigh, pal::glass, 8,
                   4);
}

void Cowling(MeshBuilder& b, const CarBody& cowl, Color c) {
    for (float side : {1.0f, -1.0f})
        cowl.LowerPatch(b, side, cowl.shape().zRear, cowl.shape().zFront, -0.3f, kHalfPi, c, 10, 8);
    cowl.EndCap(b, true, c);
    if (b.coating()) return;
    for (float side : {1.0f, -1.0f})
        b.Box({side * 0.4f, 2.2f, -0.2f}, {0.02f, 0.12f, 0.4f}, pal::black);  // intakes
    b.Cylinder({0, 2.4f, -1.0f}, {0, 2.47f, -1.0f}, 0.05f, pal::tailLight);   // beacon
}

void TailBoom(MeshBuilder& b, Color c) {
    b.Cone({0, 1.72f, -1.2f}, {0, 1.98f, -5.15f}, 0.34f, 0.12f, c, true);
    b.Plate({{0, 1.95f, -4.7f}, {0, 2.75f, -5.3f}, {0, 2.78f, -5.58f}, {0, 2.1f, -5.45f}, {0, 1.55f, -5.3f}},
            0.06f,
            c);  // fin
    b.Plate({{-0.8f, 1.92f, -4.25f}, {0.8f, 1.92f, -4.25f}, {0.8f, 1.92f, -4.55f}, {-0.8f, 1.92f, -4.55f}},
            0.04f,
            c);  // stabiliser
}

void TailSkid(MeshBuilder& b) {
    // The tail rotor's drive shaft comes with the boom it runs in, from the deck's end.
    b.Cylinder({0, 1.95f, -1.3f}, {0, 1.95f, -5.0f}, 0.025f, pal::steel);
    b.Pipe({{0, 1.6f, -5.2f}, {0, 1.3f, -5.45f}}, 0.015f, pal::black, true);
    b.Sphere({0, 2.8f, -5.58f}, 0.04f, pal::headlight, 4);  // tail light
    for (float side : {1.0f, -1.0f})
        b.Box({side * 0.8f, 1.92f, -4.4f}, {0.03f, 0.18f, 0.3f}, pal::black);  // end plates
}

void Skids(MeshBuilder& b) {
    for (float side : {1.0f, -1.0f}) {
        float x = side * 0.95f;
        b.Pipe({{x, 0.06f, -1.7f}, {x, 0.06f, 1.3f}, {x, 0.1f, 1.55f}, {x, 0.22f, 1.72f}}, 0.035f,
               pal::darkSteel, true);
    }
    for (float z : {0.85f, -0.75f})
        b.Pipe({{-0.95f, 0.06f, z},
                {-0.85f, 0.55f, z},
                {-0.45f, 0.78f, z},
                {0.45f, 0.78f, z},
                {0.85f, 0.55f, z},
                {0.95f, 0.06f, z}},
               0.03f, pal::darkSteel, false);
}

// The airframe's floor pan rests on the skids' cross tubes; the console, the seats and the cabin
// are built on it before the pod closes round them.
void FloorPan(MeshBuilder& b) {
    b.Box({0, 0.78f, 0.1f}, {1.3f, 0.02f, 2.64f}, pal::chassis);
    for (float z : {-1.0f, -0.4f, 0.2f, 0.8f, 1.3f})  // ribs, under the carpet when it comes
        b.Box({0, 0.795f, z}, {1.26f, 0.01f, 0.04f}, pal::aluminium);
}

void Console(MeshBuilder& b) {
    b.PushFrame({0, 1.28f, 1.3f}, {-30, 0, 0});
    b.RoundedBox({}, {1.1f, 0.3f, 0.08f}, 0.03f, pal::trim);
    for (float x : {-0.3f, 0.0f, 0.3f}) b.Box({x, 0, -0.045f}, {0.22f, 0.16f, 0.01f}, pal::screen);
    b.PopFrame();
    b.TaperedBox({0, 1.0f, 1.2f}, {0.26f, 0.45f, 0.3f}, {0.9f, 0.7f}, pal::trim);  // pedestal
    for (float side : {1.0f, -1.0f})
        b.Pipe({{side * 0.38f, 0.79f, 1.0f}, {side * 0.38f, 1.15f, 0.95f}}, 0.015f, pal::black,
               true);                                                                // cyclics
    b.Pipe({{-0.1f, 0.79f, 0.81f}, {-0.2f, 1.0f, 0.7f}}, 0.015f, pal::black, true);  // collective
}

void Seats(MeshBuilder& b) {
    for (float side : {1.0f, -1.0f}) CarSeat(b, {side * 0.38f, 0.8f, 0.6f}, 0.48f, pal::leatherDark, 12);
    b.Box({0, 0.81f, -0.72f}, {1.2f, 0.06f, 0.4f}, pal::trim);  // the bench's base on the floor
    b.RoundedBox({0, 0.9f, -0.72f}, {1.4f, 0.14f, 0.48f}, 0.05f, pal::leatherDark);
    b.PushFrame({0, 0.95f, -0.95f}, {-10, 0, 0});
    b.RoundedBox({0, 0.3f, 0}, {1.4f, 0.6f, 0.12f}, 0.05f, pal::leatherDark);
    b.PopFrame();
}

// The rear bulkhead: the pod's section at z, drawn in a little, from `bottom` up to the roof.
void Bulkhead(MeshBuilder& b, const CarBody& pod, float z, float bottom) {
    const float inset = 0.94f;
    float yc = (pod.shape().bottom(z) + pod.shape().top(z)) * 0.5f;
    auto inside = [&](float side, float phi) {
        Vector3 p = pod.Lower(side, phi, z);
        return Vector3{p.x * inset, yc + (p.y - yc) * inset, z};
    };
    float low = pod.PhiAtHeight(yc + (bottom - yc) / inset, z);
    std::vector<Vector3> outline;
    for (int i = 0; i <= 6; ++i) outline.push_back(inside(1, low + (kHalfPi - low) * static_cast<float>(i) / 6));
    for (int i = 5; i >= 0; --i) outline.push_back(inside(-1, low + (kHalfPi - low) * static_cast<float>(i) / 6));
    b.Plate(outline, 0.04f, pal::trim);
}

void Cabin(MeshBuilder& b, const CarBody& pod) {
    b.Box({0, 0.8f, 0.05f}, {1.4f, 0.03f, 3.0f}, pal::carpet);  // floor
    Bulkhead(b, pod, -1.2f, 0.9f);
    for (float side : {1.0f, -1.0f}) {
        b.Box({side * 0.7f, 0.9f, 0}, {0.03f, 0.2f, 2.4f}, pal::trim);
        // The centre posts between the doors carry the headliner.
        b.Box({side * 0.53f, 1.39f, 0.16f}, {0.05f, 1.15f, 0.06f}, pal::trim);
    }
    b.Box({0, 1.98f, -0.3f}, {1.2f, 0.03f, 1.8f}, pal::trim);  // headliner
}

void Transmission(MeshBuilder& b) {
    // The deck on the cabin roof that carries the gearbox and the drive shafts.
    b.Box({0, 2.0f, -0.55f}, {0.5f, 0.03f, 1.55f}, pal::aluminium);
    b.RoundedBox({0, 2.13f, -0.1f}, {0.44f, 0.26f, 0.5f}, 0.05f, pal::aluminium);
    b.Cylinder({0, 2.2f, -0.1f}, {0, 2.56f, -0.1f}, 0.07f, pal::steel);   // mast
    b.Cylinder({0, 2.05f, -0.5f}, {0, 2.05f, -1.3f}, 0.04f, pal::steel);  // shaft to the tail
}

void PowerPlant(MeshBuilder& b) {
    b.Cylinder({0, 2.15f, -0.45f}, {0, 2.15f, -1.25f}, 0.18f, pal::darkSteel);
    b.Lathe({0, 2.15f, -0.45f}, {0, 0, 1}, {{0.18f, 0}, {0.12f, 0.12f}, {0, 0.14f}},
            pal::aluminium);                                                             // intake
    b.Cone({0, 2.18f, -1.25f}, {0.0f, 2.35f, -1.6f}, 0.13f, 0.1f, pal::exhaust, false);  // exhaust
    for (int i = 0; i < 3; ++i)
        b.Torus({0, 2.15f, -0.6f - 0.25f * i}, {0, 0, 1}, 0.185f, 0.012f, pal::copper);
}

// The rotor turns about its local y: a hub and four blades.
void MainRotor(MeshBuilder& b) {
    b.Cylinder({0, -0.06f, 0}, {0, 0.08f, 0}, 0.16f, pal::darkSteel);
    b.Cone({0, 0.08f, 0}, {0, 0.16f, 0}, 0.1f, 0.04f, pal::aluminium);
    for (int i = 0; i < 4; ++i) {
        float a = engine::kPi * (0.25f + 0.5f * static_cast<float>(i));
        Vector3 d{std::cos(a), 0, std::sin(a)};
        Vector3 chord = Vector3::Cross(Vector3::up(), d);
        b.Blade(d * 0.14f, d * 0.45f, chord, 0.12f, 0.16f, 0.05f, pal::darkSteel);  // grip
        b.Blade(d * 0.45f, d * 3.6f, chord + Vector3{0, -0.04f, 0}, 0.26f, 0.22f, 0.035f,
                Color::Rgb(0x30343B));
        b.Blade(d * 3.35f, d * 3.6f, chord, 0.222f, 0.22f, 0.037f, pal::caliper);  // tip marks
    }
}

// The tail rotor turns about its local x.
void TailRotor(MeshBuilder& b) {
    b.Cylinder({-0.05f, 0, 0}, {0.08f, 0, 0}, 0.07f, pal::darkSteel);
    for (int i = 0; i < 2; ++i) {
        float a = engine::kPi * (0.25f + static_cast<float>(i));
        Vector3 d{0, std::cos(a), std::sin(a)};
        Vector3 chord = Vector3::Cross({1, 0, 0}, d);
        b.Blade(d * 0.06f, d * 0.62f, chord, 0.12f, 0.1f, 0.025f, Color::Rgb(0x30343B));
        b.Blade(d * 0.5f, d * 0.62f, chord, 0.102f, 0.1f, 0.027f, pal::caliper);
    }
}

// Navigation lights and the landing light come with the fuselage.
// The navigation lights sit on the pod's shoulders, half sunk into the skin.
void PodLights(MeshBuilder& b, const CarBody& pod) {
    float phi = kDoorHigh + 0.06f;  // on the roof panel, above the sliding door's opening
    b.Sphere(pod.Lower(1, phi, 0), 0.04f, Color::Rgb(0x20C040), 4);  // starboard, green
    b.Sphere(pod.Lower(-1, phi, 0), 0.04f, pal::tailLight, 4);       // port, red
    b.Lathe({0, 0.8f, 1.5f}, {0, -0.6f, 1}, {{0.08f, 0}, {0.08f, 0.03f}, {0, 0.05f}}, pal::headlight);
}

}  // namespace

VehicleBlueprint DesignHelicopter(Resolution resolution) {
    BlueprintBuilder bp(4, resolution, "Helicopter");
    CarBody pod(PodShape());
    CarBody cowl(CowlShape());

    MeshBuilder b = bp.Shapes();
    Skids(b);
    FloorPan(b);
    bp.Piece(ElementType::LANDING_GEAR_HELICOPTER, &b);
    Console(b);
    bp.Piece(ElementType::CONSOLE_HELICOPTER, &b);
    Seats(b);
    bp.Piece(ElementType::SEATS_HELICOPTER, &b);
    Cabin(b, pod);
    bp.Piece(ElementType::CABIN_HELICOPTER, &b);
    Transmission(b);
    bp.Piece(ElementType::TRANSMISSION_HELICOPTER, &b);
    PowerPlant(b);
    bp.Piece(ElementType::POWER_PLANT_HELICOPTER, &b);
    PodPanels(b, pod, pal::primer);
    PodLights(b, pod);
    bp.Piece(ElementType::FUSELAGE_HELICOPTER, &b);
    TailBoom(b, pal::primer);
    TailSkid(b);
    bp.Piece(ElementType::TAIL_HELICOPTER, &b);
    Cowling(b, cowl, pal::primer);
    bp.Piece(ElementType::ENGINE_COVER_HELICOPTER, &b);

    b.Cylinder({0, -0.1f, 0}, {0, -0.04f, 0}, 0.12f, pal::aluminium);  // swash plate under the hub
    int rotor = bp.Piece(ElementType::MAIN_ROTOR_HELICOPTER, &b, -1, kHub);
    MainRotor(b);
    bp.Node("helicopter_topRotor", rotor, {}, {}, 1, &b);
    b.Box({0.06f, 0, 0}, {0.1f, 0.14f, 0.14f}, pal::darkSteel);  // tail gearbox
    int tail = bp.Piece(ElementType::TAIL_ROTOR_HELICOPTER, &b, -1, kTailHub + Vector3{0.1f, 0, 0});
    TailRotor(b);
    bp.Node("helicopter_tailRotor", tail, {-0.1f, 0, 0}, {}, 1, &b);

    // Front doors on their raked posts, authored open.
    int frontDoors = bp.Piece(ElementType::FRONT_DOOR_HELICOPTER);
    for (float side : {-1.0f, 1.0f}) {
        Vector3 hinge = pod.Lower(side, kDoorLow, FrontDoorEdge(pod, kDoorLow));
        Matrix4x4 closed = Matrix4x4::TRS(hinge, Quaternion::Euler({kDoorPostTilt, 0, 0}), Vector3::one());
        std::string name = side < 0 ? "helicopter_Front_LeftDoor" : "helicopter_Front_RightDoor";
        b.PushMatrix(closed.Inverse());
        FrontDoorPanel(b, pod, side, pal::primer);
        b.PopFrame();
        int pivot = bp.Node(name, frontDoors, hinge,
                            {kDoorPostTilt, 0, side < 0 ? kFrontDoorOpen : -kFrontDoorOpen}, 1, &b);
        b.PushMatrix(closed.Inverse());
        FrontDoorWindow(b, pod, side);
        b.PopFrame();
        bp.Attach(pivot, name + "Glass", b, kGlassAlpha);
    }

    // Sliding doors in their frame, authored open.
    int slideFrame =
        bp.Piece(ElementType::SIDE_DOOR_HELICOPTER, nullptr, -1, kSlideFrame, {}, kSlideFrameScale);
    for (float side : {-1.0f, 1.0f}) {
        Vector3 closedLocal{side * kSlideClosed.x, kSlideClosed.y, kSlideClosed.z};
        Matrix4x4 closed =
            Matrix4x4::TRS(kSlideFrame, Quaternion::identity(), Vector3::one() * kSlideFrameScale) *
            Matrix4x4::TRS(closedLocal, Quaternion::identity(), Vector3::one());
        std::string name = side < 0 ? "helicopter_Rear_LeftDoor" : "helicopter_Rear_RightDoor";
        b.PushMatrix(closed.Inverse());
        SlidingDoorPanel(b, pod, side, pal::primer);
        SlidingDoorRoller(b, pod, side);
        b.PopFrame();
        int door = bp.Node(name, slideFrame, {side * kSlideOpen.x, kSlideOpen.y, kSlideOpen.z}, {}, 1, &b);
        b.PushMatrix(closed.Inverse());
        SlidingDoorWindow(b, pod, side);
        b.PopFrame();
        bp.Attach(door, name + "Glass", b, kGlassAlpha);
    }

    pod.EndCap(b, false, pal::primer);
    b.Box({0, 1.3f, kPodRear - 0.01f}, {0.5f, 0.04f, 0.02f}, pal::chrome);  // handle
    bp.Piece(ElementType::CARGO_DOOR_HELICOPTER, &b);

    // Paint: the pod, the doors closed, the cowling, the boom and the fins.
    b.BeginCoat(kPaintInflate, kPaint);
    PodPanels(b, pod, kPaint);
    pod.EndCap(b, false, kPaint);
    for (float side : {1.0f, -1.0f}) {
        FrontDoorPanel(b, pod, side, kPaint);
        SlidingDoorPanel(b, pod, side, kPaint);
    }
    Cowling(b, cowl, kPaint);
    TailBoom(b, kPaint);
    b.EndCoat();
    bp.Piece(ElementType::PAINT_HELICOPTER, &b);

    PodGlass(b, pod);
    bp.Piece(ElementType::GLASS_HELICOPTER, &b, -1, {}, {}, 1, kGlassAlpha);

    bp.View(ElementType::LANDING_GEAR_HELICOPTER, -60, 10);
    bp.View(ElementType::CONSOLE_HELICOPTER, -30, 30);
    bp.View(ElementType::SEATS_HELICOPTER, -70, 45);
    bp.View(ElementType::CABIN_HELICOPTER, -70, 45);
    bp.View(ElementType::TRANSMISSION_HELICOPTER, -60, 30);
    bp.View(ElementType::POWER_PLANT_HELICOPTER, -120, 30);
    bp.View(ElementType::FUSELAGE_HELICOPTER, -40, 18);
    bp.View(ElementType::TAIL_HELICOPTER, -120, 15);
    bp.View(ElementType::ENGINE_COVER_HELICOPTER, -60, 30);
    bp.View(ElementType::MAIN_ROTOR_HELICOPTER, -40, 35);
    bp.View(ElementType::TAIL_ROTOR_HELICOPTER, -100, 10);
    bp.View(ElementType::FRONT_DOOR_HELICOPTER, -70, 15);
    bp.View(ElementType::SIDE_DOOR_HELICOPTER, -100, 15);
    bp.View(ElementType::CARGO_DOOR_HELICOPTER, -160, 15);
    bp.View(ElementType::PAINT_HELICOPTER, -40, 18);
    bp.View(ElementType::GLASS_HELICOPTER, -25, 15);
    bp.DefaultView(-40, 16);
    return bp.Finish();
}

}  // namespace content::vehicles
