// The gameplay screen on the real game scene (headless): the per-frame step, the whole engine
// frame around it, and the per-second production loop with its saving and badge checks.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "BootedGameScene.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "gameplay/GamePlayView.h"
#include "gameplay/UpgradesScrollView.h"
#include "platform/desktop/SqliteKeyValueStore.h"

namespace {

// The booted game scene with a few sedan parts bought.
struct BootedGame : BootedGameScene {
    explicit BootedGame(platform::IKeyValueStore* onDisk = nullptr) : BootedGameScene(onDisk) {
        core::GameManager::Instance->gameDatabase->totalUserCells = MyCurrancy::Coin(int64_t{1'000'000'000});
        for (int i = 0; i < 3; ++i) {
            driver->Tap("TIRES/buttonView");
            driver->Frames(2);
        }
        driver->Seconds(3);  // the rise of the model and the tweens settle
    }
};

void BM_GameplayFrameStep(benchmark::State& state) {
    BootedGame game;
    GamePlayView* view = GamePlayView::Instance;
    for (auto _ : state) {
        view->Update();
        benchmark::DoNotOptimize(view->TIME_SCALE_FOR_COIN);
    }
}
BENCHMARK(BM_GameplayFrameStep);

void BM_GameplayEngineFrame(benchmark::State& state) {
    BootedGame game;
    for (auto _ : state) game.runtime->Frame();
}
BENCHMARK(BM_GameplayEngineFrame);

void BM_GameplayPerSecondLoop(benchmark::State& state) {
    BootedGame game;
    GamePlayView* view = GamePlayView::Instance;
    for (auto _ : state) view->LoopPerSecond();
}
BENCHMARK(BM_GameplayPerSecondLoop);

// A fresh temp folder, removed afterwards.
struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gearloft-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path = pattern;
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
};

// The per-second loop on the real store in a temp folder: each step is the loop and the frame's
// commit. Thousands of steps cross the write-ahead log's checkpoints, so the worst step shows the
// hitch a checkpoint on the main thread makes.
void BM_GameplayPerSecondLoopOnDisk(benchmark::State& state) {
    TempFolder folder;
    platform::SqliteKeyValueStore disk(folder.path);
    {
        BootedGame game(&disk);
        GamePlayView* view = GamePlayView::Instance;
        std::vector<double> steps;
        steps.reserve(static_cast<size_t>(state.max_iterations));
        double worstCommit = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            view->LoopPerSecond();
            const auto looped = std::chrono::steady_clock::now();
            disk.CommitFrame();
            const auto end = std::chrono::steady_clock::now();
            steps.push_back(std::chrono::duration<double, std::micro>(end - start).count());
            worstCommit = std::max(worstCommit, std::chrono::duration<double, std::micro>(end - looped).count());
        }
        state.counters["worst_commit_us"] = worstCommit;
        std::sort(steps.begin(), steps.end());
        if (!steps.empty()) {
            state.counters["worst_us"] = steps.back();
            state.counters["p999_us"] = steps[std::min(steps.size() - 1, steps.size() * 999 / 1000)];
            state.counters["median_us"] = steps[steps.size() / 2];
            state.counters["over_8ms"] = static_cast<double>(
                steps.end() - std::upper_bound(steps.begin(), steps.end(), 8000.0));
        }
        state.counters["checkpoints"] = static_cast<double>(disk.BackgroundCheckpoints());
        std::error_code error;
        state.counters["wal_kib"] =
            static_cast<double>(std::filesystem::file_size(folder.path / "prefs.sqlite-wal", error)) / 1024;
        disk.Save();
        if (disk.PendingChanges() != 0) state.SkipWithError("a commit failed");
    }
}
BENCHMARK(BM_GameplayPerSecondLoopOnDisk)->Iterations(5000)->Unit(benchmark::kMicrosecond);

// Building the game scene's objects alone (the six lists, the cards' templates, the stage and the
// screens above), without the start routine.
void BM_GameSceneBuild(benchmark::State& state) {
    BootedGame game;
    for (auto _ : state) {
        engine::SceneManager::LoadSceneNow(1);
        game.runtime->Frame();
    }
}
BENCHMARK(BM_GameSceneBuild)->Unit(benchmark::kMillisecond);

// The gameplay screen's set-up (the start routine's longest step): every part row and upgrade row
// copied from its template, filled and laid out, on the booted scene. Each set-up also takes down
// the rows of the one before, which the first one in the game does not.
void BM_GameplayScreenSetUp(benchmark::State& state) {
    BootedGame game;
    GamePlayView* view = GamePlayView::Instance;
    for (auto _ : state) {
        view->Init();
        state.PauseTiming();
        game.runtime->Frame();  // the rows it replaced go at the end of the frame
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GameplayScreenSetUp)->Unit(benchmark::kMillisecond);

// One upgrade row copied from its template into the list and freed again.
void BM_InstantiateUpgradeRow(benchmark::State& state) {
    BootedGame game;
    UpgradesScrollView* list = GamePlayView::Instance->upgradesScrollView;
    engine::GameObject* content = list->contentTransform->gameObject();
    for (auto _ : state) {
        engine::GameObject* row = engine::GameObject::Instantiate(*list->cellRowTemplate, content);
        benchmark::DoNotOptimize(row);
        engine::GameObject::DestroyImmediate(row);
    }
}
BENCHMARK(BM_InstantiateUpgradeRow)->Unit(benchmark::kMicrosecond);

}  // namespace
