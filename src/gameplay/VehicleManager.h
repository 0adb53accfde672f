#pragma once
// The registry of the six vehicle models: which resource shows each vehicle and where it is
// placed, creating and destroying the shown model, and, every frame, carrying each part's cell
// count into the piece that shows it.
//
// Model resources are names resolved by `modelFactory` (the scene content sets it), so the
// gameplay code never depends on how a model is made:
//
//   manager->modelFactory = [](const std::string& folder, const std::string& name,
//                              engine::GameObject* parent) { return LoadModel(folder, name, parent); };
//   manager->GenerateModel(VehicleType::SportsCar);  // the model appears under its vehicleParent
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/ElementType.h"
#include "gameplay/VehicleType.h"
#include "platform/engine/Component.h"

namespace engine {
class GameObject;
}
namespace core {
class BodyPart;
class GameDatabase;
}  // namespace core

class BodyPartMeshView;

// One vehicle's entry.
struct VehicleInfo {
    VehicleType vehicleType = VehicleType::SedanCar;
    engine::GameObject* vehicleParent = nullptr;  // where the model is created
    // 0: the high-resolution model resource; 1: the low-resolution one.
    std::array<std::string, 2> modelNames;
    std::vector<BodyPartMeshView*> bodyPartMeshView;  // the pieces of the created model
    engine::GameObject* vehilcleInstance = nullptr;   // the created model, or null

    // bodyPartMeshView = every piece in the created model (none without a model).
    void FetchBodyParts();
};

// A part and the piece that shows it.
struct MeshMappingWithData {
    core::BodyPart* bodyPart = nullptr;
    BodyPartMeshView* bodyPartMeshView = nullptr;
    core::ElementType elementType = core::ElementType::STOMACH;

    // The piece takes the part's cell count and capacity, then steps toward them.
    void Refresh();
};

class VehicleManager : public engine::Component {
public:
    // Devices with less memory than this (MB) get the low-resolution models.
    static constexpr int kHighResolutionMemoryMb = 3100;
    static constexpr const char* kHighResolutionFolder = "Vehicles/High";
    static constexpr const char* kLowResolutionFolder = "Vehicles/Low";

    using ModelFactory = std::function<engine::GameObject*(const std::string& folder, const std::string& name,
                                                           engine::GameObject* parent)>;

    // Authored once, before the first model is made (entries are handed out by address).
    std::vector<VehicleInfo> vehicleInfos;
    // The mappings of the shown model only.
    std::vector<MeshMappingWithData> meshMappingWithDatas;
    ModelFactory modelFactory;
    // Where the parts come from; null: the game manager's database.
    core::GameDatabase* gameDatabase = nullptr;

    struct ModelResource {
        std::string folder;
        std::string name;
    };
    // The folder and name a device with `systemMemoryMb` loads for the entry.
    static ModelResource ResourceFor(const VehicleInfo& info, int systemMemoryMb);

    // Creates the vehicle's model under its parent, active, finds its pieces, maps each to its
    // part and shows every part's count at once. A model of that vehicle still there is replaced.
    void GenerateModel(VehicleType vehicleType);
    // The first entry of the vehicle, or null.
    VehicleInfo* Info(VehicleType vehicleType);
    // No model's pieces are refreshed any more.
    void StopUpdatingCurrentCar();
    // Destroys the vehicle's model and forgets its pieces.
    void DestroyCarClone(VehicleType vehicleType);
    // Every mapping's refresh, then every piece takes its count at once.
    void ForceUpdate();

    void Update() override;

private:
    core::GameDatabase* Database() const;
};
