// The gameplay screen late in the game beside early: a save with all six vehicles complete, every
// upgrade chain bought, the repeatable upgrades taken many times and ten prestiges behind it, and a
// new game with a few sedan cells. Each is measured for the per-frame step, the whole engine frame,
// the per-second loop and a tap (the spark plug, and a part's add button: the handler the button
// runs, without the hit test of the touch).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BootedGameScene.h"
#include "core/BodyPart.h"
#include "core/ContentLoader.h"
#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "core/PrestigeData.h"
#include "core/StorageKeys.h"
#include "gameplay/GamePlayView.h"
#include "platform/json/JsonRecord.h"
#include "platform/ui/Button.h"

namespace {

using core::ElementStatus;

// Writes the late-game save into `store`: every part full (for the part tap, the yacht's first part
// may be left empty, so that a press has somewhere to go), each chain's production boosts applied, the repeatable
// upgrades raised, all vehicles unlocked and the yacht on show, ten prestiges in the record.
// The yacht's parts are the last in content order; its first one leads its list of cards.
template <class Parts>
auto FirstYachtPart(const Parts& parts) {
    for (const auto& part : parts) {
        const std::string name = core::ToString(part->elementType);
        if (name.size() > 6 && name.compare(name.size() - 6, 6, "_YACHT") == 0) return part;
    }
    return parts.back();
}

void WriteLateGameSave(platform::MemoryKeyValueStore& store, bool firstYachtPartEmpty) {
    platform::PlayerPrefs::Install(&store);
    const std::filesystem::path assets(GEARLOFT_ASSETS_DIR);
    auto parts = core::ContentLoader::LoadParts(assets / core::ContentLoader::kPartsFile);
    core::UpgradeContent upgrades = core::ContentLoader::LoadUpgrades(assets / core::ContentLoader::kUpgradesFile, parts);
    for (const auto& chain : upgrades.baseUpgrades) {
        for (std::size_t i = 0; i < chain->upgradeData.size(); ++i) {
            core::UpgradeData& level = *chain->upgradeData[i];
            level.upgradeIndexForElement = static_cast<int>(i);
            level.isUsed = true;
            level.SaveData();
        }
    }
    for (const auto& part : parts) {
        part->Init();
        part->currentTotalActiveCells = static_cast<int>(part->cellmaxLimit());
        part->elementStatus(ElementStatus::Completed);
        core::Decimal boost(part->defaultCellsBoostPerUpgrade());
        for (const auto& chain : upgrades.baseUpgrades)
            for (const auto& level : chain->upgradeData)
                if (level->elementType == part->elementType) boost *= core::Decimal::FromFloat(level->upgradeValue + 1.0f);
        part->cellsBoostPerUpgrade = boost;
    }
    if (firstYachtPartEmpty) {
        core::BaseValidation& first = *FirstYachtPart(parts);
        first.currentTotalActiveCells = 0;
        first.elementStatus(ElementStatus::Unlocked);
    }
    for (const auto& part : parts) part->SaveData();
    if (upgrades.repeatableUpgrades)
        for (const auto& repeatable : upgrades.repeatableUpgrades->repeatableUpgrades) {
            repeatable->CalculateCost();
            for (int i = 0; i < 25; ++i) repeatable->CalculateNextCost();
            repeatable->SaveData();
        }

    core::GameData game = core::GameData::NewRecord();
    game.unlockedSportsCar = game.unlockedMotorCycle = game.unlockedAutonomousCar = 1;
    game.unlockedHelicopter = game.unlockedYacht = 1;
    game.userDiamonds = 400;
    game.sparkPlugUpateMax = 25;
    game.maxOfflineEnergyUserCanGet(0.6f);
    game.currentSelectedVehicle = "yacht";
    core::DataManager::SetObject(core::StorageKeys::GAME_DATA, game);
    core::PrestigeData prestige;
    prestige.numberOfTimesPrestigeUsed = 10;
    prestige.previousPrestigeValue = 1.62f;
    prestige.prestigeValue = 1.62f;
    core::DataManager::SetObject(core::StorageKeys::PRESTIGE, prestige);
    // A player this far has seen every tutorial.
    for (const char* tutorial :
         {core::StorageKeys::TUTORIAL_CAR, core::StorageKeys::TUTORIAL_SPARK_PLUG, core::StorageKeys::TUTORIAL_TIME_TRAVEL,
          core::StorageKeys::TUTORIAL_2X_SPEED, core::StorageKeys::TUTORIAL_UPGRADE, core::StorageKeys::TUTORIAL_FREE_2X,
          core::StorageKeys::TUTORIAL_FREE_TIME_TRAVEL, core::StorageKeys::TUTORIAL_STORE, core::StorageKeys::TUTORIAL_YACHT,
          core::StorageKeys::TUTORIAL_HELICOPTER, core::StorageKeys::TUTORIAL_LANDSCAPE})
        core::DataManager::SetInt(tutorial, 1);
    core::DataManager::SetDecimal(core::StorageKeys::USER_TOTAL_CELL, core::Decimal::Parse("4.2E+24", true));
    core::DataManager::SetDecimal(core::StorageKeys::USER_LIFETIME_CELL, core::Decimal::Parse("9.7E+25", true));
    platform::PlayerPrefs::Install(nullptr);
}

engine::Button* ButtonAt(const std::string& path) {
    engine::GameObject* object = harness::Driver::Find(path, true);
    return object ? object->GetComponent<engine::Button>() : nullptr;
}

bool Started() {
    engine::GameObject* scene = harness::Driver::Find("GameScene");
    auto* start = scene ? scene->GetComponent<GameStartFromHere>() : nullptr;
    return start && start->finished();
}

// The game booted on a new game (with a few tyre cells bought) or, when `late`, from the late save.
std::unique_ptr<BootedGameScene> Boot(bool late, bool firstYachtPartEmpty = false) {
    auto game = std::make_unique<BootedGameScene>();
    if (late) {
        // The running scene saves itself on its way out; the one built next has not started, so it
        // leaves the store alone: the save goes in between, and the third scene starts from it.
        engine::SceneManager::LoadSceneNow(1);
        platform::MemoryKeyValueStore save;
        WriteLateGameSave(save, firstYachtPartEmpty);
        platform::PlayerPrefs::Install(&game->store);
        for (const auto& [key, value] : save.Entries()) game->store.Put(key, value);
        engine::SceneManager::LoadSceneNow(1);
        game->driver->AdvanceUntil(Started, 10);
        // The yacht's parts on show (its tab lies past the edge until the tab strip is scrolled).
        if (engine::Button* yacht = ButtonAt("yachtScrollButton")) yacht->Press();
        game->driver->Frames(2);
    } else {
        core::GameManager::Instance->gameDatabase->totalUserCells = MyCurrancy::Coin(int64_t{1'000'000'000});
        for (int i = 0; i < 3; ++i) {
            game->driver->Tap("TIRES/buttonView");
            game->driver->Frames(2);
        }
    }
    game->driver->Seconds(3);  // the model's rise and the tweens settle
    return game;
}

void Label(benchmark::State& state, bool late) {
    const core::GameDatabase& db = *core::GameManager::Instance->gameDatabase;
    int complete = 0;
    for (const auto& part : db.bodyParts) complete += part->data->elementStatus() == ElementStatus::Completed;
    state.SetLabel(std::string(late ? "late game" : "early game") + ": " + std::to_string(complete) +
                   " parts complete, " + std::to_string(db.prestigeData.numberOfTimesPrestigeUsed) + " prestiges, " +
                   db.totalUserCells.ToStringInCurrancy() + " cells");
}

void BM_FrameStep(benchmark::State& state) {
    const bool late = state.range(0) != 0;
    auto game = Boot(late);
    GamePlayView* view = GamePlayView::Instance;
    for (auto _ : state) {
        view->Update();
        benchmark::DoNotOptimize(view->TIME_SCALE_FOR_COIN);
    }
    Label(state, late);
}
BENCHMARK(BM_FrameStep)->Arg(0)->Arg(1);

void BM_EngineFrame(benchmark::State& state) {
    const bool late = state.range(0) != 0;
    auto game = Boot(late);
    for (auto _ : state) game->runtime->Frame();
    Label(state, late);
}
BENCHMARK(BM_EngineFrame)->Arg(0)->Arg(1);

void BM_PerSecondLoop(benchmark::State& state) {
    const bool late = state.range(0) != 0;
    auto game = Boot(late);
    GamePlayView* view = GamePlayView::Instance;
    for (auto _ : state) view->LoopPerSecond();
    Label(state, late);
}
BENCHMARK(BM_PerSecondLoop)->Arg(0)->Arg(1);

void BM_SparkPlugTap(benchmark::State& state) {
    const bool late = state.range(0) != 0;
    auto game = Boot(late);
    engine::Button* spark = ButtonAt("sparkPlugButtonView");
    if (!spark) {
        state.SkipWithError("no spark plug button");
        return;
    }
    for (auto _ : state) spark->Press();
    Label(state, late);
}
BENCHMARK(BM_SparkPlugTap)->Arg(0)->Arg(1);

// A press of a part's add button: the handler the button runs (cost, cells, saving, the new
// production and the refresh of the screen). The part is emptied again (untimed) before it fills.
void BM_PartTap(benchmark::State& state) {
    const bool late = state.range(0) != 0;
    auto game = Boot(late, /*firstYachtPartEmpty=*/true);
    core::GameDatabase& db = *core::GameManager::Instance->gameDatabase;
    core::BodyPart& part = late ? *FirstYachtPart(db.bodyParts) : db.GetBodyPart(core::ElementType::TIRES);
    GamePlayView* view = GamePlayView::Instance;
    const auto refill = [&] {
        part.data->currentTotalActiveCells = 0;
        part.data->elementStatus(ElementStatus::Unlocked);
        db.totalUserCells = MyCurrancy::Coin(core::Decimal::Parse("7.9E+27", true));
    };
    refill();
    for (auto _ : state) {
        if (part.data->currentTotalActiveCells + 100 >= part.data->cellmaxLimit()) {
            state.PauseTiming();
            refill();
            state.ResumeTiming();
        }
        view->OnCellAddButtonClicked(part.scrollViewElementItemView, &part);
    }
    Label(state, late);
}
BENCHMARK(BM_PartTap)->Arg(0)->Arg(1);

}  // namespace
