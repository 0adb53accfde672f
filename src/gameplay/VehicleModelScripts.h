#pragma once
// The scripts on the root of each vehicle model. They only carry references into the model (and
// to the vehicle's progress labels and material), which the gameplay screen copies into its own
// fields when the model is created.
#include <memory>
#include <vector>

#include "core/CameraAngleUpdate.h"
#include "platform/engine/Component.h"

namespace engine {
class Material;
class Text;
class Transform;
}  // namespace engine

// What every vehicle's script carries.
class VehicleModelScript : public engine::Component {
public:
    // The two completion labels (null: the screen keeps its own) and the whole-model progress
    // material ("_CutOff").
    engine::Text* completionText1 = nullptr;
    engine::Text* completionText2 = nullptr;
    std::shared_ptr<engine::Material> progressMaterial;
    // Authored with the model; the game does not read them.
    std::vector<core::CameraAngleUpdate> cameraAngleUpdates;

    bool wantsUpdate() const override { return false; }
};

class SedanCarScript : public VehicleModelScript {
public:
    engine::Transform* leftDoor = nullptr;
    engine::Transform* rightDoor = nullptr;
    engine::Transform* bootCar = nullptr;
    engine::Transform* hoodCar = nullptr;
};

class SportsCarScript : public VehicleModelScript {
public:
    engine::Transform* sportsLeftDoor = nullptr;
    engine::Transform* sportsRightDoor = nullptr;
    engine::Transform* sportsBootCar = nullptr;
    engine::Transform* sportsHoodCar = nullptr;
};

class MotorcycleScript : public VehicleModelScript {};

class AutonomousCarScript : public VehicleModelScript {
public:
    engine::Transform* autonomousLeftDoor = nullptr;
    engine::Transform* autonomousRightDoor = nullptr;
};

class HelicopterScript : public VehicleModelScript {
public:
    engine::Transform* helicopter_Front_LeftDoor = nullptr;
    engine::Transform* helicopter_Front_RightDoor = nullptr;
    engine::Transform* helicopter_Rear_LeftDoor = nullptr;
    engine::Transform* helicopter_Rear_RightDoor = nullptr;
    engine::Transform* helicopter_topRotor = nullptr;
    engine::Transform* helicopter_tailRotor = nullptr;
};

class YachtScript : public VehicleModelScript {};
