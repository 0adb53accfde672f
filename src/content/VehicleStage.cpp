#include "content/VehicleStage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "camera/FSCamera.h"
#include "camera/PinchZoomGesture.h"
#include "camera/Pinchzoom.h"
#include "content/Widgets.h"
#include "content/vehicles/VehicleBlueprint.h"
#include "content/vehicles/VehicleModels.h"
#include "core/ElementsData.h"
#include "core/GameManager.h"
#include "gameplay/BodyPartMeshView.h"
#include "gameplay/ConstantRotation.h"
#include "gameplay/DragAndDrop3D.h"
#include "gameplay/GamePlayView.h"
#include "gameplay/MaterialProperty.h"
#include "gameplay/VehicleManager.h"
#include "gameplay/VehicleModelScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/world/Camera.h"
#include "platform/world/Collider.h"
#include "platform/world/Light.h"
#include "platform/world/Material.h"
#include "platform/world/Mesh.h"
#include "platform/world/MeshRenderer.h"

namespace content {
namespace {

using engine::Bounds;
using engine::Color;
using engine::GameObject;
using engine::Vector3;
using vehicles::Resolution;
namespace palette = theme::palette;

// ---------------------------------------------------------------- the band and its camera angles

constexpr float kBandTop = 540;  // canvas y, origin at the centre
constexpr float kBandBottom = -150;
constexpr float kBandAspect = engine::Canvas::kReferenceWidth / (kBandTop - kBandBottom);
// The whole vehicle keeps clear of the arrow buttons at the band's sides: it is fitted into the
// middle share of the band's width.
constexpr float kWholeWidthShare = 0.72f;
// A close-up never looks from below the turntable: the camera stays this high above the floor.
constexpr float kLowestEye = 0.3f;

// Points the angle's camera from `eye` at `target`.
void Aim(core::CameraAngleUpdate& angle, Vector3 eye, Vector3 target) {
    Vector3 f = (target - eye).normalized();
    angle.cameraPosition_x = eye.x;
    angle.cameraPosition_y = eye.y;
    angle.cameraPosition_z = eye.z;
    angle.cameraRotation_x = -std::asin(std::clamp(f.y, -1.0f, 1.0f)) * engine::kRad2Deg;
    angle.cameraRotation_y = std::atan2(f.x, f.z) * engine::kRad2Deg;
}

// The registry's angles are framed for the whole portrait screen; the band is wider than it is
// tall, so each camera comes closer (or goes back) along the same line of sight until its piece
// fills the band as it filled the screen, never entering the vehicle.
std::vector<core::CameraAngleUpdate> BandAngles(int vehicle, float aspect) {
    std::vector<core::CameraAngleUpdate> angles = vehicles::CameraAngles(vehicle);
    const vehicles::VehicleBlueprint& design = vehicles::Blueprint(vehicle, Resolution::High);
    std::vector<core::ElementType> parts = vehicles::PartsOf(vehicle);
    Bounds whole = design.Bounds();
    for (size_t i = 0; i < angles.size(); ++i) {
        bool isPart = i < parts.size();
        Vector3 target = isPart ? design.PieceBounds(parts[i]).center : whole.center;
        std::vector<Vector3> points = vehicles::PointsBelow(design, isPart ? design.PieceNode(parts[i]) : -1);
        Vector3 eye = vehicles::AnglePosition(angles[i]);
        Vector3 toward = (eye - target).normalized();
        float margin = isPart ? vehicles::kPartMargin : vehicles::kWholeMargin;
        float portrait = vehicles::FitDistance(points, target, toward, vehicles::kGameplayFieldOfView,
                                               vehicles::kPortraitAspect, margin);
        float bandAspect = isPart ? aspect : aspect * kWholeWidthShare;
        float band =
            vehicles::FitDistance(points, target, toward, vehicles::kGameplayFieldOfView, bandAspect, margin);
        float distance = (eye - target).magnitude();
        if (portrait > 0) distance *= band / portrait;
        if (isPart) {
            Bounds around(whole.center, whole.size() + Vector3{2, 2, 2} * vehicles::kClearance);
            distance = std::max({distance, vehicles::ExitDistance(around, target, toward),
                                 whole.extents.magnitude() * vehicles::kContextDistance});
        }
        Vector3 at = target + toward * distance;
        if (at.y < kLowestEye) {
            // A part low on the vehicle (a propeller under the hull) is seen from just above the
            // floor, as far back as before, so it stays framed.
            Vector3 flat{toward.x, 0, toward.z};
            float across = std::sqrt(std::max(distance * distance - (kLowestEye - target.y) *
                                                                        (kLowestEye - target.y),
                                              0.01f));
            at = target + flat.normalized() * across;
            at.y = kLowestEye;
        }
        Aim(angles[i], at, target);
    }
    return angles;
}

// The band angles of a vehicle, worked out once (the designs never change).
const std::vector<core::CameraAngleUpdate>& VehicleViewAngles(int vehicle) {
    static std::array<std::vector<core::CameraAngleUpdate>, vehicles::kVehicleCount> cache;
    auto& angles = cache.at(static_cast<size_t>(vehicle));
    if (angles.empty()) angles = BandAngles(vehicle, kBandAspect);
    return angles;
}

// ---------------------------------------------------------------- meshes

// A triangle turned so that its front faces `up`.
void Face(engine::Mesh& mesh, int a, int b, int c, Vector3 up) {
    const auto& v = mesh.vertices;
    Vector3 n = Vector3::Cross(v[static_cast<size_t>(b)] - v[static_cast<size_t>(a)],
                               v[static_cast<size_t>(c)] - v[static_cast<size_t>(a)]);
    if (Vector3::Dot(n, up) < 0) std::swap(b, c);
    mesh.triangles.insert(mesh.triangles.end(), {a, b, c});
}

int Vertex(engine::Mesh& mesh, Vector3 p, Color color) {
    mesh.vertices.push_back(p);
    mesh.normals.push_back(Vector3::up());
    mesh.colors.push_back(color);
    return mesh.vertexCount() - 1;
}

Vector3 OnCircle(float radius, float turn, float y) {
    float a = turn * 2 * engine::kPi;
    return {radius * std::sin(a), y, radius * std::cos(a)};
}

std::shared_ptr<engine::Mesh> Finish(engine::Mesh mesh, const std::string& name) {
    mesh.name = name;
    mesh.RecalculateBounds();
    return std::make_shared<engine::Mesh>(std::move(mesh));
}

// Concentric rings of a flat disc, each radius with its colour; the outermost fades into the
// camera's background so the floor has no edge.
std::shared_ptr<engine::Mesh> FloorMesh(const std::vector<std::pair<float, Color>>& rings, float y,
                                        int segments) {
    engine::Mesh mesh;
    int centre = Vertex(mesh, {0, y, 0}, rings.front().second);
    std::vector<int> previous;
    for (const auto& [radius, color] : rings) {
        std::vector<int> ring;
        for (int s = 0; s < segments; ++s)
            ring.push_back(Vertex(mesh, OnCircle(radius, static_cast<float>(s) / segments, y), color));
        for (int s = 0; s < segments; ++s) {
            int next = (s + 1) % segments;
            if (previous.empty()) {
                Face(mesh, centre, ring[static_cast<size_t>(s)], ring[static_cast<size_t>(next)],
                     Vector3::up());
            } else {
                Face(mesh, previous[static_cast<size_t>(s)], ring[static_cast<size_t>(s)],
                     ring[static_cast<size_t>(next)], Vector3::up());
                Face(mesh, previous[static_cast<size_t>(s)], ring[static_cast<size_t>(next)],
                     previous[static_cast<size_t>(next)], Vector3::up());
            }
        }
        previous = std::move(ring);
    }
    return Finish(std::move(mesh), "Floor");
}

// A flat band between two radii. With `rise` it climbs that much over the full turn, starting
// and ending in front of the vehicle: the progress shader, which reveals by height, then fills
// the band around the circle.
std::shared_ptr<engine::Mesh> BandMesh(float inner, float outer, float y, float rise, int segments,
                                       Color color, const std::string& name) {
    engine::Mesh mesh;
    for (int s = 0; s <= segments; ++s) {
        float turn = static_cast<float>(s) / segments;
        float h = y + rise * turn;
        Vertex(mesh, OnCircle(inner, turn, h), color);
        Vertex(mesh, OnCircle(outer, turn, h), color);
    }
    for (int s = 0; s < segments; ++s) {
        int a = 2 * s, b = a + 1, c = a + 2, d = a + 3;
        Face(mesh, a, b, d, Vector3::up());
        Face(mesh, a, d, c, Vector3::up());
    }
    return Finish(std::move(mesh), name);
}

// The turntable: a low drum with a bevelled top edge, radius 1 (scaled to the vehicle).
std::shared_ptr<engine::Mesh> TurntableMesh() {
    vehicles::MeshBuilder b(vehicles::Detail::For(Resolution::Low));
    b.Lathe({0, -0.07f, 0}, Vector3::up(), {{0, 0.07f}, {0.97f, 0.07f}, {1.0f, 0.05f}, {1.0f, 0.0f}},
            Color::Rgb(0x33445F), 40);
    return b.Finish("Turntable");
}

GameObject* MeshObject(const std::string& name, GameObject* parent, std::shared_ptr<engine::Mesh> mesh,
                       std::shared_ptr<engine::Material> material) {
    GameObject* o = GameObject::Create(name, parent);
    o->AddComponent<engine::MeshFilter>()->sharedMesh = std::move(mesh);
    o->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return o;
}

// ---------------------------------------------------------------- stage behaviour

// The gameplay camera draws into the vehicle view band only. Camera moves tween its rectangle
// to the full screen; the band is put back after the frame's tweens, before anything is drawn.
class VehicleViewViewportKeeper : public engine::Component {
public:
    engine::Camera* camera = nullptr;
    void LateUpdate() override {
        if (camera) camera->rect = VehicleViewViewport();
    }
};

// Follows what the gameplay screen shows: the ring takes the shown vehicle's progress material,
// the turntable, the ring and the drag collider fit that vehicle, and when the camera moves to a
// new angle the vehicle turns back to face it the way the angles were framed.
class StageDirector : public engine::Component {
public:
    static constexpr float kHomeTurnSeconds = 0.8f;

    GamePlayView* view = nullptr;
    engine::MeshRenderer* ring = nullptr;
    GameObject* turntable = nullptr;
    GameObject* ringObject = nullptr;
    GameObject* carParent = nullptr;
    engine::BoxCollider* collider = nullptr;
    GameObject* cameraObject = nullptr;

    void Update() override {
        if (!view || GamePlayView::Instance != view) return;  // the screen has gone
        FollowVehicle(view->vehicleTypeForBoosts);
        TurnHomeWhenTheCameraMoves();
    }

private:
    void FollowVehicle(VehicleType vehicle) {
        std::shared_ptr<engine::Material> material = ProgressMaterialOf(vehicle);
        if (ring && material && ring->sharedMaterial() != material.get()) ring->SetSharedMaterial(material);
        if (fitted_ == static_cast<int>(vehicle)) return;
        fitted_ = static_cast<int>(vehicle);
        Bounds box = vehicles::Blueprint(fitted_, Resolution::High).Bounds();
        float radius = std::hypot(box.extents.x, box.extents.z) * 0.8f + 0.1f;
        if (turntable) turntable->transform().SetLocalScale({radius, 1, radius});
        if (ringObject) ringObject->transform().SetLocalScale({radius, 1, radius});
        if (collider) {
            collider->center = box.center;
            collider->size = box.size();
        }
    }

    void TurnHomeWhenTheCameraMoves() {
        bool moving = cameraObject && engine::Tween::IsTweening(cameraObject);
        if (moving && !cameraWasMoving_ && carParent) {
            auto* drag = carParent->GetComponent<DragAndDrop3D>();
            if (!drag || !drag->dragging()) {
                if (auto* spin = carParent->GetComponent<ConstantRotation>()) spin->rate = 0;
                engine::Tween::RotateY(carParent, 0, kHomeTurnSeconds).setEase(engine::Ease::easeInOutCubic);
            }
        }
        cameraWasMoving_ = moving;
    }

    std::shared_ptr<engine::Material> ProgressMaterialOf(VehicleType vehicle) const {
        switch (vehicle) {
            case VehicleType::SedanCar:
                return view->sedanCarProgressMaterial;
            case VehicleType::SportsCar:
                return view->sportsCarProgressMaterial;
            case VehicleType::Motorcycle:
                return view->motorCycleProgressMaterial;
            case VehicleType::RoboCar:
                return view->autonomousCarProgressMaterial;
            case VehicleType::Helicoper:
                return view->helicopterProgressMaterial;
            case VehicleType::Yatch:
                break;
        }
        return view->yachtProgressMaterial;
    }

    int fitted_ = -1;
    bool cameraWasMoving_ = false;
};

// On the showroom camera: each time the showroom opens, the camera stands where it sees the
// shown vehicle whole as it turns, and turns around that vehicle.
class ShowroomFraming : public engine::Component {
public:
    // How far up the vehicle moves, as a share of half the screen's height.
    static constexpr float kLift = 0.18f;

    GamePlayView* view = nullptr;
    FSCamera* turntable = nullptr;

    void OnEnable() override {
        if (!view || GamePlayView::Instance != view) return;
        int vehicle = static_cast<int>(view->vehicleTypeForBoosts);
        core::CameraAngleUpdate angle = vehicles::ShowroomAngle(vehicle);
        transform()->SetLocalPosition(vehicles::AnglePosition(angle));
        transform()->SetLocalEulerAngles(
            {angle.cameraRotation_x, angle.cameraRotation_y, angle.cameraRotation_z});
        if (auto* camera = GetComponent<engine::Camera>()) camera->fieldOfView = angle.fieldofView;
        if (!turntable) return;
        turntable->target = TargetOf(view->ModelFieldOf(view->vehicleTypeForBoosts));
        // The showroom's controls cover the foot of the screen: the vehicle sits a little higher,
        // in the middle of the free view above them.
        turntable->targetOffset = {};
        if (turntable->target) {
            float distance =
                (vehicles::AnglePosition(angle) - turntable->target->transform().position()).magnitude();
            float halfHeight = distance * std::tan(angle.fieldofView * 0.5f * engine::kDeg2Rad);
            turntable->targetOffset = {0, -halfHeight * kLift, 0};
        }
    }
    bool wantsUpdate() const override { return false; }

private:
    static GameObject* TargetOf(GameObject* model) {
        if (!GameObject::IsAlive(model)) return nullptr;
        GameObject* target = model->FindDescendant("CameraTarget");
        return target ? target : model;
    }
};

// ---------------------------------------------------------------- models

struct VehicleLook {
    const char* displayName;  // names the materials; the screen shows `nameKey`'s text
    const char* nameKey;
    const char* icon;  // its own picture, on the badge of its unlock panel
    Color accent;
};
constexpr VehicleLook kLooks[kVehicleTypeCount] = {
    {"Sedan", "Sedan_title_1", "vehicle-sedan", Color::Rgb(0xF5A623)},
    {"Sports Car", "Sports_Car_title_1", "vehicle-sports", Color::Rgb(0xE5484D)},
    {"Motorcycle", "Motorcycle_title_1", "vehicle-motorcycle", Color::Rgb(0x2EC4B6)},
    {"Robo Car", "Robo_car_title_1", "vehicle-robo", Color::Rgb(0x8E7CF0)},
    {"Helicopter", "Helicopter_title_1", "vehicle-helicopter", Color::Rgb(0x5EC8F2)},
    {"Yacht", "Yacht_title_1", "vehicle-yacht", Color::Rgb(0x5CCB5F)},
};


constexpr const char* kLowSuffix = "_Low";
// How strongly the blueprint of the pieces still to build shows (at its outline; a fifth of it
// where the surface faces the viewer).
constexpr float kBlueprintAlpha = 0.42f;

std::string ModelName(int vehicle, Resolution resolution) {
    std::string name = vehicles::VehicleRootName(vehicle);
    return resolution == Resolution::Low ? name + kLowSuffix : name;
}

engine::Transform* TransformOf(GameObject* o) {
    return o ? &o->transform() : nullptr;
}

// The progress references every vehicle's script carries.
struct ProgressRefs {
    engine::Text* text1;
    engine::Text* text2;
    std::shared_ptr<engine::Material> material;
};

ProgressRefs ProgressOf(const GamePlayView& view, int vehicle) {
    switch (static_cast<VehicleType>(vehicle)) {
        case VehicleType::SedanCar:
            return {view.sedanCompletionText1, view.sedanCompletionText2, view.sedanCarProgressMaterial};
        case VehicleType::SportsCar:
            return {view.sportsCompletionText1, view.sportsCompletionText2, view.sportsCarProgressMaterial};
        case VehicleType::Motorcycle:
            return {view.motorCycleCompletionText1, view.motorCycleCompletionText2,
                    view.motorCycleProgressMaterial};
        case VehicleType::RoboCar:
            return {view.autonomousCompletionText1, view.autonomousCompletionText2,
                    view.autonomousCarProgressMaterial};
        case VehicleType::Helicoper:
            return {view.helicopterCompletionText1, view.helicopterCompletionText2,
                    view.helicopterProgressMaterial};
        case VehicleType::Yatch:
            break;
    }
    return {view.yachtCompletionText1, view.yachtCompletionText2, view.yachtProgressMaterial};
}

template <class Script>
Script* AddScript(const vehicles::VehicleModel& model, const ProgressRefs& progress) {
    auto* script = model.root->AddComponent<Script>();
    script->completionText1 = progress.text1;
    script->completionText2 = progress.text2;
    script->progressMaterial = progress.material;
    script->cameraAngleUpdates = VehicleViewAngles(model.vehicle);
    return script;
}

void AttachScript(const vehicles::VehicleModel& model, const ProgressRefs& progress) {
    switch (static_cast<VehicleType>(model.vehicle)) {
        case VehicleType::SedanCar: {
            auto* s = AddScript<SedanCarScript>(model, progress);
            s->leftDoor = TransformOf(model.leftDoor);
            s->rightDoor = TransformOf(model.rightDoor);
            s->bootCar = TransformOf(model.boot);
            s->hoodCar = TransformOf(model.hood);
            break;
        }
        case VehicleType::SportsCar: {
            auto* s = AddScript<SportsCarScript>(model, progress);
            s->sportsLeftDoor = TransformOf(model.leftDoor);
            s->sportsRightDoor = TransformOf(model.rightDoor);
            s->sportsBootCar = TransformOf(model.boot);
            s->sportsHoodCar = TransformOf(model.hood);
            break;
        }
        case VehicleType::Motorcycle:
            AddScript<MotorcycleScript>(model, progress);
            break;
        case VehicleType::RoboCar: {
            auto* s = AddScript<AutonomousCarScript>(model, progress);
            s->autonomousLeftDoor = TransformOf(model.leftDoor);
            s->autonomousRightDoor = TransformOf(model.rightDoor);
            break;
        }
        case VehicleType::Helicoper: {
            auto* s = AddScript<HelicopterScript>(model, progress);
            s->helicopter_Front_LeftDoor = TransformOf(model.leftDoor);
            s->helicopter_Front_RightDoor = TransformOf(model.rightDoor);
            s->helicopter_Rear_LeftDoor = TransformOf(model.rearLeftDoor);
            s->helicopter_Rear_RightDoor = TransformOf(model.rearRightDoor);
            s->helicopter_topRotor = TransformOf(model.topRotor);
            s->helicopter_tailRotor = TransformOf(model.tailRotor);
            break;
        }
        case VehicleType::Yatch:
            AddScript<YachtScript>(model, progress);
            break;
    }
}

// Each piece shows its part through one driver per material.
void AttachPieceViews(const vehicles::VehicleModel& model) {
    for (GameObject* piece : model.pieces) {
        auto* pieceView = piece->AddComponent<BodyPartMeshView>();
        pieceView->elementType = piece->GetComponent<core::ElementsData>()->elementType;
        for (engine::MeshRenderer* renderer : vehicles::PieceRenderers(piece)) {
            auto* driver = renderer->gameObject()->AddComponent<MaterialProperty>();
            driver->material = renderer->material();
            pieceView->materialProperties.push_back(driver);
        }
    }
    // The rotors stand still until the helicopter is painted.
    if (model.topRotor) model.topRotor->AddComponent<ConstantRotation>()->axis = {0, 1, 0};
    if (model.tailRotor) model.tailRotor->AddComponent<ConstantRotation>()->axis = {1, 0, 0};
}

// The model resources: "<Root>" in the high-resolution folder, "<Root>_Low" in the low one.
GameObject* MakeModel(const GamePlayView* view, const std::string& folder, const std::string& name,
                      GameObject* parent) {
    Resolution resolution =
        folder == VehicleManager::kLowResolutionFolder ? Resolution::Low : Resolution::High;
    for (int v = 0; v < vehicles::kVehicleCount; ++v) {
        if (name != ModelName(v, resolution)) continue;
        vehicles::VehicleModel model = vehicles::BuildVehicle(v, resolution, parent);
        vehicles::AddBlueprint(model, kLooks[v].accent.WithAlpha(kBlueprintAlpha));
        AttachPieceViews(model);
        AttachScript(model, ProgressOf(*view, v));
        return model.root;
    }
    engine::Debug::LogError("VehicleStage: there is no model " + folder + "/" + name);
    return nullptr;
}

VehicleManager* BuildRegistry(GamePlayView* view, GameObject* root, GameObject* vehicleParent,
                              core::GameManager* manager) {
    auto* registry = root->AddComponent<VehicleManager>();
    registry->gameDatabase = manager ? manager->gameDatabase : nullptr;
    for (int v = 0; v < vehicles::kVehicleCount; ++v) {
        VehicleInfo info;
        info.vehicleType = static_cast<VehicleType>(v);
        info.vehicleParent = vehicleParent;
        info.modelNames = {ModelName(v, Resolution::High), ModelName(v, Resolution::Low)};
        registry->vehicleInfos.push_back(std::move(info));
    }
    registry->modelFactory = [view](const std::string& folder, const std::string& name, GameObject* parent) {
        return MakeModel(view, folder, name, parent);
    };
    return registry;
}

void FillCameraAngles(GamePlayView* view) {
    core::CameraAngleDataContainter* containers[] = {
        &view->sedanCameraAnglesDataContainer,      &view->sportsCameraAnglesDataContainer,
        &view->motorCycleCameraAnglesDataContainer, &view->autonomousCameraAnglesDataContainer,
        &view->helicopterCameraAnglesDataContainer, &view->yatchCameraAnglesDataContainer};
    for (int v = 0; v < vehicles::kVehicleCount; ++v) containers[v]->cameraAngles = VehicleViewAngles(v);
}

void MakeProgressMaterials(GamePlayView* view) {
    std::shared_ptr<engine::Material>* fields[] = {
        &view->sedanCarProgressMaterial,   &view->sportsCarProgressMaterial,
        &view->motorCycleProgressMaterial, &view->autonomousCarProgressMaterial,
        &view->helicopterProgressMaterial, &view->yachtProgressMaterial};
    for (int v = 0; v < vehicles::kVehicleCount; ++v) {
        auto material = std::make_shared<engine::Material>(std::string(kLooks[v].displayName) + " progress",
                                                           "Progress", kLooks[v].accent);
        material->SetFloat("_CutOff", -0.01f);  // nothing built yet
        *fields[v] = std::move(material);
    }
}

// ---------------------------------------------------------------- the set

struct StageParts {
    GameObject* carParent = nullptr;
    GameObject* vehicleParent = nullptr;
    GameObject* turntable = nullptr;
    GameObject* ringObject = nullptr;
    engine::MeshRenderer* ring = nullptr;
    engine::BoxCollider* collider = nullptr;
};

constexpr Color kBackdrop = palette::backgroundTop;

StageParts BuildSet(GameObject* root) {
    StageParts parts;
    auto unlit = std::make_shared<engine::Material>("Floor", "Unlit");
    MeshObject("Floor", root,
               FloorMesh({{3.0f, Color::Rgb(0x2A3B57)}, {7.0f, Color::Rgb(0x223149)}, {16.0f, kBackdrop}},
                         -0.075f, 48),
               unlit);

    // What the finger turns: the vehicle and the turntable under it. The collider is named as
    // the pinch expects.
    parts.carParent = GameObject::Create(Pinchzoom::kVehicleColliderName, root);
    parts.collider = parts.carParent->AddComponent<engine::BoxCollider>();
    auto* spin = parts.carParent->AddComponent<ConstantRotation>();
    spin->slowDown = 1.6f;  // a flick dies away in a few seconds and leaves the vehicle where it stops
    parts.turntable = MeshObject("Turntable", parts.carParent, TurntableMesh(),
                                 std::make_shared<engine::Material>("Turntable", "Lit"));
    parts.vehicleParent = GameObject::Create("VehicleParent", parts.carParent);

    // The completion ring around the turntable: a dim track, and above it the shown vehicle's
    // progress material filling the band around the circle.
    parts.ringObject = GameObject::Create("CompletionRing", root);
    MeshObject("Track", parts.ringObject,
               BandMesh(1.05f, 1.13f, -0.07f, 0, 96, Color::Rgb(0x3C5070), "RingTrack"),
               std::make_shared<engine::Material>("RingTrack", "Lit"));
    GameObject* fill =
        MeshObject("Fill", parts.ringObject,
                   BandMesh(1.05f, 1.13f, -0.066f, 0.004f, 96, Color::white(), "RingFill"), nullptr);
    parts.ring = fill->GetComponent<engine::MeshRenderer>();
    return parts;
}

void BuildLights(GameObject* root) {
    GameObject* key = GameObject::Create("Key Light", root);
    key->transform().SetLocalEulerAngles({42, 150, 0});  // from above the front-left viewers
    auto* keyLight = key->AddComponent<engine::Light>();
    keyLight->intensity = 0.95f;
    keyLight->color = Color::Rgb(0xFFF4E2);
    GameObject* fill = GameObject::Create("Fill Light", root);
    fill->transform().SetLocalEulerAngles({18, -70, 0});
    auto* fillLight = fill->AddComponent<engine::Light>();
    fillLight->intensity = 0.4f;
    fillLight->color = Color::Rgb(0x9CC8FF);
}

engine::Camera* MakeCamera(const std::string& name, GameObject* parent, float depth) {
    GameObject* o = GameObject::Create(name, parent);
    auto* camera = o->AddComponent<engine::Camera>();
    camera->depth = depth;
    camera->backgroundColor = kBackdrop;
    camera->nearClipPlane = vehicles::kCameraNearClip;
    camera->farClipPlane = 300;
    return camera;
}

void Place(engine::Camera* camera, const core::CameraAngleUpdate& angle) {
    camera->transform()->SetLocalPosition(vehicles::AnglePosition(angle));
    camera->transform()->SetLocalEulerAngles(
        {angle.cameraRotation_x, angle.cameraRotation_y, angle.cameraRotation_z});
    camera->fieldOfView = angle.fieldofView;
    camera->nearClipPlane = angle.nearClip;
    camera->farClipPlane = angle.farClip;
}

// ---------------------------------------------------------------- unlock panels

engine::Image* Icon(const std::string& name, GameObject* parent, Box box, const std::string& icon,
                    Color color) {
    engine::Image* image = MakeImage(name, parent, box, theme::IconSprite(icon, box.size.x), color);
    image->raycastTarget = false;
    return image;
}

// A price button: an icon (the cell one is named "Image-Units", where the unlock sparks fly
// from) and the price text.
engine::Button* PriceButton(const std::string& name, const std::string& textName, GameObject* parent, Box box,
                            bool diamonds, engine::Text*& priceText) {
    Color top = diamonds ? palette::diamond : palette::primary;
    Color bottom = diamonds ? Color::Rgb(0x2F8FBF) : palette::primaryDark;
    Color ink = diamonds ? Color::Rgb(0x06263A) : palette::textOnPrimary;
    engine::Image* face = MakeImage(name, parent, box, theme::RoundedGradient(top, bottom));
    auto* button = face->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = face;
    float iconX = -box.size.x / 2 + 44;
    Icon(diamonds ? "Image-Diamonds" : "Image-Units", face->gameObject(), {{iconX, 0}, {44, 44}},
         diamonds ? "diamond" : "bolt", diamonds ? Color::white() : ink);
    priceText = MakeLabel(textName, face->gameObject(), {{26, 0}, {box.size.x - 96, 52}}, "",
                          theme::type::button, ink);
    priceText->fontStyle = engine::FontStyle::Bold;
    return button;
}

struct UnlockPanelRefs {
    GameObject* panel = nullptr;
    engine::Button* cells = nullptr;
    engine::Button* diamonds = nullptr;
    engine::Button* close = nullptr;
    engine::Text* cellsText = nullptr;
    engine::Text* diamondsText = nullptr;
};

// The objects are named as the screen's fields, so scripts can tap them.
struct UnlockPanelNames {
    const char* panel;
    const char* cells;
    const char* cellsText;
    const char* diamonds;  // null: cells only
    const char* diamondsText;
    const char* close;
};

UnlockPanelRefs BuildUnlockPanel(GameObject* area, int vehicle, const UnlockPanelNames& names) {
    bool withDiamonds = names.diamonds != nullptr;
    const std::string name = names.panel;
    const VehicleLook& look = kLooks[vehicle];
    UnlockPanelRefs refs;
    engine::Image* card = MakePanel(name, area, {{0, 0}, {688, 290}}, palette::surface);
    refs.panel = card->gameObject();
    MakeImage("outline", refs.panel, {{0, 0}, {688, 290}}, theme::Outline(), look.accent.WithAlpha(0.55f))
        ->raycastTarget = false;

    GameObject* badge = MakeImage("vehicleBadge", refs.panel, {{-264, 58}, {112, 112}}, theme::Circle(112),
                                  look.accent.WithAlpha(0.22f))
                            ->gameObject();
    Icon("vehicleIcon", badge, {{0, 0}, {64, 64}}, look.icon, look.accent);
    Icon("lockIcon", badge, {{36, -36}, {34, 34}}, "lock", palette::text);

    MakeLabel("title", refs.panel, {{36, 86}, {440, 62}}, TextKey{look.nameKey}, theme::type::title, palette::text,
              engine::TextAnchor::MiddleLeft)
        ->fontStyle = engine::FontStyle::Bold;
    MakeLabel("subtitle", refs.panel, {{36, 38}, {440, 40}},
              TextKey{withDiamonds ? "Unlock_t3" : "Unlock_t4"},
              theme::type::caption, palette::textMuted, engine::TextAnchor::MiddleLeft);

    if (withDiamonds) {
        // The two prices leave a lane between them for "or", wide enough for the longest word of
        // any language ("または", "oder"), with air on both sides.
        constexpr float kOrLane = 104;
        constexpr float kPriceWidth = 272;
        constexpr float kPriceX = kOrLane / 2 + kPriceWidth / 2;
        refs.cells = PriceButton(names.cells, names.cellsText, refs.panel, {{-kPriceX, -72}, {kPriceWidth, 100}},
                                 false, refs.cellsText);
        MakeLabel("or", refs.panel, {{0, -72}, {kOrLane - 16, 40}}, TextKey{"Unlock_t5"}, theme::type::caption,
                  palette::textMuted);
        refs.diamonds = PriceButton(names.diamonds, names.diamondsText, refs.panel, {{kPriceX, -72}, {kPriceWidth, 100}},
                                    true, refs.diamondsText);
    } else {
        refs.cells = PriceButton(names.cells, names.cellsText, refs.panel, {{0, -72}, {420, 100}}, false,
                                 refs.cellsText);
    }

    engine::Image* closeFace =
        MakeImage(names.close, refs.panel, {{304, 106}, {60, 60}}, theme::Circle(60), palette::surfaceRaised);
    refs.close = closeFace->gameObject()->AddComponent<engine::Button>();
    refs.close->targetGraphic = closeFace;
    Icon("closeIcon", closeFace->gameObject(), {{0, 0}, {30, 30}}, "close", palette::textMuted);
    refs.panel->SetActive(false);
    return refs;
}

void BuildUnlockPanels(GamePlayView* view, GameObject* area) {
    if (!area) {
        engine::Debug::LogError("VehicleStage: no area for the unlock panels");
        return;
    }
    UnlockPanelRefs sports =
        BuildUnlockPanel(area, 1,
                         {"unlockSportCarPanel", "unlockSportsCarButtonview", "unlockSportsCarCostText",
                          nullptr, nullptr, "unlockSportsCarCloseButtonView"});
    view->unlockSportCarPanel = sports.panel;
    view->unlockSportsCarButtonview = sports.cells;
    view->unlockSportsCarCostText = sports.cellsText;
    view->unlockSportsCarCloseButtonView = sports.close;

    UnlockPanelRefs motorcycle =
        BuildUnlockPanel(area, 2,
                         {"unlockMotorCyclePanel", "unlockMotorCycleButtonview", "unlockMotorCycleText",
                          "unlockMotorCycleButtonDiamondsview", "unlockMotorCycleDiamondCostText",
                          "unlockMotorCycleCloseButtonView"});
    view->unlockMotorCyclePanel = motorcycle.panel;
    view->unlockMotorCycleButtonview = motorcycle.cells;
    view->unlockMotorCycleButtonDiamondsview = motorcycle.diamonds;
    view->unlockMotorCycleText = motorcycle.cellsText;
    view->unlockMotorCycleDiamondCostText = motorcycle.diamondsText;
    view->unlockMotorCycleCloseButtonView = motorcycle.close;

    UnlockPanelRefs autonomous =
        BuildUnlockPanel(area, 3,
                         {"unlockAutonomousCarPanel", "unlockAutonomousButtonview", "unlockAutonomousCarText",
                          "unlockAutonomousButtonDiamondsview", "unlockAutonomousCarDiamondCostText",
                          "unlockAutonomousCarCloseButtonView"});
    view->unlockAutonomousCarPanel = autonomous.panel;
    view->unlockAutonomousButtonview = autonomous.cells;
    view->unlockAutonomousButtonDiamondsview = autonomous.diamonds;
    view->unlockAutonomousCarText = autonomous.cellsText;
    view->unlockAutonomousCarDiamondCostText = autonomous.diamondsText;
    view->unlockAutonomousCarCloseButtonView = autonomous.close;

    UnlockPanelRefs helicopter =
        BuildUnlockPanel(area, 4,
                         {"unlockHelicopterPanel", "unlockHelicopterButtonview", "unlockHelicopterText",
                          "unlockHelicopterButtonDiamondsview", "unlockHelicopterDiamondCostText",
                          "unlockHelicopterCloseButtonView"});
    view->unlockHelicopterPanel = helicopter.panel;
    view->unlockHelicopterButtonview = helicopter.cells;
    view->unlockHelicopterButtonDiamondsview = helicopter.diamonds;
    view->unlockHelicopterText = helicopter.cellsText;
    view->unlockHelicopterDiamondCostText = helicopter.diamondsText;
    view->unlockHelicopterCloseButtonView = helicopter.close;

    UnlockPanelRefs yacht = BuildUnlockPanel(
        area, 5,
        {"unlockYachtPanel", "unlockYachtButtonview", "unlockYachtText", "unlockYachtButtonDiamondsview",
         "unlockYachtDiamondCostText", "unlockYachtCloseButtonView"});
    view->unlockYachtPanel = yacht.panel;
    view->unlockYachtButtonview = yacht.cells;
    view->unlockYachtButtonDiamondsview = yacht.diamonds;
    view->unlockYachtText = yacht.cellsText;
    view->unlockYachtDiamondCostText = yacht.diamondsText;
    view->unlockYachtCloseButtonView = yacht.close;
}

}  // namespace

void PrepareVehicleView(int vehicle) {
    VehicleViewAngles(vehicle);
}

engine::Rect VehicleViewViewport() {
    // The band keeps its distance from the foot of the screen (the thumb's controls) and from the
    // top bar; on a taller screen it grows in between.
    const float design = engine::Canvas::kReferenceHeight;
    const float h = engine::Canvas::referenceHeight();
    const float bottom = kBandBottom + design / 2;
    const float top = h - (design / 2 - kBandTop);
    return {0, bottom / h, 1, (top - bottom) / h};
}

VehicleStage BuildVehicleStage(GamePlayView* view, core::GameManager* manager, GameObject* unlockPanelsArea) {
    VehicleStage stage;
    stage.root = GameObject::Create("VehicleStage");
    MakeProgressMaterials(view);
    StageParts set = BuildSet(stage.root);
    BuildLights(stage.root);
    FillCameraAngles(view);
    view->vehicleManager = BuildRegistry(view, stage.root, set.vehicleParent, manager);

    // Behind everything: the screen outside the band is cleared to the backdrop.
    engine::Camera* backdrop = MakeCamera("Backdrop Camera", stage.root, -2);
    backdrop->cullingMask = 0;

    // The gameplay camera, at the sedan's whole-vehicle view until the first panel opens.
    stage.mainCamera = MakeCamera("Main Camera", stage.root, 0);
    stage.mainCamera->gameObject()->tag = "MainCamera";
    Place(stage.mainCamera, view->sedanCameraAnglesDataContainer.cameraAngles.back());
    stage.mainCamera->rect = VehicleViewViewport();
    // The angles are framed for the band's own shape: a taller band shows more floor and sky,
    // the vehicle as wide as ever.
    stage.mainCamera->keepWidthOfAspect = kBandAspect;
    stage.mainCamera->gameObject()->AddComponent<VehicleViewViewportKeeper>()->camera = stage.mainCamera;

    // The showroom camera turns around the vehicle by itself; its object is off until the
    // showroom opens.
    engine::Camera* showroom = MakeCamera("landScapeCamera", stage.root, 1);
    showroom->fieldOfView = vehicles::kShowroomFieldOfView;
    stage.fSCamera = showroom->gameObject()->AddComponent<FSCamera>();
    stage.fSCamera->mainCamera = showroom;

    GameObject* rig = GameObject::Create("CameraRig", stage.root);
    auto* pinch = rig->AddComponent<Pinchzoom>();
    pinch->mainCamera = stage.mainCamera;
    pinch->zoomCamera = showroom;
    rig->AddComponent<PinchZoom>();
    stage.fSCamera->pinchzoom = pinch;
    if (manager) manager->pinchZoomMainCamera = pinch->MainCameraHook();

    auto* framing = showroom->gameObject()->AddComponent<ShowroomFraming>();
    framing->view = view;
    framing->turntable = stage.fSCamera;
    showroom->gameObject()->SetActive(false);

    // Drag to turn.
    auto* drag = set.carParent->AddComponent<DragAndDrop3D>();
    drag->cameras = {stage.mainCamera, showroom};
    drag->onTouchDown.AddListener([view](DragAndDrop3D* d) { view->OnTouchdownOverHumanBody(d); });
    drag->onDrag.AddListener([view](DragAndDrop3D* d) { view->OnTouchOverHumanBody(d); });
    drag->onTouchUp.AddListener([view](DragAndDrop3D* d) { view->OnTouchUpOverHumanBody(d); });

    auto* director = stage.root->AddComponent<StageDirector>();
    director->view = view;
    director->ring = set.ring;
    director->turntable = set.turntable;
    director->ringObject = set.ringObject;
    director->carParent = set.carParent;
    director->collider = set.collider;
    director->cameraObject = stage.mainCamera->gameObject();

    BuildUnlockPanels(view, unlockPanelsArea);
    return stage;
}

}  // namespace content
