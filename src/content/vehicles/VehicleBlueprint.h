#pragma once
// A vehicle model as data, before it becomes scene objects: a tree of named nodes with their
// placement, the part a node shows, and its mesh. The six vehicle designs write blueprints; the
// model registry turns a blueprint into objects (and can do so again and again with the same
// meshes, like a loaded model asset), and computes the camera angles from it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/vehicles/MeshKit.h"
#include "core/ElementType.h"
#include "platform/engine/Math.h"
#include "platform/world/Mesh.h"

namespace content::vehicles {

struct BlueprintNode {
    std::string name;
    int parent = -1;  // index of the parent node; -1: the vehicle's root
    engine::Vector3 position{};
    engine::Vector3 euler{};  // degrees
    float scale = 1;
    std::optional<core::ElementType> element;  // set on a part's piece
    std::shared_ptr<engine::Mesh> mesh;        // drawn with its own reveal material
    float alpha = 1;                           // below 1: see-through (glass)
};

// Where the camera looks at a part from: the direction from the piece to the camera as an
// azimuth (0: in front of the vehicle, 90: on its right, 180: behind) and an elevation in
// degrees, and a zoom (above 1: closer than the fit of the piece).
struct PartView {
    core::ElementType element{};
    float azimuth = -40;
    float elevation = 20;
    float zoom = 1;
};

struct VehicleBlueprint {
    int vehicle = 0;
    Resolution resolution = Resolution::High;
    std::string rootName;
    std::vector<BlueprintNode> nodes;  // parents always come before their children
    std::vector<PartView> views;       // one per part, in display order
    PartView defaultView;              // the whole vehicle

    // The node of a part's piece, or -1.
    int PieceNode(core::ElementType element) const;
    // The placement of a node in the vehicle root's space.
    engine::Matrix4x4 RootFromNode(int node) const;
    // Whether `node` is `ancestor` or lies below it.
    bool IsBelow(int node, int ancestor) const;
    // The box around the meshes of a piece (its node and everything below it), root space.
    engine::Bounds PieceBounds(core::ElementType element) const;
    // The box around every mesh.
    engine::Bounds Bounds() const;
    int triangleCount() const;
};

// Writes a blueprint node by node.
class BlueprintBuilder {
public:
    BlueprintBuilder(int vehicle, Resolution resolution, std::string rootName);

    const Detail& detail() const { return detail_; }
    Resolution resolution() const { return blueprint_.resolution; }
    // An empty shape builder at this blueprint's detail.
    MeshBuilder Shapes() const { return MeshBuilder(detail_); }

    // A plain node (a pivot, a frame); `shapes` (may be null or empty) becomes its mesh.
    int Node(std::string name, int parent = -1, engine::Vector3 position = {}, engine::Vector3 euler = {},
             float scale = 1, MeshBuilder* shapes = nullptr, float alpha = 1);
    // The piece of a part, named after it ("TIRES_SPORTS").
    int Piece(core::ElementType element, MeshBuilder* shapes = nullptr, int parent = -1,
              engine::Vector3 position = {}, engine::Vector3 euler = {}, float scale = 1, float alpha = 1);
    // Adds a mesh to an existing node as a child node named `name` at the node's origin.
    int Attach(int node, std::string name, MeshBuilder& shapes, float alpha = 1);

    void View(core::ElementType element, float azimuth, float elevation, float zoom = 1);
    void DefaultView(float azimuth, float elevation, float zoom = 1);

    VehicleBlueprint Finish();

private:
    Detail detail_;
    VehicleBlueprint blueprint_;
};

// The vertices of the meshes below node `top` (-1: all of them), in the root's space.
std::vector<engine::Vector3> PointsBelow(const VehicleBlueprint& design, int top);
// Distance from `from` along `direction` to where the ray leaves `box`.
float ExitDistance(const engine::Bounds& box, engine::Vector3 from, engine::Vector3 direction);

}  // namespace content::vehicles
