#pragma once
// The 3D stage of the gameplay screen's vehicle view: a floor with a turntable the vehicle stands
// on, a ring around it that fills with the shown vehicle's completion, the lights, the gameplay
// camera (drawing into the vehicle view band of the screen, canvas y 540 .. -150), the showroom
// camera that turns around the vehicle by itself, the pinch and drag controls, the vehicle
// registry with its six entries and model factory, the six camera-angle lists and progress
// materials, and the five vehicle unlock panels in the card strip.
//
//   content::VehicleStage stage = content::BuildVehicleStage(view, manager, unlockPanelsArea);
//   start->fSCamera = stage.fSCamera;  // the boot sets its speed from "CarRotationSpeed"
//
// The showroom camera (stage.fSCamera->mainCamera) starts with its object inactive: activating
// the object shows the showroom, framed for the vehicle shown at that moment.
#include "platform/engine/Math.h"

class FSCamera;
class GamePlayView;

namespace core {
class GameManager;
}
namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace content {

struct VehicleStage {
    FSCamera* fSCamera = nullptr;          // on the showroom camera
    engine::Camera* mainCamera = nullptr;  // the gameplay camera, which camera angles move
    engine::GameObject* root = nullptr;
};

// The vehicle view band as the camera's viewport rectangle (0..1 of the screen, from the bottom).
engine::Rect VehicleViewViewport();

// Works out a vehicle's design and its camera angles in the vehicle view band, once for the
// process; the stage's build then finds them ready. A loading scene runs it one vehicle a frame.
void PrepareVehicleView(int vehicle);

// Builds the stage and fills the view's vehicle references: vehicleManager, the six camera-angle
// containers and progress materials, the unlock panels with their buttons, price texts and close
// buttons (hidden). Sets manager->pinchZoomMainCamera.
VehicleStage BuildVehicleStage(GamePlayView* view, core::GameManager* manager,
                               engine::GameObject* unlockPanelsArea);

}  // namespace content
