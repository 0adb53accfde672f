#pragma once
// The body of a car as two smooth surfaces, and the pieces every car shares (wheels, brakes,
// struts, seats, a steering wheel).
//
// The lower body is a loft along z (the car faces +z): at each z a rounded section (a
// superellipse) between the underside line and the hood / belt / deck line. Its sides are cut
// out over the wheels. The angle `phi` runs around the right half of a section from the bottom
// (-pi/2) through the side (0) to the top (pi/2); the left half is the mirror image (side -1).
//
// The cabin sits on the belt line (the shoulder angle of the lower body): a side surface from the
// belt up to the roof edge (s from 0 to 1) and a top surface from the roof edge to the middle of
// the roof (t from 0 to 1). Along the windshield and the rear window the cabin grows out of the
// deck, so the same surfaces give the pillars, the roof and the glass.
#include <functional>
#include <vector>

#include "content/vehicles/MeshKit.h"
#include "content/vehicles/Profile.h"

namespace content::vehicles {

struct CarShape {
    float zRear = -2.3f, zFront = 2.3f;
    Curve bottom, top, half;  // functions of z
    float squareness = 6;     // superellipse exponent of the sections
    float shoulder = 0.7f;    // phi of the belt line, where the side turns into the deck
    float sill = -0.8f;       // the lowest phi drawn on the sides (the underside stays open)
    // The cabin: windshield base and top, rear window top and base (front to back).
    float zCowl = 1.0f, zHeader = 0.3f, zRearHeader = -0.7f, zDeck = -1.3f;
    float roofHeight = 1.45f, roofHalf = 0.7f, roofCrown = 0.05f;
    // The wheels.
    float axleHeight = 0.33f;
    float archCentre = 0.33f, archRadius = 0.4f;  // the arch circle, a little below the axle
    std::vector<float> axles;                     // z of each axle
};

class CarBody {
public:
    using Phi = std::function<float(float z)>;
    explicit CarBody(CarShape shape) : shape_(std::move(shape)) {}
    const CarShape& shape() const { return shape_; }

    engine::Vector3 Lower(float side, float phi, float z) const;
    // The phi at which the side of the section at z reaches height y.
    float PhiAtHeight(float y, float z) const;
    // The lowest phi drawn at z: the sill, or the top of a wheel arch.
    float PhiLow(float z) const;
    // 0 where there is no cabin, rising along the windshield to 1 under the roof.
    float CabinShare(float z) const;
    engine::Vector3 Side(float side, float s, float z) const;
    engine::Vector3 Top(float side, float t, float z) const;

    // A patch of the lower body between two phi lines; `columnsPerMetre` along z.
    void LowerPatch(MeshBuilder& b, float side, float z0, float z1, const Phi& phi0, const Phi& phi1,
                    engine::Color color, float columnsPerMetre = 10, int rows = 0) const;
    void LowerPatch(MeshBuilder& b, float side, float z0, float z1, float phi0, float phi1,
                    engine::Color color, float columnsPerMetre = 10, int rows = 0) const;
    // A patch whose z limits depend on phi (an edge that leans, such as a raked door post).
    void LowerPatchAcross(MeshBuilder& b, float side, float phi0, float phi1, const Phi& z0, const Phi& z1,
                          engine::Color color, int columns, int rows) const;
    // The same on both sides.
    void LowerPatchBoth(MeshBuilder& b, float z0, float z1, float phi0, float phi1, engine::Color color,
                        float columnsPerMetre = 10, int rows = 0) const;
    // The sides from the sill (or the arches) up to `phiTop`, split at the arch ends so the
    // arches stay round.
    void SideWithArches(MeshBuilder& b, float side, float z0, float z1, float phiTop,
                        engine::Color color) const;
    void SidePatch(MeshBuilder& b, float side, float z0, float z1, float s0, float s1, engine::Color color,
                   float columnsPerMetre = 10, int rows = 4) const;
    void TopPatch(MeshBuilder& b, float side, float z0, float z1, float t0, float t1, engine::Color color,
                  float columnsPerMetre = 10, int rows = 6) const;
    // The closing face at the front (z = zFront) or back (z = zRear) of the lower body.
    void EndCap(MeshBuilder& b, bool front, engine::Color color) const;
    // Dark liners inside the wheel arches.
    void ArchLiners(MeshBuilder& b, float depth, engine::Color color) const;

private:
    CarShape shape_;
};

// ---- pieces every car shares ----

// A wheel on the `side` (1 right, -1 left) of the car, its outer face outwards.
void CarWheel(MeshBuilder& b, engine::Vector3 centre, float side, float radius, float width, int spokes,
              engine::Color rim = {0.8f, 0.82f, 0.85f, 1});
// A brake disc just inside a wheel, with its calliper at the back.
void CarBrake(MeshBuilder& b, engine::Vector3 wheelCentre, float side, float x, float radius);
// A strut: a damper inside a coil spring, from the hub up to the body.
void CarStrut(MeshBuilder& b, engine::Vector3 hub, engine::Vector3 top, float springRadius);
// A seat standing on `floor` (the middle of its cushion's underside), facing +z unless turned.
void CarSeat(MeshBuilder& b, engine::Vector3 floor, float width, engine::Color cover, float recline = 14,
             float turn = 0, bool headrest = true);
// A steering wheel facing a driver behind it (along -z), tilted back by `tilt` degrees.
void SteeringWheel(MeshBuilder& b, engine::Vector3 centre, float radius, float tilt, float columnLength);

}  // namespace content::vehicles
