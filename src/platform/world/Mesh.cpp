/*
 * Computes axis-aligned boxes and vertex normals for triangle meshes, checks that a mesh's arrays
 * agree, and builds a cube. A box is stored as centre and half sizes, so the box operations work
 * on its min and max corners and go back through FromMinMax. A mesh caches its box, and editing
 * the vertices does not refresh it: RecalculateBounds must run afterwards, as Cube does at its
 * end.
 */
#include "platform/world/Mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
Vector3 Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
Vector3 Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}
}  // namespace

bool Bounds::Contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

void Bounds::Encapsulate(Vector3 p) {
    *this = FromMinMax(Min(min(), p), Max(max(), p));
}

Bounds Bounds::Transformed(const Matrix4x4& m) const {
    Vector3 lo = min(), hi = max();
    Vector3 first = m.MultiplyPoint(lo);
    Vector3 wlo = first, whi = first;
    for (int i = 1; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick hi or lo for x, y and z: i = 5 gives (hi.x, lo.y, hi.z).
        // Corner 0 is lo itself, done before the loop. Every corner counts, because a rotation can
        // make any of them the outermost.
        Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        Vector3 w = m.MultiplyPoint(corner);
        wlo = Min(wlo, w);
        whi = Max(whi, w);
    }
    return FromMinMax(wlo, whi);
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        // Without vertices there is no first point to start from, so the box becomes the default
        // one.
        bounds_ = Bounds{};
        return;
    }
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const Vector3& v : vertices) {
        lo = Min(lo, v);
        hi = Max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3{});
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // The index list is public and may hold anything; a triangle with a bad index adds
        // nothing.
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount() || b >= vertexCount() || c >= vertexCount())
            continue;
        // Left unnormalised on purpose of weighting: the length is twice the triangle's area, so
        // large triangles pull a shared normal more.
        Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vector3& n : normals) n = n.normalized();
}

bool Mesh::IsValid() const {
    if (triangles.size() % 3 != 0) return false;
    for (int index : triangles)
        if (index < 0 || index >= vertexCount()) return false;
    // An optional array may be empty, but a partly filled one fails.
    auto fits = [&](size_t n) { return n == 0 || n == vertices.size(); };
    return fits(normals.size()) && fits(colors.size()) && fits(uv.size());
}

Mesh Mesh::Cube(float size) {
    Mesh m;
    m.name = "Cube";
    const float h = size * 0.5f;
    // One quad per face so that each face keeps its own flat normal.
    const Vector3 faces[6][4] = {
        {{h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}},      // +x
        {{-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}},  // -x
        {{-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}},      // +y
        {{-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}},  // -y
        {{h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}},      // +z
        {{-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}},  // -z
    };
    for (const auto& quad : faces) {
        // Taken before the four vertices are added: the second face gets base 4 and the triangles
        // 4, 5, 6 and 4, 6, 7.
        int base = m.vertexCount();
        Vector3 normal = Vector3::Cross(quad[1] - quad[0], quad[2] - quad[0]).normalized();
        for (int i = 0; i < 4; ++i) {
            m.vertices.push_back(quad[i]);
            m.normals.push_back(normal);
        }
        m.uv.insert(m.uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    m.RecalculateBounds();
    return m;
}

}  // namespace engine
