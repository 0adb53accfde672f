/*
 * Builds the node tree of a vehicle and answers questions about it. Nodes lie in one flat vector
 * and name their parent by index; Piece and Attach both go through Node, which refuses a parent
 * that isn't stored yet. Walks up the tree rely on this to end. The bounds and point queries pick
 * the nodes that have meshes and bring them into root space with RootFromNode. Finish has to be
 * the last call on a builder, as it moves the blueprint out.
 */
#include "content/vehicles/VehicleBlueprint.h"

#include <algorithm>
#include <stdexcept>

namespace content::vehicles {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;

int VehicleBlueprint::PieceNode(core::ElementType element) const {
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].element == element) return static_cast<int>(i);
    return -1;
}

Matrix4x4 VehicleBlueprint::RootFromNode(int node) const {
    Matrix4x4 m;
    for (int i = node; i >= 0; i = nodes[static_cast<size_t>(i)].parent) {
        const BlueprintNode& n = nodes[static_cast<size_t>(i)];
        // Ancestors multiply from the left, so a point passes through the node's own placement
        // first and the topmost one last.
        m = Matrix4x4::TRS(n.position, Quaternion::Euler(n.euler), {n.scale, n.scale, n.scale}) * m;
    }
    return m;
}

// A node counts as below itself. With ancestor -1 the answer is false, which is why PointsBelow
// tests for that value separately.
bool VehicleBlueprint::IsBelow(int node, int ancestor) const {
    for (int i = node; i >= 0; i = nodes[static_cast<size_t>(i)].parent)
        if (i == ancestor) return true;
    return false;
}

namespace {
void Grow(engine::Bounds& box, bool& any, const engine::Bounds& add) {
    // The first box replaces the default one; merging with it could stretch the result to a place
    // where nothing is drawn.
    if (!any) {
        box = add;
        any = true;
        return;
    }
    box.Encapsulate(add.min());
    box.Encapsulate(add.max());
}
}  // namespace

engine::Bounds VehicleBlueprint::PieceBounds(core::ElementType element) const {
    int piece = PieceNode(element);
    engine::Bounds box;
    bool any = false;
    if (piece < 0) return box;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (!nodes[i].mesh || !IsBelow(static_cast<int>(i), piece)) continue;
        Grow(box, any, nodes[i].mesh->bounds().Transformed(RootFromNode(static_cast<int>(i))));
    }
    // A piece without meshes still gets a position: an empty box at its origin. An element with no
    // piece got the default box above.
    if (!any) box = engine::Bounds(RootFromNode(piece).MultiplyPoint({}), {});
    return box;
}

engine::Bounds VehicleBlueprint::Bounds() const {
    engine::Bounds box;
    bool any = false;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].mesh)
            Grow(box, any, nodes[i].mesh->bounds().Transformed(RootFromNode(static_cast<int>(i))));
    return box;
}

int VehicleBlueprint::triangleCount() const {
    int total = 0;
    for (const BlueprintNode& n : nodes)
        if (n.mesh) total += n.mesh->triangleCount();
    return total;
}

BlueprintBuilder::BlueprintBuilder(int vehicle, Resolution resolution, std::string rootName)
    : detail_(Detail::For(resolution)) {
    blueprint_.vehicle = vehicle;
    blueprint_.resolution = resolution;
    blueprint_.rootName = std::move(rootName);
}

int BlueprintBuilder::Node(std::string name, int parent, Vector3 position, Vector3 euler, float scale,
                           MeshBuilder* shapes, float alpha) {
    // With three nodes stored, 0 to 2 are valid parents and 3 throws. Negative values pass and
    // mean the root.
    if (parent >= static_cast<int>(blueprint_.nodes.size()))
        throw std::logic_error("blueprint parent comes later");
    BlueprintNode node;
    node.parent = parent;
    node.position = position;
    node.euler = euler;
    node.scale = scale;
    node.alpha = alpha;
    // The mesh takes the name before the next line moves it away, so keep this order. Null or
    // empty shapes leave the node without a mesh.
    if (shapes && !shapes->empty()) node.mesh = shapes->Finish(name);
    node.name = std::move(name);
    blueprint_.nodes.push_back(std::move(node));
    return static_cast<int>(blueprint_.nodes.size()) - 1;
}

int BlueprintBuilder::Piece(core::ElementType element, MeshBuilder* shapes, int parent, Vector3 position,
                            Vector3 euler, float scale, float alpha) {
    // PieceNode returns the first match, so a second piece for the same element would never be
    // found. Checking before Node leaves the blueprint unchanged on failure.
    if (blueprint_.PieceNode(element) >= 0)
        throw std::logic_error("a part has one piece: " + core::ToString(element));
    int node = Node(core::ToString(element), parent, position, euler, scale, shapes, alpha);
    blueprint_.nodes[static_cast<size_t>(node)].element = element;
    return node;
}

int BlueprintBuilder::Attach(int node, std::string name, MeshBuilder& shapes, float alpha) {
    return Node(std::move(name), node, {}, {}, 1, &shapes, alpha);
}

void BlueprintBuilder::View(core::ElementType element, float azimuth, float elevation, float zoom) {
    blueprint_.views.push_back({element, azimuth, elevation, zoom});
}

void BlueprintBuilder::DefaultView(float azimuth, float elevation, float zoom) {
    blueprint_.defaultView = {core::ElementType::STOMACH, azimuth, elevation, zoom};
}

VehicleBlueprint BlueprintBuilder::Finish() {
    return std::move(blueprint_);
}

std::vector<Vector3> PointsBelow(const VehicleBlueprint& design, int top) {
    std::vector<Vector3> points;
    for (size_t i = 0; i < design.nodes.size(); ++i) {
        const BlueprintNode& node = design.nodes[i];
        if (!node.mesh || (top >= 0 && !design.IsBelow(static_cast<int>(i), top))) continue;
        engine::Matrix4x4 m = design.RootFromNode(static_cast<int>(i));
        for (const Vector3& v : node.mesh->vertices) points.push_back(m.MultiplyPoint(v));
    }
    return points;
}

// Finds the nearest face that the ray is heading for. From the centre of a box reaching 1 each
// way, direction (0.6, 0.8, 0) gives 1.67 and 1.25, so 1.25 is returned. The result is a true
// distance for a unit direction.
float ExitDistance(const engine::Bounds& box, Vector3 from, Vector3 direction) {
    float exit = 1e9f;
    const float p[3] = {from.x, from.y, from.z}, d[3] = {direction.x, direction.y, direction.z};
    const float lo[3] = {box.min().x, box.min().y, box.min().z},
                hi[3] = {box.max().x, box.max().y, box.max().z};
    for (int i = 0; i < 3; ++i) {
        // Components near zero are skipped to avoid dividing by them; if all three are, the
        // starting 1e9 comes back.
        if (d[i] > 1e-6f) exit = std::min(exit, (hi[i] - p[i]) / d[i]);
        if (d[i] < -1e-6f) exit = std::min(exit, (lo[i] - p[i]) / d[i]);
    }
    // A start already past the exit face would give a negative value, so it becomes 0.
    return std::max(0.0f, exit);
}

}  // namespace content::vehicles
