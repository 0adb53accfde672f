// Every solid of a vehicle is held by something: it touches or passes into another solid that,
// solid by solid, leads down to the floor, both when the vehicle is finished and, for most, at
// each step of the build. A lamp hanging in the air beside the hull, a mudguard over a wheel with
// no stays, a drive shaft that stops short of its wheel all fail here.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <string>
#include <tuple>
#include <vector>

#include "content/vehicles/VehicleBlueprint.h"
#include "content/vehicles/VehicleModels.h"
#include "core/ElementType.h"

namespace {

using engine::Bounds;
using engine::Vector3;
namespace cv = content::vehicles;

// Two solids closer than this touch (paint stands 12 mm off its panel, a seam sits on its plank).
constexpr float kTouch = 0.02f;

// One connected solid of a piece's meshes (triangles joined through shared corners), root space.
struct Solid {
    std::string piece;
    std::vector<Vector3> corners;
    std::vector<std::array<Vector3, 3>> triangles;
    Bounds box;
};

Bounds BoxAround(const std::vector<Vector3>& points) {
    Vector3 lo = points.front(), hi = points.front();
    for (const Vector3& p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return Bounds::FromMinMax(lo, hi);
}

bool Near(const Bounds& a, const Bounds& b, float margin) {
    Vector3 amin = a.min(), amax = a.max(), bmin = b.min(), bmax = b.max();
    return amin.x <= bmax.x + margin && bmin.x <= amax.x + margin && amin.y <= bmax.y + margin &&
           bmin.y <= amax.y + margin && amin.z <= bmax.z + margin && bmin.z <= amax.z + margin;
}

int Find(std::vector<int>& parent, int i) {
    while (parent[static_cast<size_t>(i)] != i) i = parent[static_cast<size_t>(i)] = parent[static_cast<size_t>(parent[static_cast<size_t>(i)])];
    return i;
}

// The solids of one mesh: corners at the same place (to a tenth of a millimetre) are one corner.
void AddSolids(const engine::Mesh& mesh, const engine::Matrix4x4& toRoot, const std::string& piece,
               std::vector<Solid>& solids) {
    std::map<std::tuple<long, long, long>, int> weld;
    std::vector<int> corner(mesh.vertices.size());
    std::vector<Vector3> places;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vector3 p = toRoot.MultiplyPoint(mesh.vertices[i]);
        auto key = std::make_tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f));
        auto [it, added] = weld.try_emplace(key, static_cast<int>(places.size()));
        if (added) places.push_back(p);
        corner[i] = it->second;
    }
    std::vector<int> parent(places.size());
    std::iota(parent.begin(), parent.end(), 0);
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        int a = Find(parent, corner[static_cast<size_t>(mesh.triangles[t])]);
        for (int k = 1; k < 3; ++k) parent[static_cast<size_t>(Find(parent, corner[static_cast<size_t>(mesh.triangles[t + static_cast<size_t>(k)])]))] = a;
    }
    std::map<int, size_t> solidOf;
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        int root = Find(parent, corner[static_cast<size_t>(mesh.triangles[t])]);
        auto [it, added] = solidOf.try_emplace(root, solids.size());
        if (added) solids.push_back({piece, {}, {}, {}});
        Solid& s = solids[it->second];
        std::array<Vector3, 3> tri;
        for (int k = 0; k < 3; ++k) tri[static_cast<size_t>(k)] = places[static_cast<size_t>(corner[static_cast<size_t>(mesh.triangles[t + static_cast<size_t>(k)])])];
        s.triangles.push_back(tri);
        for (const Vector3& p : tri) s.corners.push_back(p);
    }
    for (auto& [root, index] : solidOf) solids[index].box = BoxAround(solids[index].corners);
}

// The point of triangle abc nearest to p.
Vector3 ClosestOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
    Vector3 ab = b - a, ac = c - a, ap = p - a;
    float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    Vector3 bp = p - b;
    float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    Vector3 cp = p - c;
    float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    float denom = 1 / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

// Whether segment pq passes through triangle abc.
bool SegmentCrosses(Vector3 p, Vector3 q, Vector3 a, Vector3 b, Vector3 c) {
    Vector3 n = Vector3::Cross(b - a, c - a);
    float dp = Vector3::Dot(n, p - a), dq = Vector3::Dot(n, q - a);
    if ((dp > 0) == (dq > 0) || dp == dq) return false;
    Vector3 x = p + (q - p) * (dp / (dp - dq));
    auto inside = [&](Vector3 u, Vector3 v) { return Vector3::Dot(n, Vector3::Cross(v - u, x - u)) >= 0; };
    return inside(a, b) && inside(b, c) && inside(c, a);
}

// Whether a corner of `s` lies on a face of `t`, or an edge of `s` passes through a face of `t`.
bool Reaches(const Solid& s, const Solid& t) {
    for (const auto& face : t.triangles) {
        Bounds fb = BoxAround({face[0], face[1], face[2]});
        if (!Near(fb, s.box, kTouch)) continue;
        for (const auto& tri : s.triangles) {
            for (int k = 0; k < 3; ++k) {
                Vector3 p = tri[static_cast<size_t>(k)];
                if ((ClosestOnTriangle(p, face[0], face[1], face[2]) - p).magnitude() <= kTouch) return true;
                if (SegmentCrosses(p, tri[static_cast<size_t>((k + 1) % 3)], face[0], face[1], face[2])) return true;
            }
        }
    }
    return false;
}

bool Touch(const Solid& s, const Solid& t) {
    return Near(s.box, t.box, kTouch) && (Reaches(s, t) || Reaches(t, s));
}

// The solids of the finished vehicle that nothing holds up from the floor.
std::vector<const Solid*> LooseSolids(const std::vector<Solid>& solids, float floor) {
    std::vector<char> held(solids.size(), 0);
    std::vector<size_t> todo;
    for (size_t i = 0; i < solids.size(); ++i)
        if (solids[i].box.min().y <= floor + kTouch) {
            held[i] = 1;
            todo.push_back(i);
        }
    while (!todo.empty()) {
        const Solid& s = solids[todo.back()];
        todo.pop_back();
        for (size_t j = 0; j < solids.size(); ++j)
            if (!held[j] && Touch(s, solids[j])) {
                held[j] = 1;
                todo.push_back(j);
            }
    }
    std::vector<const Solid*> loose;
    for (size_t i = 0; i < solids.size(); ++i)
        if (!held[i]) loose.push_back(&solids[i]);
    return loose;
}

std::string Describe(const Solid& s) {
    Vector3 lo = s.box.min(), hi = s.box.max();
    char text[200];
    std::snprintf(text, sizeof text, "%s: a solid of %zu triangles from (%.2f, %.2f, %.2f) to (%.2f, %.2f, %.2f)",
                  s.piece.c_str(), s.triangles.size(), lo.x, lo.y, lo.z, hi.x, hi.y, hi.z);
    return text;
}

// The solids of the pieces of parts[first..last), in the vehicle root's space.
std::vector<Solid> SolidsOf(const cv::VehicleBlueprint& design, const std::vector<core::ElementType>& parts,
                            size_t first, size_t last) {
    std::vector<Solid> solids;
    for (size_t i = 0; i < design.nodes.size(); ++i) {
        const cv::BlueprintNode& node = design.nodes[i];
        if (!node.mesh) continue;
        for (size_t k = first; k < last; ++k)
            if (design.IsBelow(static_cast<int>(i), design.PieceNode(parts[k])))
                AddSolids(*node.mesh, design.RootFromNode(static_cast<int>(i)), core::ToString(parts[k]), solids);
    }
    return solids;
}

TEST(VehicleAttachment, EverySolidOfAFinishedVehicleIsHeldFromTheFloor) {
    for (int vehicle = 0; vehicle < cv::kVehicleCount; ++vehicle)
        for (cv::Resolution resolution : {cv::Resolution::Low, cv::Resolution::High}) {
            SCOPED_TRACE("vehicle " + std::to_string(vehicle) +
                         (resolution == cv::Resolution::High ? " high" : " low"));
            const cv::VehicleBlueprint& design = cv::Blueprint(vehicle, resolution);
            std::vector<core::ElementType> parts = cv::PartsOf(vehicle);
            std::vector<Solid> solids = SolidsOf(design, parts, 0, parts.size());
            for (const Solid* s : LooseSolids(solids, design.Bounds().min().y)) ADD_FAILURE() << Describe(*s);
        }
}

// Vehicles are built from the ground up: each piece, as it appears, stands on the floor or on
// pieces already built (the drive shafts reach into the wheels, the yacht's hull sections bring
// their cradles and the cabins their hull, the helicopter's skids its floor and frame, the robo
// car's roof sensor its rack).
TEST(VehicleAttachment, EveryPieceIsHeldAsItIsBuilt) {
    for (int vehicle = 0; vehicle < cv::kVehicleCount; ++vehicle) {
        const cv::VehicleBlueprint& design = cv::Blueprint(vehicle, cv::Resolution::Low);
        std::vector<core::ElementType> parts = cv::PartsOf(vehicle);
        float floor = design.Bounds().min().y;
        std::vector<Solid> built;
        std::vector<char> held;
        for (size_t k = 0; k < parts.size(); ++k) {
            SCOPED_TRACE("vehicle " + std::to_string(vehicle) + ", " + core::ToString(parts[k]) + " built");
            for (Solid& s : SolidsOf(design, parts, k, k + 1)) {
                built.push_back(std::move(s));
                held.push_back(0);
            }
            // Whatever touches the floor or a held solid is held, until nothing changes.
            for (bool grew = true; grew;) {
                grew = false;
                for (size_t i = 0; i < built.size(); ++i) {
                    if (held[i]) continue;
                    bool on = built[i].box.min().y <= floor + kTouch;
                    for (size_t j = 0; !on && j < built.size(); ++j) on = held[j] && Touch(built[i], built[j]);
                    if (on) held[i] = grew = 1;
                }
            }
            bool loose = false;
            for (size_t i = 0; i < built.size(); ++i)
                if (!held[i]) {
                    ADD_FAILURE() << Describe(built[i]);
                    loose = true;
                }
            if (loose) break;  // the later stages would only repeat it
        }
    }
}

}  // namespace
