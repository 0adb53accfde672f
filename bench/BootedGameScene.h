/*
 * Sets up a whole running game in the constructor and takes it down in the destructor, so a
 * benchmark only has to keep one alive. Process-wide state (services, scene registry, constants,
 * log output) is put in place before the scene loads; frames then run until the start routine
 * reports finished. Two must not overlap, since the first to go would clear that state for the
 * other.
 */
#pragma once
// The game scene booted headless to the player's hand-over, for the benchmarks that measure the
// gameplay screen and the vehicle on the real scene content.
#include <memory>

#include "app/GameStartFromHere.h"
#include "content/GameScene.h"
#include "core/Constants.h"
#include "core/ServerConfig.h"
#include "core/TextLookup.h"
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

struct BootedGameScene {
    platform::MemoryKeyValueStore store;
    // The runtime is given the addresses of the store and clock, so both are declared before it
    // and outlive it.
    platform::FakeClock clock{platform::DateTime(2026, 12, 30, 9, 0, 0, platform::DateTimeKind::Local)};
    std::unique_ptr<harness::Runtime> runtime;
    std::unique_ptr<harness::Driver> driver;

    // `onDisk` replaces the memory store (the real store in a temp folder, say).
    explicit BootedGameScene(platform::IKeyValueStore* onDisk = nullptr) {
        engine::Debug::SetStderrEnabled(false);
        platform::Services::InstallHeadless();
        engine::SceneManager::ClearRegistry();
        engine::Application::SetAssetsPath(GEARLOFT_ASSETS_DIR);
        core::Constants::SetData(core::ServerConfig{});
        runtime = std::make_unique<harness::Runtime>(harness::Runtime::Options{onDisk ? onDisk : &store, &clock, 1.0 / 60});
        driver = std::make_unique<harness::Driver>(*runtime);
        engine::SceneManager::RegisterScene(1, "Game", [](engine::Scene& s) { content::BuildGameScene(s); });
        engine::SceneManager::LoadSceneNow(1);
        driver->AdvanceUntil(
            [] {
                engine::GameObject* game = harness::Driver::Find("GameScene");
                // A missing object or component counts as not finished yet, so the wait goes on.
                auto* start = game ? game->GetComponent<GameStartFromHere>() : nullptr;
                return start && start->finished();
            },
            10);
    }
    ~BootedGameScene() {
        // The driver was built on the runtime, so it goes first.
        driver.reset();
        runtime.reset();
        core::TextLookup::Install(nullptr);
        platform::PlayerPrefs::Install(nullptr);
        platform::Services::Reset();
        engine::SceneManager::ClearRegistry();
        engine::Debug::SetStderrEnabled(true);
    }
};
