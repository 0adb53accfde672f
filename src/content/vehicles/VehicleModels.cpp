/*
 * Turns cached vehicle designs into scene objects and works out where cameras must stand to frame
 * them. Blueprint makes a design once per vehicle and resolution, and BuildVehicle walks its nodes
 * into game objects with one reveal material per mesh. AddBlueprint, PieceRenderers and
 * SetPieceCutoff then work on that built model, telling pieces apart by their ElementsData and
 * skipping ghost copies by their tag. The camera functions need no built model: they measure the
 * high-resolution design, get a distance from FitDistance and turn eye and target into angles.
 */
#include "content/vehicles/VehicleModels.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "content/vehicles/Designs.h"
#include "content/vehicles/VehicleBlueprint.h"
#include "core/ElementsData.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"

namespace content::vehicles {

using engine::Bounds;
using engine::GameObject;
using engine::Matrix4x4;
using engine::Vector3;

namespace {

constexpr float kFarClip = 300.0f;

// Stops a bad number before it can index the name table or fall into the default case of Design,
// which would answer 6 with a yacht.
void CheckVehicle(int vehicle) {
    if (vehicle < 0 || vehicle >= kVehicleCount)
        throw std::out_of_range("no vehicle " + std::to_string(vehicle) + " (0 to 5)");
}

// Gives the unit vector from a target towards its camera. Azimuth 0 is +z, straight ahead of the
// model, and 90 is +x; elevation lifts it towards +y.
Vector3 DirectionOf(float azimuth, float elevation) {
    float a = azimuth * engine::kDeg2Rad, e = elevation * engine::kDeg2Rad;
    return {std::sin(a) * std::cos(e), std::sin(e), std::cos(a) * std::cos(e)};
}

core::CameraAngleUpdate AngleLookingAt(Vector3 eye, Vector3 target, float fov) {
    Vector3 f = (target - eye).normalized();
    core::CameraAngleUpdate angle;
    angle.cameraPosition_x = eye.x;
    angle.cameraPosition_y = eye.y;
    angle.cameraPosition_z = eye.z;
    // Looking down is a positive x rotation, hence the minus: f.y of -0.5 gives 30 degrees. The
    // clamp keeps a rounding error just past 1 from making asin return NaN.
    angle.cameraRotation_x = -std::asin(std::clamp(f.y, -1.0f, 1.0f)) * engine::kRad2Deg;
    // Yaw is measured from +z towards +x, so a forward of (1, 0, 0) gives 90.
    angle.cameraRotation_y = std::atan2(f.x, f.z) * engine::kRad2Deg;
    angle.cameraRotation_z = 0;
    angle.fieldofView = fov;
    angle.nearClip = kCameraNearClip;
    angle.farClip = kFarClip;
    return angle;
}

// Both points are in the space of the design, which is that of the model root at rest.
struct Framing {
    Vector3 eye, target;
};

// Looks at the centre of `box` from the view's direction, far enough back for all `points`.
Framing Frame(const Bounds& box, const std::vector<Vector3>& points, const Bounds& vehicle,
              const PartView& view, float margin, bool keepOutside) {
    Vector3 toward = DirectionOf(view.azimuth, view.elevation);
    Vector3 target = box.center;
    // A zoom of 2 halves the fitted distance. The floor of 0.1 holds a zero or negative zoom to
    // ten times that distance instead of dividing by zero.
    float distance = FitDistance(points, target, toward, kGameplayFieldOfView, kPortraitAspect, margin) /
                     std::max(view.zoom, 0.1f);
    if (keepOutside) {
        // Outside the model, and far enough back to show the part among its neighbours.
        Bounds around(vehicle.center, vehicle.size() + Vector3{2, 2, 2} * kClearance);
        // Taken after the zoom, so that a close zoom cannot carry the camera into the model or too
        // near the part.
        distance = std::max(
            {distance, ExitDistance(around, target, toward), vehicle.extents.magnitude() * kContextDistance});
    }
    return {target + toward * distance, target};
}

std::vector<Framing> Framings(int vehicle) {
    // High detail is used whatever the device builds, so the angles do not change with its memory.
    const VehicleBlueprint& design = Blueprint(vehicle, Resolution::High);
    Bounds whole = design.Bounds();
    std::vector<Framing> out;
    for (core::ElementType part : PartsOf(vehicle)) {
        // A part without a view of its own keeps the default one. The loop does not stop at a
        // match, so the last view listed for a part wins.
        PartView view = design.defaultView;
        for (const PartView& v : design.views)
            if (v.element == part) view = v;
        std::vector<Vector3> points = PointsBelow(design, design.PieceNode(part));
        out.push_back(Frame(design.PieceBounds(part), points, whole, view, kPartMargin, true));
    }
    // Node -1 stands for the whole design. This entry must stay last, after the one per part.
    out.push_back(Frame(whole, PointsBelow(design, -1), whole, design.defaultView, kWholeMargin, false));
    return out;
}

VehicleBlueprint Design(int vehicle, Resolution resolution) {
    switch (vehicle) {
        case 0:
            return DesignSedan(resolution);
        case 1:
            return DesignSportsCar(resolution);
        case 2:
            return DesignMotorcycle(resolution);
        case 3:
            return DesignAutonomousCar(resolution);
        case 4:
            return DesignHelicopter(resolution);
        default:
            return DesignYacht(resolution);
    }
}

// Walks depth first. isPiece is true just for the object the walk starts at, whose own
// ElementsData would otherwise end it at once. Returning early also cuts off everything below a
// nested piece or a ghost.
void CollectRenderers(const GameObject* o, bool isPiece, std::vector<engine::MeshRenderer*>& out) {
    if (!isPiece && o->GetComponent<core::ElementsData>()) return;  // another part's piece
    if (o->tag == kBlueprintTag) return;                              // the blueprint's copy
    for (auto* r : o->GetComponents<engine::MeshRenderer>()) out.push_back(r);
    for (const auto& child : o->children()) CollectRenderers(child.get(), false, out);
}

// Shows each blueprint copy while the reveal material of the mesh it copies hides all of it.
class BlueprintFollower : public engine::Component {
public:
    struct Pair {
        const engine::Material* reveal;
        engine::MeshRenderer* ghost;
    };
    std::vector<Pair> pairs;

    void LateUpdate() override {
        for (const Pair& p : pairs) {
            // Strictly above 1, so kCutoffHidden (1.01) shows the ghost and a cut-off of exactly 1
            // already hides it.
            bool hidden = p.reveal->GetFloat(kCutoffProperty) > 1.0f;
            if (p.ghost->enabled() != hidden) p.ghost->SetEnabled(hidden);
        }
    }
};

}  // namespace

// Call it once per model: a second call would add another follower and another ghost to each mesh.
// A model without a root is left alone.
void AddBlueprint(const VehicleModel& model, engine::Color color) {
    if (!model.root) return;
    auto material = std::make_shared<engine::Material>(kBlueprintTag, kGhostShader, color);
    auto* follower = model.root->AddComponent<BlueprintFollower>();
    // The paint is a coat over the body panels: its ghost would only veil the panels already
    // built, and the body's own ghost already draws those surfaces.
    std::vector<GameObject*> meshObjects;
    for (GameObject* piece : model.pieces) {
        auto* data = piece->GetComponent<core::ElementsData>();
        if (data && core::IsPaintPart(data->elementType)) continue;
        for (engine::MeshRenderer* r : PieceRenderers(piece)) meshObjects.push_back(r->gameObject());
    }
    // The list is complete before the first copy is added, so the tree does not change while it is
    // being read.
    for (GameObject* o : meshObjects) {
        auto* reveal = o->GetComponent<engine::MeshRenderer>();
        // Being a child of the mesh it copies, the ghost follows it through every move, such as a
        // door turning.
        GameObject* copy = GameObject::Create(kBlueprintTag, o);
        copy->tag = kBlueprintTag;
        copy->layer = o->layer;
        copy->AddComponent<engine::MeshFilter>()->sharedMesh = o->GetComponent<engine::MeshFilter>()->sharedMesh;
        auto* ghost = copy->AddComponent<engine::MeshRenderer>();
        ghost->SetSharedMaterial(material);
        follower->pairs.push_back({reveal->material(), ghost});
    }
    // Sets the ghosts to match the current cut-offs at once, without waiting for the first update.
    follower->LateUpdate();
}

// A point is in view when its sideways offset times margin is at most tan(half angle) times its
// distance ahead of the camera; this solves for the camera distance and keeps the largest. With
// fov 28, aspect 0.5625 and margin 1.25, a point 1 to the side at the target's depth needs 1.25 /
// 0.1402, about 8.9, but one 1 above it needs only about 5.0.
float FitDistance(const std::vector<Vector3>& points, Vector3 target, Vector3 towardCamera, float fov,
                  float aspect, float margin) {
    Vector3 forward = -towardCamera;
    // towardCamera must have unit length and must not point straight up or down, where this cross
    // product vanishes.
    Vector3 right = Vector3::Cross(Vector3::up(), forward).normalized();
    Vector3 up = Vector3::Cross(forward, right);
    float tanV = std::tan(fov * 0.5f * engine::kDeg2Rad), tanH = tanV * aspect;
    // Starting from 0 means an empty list gives 0 and the result is never negative.
    float distance = 0;
    for (const Vector3& point : points) {
        Vector3 rel = point - target;
        float x = std::fabs(Vector3::Dot(rel, right)), y = std::fabs(Vector3::Dot(rel, up));
        // Positive beyond the target, which lets the camera stand closer; a point 1 nearer than
        // the target adds 1 to the distance.
        float depth = Vector3::Dot(rel, forward);
        // The last term keeps each point at least twice the near clip, 0.6, in front of the
        // camera.
        distance = std::max(
            {distance, x * margin / tanH - depth, y * margin / tanV - depth, kCameraNearClip * 2 - depth});
    }
    return distance;
}

// Exactly kHighResolutionMemoryMb already counts as high.
Resolution ResolutionForMemory(int systemMemoryMb) {
    return systemMemoryMb < kHighResolutionMemoryMb ? Resolution::Low : Resolution::High;
}

Resolution DeviceResolution() {
    return ResolutionForMemory(engine::SystemInfo::systemMemorySize());
}

std::string VehicleRootName(int vehicle) {
    CheckVehicle(vehicle);
    // In vehicle number order. BuildVehicle takes its root name from the design instead, so a name
    // must be changed in both places.
    static const char* const kNames[kVehicleCount] = {"SedanCar",      "SportsCar",  "Motorcycle",
                                                      "AutonomousCar", "Helicopter", "Yacht"};
    return kNames[vehicle];
}

std::vector<core::ElementType> PartsOf(int vehicle) {
    CheckVehicle(vehicle);
    std::vector<core::ElementType> parts;
    int first = static_cast<int>(core::FirstPartOfVehicle(vehicle));
    int last = static_cast<int>(core::LastPartOfVehicle(vehicle));
    // Both ends are included and the numbers between are cast unchecked, so a vehicle's parts must
    // stay contiguous in the enumeration.
    for (int i = first; i <= last; ++i) parts.push_back(static_cast<core::ElementType>(i));
    return parts;
}

// The reference stays valid for the rest of the run, as entries are never removed. The cache has
// no lock, so call this from one thread at a time.
const VehicleBlueprint& Blueprint(int vehicle, Resolution resolution) {
    CheckVehicle(vehicle);
    static std::map<std::pair<int, Resolution>, std::unique_ptr<VehicleBlueprint>> cache;
    // A new key starts as an empty slot. If the design throws, the slot stays empty and the next
    // call tries again.
    auto& slot = cache[{vehicle, resolution}];
    if (!slot) slot = std::make_unique<VehicleBlueprint>(Design(vehicle, resolution));
    return *slot;
}

int TriangleCount(int vehicle, Resolution resolution) {
    return Blueprint(vehicle, resolution).triangleCount();
}

GameObject* VehicleModel::Piece(core::ElementType element) const {
    for (GameObject* piece : pieces)
        if (auto* data = piece->GetComponent<core::ElementsData>(); data && data->elementType == element)
            return piece;
    return nullptr;
}

VehicleModel BuildVehicle(int vehicle, Resolution resolution, GameObject* parent, float initialCutoff) {
    const VehicleBlueprint& design = Blueprint(vehicle, resolution);
    VehicleModel model;
    model.vehicle = vehicle;
    model.resolution = resolution;
    model.root = GameObject::Create(design.rootName, parent);
    model.root->transform().SetLocalPosition({0, kStartHeight, 0});

    // Runs parallel to design.nodes, so a node's index finds its object. Parents must come before
    // their children in the design, or the lookup of the object above would reach past the end.
    std::vector<GameObject*> objects;
    objects.reserve(design.nodes.size());
    for (const BlueprintNode& node : design.nodes) {
        GameObject* above = node.parent < 0 ? model.root : objects[static_cast<size_t>(node.parent)];
        GameObject* o = GameObject::Create(node.name, above);
        o->transform().SetLocalPosition(node.position);
        o->transform().SetLocalEulerAngles(node.euler);
        o->transform().SetLocalScale({node.scale, node.scale, node.scale});
        if (node.element) o->AddComponent<core::ElementsData>()->elementType = *node.element;
        if (node.mesh) {
            o->AddComponent<engine::MeshFilter>()->sharedMesh = node.mesh;
            auto* renderer = o->AddComponent<engine::MeshRenderer>();
            // A material for each mesh, not a shared one, lets one piece be revealed while the
            // others stay hidden.
            renderer->SetSharedMaterial(std::make_shared<engine::Material>(
                node.name, kRevealShader, engine::Color::white().WithAlpha(node.alpha)));
            renderer->material()->SetFloat(kCutoffProperty, initialCutoff);
        }
        objects.push_back(o);
    }
    // Pieces follow part order, not node order. A part without a node is skipped, which shifts the
    // later indices, so look a piece up with Piece() where that matters.
    for (core::ElementType part : PartsOf(vehicle)) {
        int node = design.PieceNode(part);
        if (node >= 0) model.pieces.push_back(objects[static_cast<size_t>(node)]);
    }
    // Hangs under the root, so it rises with the model.
    model.cameraTarget = GameObject::Create("CameraTarget", model.root);
    model.cameraTarget->transform().SetLocalPosition(design.Bounds().center);

    // These names must match the node names in the designs letter for letter.
    auto find = [&](const char* name) { return model.root->FindDescendant(name); };
    switch (vehicle) {
        case 0:
            model.leftDoor = find("leftDoor");
            model.rightDoor = find("rightDoor");
            model.boot = find("bootCar");
            model.hood = find("hoodCar");
            break;
        case 1:
            model.leftDoor = find("sportsLeftDoor");
            model.rightDoor = find("sportsRightDoor");
            model.boot = find("sportsBootCar");
            model.hood = find("sportsHoodCar");
            break;
        case 3:
            model.leftDoor = find("autonomousLeftDoor");
            model.rightDoor = find("autonomousRightDoor");
            break;
        case 4:
            model.leftDoor = find("helicopter_Front_LeftDoor");
            model.rightDoor = find("helicopter_Front_RightDoor");
            model.rearLeftDoor = find("helicopter_Rear_LeftDoor");
            model.rearRightDoor = find("helicopter_Rear_RightDoor");
            model.topRotor = find("helicopter_topRotor");
            model.tailRotor = find("helicopter_tailRotor");
            break;
        default:
            break;
    }
    return model;
}

// A null piece gives an empty list, which also makes PieceMaterials empty and SetPieceCutoff do
// nothing.
std::vector<engine::MeshRenderer*> PieceRenderers(const GameObject* piece) {
    std::vector<engine::MeshRenderer*> out;
    if (piece) CollectRenderers(piece, true, out);
    return out;
}

std::vector<engine::Material*> PieceMaterials(const GameObject* piece) {
    std::vector<engine::Material*> out;
    for (engine::MeshRenderer* r : PieceRenderers(piece))
        if (engine::Material* m = r->material()) out.push_back(m);
    return out;
}

void SetPieceCutoff(const GameObject* piece, float cutoff) {
    for (engine::Material* m : PieceMaterials(piece)) m->SetFloat(kCutoffProperty, cutoff);
}

std::vector<core::CameraAngleUpdate> CameraAngles(int vehicle) {
    return CameraAngles(vehicle, Matrix4x4{});
}

std::vector<core::CameraAngleUpdate> CameraAngles(int vehicle, const Matrix4x4& parentFromModelParent) {
    std::vector<core::CameraAngleUpdate> angles;
    // Eye and target are carried over first and the rotation is worked out from them in the new
    // frame. Roll is always 0, so a sideways tilt between the frames is not passed on.
    for (const Framing& f : Framings(vehicle))
        angles.push_back(AngleLookingAt(parentFromModelParent.MultiplyPoint(f.eye),
                                        parentFromModelParent.MultiplyPoint(f.target), kGameplayFieldOfView));
    return angles;
}

core::CameraAngleDataContainter CameraAngleContainer(int vehicle) {
    return core::CameraAngleDataContainter{CameraAngles(vehicle)};
}

core::CameraAngleUpdate ShowroomAngle(int vehicle) {
    const VehicleBlueprint& design = Blueprint(vehicle, Resolution::High);
    Bounds whole = design.Bounds();
    Vector3 c = whole.center;
    // How far the model reaches from the vertical line through its centre.
    float reach = 0;
    // The two bits of i pick the corner: 2 takes the least x and the greatest z. A box 2.6 wide
    // and 8 long reaches sqrt(1.3² + 4²), about 4.2.
    for (int i = 0; i < 4; ++i) {
        float x = ((i & 1) ? whole.max().x : whole.min().x) - c.x;
        float z = ((i & 2) ? whole.max().z : whole.min().z) - c.z;
        reach = std::max(reach, std::sqrt(x * x + z * z));
    }
    // The model sweeps a round drum as it turns: its rims, not the corners of the box around it,
    // must stay in view (a box would leave the vehicle small in the middle of the screen).
    constexpr int kRimPoints = 48;
    std::vector<Vector3> drum;
    // Points stand 7.5 degrees apart on each rim. The straight line between two of them falls
    // about 0.2 percent inside the circle, well within the 1.05 margin below.
    for (int i = 0; i < kRimPoints; ++i) {
        float a = 2.0f * engine::kPi * static_cast<float>(i) / kRimPoints;
        for (float y : {whole.min().y, whole.max().y})
            drum.push_back({c.x + reach * std::cos(a), y, c.z + reach * std::sin(a)});
    }
    // Only the azimuth comes from the default view; the elevation is the same 14 degrees for every
    // vehicle.
    Vector3 toward = DirectionOf(design.defaultView.azimuth, 14);
    float distance = FitDistance(drum, c, toward, kShowroomFieldOfView, kPortraitAspect, 1.05f);
    return AngleLookingAt(c + toward * distance, c, kShowroomFieldOfView);
}

// Undoes AngleLookingAt by turning +z through the stored rotation, which gives back the direction
// from eye to target.
Vector3 AngleForward(const core::CameraAngleUpdate& angle) {
    return engine::Quaternion::Euler(
               {angle.cameraRotation_x, angle.cameraRotation_y, angle.cameraRotation_z}) *
           Vector3::forward();
}

Vector3 AnglePosition(const core::CameraAngleUpdate& angle) {
    return {angle.cameraPosition_x, angle.cameraPosition_y, angle.cameraPosition_z};
}

}  // namespace content::vehicles
