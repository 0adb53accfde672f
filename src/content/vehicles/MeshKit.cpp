/*
 * Turns simple solids into one triangle mesh with normals and vertex colours. Compound shapes hand
 * down to simpler ones (a cylinder is a cone and a cone is a lathe; a torus or spring is a pipe),
 * and each ends in Vertex, which applies the current frame and coat, and in Face, which drops
 * empty triangles and settles the winding. The frame stack and coat are shared state read as
 * vertices are added, so they must be set before a shape is called. Finish hands over the mesh but
 * leaves frames and coat as they were.
 */
#include "content/vehicles/MeshKit.h"

#include <algorithm>
#include <cmath>

namespace content::vehicles {

using engine::Color;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kTwoPi = 2.0f * engine::kPi;
// Neighbouring lathe segments whose normals differ by less than this share one normal.
const float kSmoothCos = std::cos(35.0f * engine::kDeg2Rad);

Vector3 Normalized(Vector3 v, Vector3 fallback) {
    float m = v.magnitude();
    // Dividing by a length near zero would spread infinities or NaN into the mesh. The fallback is
    // returned as given, so a caller passing {} gets a zero vector.
    return m > 1e-9f ? v / m : fallback;
}

// Newell's normal of a polygon (robust for outlines that are not quite flat).
Vector3 PolygonNormal(const std::vector<Vector3>& points) {
    // Each edge adds its share, and the sum's length is twice the polygon's area. For the unit
    // square (0,0,0), (1,0,0), (1,0,1), (0,0,1) only the second edge counts, giving y = -2 and so
    // the normal -y; the reversed order gives +y.
    Vector3 n{};
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector3& a = points[i];
        const Vector3& b = points[(i + 1) % points.size()];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return Normalized(n, Vector3::up());
}

Vector3 Centroid(const std::vector<Vector3>& points) {
    Vector3 c{};
    for (const Vector3& p : points) c += p;
    return points.empty() ? c : c / static_cast<float>(points.size());
}

// Sample positions along one axis of a rounded box of half size `half` and edge radius `radius`:
// flat in the middle, spaced by equal angles over the rounded ends.
std::vector<float> RoundedSamples(float half, float radius, int segments) {
    // Returns 2 * segments + 2 rising values. For half 1, radius 0.2 and one segment they are -1,
    // -0.8, 0.8, 1. The tangent gives equal angles because these points lie on a flat face at
    // distance `radius` from the inner box; each face covers 45 degrees of an edge's arc and its
    // neighbour the rest. With radius equal to half, the two middle values coincide and Face drops
    // the empty quads between them.
    std::vector<float> out;
    float inner = half - radius;
    for (int j = segments; j >= 1; --j)
        out.push_back(-inner - radius * std::tan(0.25f * engine::kPi * static_cast<float>(j) / segments));
    out.push_back(-inner);
    out.push_back(inner);
    for (int j = 1; j <= segments; ++j)
        out.push_back(inner + radius * std::tan(0.25f * engine::kPi * static_cast<float>(j) / segments));
    return out;
}

}  // namespace

Detail Detail::For(Resolution resolution) {
    // High is the set of default values in the struct, so changing a default there changes this
    // case alone; Low sets each field itself.
    if (resolution == Resolution::High) return Detail{};
    Detail low;
    low.circleSegments = 12;
    low.pipeSegments = 4;
    low.roundSegments = 0;
    low.sphereRings = 6;
    low.patchDensity = 0.5f;
    return low;
}

void PerpendicularBasis(Vector3 axis, Vector3& u, Vector3& w) {
    Vector3 a = Normalized(axis, Vector3::up());
    // An axis within about 26 degrees of vertical is nearly parallel to up, and their cross
    // product would shrink towards zero, so the x axis helps instead.
    Vector3 helper = std::fabs(a.y) < 0.9f ? Vector3::up() : Vector3::right();
    u = Vector3::Cross(helper, a).normalized();
    w = Vector3::Cross(a, u).normalized();
}

MeshBuilder::MeshBuilder(const Detail& detail) : detail_(detail) {
    // This base frame is never popped, so frames_.back() is valid even with no frame pushed.
    frames_.push_back(Matrix4x4{});
}

int MeshBuilder::Segments(float fraction, int minimum) const {
    // With 32 circle segments a fraction of 0.25 gives 8; with 12 it gives 3, which the default
    // minimum raises to 6.
    return std::max(minimum,
                    static_cast<int>(std::lround(static_cast<float>(detail_.circleSegments) * fraction)));
}

int MeshBuilder::SegmentsFor(float radius) const {
    // The square root keeps thin parts from losing segments too fast: radius 0.075 is a quarter of
    // 0.3 but still gets half the count, 16 of 32. The floor is 6, or the full count if that is
    // smaller.
    float share = std::sqrt(std::clamp(radius / 0.3f, 0.0f, 1.0f));
    return std::max(std::min(6, detail_.circleSegments),
                    static_cast<int>(std::lround(detail_.circleSegments * share)));
}

// ---- placement and coat ----

void MeshBuilder::PushMatrix(const Matrix4x4& frame) {
    // Each entry is already combined with the frames around it, so Vertex reads the top one alone
    // and a pop brings back the parent without any inverse.
    frames_.push_back(frames_.back() * frame);
}

void MeshBuilder::PushFrame(Vector3 position, Vector3 eulerDegrees, float scale) {
    PushMatrix(Matrix4x4::TRS(position, Quaternion::Euler(eulerDegrees), {scale, scale, scale}));
}

void MeshBuilder::PopFrame() {
    // A surplus PopFrame does nothing, which keeps the base frame in place.
    if (frames_.size() > 1) frames_.pop_back();
}

void MeshBuilder::BeginCoat(float inflate, Color paint) {
    // Coats don't nest: a second call replaces the first, and one EndCoat ends it.
    coat_ = Coat{inflate, paint};
}

void MeshBuilder::EndCoat() {
    coat_.reset();
}

// ---- vertices and faces ----

int MeshBuilder::Vertex(Vector3 position, Vector3 normal, Color color) {
    const Matrix4x4& frame = frames_.back();
    Vector3 p = frame.MultiplyPoint(position);
    // Normals go through the same matrix as directions, which keeps them at right angles to the
    // surface just for rotation and uniform scale. Renormalizing removes the scale.
    Vector3 n = Normalized(frame.MultiplyVector(normal), Vector3::up());
    if (coat_) {
        // The growth comes after the frame, so `inflate` is measured in the finished mesh's units:
        // 0.01 stays 0.01 inside a frame of scale 2.
        p += n * coat_->inflate;
        color = coat_->paint;
    }
    mesh_.vertices.push_back(p);
    mesh_.normals.push_back(n);
    mesh_.colors.push_back(color);
    return static_cast<int>(mesh_.vertices.size()) - 1;
}

void MeshBuilder::Face(int a, int b, int c) {
    const auto& v = mesh_.vertices;
    Vector3 cross = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
    // The cross product's length is twice the area, so the limit is an area of about 5e-8. Shapes
    // rely on this to collapse quads at poles, cone tips and repeated points; their vertices stay
    // in the mesh.
    if (cross.sqrMagnitude() < 1e-14f) return;  // no area: nothing to draw
    Vector3 n = mesh_.normals[a] + mesh_.normals[b] + mesh_.normals[c];
    // The three normals decide the front, so callers may pass the corners in either order but must
    // give normals that point outwards.
    if (Vector3::Dot(cross, n) < 0) std::swap(b, c);
    mesh_.triangles.insert(mesh_.triangles.end(), {a, b, c});
}

void MeshBuilder::GridFaces(int first, int columns, int rows) {
    // Each row holds one vertex more than it has quads. With first 0 and 2 columns the stride is
    // 3, and the first quad becomes (0, 1, 4) and (0, 4, 3).
    int stride = columns + 1;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i) {
            int a = first + j * stride + i;
            Face(a, a + 1, a + stride + 1);
            Face(a, a + stride + 1, a + stride);
        }
}

// ---- flat shapes ----

void MeshBuilder::Triangle(Vector3 a, Vector3 b, Vector3 c, Color color) {
    // The corner order picks the side the triangle faces, as there is no solid here to tell
    // outside from inside.
    Vector3 n = Normalized(Vector3::Cross(b - a, c - a), Vector3::up());
    int i = Vertex(a, n, color);
    int j = Vertex(b, n, color);
    int k = Vertex(c, n, color);
    Face(i, j, k);
}

void MeshBuilder::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color) {
    // The cross product of the diagonals takes in all four corners, so it suits a slightly bent
    // quad and still works when two neighbouring corners coincide.
    Vector3 n = Normalized(Vector3::Cross(c - a, d - b), Vector3::up());
    int i = Vertex(a, n, color);
    int j = Vertex(b, n, color);
    int k = Vertex(c, n, color);
    int l = Vertex(d, n, color);
    Face(i, j, k);
    Face(i, k, l);
}

void MeshBuilder::Hexahedron(const std::array<Vector3, 8>& cornersIn, Color color) {
    // Each row walks round one face's rim, using the corner bits for x, y and z. Consecutive
    // entries must share an edge, or the diagonals and the two triangles would be wrong.
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                         {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    std::array<Vector3, 8> corners = cornersIn;
    Vector3 centre{};
    for (const Vector3& c : corners) centre += c;
    centre = centre / 8.0f;
    // The normal is turned away from the mean of the corners, so the corners may be mirrored or
    // rotated, but the solid should be roughly convex.
    auto faceNormal = [&](const std::array<Vector3, 8>& cs, int f) {
        const int* q = kFaces[f];
        Vector3 n = Normalized(Vector3::Cross(cs[q[2]] - cs[q[0]], cs[q[3]] - cs[q[1]]), Vector3::up());
        Vector3 faceCentre = (cs[q[0]] + cs[q[1]] + cs[q[2]] + cs[q[3]]) / 4.0f;
        return Vector3::Dot(n, faceCentre - centre) < 0 ? -n : n;
    };
    std::optional<Coat> coat = coat_;
    if (coat) {
        // Grow the solid by moving each corner along its three faces, so the faces stay joined.
        float scale = frames_.back().MultiplyVector(Vector3::right()).magnitude();
        // The corners are still in the frame's own units while `inflate` is in mesh units: at
        // scale 2, an inflate of 0.02 moves them by 0.01 here. The scale is read along x alone,
        // which counts on it being uniform.
        float grow = coat->inflate / std::max(scale, 1e-6f);
        std::array<Vector3, 8> grown = corners;
        for (int f = 0; f < 6; ++f) {
            // Taken from the ungrown corners, since `grown` is only partly moved during this loop.
            // A unit cube grown by 0.1 ends with its corners at 0.6 instead of 0.5 on each axis.
            Vector3 n = faceNormal(corners, f);
            for (int k = 0; k < 4; ++k) grown[kFaces[f][k]] += n * grow;
        }
        corners = grown;
        // The paint stays but the inflate becomes zero, or Vertex would grow the faces a second
        // time and pull them apart at the edges.
        coat_ = Coat{0, coat->paint};
    }
    for (int f = 0; f < 6; ++f) {
        Vector3 n = faceNormal(corners, f);
        const int* q = kFaces[f];
        // Every face has its own four vertices, because a shared corner could hold just one normal
        // and the edges would shade as if round.
        int i0 = Vertex(corners[q[0]], n, color);
        int i1 = Vertex(corners[q[1]], n, color);
        int i2 = Vertex(corners[q[2]], n, color);
        int i3 = Vertex(corners[q[3]], n, color);
        Face(i0, i1, i2);
        Face(i0, i2, i3);
    }
    // Puts the caller's coat back, with its full inflate, for the shapes that follow.
    coat_ = coat;
}

void MeshBuilder::Box(Vector3 centre, Vector3 size, Color color) {
    TaperedBox(centre, size, {1, 1}, color);
}

void MeshBuilder::TaperedBox(Vector3 centre, Vector3 size, Vector2 topScale, Color color, Vector2 topShift) {
    Vector3 h = size * 0.5f;
    std::array<Vector3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // The bits follow the corner order that Hexahedron expects. With half width 1, a top scale
        // of 0.5 and a shift of 0.2, the top runs from x = -0.3 to 0.7 while the bottom keeps -1
        // to 1.
        float sx = (i & 1) ? 1.0f : -1.0f, sy = (i & 2) ? 1.0f : -1.0f, sz = (i & 4) ? 1.0f : -1.0f;
        bool top = sy > 0;
        float x = sx * h.x * (top ? topScale.x : 1.0f) + (top ? topShift.x : 0.0f);
        float z = sz * h.z * (top ? topScale.y : 1.0f) + (top ? topShift.y : 0.0f);
        corners[i] = centre + Vector3{x, sy * h.y, z};
    }
    Hexahedron(corners, color);
}

void MeshBuilder::Plate(const std::vector<Vector3>& outlineIn, float thickness, Color color) {
    if (outlineIn.size() < 3) return;
    std::vector<Vector3> outline = outlineIn;
    Vector3 n = PolygonNormal(outline);
    Vector3 c = Centroid(outline);
    std::optional<Coat> coat = coat_;
    if (coat) {
        for (Vector3& p : outline) p += Normalized(p - c, {}) * coat->inflate;
        // Both sides move out, hence twice the inflate: a plate 0.02 thick with inflate 0.005
        // becomes 0.03. The outline has been widened too, so the coat given to Vertex carries
        // paint alone.
        thickness += 2 * coat->inflate;
        coat_ = Coat{0, coat->paint};
    }
    Vector3 up = n * (thickness * 0.5f);
    size_t count = outline.size();
    for (float side : {1.0f, -1.0f}) {
        // Each side is a fan round the centroid, which needs a convex outline to avoid overlapping
        // triangles. The two sides keep separate vertices because their normals are opposite.
        int centreIndex = Vertex(c + up * side, n * side, color);
        int first = static_cast<int>(mesh_.vertices.size());
        for (const Vector3& p : outline) Vertex(p + up * side, n * side, color);
        for (size_t i = 0; i < count; ++i)
            Face(centreIndex, first + static_cast<int>(i), first + static_cast<int>((i + 1) % count));
    }
    for (size_t i = 0; i < count; ++i) {
        Vector3 a = outline[i], b = outline[(i + 1) % count];
        // The rim gets one normal per edge, turned away from the centroid. A repeated outline
        // point gives a zero normal here, and Face then drops its empty quad.
        Vector3 edgeNormal = Normalized(Vector3::Cross(b - a, n), {});
        if (Vector3::Dot(edgeNormal, (a + b) * 0.5f - c) < 0) edgeNormal = -edgeNormal;
        int i0 = Vertex(a + up, edgeNormal, color);
        int i1 = Vertex(b + up, edgeNormal, color);
        int i2 = Vertex(b - up, edgeNormal, color);
        int i3 = Vertex(a - up, edgeNormal, color);
        Face(i0, i1, i2);
        Face(i0, i2, i3);
    }
    coat_ = coat;
}

void MeshBuilder::RoundedBox(Vector3 centre, Vector3 size, float radius, Color color) {
    Vector3 h = size * 0.5f;
    // A radius above the smallest half size would make the rounded ends overlap, so it is cut down
    // to that.
    float r = std::min({radius, h.x, h.y, h.z});
    if (detail_.roundSegments <= 0 || r <= 1e-4f) {
        Box(centre, size, color);
        return;
    }
    int k = detail_.roundSegments;
    const float half[3] = {h.x, h.y, h.z};
    std::vector<float> samples[3];
    for (int a = 0; a < 3; ++a) samples[a] = RoundedSamples(half[a], r, k);
    auto shape = [&](float q[3], Vector3& p, Vector3& n) {
        float inner[3], d[3];
        for (int a = 0; a < 3; ++a) {
            // The nearest point of the inner box, plus `r` along the direction to the sample, lies
            // on the rounded surface. For half size 1 and r 0.2, the sample (1, 1, 0.8) has inner
            // point (0.8, 0.8, 0.8) and lands at about (0.94, 0.94, 0.8). Neighbouring faces get
            // the same point and normal along their common border, so they stay joined even when a
            // coat moves them.
            inner[a] = std::clamp(q[a], -(half[a] - r), half[a] - r);
            d[a] = q[a] - inner[a];
        }
        n = Normalized({d[0], d[1], d[2]}, Vector3::up());
        p = centre + Vector3{inner[0], inner[1], inner[2]} + n * r;
    };
    for (int axis = 0; axis < 3; ++axis) {
        int b = (axis + 1) % 3, c = (axis + 2) % 3;
        for (float sign : {-1.0f, 1.0f}) {
            int first = static_cast<int>(mesh_.vertices.size());
            int columns = static_cast<int>(samples[b].size()) - 1;
            int rows = static_cast<int>(samples[c].size()) - 1;
            // Samples of `b` run fastest, so they are the columns and `c` the rows, as GridFaces
            // expects.
            for (float vc : samples[c])
                for (float vb : samples[b]) {
                    float q[3];
                    q[axis] = sign * half[axis];
                    q[b] = vb;
                    q[c] = vc;
                    Vector3 p, n;
                    shape(q, p, n);
                    Vertex(p, n, color);
                }
            GridFaces(first, columns, rows);
        }
    }
}

// ---- round shapes ----

void MeshBuilder::LatheStrip(Vector3 base, Vector3 axis, Vector3 u, Vector3 w, Vector2 p0, Vector2 p1,
                             Vector2 n0, Vector2 n1, Color color, int segments) {
    int first = static_cast<int>(mesh_.vertices.size());
    for (int ring = 0; ring < 2; ++ring) {
        Vector2 p = ring == 0 ? p0 : p1;
        Vector2 n = ring == 0 ? n0 : n1;
        // The last vertex repeats the first one's place, so the grid closes without wrapping its
        // indices. Each strip also has its own two rings, which lets adjoining strips keep
        // different normals at a crease.
        for (int i = 0; i <= segments; ++i) {
            float a = kTwoPi * static_cast<float>(i) / segments;
            Vector3 radial = u * std::cos(a) + w * std::sin(a);
            Vertex(base + radial * p.x + axis * p.y, radial * n.x + axis * n.y, color);
        }
    }
    GridFaces(first, segments, 1);
}

void MeshBuilder::Lathe(Vector3 base, Vector3 axisIn, const std::vector<Vector2>& profile, Color color,
                        int segments) {
    if (profile.size() < 2) return;
    if (segments <= 0) segments = detail_.circleSegments;
    Vector3 axis = Normalized(axisIn, Vector3::up());
    Vector3 u, w;
    PerpendicularBasis(axis, u, w);
    size_t count = profile.size() - 1;
    std::vector<Vector2> normals(count);
    for (size_t k = 0; k < count; ++k) {
        Vector2 t = profile[k + 1] - profile[k];
        float m = t.magnitude();
        // The normal lies to the right of the profile's direction, so the order of the points
        // picks the visible side: going up faces away from the axis, going outwards at one height
        // faces against it, going inwards faces along it.
        normals[k] = m > 1e-9f ? Vector2{t.y / m, -t.x / m} : Vector2{1, 0};
    }
    auto dot = [](Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; };
    auto blend = [](Vector2 a, Vector2 b) {
        Vector2 s = a + b;
        float m = s.magnitude();
        return m > 1e-9f ? s / m : a;
    };
    for (size_t k = 0; k < count; ++k) {
        Vector2 n0 = normals[k], n1 = normals[k];
        // Both strips at a joint compute the same blend, so the shading runs on across it. Normals
        // 20 degrees apart are blended; the 90 degree turn from a cylinder's side to its cap is
        // not.
        if (k > 0 && dot(normals[k - 1], normals[k]) > kSmoothCos) n0 = blend(normals[k - 1], normals[k]);
        if (k + 1 < count && dot(normals[k], normals[k + 1]) > kSmoothCos)
            n1 = blend(normals[k], normals[k + 1]);
        LatheStrip(base, axis, u, w, profile[k], profile[k + 1], n0, n1, color, segments);
    }
}

void MeshBuilder::Cylinder(Vector3 from, Vector3 to, float radius, Color color, bool caps, int segments) {
    Cone(from, to, radius, radius, color, caps, segments);
}

void MeshBuilder::Cone(Vector3 from, Vector3 to, float radiusFrom, float radiusTo, Color color, bool caps,
                       int segments) {
    float length = (to - from).magnitude();
    if (length < 1e-6f) return;
    if (segments <= 0) segments = SegmentsFor(std::max(radiusFrom, radiusTo));
    std::vector<Vector2> profile;
    // The caps are profile pieces that start and end on the axis. Bottom, side, top is the order
    // that makes Lathe face all three outwards.
    if (caps) profile.push_back({0, 0});
    profile.push_back({radiusFrom, 0});
    profile.push_back({radiusTo, length});
    if (caps) profile.push_back({0, length});
    Lathe(from, to - from, profile, color, segments);
}

void MeshBuilder::RingsAlong(const std::vector<Vector3>& path, float radius, Color color, bool closed,
                             int segments) {
    size_t count = path.size();
    auto tangentAt = [&](size_t i) {
        // The direction at a point runs from its previous to its next neighbour, so the ring at a
        // bend stands halfway between the two pieces. An open path uses one neighbour at its ends;
        // a closed one wraps round.
        Vector3 prev = (i > 0) ? path[i - 1] : (closed ? path[count - 1] : path[i]);
        Vector3 next = (i + 1 < count) ? path[i + 1] : (closed ? path[0] : path[i]);
        return Normalized(next - prev, Vector3::forward());
    };
    Vector3 u, w;
    PerpendicularBasis(tangentAt(0), u, w);
    // A closed loop gets its first ring again at the end, so callers need not repeat the first
    // point.
    size_t rings = closed ? count + 1 : count;
    int first = static_cast<int>(mesh_.vertices.size());
    for (size_t r = 0; r < rings; ++r) {
        size_t i = r % count;
        Vector3 t = tangentAt(i);
        u = Normalized(u - t * Vector3::Dot(u, t), u);  // carried along without twisting
        w = Vector3::Cross(t, u);
        for (int s = 0; s <= segments; ++s) {
            float a = kTwoPi * static_cast<float>(s) / segments;
            Vector3 radial = u * std::cos(a) + w * std::sin(a);
            Vertex(path[i] + radial * radius, radial, color);
        }
    }
    GridFaces(first, segments, static_cast<int>(rings) - 1);
}

void MeshBuilder::Pipe(const std::vector<Vector3>& path, float radius, Color color, bool caps, int segments) {
    if (path.size() < 2) return;
    if (segments <= 0) segments = detail_.pipeSegments;
    RingsAlong(path, radius, color, false, segments);
    if (!caps) return;
    for (int end = 0; end < 2; ++end) {
        Vector3 p = end == 0 ? path.front() : path.back();
        Vector3 q = end == 0 ? path[1] : path[path.size() - 2];
        Vector3 out = Normalized(p - q, Vector3::forward());
        // A profile going outwards at one height faces against its axis, which is why the axis is
        // reversed here.
        Lathe(p, -out, {{0, 0}, {radius, 0}}, color, segments);  // a flat disc facing `out`
    }
}

void MeshBuilder::PipeLoop(const std::vector<Vector3>& loop, float radius, Color color, int segments) {
    if (loop.size() < 3) return;
    if (segments <= 0) segments = detail_.pipeSegments;
    RingsAlong(loop, radius, color, true, segments);
}

void MeshBuilder::Ellipsoid(Vector3 centre, Vector3 radii, Color color, int rings) {
    if (rings <= 0) rings = detail_.sphereRings;
    // Twice as many segments as rings makes the angle step the same in both directions, 15 degrees
    // for 12 rings.
    int segments = rings * 2;
    int first = static_cast<int>(mesh_.vertices.size());
    for (int j = 0; j <= rings; ++j) {
        float polar = engine::kPi * static_cast<float>(j) / rings;
        for (int i = 0; i <= segments; ++i) {
            float a = kTwoPi * static_cast<float>(i) / segments;
            Vector3 unit{std::sin(polar) * std::cos(a), -std::cos(polar), std::sin(polar) * std::sin(a)};
            Vector3 p = Vector3::Scale(unit, radii);
            // Dividing by the radii gives the true normal of a stretched sphere; the scaled
            // position would tilt it wrongly. All three radii must therefore be non-zero.
            Vector3 n = Normalized({unit.x / radii.x, unit.y / radii.y, unit.z / radii.z}, unit);
            Vertex(centre + p, n, color);
        }
    }
    GridFaces(first, segments, rings);
}

void MeshBuilder::Torus(Vector3 centre, Vector3 axisIn, float majorRadius, float minorRadius, Color color,
                        int segments) {
    if (segments <= 0) segments = SegmentsFor(majorRadius);
    Vector3 axis = Normalized(axisIn, Vector3::up());
    Vector3 u, w;
    PerpendicularBasis(axis, u, w);
    std::vector<Vector3> loop;
    for (int i = 0; i < segments; ++i) {
        float a = kTwoPi * static_cast<float>(i) / segments;
        loop.push_back(centre + (u * std::cos(a) + w * std::sin(a)) * majorRadius);
    }
    // The section has two segments fewer than a pipe but at least 4: 6 at high detail, 4 at low.
    PipeLoop(loop, minorRadius, color, std::max(4, detail_.pipeSegments - 2));
}

void MeshBuilder::Wheel(Vector3 centre, Vector3 axisIn, float radius, float width, Color tyre, Color rim,
                        Color hub, int spokes) {
    Vector3 axis = Normalized(axisIn, Vector3::right());
    float h = width * 0.5f;
    float rimRadius = radius * 0.64f;
    // Profile heights below count from this side, so height `width` is the outer face, the one
    // towards +axis. That is where the lip, spokes and hub cap sit, so `axis` must point away from
    // the vehicle.
    Vector3 inner = centre - axis * h;
    // The tyre: inner sidewall, rounded shoulders, tread, outer sidewall.
    Lathe(inner, axis,
          {{rimRadius, 0},
           {radius * 0.93f, 0},
           {radius, width * 0.16f},
           {radius, width * 0.84f},
           {radius * 0.93f, width},
           {rimRadius, width}},
          tyre);
    // The rim's barrel inside the tyre and its lip; between the spokes one sees what lies behind
    // the wheel (the brake).
    Lathe(inner, axis, {{rimRadius * 0.99f, 0}, {rimRadius * 0.99f, width}}, hub);
    // Running inwards turns the lip's front towards the outer side.
    Lathe(inner, axis, {{rimRadius, width - 0.004f}, {rimRadius * 0.88f, width - width * 0.08f}}, rim);
    // Spokes from the hub to the lip, and the hub cap.
    Vector3 u, w;
    PerpendicularBasis(axis, u, w);
    float spokeDepth = width * 0.8f;
    for (int i = 0; i < spokes; ++i) {
        float a = kTwoPi * static_cast<float>(i) / spokes;
        Vector3 radial = u * std::cos(a) + w * std::sin(a);
        Vector3 across = Vector3::Cross(axis, radial);
        // The spoke starts at 0.2 of the rim radius, within the hub cap, and ends at 0.92, past
        // the lip's inner edge at 0.88, so the parts overlap. It also leans outwards, from 0.8 to
        // 0.9 of the width.
        Vector3 from = inner + axis * spokeDepth + radial * (rimRadius * 0.2f);
        Vector3 to = inner + axis * (width * 0.9f) + radial * (rimRadius * 0.92f);
        Blade(from, to, across, rimRadius * 0.3f, rimRadius * 0.18f, width * 0.12f, rim);
    }
    Cone(inner + axis * (width * 0.55f), inner + axis * (width * 0.93f), rimRadius * 0.28f, rimRadius * 0.2f,
         rim, true);
}

void MeshBuilder::Spring(Vector3 from, Vector3 to, float radius, float wire, int turns, Color color) {
    Vector3 axis = to - from;
    Vector3 u, w;
    PerpendicularBasis(axis, u, w);
    // Gives 6 points per turn at high detail and 5 at low, so three turns at high detail make 18
    // steps and 19 points. With zero turns the path has a single point and Pipe draws nothing.
    int perTurn = std::max(5, detail_.circleSegments / 5);
    std::vector<Vector3> path;
    int steps = turns * perTurn;
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / steps;
        float a = kTwoPi * static_cast<float>(turns) * t;
        path.push_back(from + axis * t + (u * std::cos(a) + w * std::sin(a)) * radius);
    }
    Pipe(path, wire, color, false, std::max(3, detail_.pipeSegments / 2));
}

void MeshBuilder::Blade(Vector3 root, Vector3 tip, Vector3 chordDirection, float rootChord, float tipChord,
                        float thickness, Color color) {
    Vector3 span = Normalized(tip - root, Vector3::forward());
    // Removing the part along the span squares the chord to the blade, so `chordDirection` need
    // only be roughly right, not parallel to the span.
    Vector3 chord = Normalized(chordDirection - span * Vector3::Dot(chordDirection, span), Vector3::right());
    Vector3 thick = Vector3::Cross(span, chord);
    std::array<Vector3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // Bit 2 chooses root or tip here, not z. Hexahedron cares only about which corners share a
        // face, so its layout fits any orientation.
        bool atTip = (i & 4) != 0;
        float c = ((i & 1) ? 0.5f : -0.5f) * (atTip ? tipChord : rootChord);
        float t = ((i & 2) ? 0.5f : -0.5f) * thickness * (atTip ? 0.6f : 1.0f);
        corners[i] = (atTip ? tip : root) + chord * c + thick * t;
    }
    Hexahedron(corners, color);
}

// ---- free surfaces ----

void MeshBuilder::Patch(const Surface& surface, int columns, int rows, Color color,
                        const std::function<Vector3(Vector3)>& inside) {
    // At density 0.5, 7 columns become 4, and at least one quad is kept each way.
    int nu = std::max(1, static_cast<int>(std::lround(columns * detail_.patchDensity)));
    int nv = std::max(1, static_cast<int>(std::lround(rows * detail_.patchDensity)));
    int first = static_cast<int>(mesh_.vertices.size());
    const float e = 1e-3f;
    for (int j = 0; j <= nv; ++j) {
        float v = static_cast<float>(j) / nv;
        for (int i = 0; i <= nu; ++i) {
            float u = static_cast<float>(i) / nu;
            Vector3 p = surface(u, v);
            // The slopes are measured over a small step, cut at the borders so that `surface` is
            // never asked outside 0..1. It is called five times per vertex and must give the same
            // point for the same u and v.
            float u0 = std::max(0.0f, u - e), u1 = std::min(1.0f, u + e);
            float v0 = std::max(0.0f, v - e), v1 = std::min(1.0f, v + e);
            Vector3 du = surface(u1, v) - surface(u0, v);
            Vector3 dv = surface(u, v1) - surface(u, v0);
            Vector3 away = p - inside(p);
            // Where a surface closes to a point one slope vanishes, and the direction away from
            // `inside` stands in. The flip below lets u and v run either way round.
            Vector3 n = Normalized(Vector3::Cross(du, dv), Normalized(away, Vector3::up()));
            if (Vector3::Dot(n, away) < 0) n = -n;
            Vertex(p, n, color);
        }
    }
    GridFaces(first, nu, nv);
}

// ---- result ----

std::shared_ptr<engine::Mesh> MeshBuilder::Finish(std::string name) {
    auto mesh = std::make_shared<engine::Mesh>(std::move(mesh_));
    // A moved-from mesh has no promised content, so a fresh one is set before the builder is used
    // again.
    mesh_ = engine::Mesh{};
    mesh->name = std::move(name);
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace content::vehicles
