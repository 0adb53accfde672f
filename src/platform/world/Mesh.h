#pragma once
// Triangle meshes of the 3D view (vehicle pieces, the ground). Positions and normals per vertex,
// optional colours and texture coordinates, and three indices per triangle. A mesh is shared by
// every renderer that draws it (std::shared_ptr), like an imported model asset.
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

// An axis-aligned box given by its centre and half sizes.
struct Bounds {
    Vector3 center{};
    Vector3 extents{};

    Bounds() = default;
    Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
    static Bounds FromMinMax(Vector3 min, Vector3 max) { return Bounds((min + max) * 0.5f, max - min); }

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    bool Contains(Vector3 p) const;
    // Grows to include the point.
    void Encapsulate(Vector3 p);
    // The world box around this local box carried by `m` (its eight corners).
    Bounds Transformed(const Matrix4x4& m) const;
    bool operator==(const Bounds&) const = default;
};

class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;  // empty or one per vertex
    std::vector<Color> colors;     // empty or one per vertex
    std::vector<Vector2> uv;       // empty or one per vertex
    // Three vertex indices per triangle; the front side is the one Cross(b - a, c - a) points to.
    std::vector<int> triangles;

    int vertexCount() const { return static_cast<int>(vertices.size()); }
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    const Bounds& bounds() const { return bounds_; }
    // Recomputes the bounds from the vertices (after editing them).
    void RecalculateBounds();
    // Smooth normals: each vertex gets the normalised sum of its triangles' face normals.
    void RecalculateNormals();
    // Whether the parts fit together (index range, per-vertex array lengths); the renderer
    // checks before uploading.
    bool IsValid() const;

    // A unit cube centred on the origin with flat normals (tests, placeholders).
    static Mesh Cube(float size = 1.0f);

private:
    Bounds bounds_{};
};

}  // namespace engine
