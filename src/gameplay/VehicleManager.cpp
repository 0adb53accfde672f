/*
 * Creates and destroys the vehicle models and copies cell counts from the economy's parts into the
 * mesh pieces that show them. GenerateModel picks a resource by device memory, has modelFactory
 * build it and fills meshMappingWithDatas, which Update then walks. That list is shared by all
 * vehicles and refilled for each new model, so only the newest model follows its counts. Info
 * hands out pointers into vehicleInfos, so the vector must not grow while one is in use.
 */
#include "gameplay/VehicleManager.h"

#include "core/BodyPart.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "gameplay/BodyPartMeshView.h"
#include "platform/engine/Application.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void VehicleInfo::FetchBodyParts() {
    bodyPartMeshView.clear();
    if (vehilcleInstance && engine::GameObject::IsAlive(vehilcleInstance))
        bodyPartMeshView = vehilcleInstance->GetComponentsInChildren<BodyPartMeshView>(true);
}

void MeshMappingWithData::Refresh() {
    // A mapping made without a database has no part; its piece then keeps the counts it already
    // has.
    if (!bodyPart || !bodyPart->data || !bodyPartMeshView) return;
    bodyPartMeshView->m_currentActiveCells = bodyPart->data->currentTotalActiveCells;
    bodyPartMeshView->m_totalCells = bodyPart->data->cellmaxLimit();
    bodyPartMeshView->ManualUpdate();
}

VehicleManager::ModelResource VehicleManager::ResourceFor(const VehicleInfo& info, int systemMemoryMb) {
    // The limit itself counts as high: 3099 MB gives the low folder with modelNames[1], 3100 MB
    // the high folder with modelNames[0].
    if (systemMemoryMb < kHighResolutionMemoryMb) return {kLowResolutionFolder, info.modelNames[1]};
    return {kHighResolutionFolder, info.modelNames[0]};
}

core::GameDatabase* VehicleManager::Database() const {
    if (gameDatabase) return gameDatabase;
    return core::GameManager::Instance ? core::GameManager::Instance->gameDatabase : nullptr;
}

VehicleInfo* VehicleManager::Info(VehicleType vehicleType) {
    for (VehicleInfo& info : vehicleInfos)
        if (info.vehicleType == vehicleType) return &info;
    return nullptr;
}

void VehicleManager::GenerateModel(VehicleType vehicleType) {
    VehicleInfo* info = Info(vehicleType);
    if (!info) {
        engine::Debug::LogError("VehicleManager: no entry for vehicle " +
                                std::to_string(static_cast<int>(vehicleType)));
        return;
    }
    // This has to come before the new model is stored, because the entry holds one pointer and the
    // old model could no longer be reached through it.
    if (engine::GameObject::IsAlive(info->vehilcleInstance)) DestroyCarClone(vehicleType);
    ModelResource resource = ResourceFor(*info, engine::SystemInfo::systemMemorySize());
    engine::GameObject* model =
        modelFactory ? modelFactory(resource.folder, resource.name, info->vehicleParent) : nullptr;
    // On this path the entry stays without a model, while the mappings of another vehicle's model
    // remain in place and keep refreshing.
    if (!model) {
        engine::Debug::LogError("VehicleManager: the model " + resource.folder + "/" + resource.name +
                                " could not be made");
        return;
    }
    model->SetActive(true);
    info->vehilcleInstance = model;
    info->FetchBodyParts();

    meshMappingWithDatas.clear();
    core::GameDatabase* database = Database();
    for (BodyPartMeshView* piece : info->bodyPartMeshView) {
        MeshMappingWithData mapping;
        mapping.bodyPartMeshView = piece;
        mapping.elementType = piece->elementType;
        try {
            if (database) mapping.bodyPart = &database->GetBodyPart(piece->elementType);
        } catch (const engine::KeyNotFoundException& e) {
            // A piece of a part the economy does not have stays as it was made.
            engine::Debug::LogError(std::string("VehicleManager: ") + e.what());
            continue;
        }
        meshMappingWithDatas.push_back(mapping);
    }
    // Brings the new pieces to their counts now instead of letting them step there from their
    // initial state.
    ForceUpdate();
}

void VehicleManager::StopUpdatingCurrentCar() {
    meshMappingWithDatas.clear();
}

void VehicleManager::DestroyCarClone(VehicleType vehicleType) {
    VehicleInfo* info = Info(vehicleType);
    if (!info) return;
    engine::GameObject* model = info->vehilcleInstance;
    // The mappings go first, while the pieces can still be asked whether they belong to this
    // model. Those of another vehicle's model are kept.
    if (engine::GameObject::IsAlive(model)) {
        // Mappings into a model being destroyed would outlive its pieces.
        std::erase_if(meshMappingWithDatas, [model](const MeshMappingWithData& m) {
            return m.bodyPartMeshView && m.bodyPartMeshView->gameObject()->IsDescendantOf(model);
        });
        engine::GameObject::Destroy(model);
    }
    info->bodyPartMeshView.clear();
    info->vehilcleInstance = nullptr;
}

void VehicleManager::ForceUpdate() {
    for (MeshMappingWithData& mapping : meshMappingWithDatas) {
        mapping.Refresh();
        // Follows Refresh so that the piece jumps to the count just copied, not to the previous
        // one.
        if (mapping.bodyPartMeshView) mapping.bodyPartMeshView->ForceUpdate();
    }
}

void VehicleManager::Update() {
    for (MeshMappingWithData& mapping : meshMappingWithDatas) mapping.Refresh();
}
