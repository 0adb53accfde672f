// The vehicle model's share of a frame on the booted game scene (headless): the registry carrying
// every part's cells into its piece, and the pieces' material drivers writing their cut-offs.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/GameStartFromHere.h"
#include "content/GameScene.h"
#include "core/Constants.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "core/ServerConfig.h"
#include "core/TextLookup.h"
#include "gameplay/BodyPartMeshView.h"
#include "gameplay/GamePlayView.h"
#include "gameplay/MaterialProperty.h"
#include "gameplay/VehicleManager.h"
#include "platform/clock/Clock.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/harness/Driver.h"
#include "platform/harness/Runtime.h"
#include "platform/sdk/Services.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

// The game booted to the hand-over, the sedan's model shown, every sedan part half full.
struct GameWithSedan {
    platform::MemoryKeyValueStore store;
    platform::FakeClock clock{platform::DateTime(2026, 12, 30, 9, 0, 0, platform::DateTimeKind::Local)};
    std::unique_ptr<harness::Runtime> runtime;
    std::unique_ptr<harness::Driver> driver;

    GameWithSedan() {
        engine::Debug::SetStderrEnabled(false);
        platform::Services::InstallHeadless();
        engine::SceneManager::ClearRegistry();
        engine::Application::SetAssetsPath(GEARLOFT_ASSETS_DIR);
        core::Constants::SetData(core::ServerConfig{});
        runtime = std::make_unique<harness::Runtime>(harness::Runtime::Options{&store, &clock, 1.0 / 60});
        driver = std::make_unique<harness::Driver>(*runtime);
        engine::SceneManager::RegisterScene(1, "Game", [](engine::Scene& s) { content::BuildGameScene(s); });
        engine::SceneManager::LoadSceneNow(1);
        driver->AdvanceUntil(
            [] {
                engine::GameObject* game = harness::Driver::Find("GameScene");
                auto* start = game ? game->GetComponent<GameStartFromHere>() : nullptr;
                return start && start->finished();
            },
            10);
        for (const auto& part : core::GameManager::Instance->gameDatabase->bodyParts)
            part->data->currentTotalActiveCells = static_cast<int>(part->data->cellmaxLimit() / 2);
        driver->Seconds(3);  // the model has risen and its pieces have caught up
    }
    ~GameWithSedan() {
        driver.reset();
        runtime.reset();
        core::TextLookup::Install(nullptr);
        platform::PlayerPrefs::Install(nullptr);
        platform::Services::Reset();
        engine::SceneManager::ClearRegistry();
        engine::Debug::SetStderrEnabled(true);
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
