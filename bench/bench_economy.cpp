// The game manager's production rate over the shipped catalogue (106 parts): recomputed after every
// tap, upgrade and unlock and by every spark-plug tap, so it must stay a few microseconds. Also the
// other per-tap passes over every part: the per-tap amounts and the start-of-game status check.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "core/ContentLoader.h"
#include "core/Decimal.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

using core::Decimal;

// The shipped parts in a database, without a scene: the benchmark only needs the data.
struct Economy {
    platform::MemoryKeyValueStore store;
    core::GameDatabase database;
    core::GameManager manager;

    Economy() {
        platform::PlayerPrefs::Install(&store);
        database.SetAuthoredData({},
                                 core::ContentLoader::LoadParts(std::filesystem::path(GEARLOFT_ASSETS_DIR) /
                                                                core::ContentLoader::kPartsFile),
                                 nullptr);
        database.Init();
        manager.gameDatabase = &database;
    }
    ~Economy() { platform::PlayerPrefs::Install(nullptr); }

    // Late game: every part half full, each with upgrades bought (boosts with decimals: x1.25 x1.5).
    void HalfFullWithUpgrades() {
        for (const auto& bodyPart : database.bodyParts) {
            core::BaseValidation& part = *bodyPart->data;
            part.currentTotalActiveCells = static_cast<int>(part.cellmaxLimit() / 2);
            part.cellsBoostPerUpgrade = Decimal(part.defaultCellsBoostPerUpgrade()) *
                                        Decimal::FromFloat(1.25f) * Decimal::FromFloat(1.5f);
        }
    }
};

void BM_CalCulateCellGenerationPerSecond_LateGame(benchmark::State& state) {
    Economy economy;
    economy.HalfFullWithUpgrades();
    for (auto _ : state) {
        economy.manager.CalCulateCellGenerationPerSecond();
        benchmark::DoNotOptimize(economy.database.cellPerSecond);
    }
    state.counters["parts"] = static_cast<double>(economy.database.bodyParts.size());
}
BENCHMARK(BM_CalCulateCellGenerationPerSecond_LateGame);

// Start of a game: a few sedan parts hold cells, the rest are empty.
void BM_CalCulateCellGenerationPerSecond_EarlyGame(benchmark::State& state) {
    Economy economy;
    for (int i = 0; i < 5; ++i)
        economy.database.bodyParts[static_cast<size_t>(i)]->data->currentTotalActiveCells = 20;
    for (auto _ : state) {
        economy.manager.CalCulateCellGenerationPerSecond();
        benchmark::DoNotOptimize(economy.database.cellPerSecond);
    }
}
BENCHMARK(BM_CalCulateCellGenerationPerSecond_EarlyGame);

void BM_UpdateCellMultiplier(benchmark::State& state) {
    Economy economy;
    economy.HalfFullWithUpgrades();
    for (auto _ : state) {
        economy.manager.UpdateCellMultiplier(10);
        benchmark::DoNotOptimize(economy.database.bodyParts.front()->cellAddMultiplier);
    }
}
BENCHMARK(BM_UpdateCellMultiplier);

void BM_LockElementsIfNotValidate(benchmark::State& state) {
    Economy economy;
    economy.HalfFullWithUpgrades();
    for (auto _ : state) {
        economy.manager.LockElementsIfNotValidate();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LockElementsIfNotValidate);

}  // namespace
