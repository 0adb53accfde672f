// The gameplay screen on the real game scene (headless): the per-frame step, the whole engine
// frame around it, and the per-second production loop with its saving and badge checks.
#include <benchmark/benchmark.h>

#include "BootedGameScene.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "gameplay/GamePlayView.h"

namespace {

// The booted game scene with a few sedan parts bought.
struct BootedGame : BootedGameScene {
    BootedGame() {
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

}  // namespace
