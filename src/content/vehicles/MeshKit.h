#pragma once
// A small kit of solids for the vehicle models: boxes (plain, rounded, any eight corners), lathed
// shapes (wheels, tyres, discs, domes, tanks), cylinders, pipes along a path, ellipsoids, tori,
// blades and free surface patches. Every shape gets normals and vertex colours; the triangles
// are wound so that their front side faces along the normals.
//
// Shapes are placed through a stack of frames (rotation, translation and uniform scale), and a
// "coat" mode grows every shape outwards along its normals and paints it one colour: the paint
// layer of a vehicle is its body panels again, a little larger, in the paint colour.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/world/Mesh.h"

namespace content::vehicles {

// The two model resolutions: the low one for devices with little memory.
enum class Resolution { High, Low };

// How finely curved shapes are cut.
struct Detail {
    int circleSegments = 32;  // around a wheel, a cylinder or a lathed shape
    int pipeSegments = 8;     // around a thin pipe or rail
    int roundSegments = 1;    // per quarter circle of a rounded box edge; 0 gives sharp edges
    int sphereRings = 12;     // from pole to pole of an ellipsoid
    float patchDensity = 1;   // share of the authored rows and columns of a surface patch

    static Detail For(Resolution resolution);
};

class MeshBuilder {
public:
    explicit MeshBuilder(const Detail& detail);

    const Detail& detail() const { return detail_; }
    int circle() const { return detail_.circleSegments; }
    // Segments for a circle of about `fraction` of the full count (never fewer than `minimum`).
    int Segments(float fraction, int minimum = 6) const;
    // Segments for a circle of `radius`: the full count from 0.3 m up, fewer for thin things.
    int SegmentsFor(float radius) const;

    // ---- placement ----
    // Shapes added until the matching PopFrame are carried by `frame` (after the current one).
    void PushMatrix(const engine::Matrix4x4& frame);
    void PushFrame(engine::Vector3 position, engine::Vector3 eulerDegrees = {}, float scale = 1);
    void PopFrame();

    // ---- the paint layer ----
    // Until EndCoat every shape is pushed out by `inflate` along its normals and coloured `paint`.
    void BeginCoat(float inflate, engine::Color paint);
    void EndCoat();
    bool coating() const { return coat_.has_value(); }

    // ---- flat shapes ----
    void Triangle(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Color color);
    void Quad(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d,
              engine::Color color);
    void Box(engine::Vector3 centre, engine::Vector3 size, engine::Color color);
    // A six-sided solid from its corners; corner i has x from bit 0, y from bit 1, z from bit 2
    // (0: the minimum side), so wedges and tapered prisms are boxes with moved corners.
    void Hexahedron(const std::array<engine::Vector3, 8>& corners, engine::Color color);
    // A box whose top (the +y face) is `topScale` times the bottom in x and z, shifted by `topShift`.
    void TaperedBox(engine::Vector3 centre, engine::Vector3 size, engine::Vector2 topScale,
                    engine::Color color, engine::Vector2 topShift = {});
    // A flat plate through the points of a convex outline, `thickness` thick along its normal.
    void Plate(const std::vector<engine::Vector3>& outline, float thickness, engine::Color color);
    // A box with rounded edges (sharp when the detail has no round segments).
    void RoundedBox(engine::Vector3 centre, engine::Vector3 size, float radius, engine::Color color);

    // ---- round shapes ----
    // A lathed surface: `profile` points are (radius, height along the axis) from `base`; creases
    // stay sharp where the profile turns by more than about 35 degrees.
    void Lathe(engine::Vector3 base, engine::Vector3 axis, const std::vector<engine::Vector2>& profile,
               engine::Color color, int segments = 0);
    void Cylinder(engine::Vector3 from, engine::Vector3 to, float radius, engine::Color color,
                  bool caps = true, int segments = 0);
    void Cone(engine::Vector3 from, engine::Vector3 to, float radiusFrom, float radiusTo, engine::Color color,
              bool caps = true, int segments = 0);
    // A pipe of round section through the points (bends are smoothed by the ring directions).
    void Pipe(const std::vector<engine::Vector3>& path, float radius, engine::Color color, bool caps = true,
              int segments = 0);
    // A closed loop of pipe (a rail around a deck, a steering wheel rim).
    void PipeLoop(const std::vector<engine::Vector3>& loop, float radius, engine::Color color,
                  int segments = 0);
    void Ellipsoid(engine::Vector3 centre, engine::Vector3 radii, engine::Color color, int rings = 0);
    void Sphere(engine::Vector3 centre, float radius, engine::Color color, int rings = 0) {
        Ellipsoid(centre, {radius, radius, radius}, color, rings);
    }
    // A ring of round section around `axis`.
    void Torus(engine::Vector3 centre, engine::Vector3 axis, float majorRadius, float minorRadius,
               engine::Color color, int segments = 0);
    // A wheel turning about `axis`: a tyre with rounded shoulders, a rim with spokes and a hub.
    void Wheel(engine::Vector3 centre, engine::Vector3 axis, float radius, float width, engine::Color tyre,
               engine::Color rim, engine::Color hub, int spokes = 5);
    // A coil spring from `from` to `to`.
    void Spring(engine::Vector3 from, engine::Vector3 to, float radius, float wire, int turns,
                engine::Color color);
    // A blade from `root` to `tip`, its chord along `chordDirection`, tapering from root to tip.
    void Blade(engine::Vector3 root, engine::Vector3 tip, engine::Vector3 chordDirection, float rootChord,
               float tipChord, float thickness, engine::Color color);

    // ---- free surfaces ----
    using Surface = std::function<engine::Vector3(float u, float v)>;
    // The surface over u, v in 0..1 with `columns` x `rows` quads (scaled by the patch density).
    // `inside` gives a point inside the solid near each surface point: normals face away from it.
    void Patch(const Surface& surface, int columns, int rows, engine::Color color,
               const std::function<engine::Vector3(engine::Vector3)>& inside);

    // ---- result ----
    int triangleCount() const { return static_cast<int>(mesh_.triangles.size() / 3); }
    bool empty() const { return mesh_.triangles.empty(); }
    // The mesh made so far (the builder is left empty).
    std::shared_ptr<engine::Mesh> Finish(std::string name);

private:
    struct Coat {
        float inflate;
        engine::Color paint;
    };
    // A vertex in the current frame; returns its index.
    int Vertex(engine::Vector3 position, engine::Vector3 normal, engine::Color color);
    // A triangle of three vertices, turned to face along their normals.
    void Face(int a, int b, int c);
    // A grid of (columns + 1) x (rows + 1) vertices already added from `first`, row by row.
    void GridFaces(int first, int columns, int rows);
    void LatheStrip(engine::Vector3 base, engine::Vector3 axis, engine::Vector3 u, engine::Vector3 w,
                    engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 n0, engine::Vector2 n1,
                    engine::Color color, int segments);
    void RingsAlong(const std::vector<engine::Vector3>& path, float radius, engine::Color color, bool closed,
                    int segments);

    Detail detail_;
    engine::Mesh mesh_;
    std::vector<engine::Matrix4x4> frames_;
    std::optional<Coat> coat_;
};

// Two unit vectors at right angles to `axis` and to each other.
void PerpendicularBasis(engine::Vector3 axis, engine::Vector3& u, engine::Vector3& w);

}  // namespace content::vehicles
