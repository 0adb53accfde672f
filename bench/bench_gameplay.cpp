// The gameplay screen on the real game scene (headless): the per-frame step, the whole engine
// frame around it, and the per-second production loop with its saving and badge checks.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/GameStartFromHere.h"
#include "content/GameScene.h"
#include "core/Constants.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "core/ServerConfig.h"
#include "core/TextLookup.h"
#include "gameplay/GamePlayView.h"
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

// A game scene booted to the player's hand-over, with a few sedan parts bought.
struct BootedGame {
    platform::MemoryKeyValueStore store;
    platform::FakeClock clock{platform::DateTime(2026, 12, 30, 9, 0, 0, platform::DateTimeKind::Local)};
    std::unique_ptr<harness::Runtime> runtime;
    std::unique_ptr<harness::Driver> driver;

    BootedGame() {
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
        core::GameManager::Instance->gameDatabase->totalUserCells = MyCurrancy::Coin(int64_t{1'000'000'000});
        for (int i = 0; i < 3; ++i) {
            driver->Tap("TIRES/buttonView");
            driver->Frames(2);
        }
        driver->Seconds(3);  // the rise of the model and the tweens settle
    }
    ~BootedGame() {
        driver.reset();
        runtime.reset();
        core::TextLookup::Install(nullptr);
        platform::PlayerPrefs::Install(nullptr);
        platform::Services::Reset();
        engine::SceneManager::ClearRegistry();
        engine::Debug::SetStderrEnabled(true);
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
