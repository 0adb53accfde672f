#pragma once
// The six vehicle models and their camera angles.
//
//   auto model = content::vehicles::BuildVehicle(1, content::vehicles::DeviceResolution(), parent);
//   // model.root starts at local height kStartHeight under `parent` and rises to kRestingHeight.
//   for (engine::Material* m : content::vehicles::PieceMaterials(model.pieces[0])) m->SetFloat("_Cutoff",
//   0.5f); core::CameraAngleDataContainter angles = content::vehicles::CameraAngleContainer(1);
//
// Vehicles are numbered as the vehicle enumeration of the gameplay screen: 0 sedan, 1 sports car,
// 2 motorcycle, 3 autonomous car, 4 helicopter, 5 yacht. Each model faces +z with its wheels (or
// keel, or skids) on local height 0; its root is named after the vehicle ("SedanCar").
//
// Every part of the vehicle is one piece: a child of the root named after the part
// ("TIRES_SPORTS"), carrying core::ElementsData with that part. A piece's meshes are on the piece
// object and on its descendants that are not pieces (a door pivot, the door's window); each mesh
// renderer has its own material with the "Reveal" shader and a "_Cutoff" float, so every piece
// reveals on its own. The paint part's piece is a coat over the body panels in the paint colour.
//
// The moving parts are named as the fields of the model scripts: "leftDoor", "rightDoor",
// "bootCar", "hoodCar" (sedan); "sportsLeftDoor", "sportsRightDoor", "sportsBootCar",
// "sportsHoodCar"; "autonomousLeftDoor", "autonomousRightDoor"; "helicopter_Front_LeftDoor",
// "helicopter_Front_RightDoor", "helicopter_Rear_LeftDoor", "helicopter_Rear_RightDoor",
// "helicopter_topRotor" (spins about its local y), "helicopter_tailRotor" (about its local x).
// Models are built with their doors open, at the start angles of the door-closing animations
// (and the helicopter's rear doors at their open slide position); closing them means tweening
// those local rotations (positions) to 0 (the closed slide position).
#include <string>
#include <vector>

#include "content/vehicles/MeshKit.h"
#include "core/CameraAngleUpdate.h"
#include "core/ElementType.h"
#include "platform/engine/Math.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
}  // namespace engine

namespace content::vehicles {

struct VehicleBlueprint;

inline constexpr int kVehicleCount = 6;
// Where a model rests under its parent, and where a newly built one starts before it rises.
inline constexpr float kRestingHeight = 0.0f;
inline constexpr float kStartHeight = -15.0f;
// The reveal material's cut-off for an empty and for a full part.
inline constexpr float kCutoffHidden = 1.01f;
inline constexpr float kCutoffShown = -0.01f;
inline constexpr const char* kRevealShader = "Reveal";
inline constexpr const char* kCutoffProperty = "_Cutoff";
// Devices reporting less memory than this (MB) get the low-resolution models.
inline constexpr int kHighResolutionMemoryMb = 3100;

// The frame the camera angles are computed for: the gameplay camera's field of view and the
// portrait screen's width over height.
inline constexpr float kGameplayFieldOfView = 28.0f;
inline constexpr float kShowroomFieldOfView = 32.0f;
inline constexpr float kPortraitAspect = 720.0f / 1280.0f;

Resolution ResolutionForMemory(int systemMemoryMb);
// The resolution for this device (engine::SystemInfo::systemMemorySize()).
Resolution DeviceResolution();

// The root object name of a vehicle's model: "SedanCar", "SportsCar", "Motorcycle",
// "AutonomousCar", "Helicopter", "Yacht".
std::string VehicleRootName(int vehicle);
// The vehicle's parts in display order (the ElementType range of the vehicle).
std::vector<core::ElementType> PartsOf(int vehicle);

// The design of a vehicle at a resolution, made once and kept (its meshes are shared by every
// model built from it). Throws std::out_of_range for a vehicle outside 0..5.
const VehicleBlueprint& Blueprint(int vehicle, Resolution resolution);
int TriangleCount(int vehicle, Resolution resolution);

struct VehicleModel {
    int vehicle = -1;
    Resolution resolution = Resolution::High;
    engine::GameObject* root = nullptr;
    // One per part, in display order.
    std::vector<engine::GameObject*> pieces;
    // An empty object at the centre of the model's box: what a turning camera looks at.
    engine::GameObject* cameraTarget = nullptr;
    // The moving parts (null where the vehicle has none).
    engine::GameObject* leftDoor = nullptr;
    engine::GameObject* rightDoor = nullptr;
    engine::GameObject* boot = nullptr;
    engine::GameObject* hood = nullptr;
    engine::GameObject* rearLeftDoor = nullptr;  // helicopter: the sliding doors
    engine::GameObject* rearRightDoor = nullptr;
    engine::GameObject* topRotor = nullptr;
    engine::GameObject* tailRotor = nullptr;

    engine::GameObject* Piece(core::ElementType element) const;
};

// Builds the model under `parent` (null: a root object of the scene being built) at local
// (0, kStartHeight, 0). Every reveal material starts at `initialCutoff`.
VehicleModel BuildVehicle(int vehicle, Resolution resolution, engine::GameObject* parent,
                          float initialCutoff = kCutoffHidden);

// The blueprint of a model: beside every mesh of its pieces but the paint coat (which lies over
// the body panels) a see-through copy of it (an object
// named and tagged kBlueprintTag, drawn with the kGhostShader material in `color`), shown while
// the piece that mesh belongs to is still wholly hidden. An empty or locked vehicle so shows the
// whole of what is to be built, and each piece takes its ghost's place as it starts to appear.
// The copies belong to no piece (PieceRenderers leaves them out) and share the model's meshes.
inline constexpr const char* kBlueprintTag = "Blueprint";
inline constexpr const char* kGhostShader = "Ghost";
void AddBlueprint(const VehicleModel& model, engine::Color color);

// The mesh renderers of a piece: its own and those of its descendants that are not pieces.
std::vector<engine::MeshRenderer*> PieceRenderers(const engine::GameObject* piece);
// Their own materials (each renderer's first slot).
std::vector<engine::Material*> PieceMaterials(const engine::GameObject* piece);
// Sets "_Cutoff" on every material of the piece.
void SetPieceCutoff(const engine::GameObject* piece, float cutoff);

// Camera angles of a vehicle: one per part in display order looking at that part's piece, then
// the vehicle's default angle. Positions and rotations are in the frame of the model's parent
// with the model at rest (the camera's parent is expected to share that frame), for the gameplay
// camera (kGameplayFieldOfView, portrait).
std::vector<core::CameraAngleUpdate> CameraAngles(int vehicle);
core::CameraAngleDataContainter CameraAngleContainer(int vehicle);
// The same angles for a camera whose parent frame differs: `parentFromModelParent` carries points
// of the model parent's frame into the camera parent's frame (rotation and translation only).
std::vector<core::CameraAngleUpdate> CameraAngles(int vehicle,
                                                  const engine::Matrix4x4& parentFromModelParent);
// The showroom camera's start: the whole model in view from every side as it turns about the
// vertical axis through the model's camera target (kShowroomFieldOfView).
core::CameraAngleUpdate ShowroomAngle(int vehicle);

// How the camera angles frame the model: a part fills about three quarters of the narrower side of
// the screen, a whole vehicle a little less than all of it; part views stay kClearance outside the
// vehicle's box, so the camera is never inside the model, and at least kContextDistance times its
// half diagonal away from the part.
inline constexpr float kCameraNearClip = 0.3f;
inline constexpr float kPartMargin = 1.25f;
inline constexpr float kWholeMargin = 1.06f;
inline constexpr float kClearance = 0.7f;
inline constexpr float kContextDistance = 1.4f;
// How far back along `towardCamera` a camera of field of view `fov` (degrees) and width over height
// `aspect` must stand from `target` so every point is on screen with `margin` to spare.
float FitDistance(const std::vector<engine::Vector3>& points, engine::Vector3 target,
                  engine::Vector3 towardCamera, float fov, float aspect, float margin);

// The direction an angle looks along, and where it stands (tests and tools).
engine::Vector3 AngleForward(const core::CameraAngleUpdate& angle);
engine::Vector3 AnglePosition(const core::CameraAngleUpdate& angle);

}  // namespace content::vehicles
