// The vehicle model's share of a frame on the booted game scene (headless): the registry carrying
// every part's cells into its piece, and the pieces' material drivers writing their cut-offs.
#include <benchmark/benchmark.h>

#include <vector>

#include "BootedGameScene.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "gameplay/BodyPartMeshView.h"
#include "gameplay/GamePlayView.h"
#include "gameplay/MaterialProperty.h"
#include "gameplay/VehicleManager.h"

namespace {

// The game booted to the hand-over, the sedan's model shown, every sedan part half full.
struct GameWithSedan : BootedGameScene {
    GameWithSedan() {
        for (const auto& part : core::GameManager::Instance->gameDatabase->bodyParts)
            part->data->currentTotalActiveCells = static_cast<int>(part->data->cellmaxLimit() / 2);
        driver->Seconds(3);  // the model has risen and its pieces have caught up
    }

    static VehicleManager& Registry() { return *GamePlayView::Instance->vehicleManager; }
};

void BM_VehicleRegistryRefresh(benchmark::State& state) {
    GameWithSedan game;
    VehicleManager& registry = GameWithSedan::Registry();
    for (auto _ : state) registry.Update();
    state.counters["pieces"] = static_cast<double>(registry.meshMappingWithDatas.size());
}
BENCHMARK(BM_VehicleRegistryRefresh);

void BM_VehiclePieceDrivers(benchmark::State& state) {
    GameWithSedan game;
    std::vector<MaterialProperty*> drivers;
    for (const MeshMappingWithData& mapping : GameWithSedan::Registry().meshMappingWithDatas)
        for (MaterialProperty* driver : mapping.bodyPartMeshView->materialProperties)
            drivers.push_back(driver);
    for (auto _ : state)
        for (MaterialProperty* driver : drivers) driver->Update();
    state.counters["drivers"] = static_cast<double>(drivers.size());
}
BENCHMARK(BM_VehiclePieceDrivers);

}  // namespace
