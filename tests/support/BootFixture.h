#pragma once
// The whole start of the game, headless: the loading scene with the fake remote configuration
// (the test sets its answer), then the real game scene, over a memory store the test may fill
// first. Log lines are captured, not printed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ConsentView.h"
#include "app/EventSystemUtility.h"
#include "app/GameStartFromHere.h"
#include "app/RemoteConfigManager.h"
#include "app/UIManager.h"
#include "boosts/LoadingView.h"
#include "content/GameScene.h"
#include "content/LoadingScene.h"
#include "core/Constants.h"
#include "core/GameConfig.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "core/PrestigeData.h"
#include "core/TextLookup.h"
#include "gameplay/GamePlayView.h"
#include "platform/clock/Clock.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/harness/Driver.h"
#include "platform/harness/Runtime.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/sdk/Services.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/PlayerPrefs.h"

namespace testsupport {

class BootFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrEnabled(false);
        engine::Debug::BeginCapture();
        platform::Services::InstallHeadless();
        engine::SceneManager::ClearRegistry();
        engine::Application::SetAssetsPath(GEARLOFT_ASSETS_DIR);
        RemoteConfigManager::serviceReady = false;
        RemoteConfigManager::IsRemoteConfigInit = false;
        core::Constants::GAMEUPDATE_DATA.reset();
        core::PrestigeData::IsPrestigeUsed = false;
        ConsentView::unattendedAnswer = true;
        platform::Clock::Install(&clock_);
        runtime_ = std::make_unique<harness::Runtime>(harness::Runtime::Options{&store_, &clock_, 1.0 / 30});
        driver_ = std::make_unique<harness::Driver>(*runtime_);
        engine::SceneManager::RegisterScene(0, "Loading", content::BuildLoadingScene);
        engine::SceneManager::RegisterScene(1, "Game", [](engine::Scene& s) { content::BuildGameScene(s); });
    }

    void TearDown() override {
        driver_.reset();
        runtime_.reset();
        core::TextLookup::Install(nullptr);
        platform::Clock::Install(nullptr);
        platform::PlayerPrefs::Install(nullptr);
        platform::Services::Reset();
        engine::SceneManager::ClearRegistry();
        ConsentView::unattendedAnswer.reset();
        core::Constants::GAMEUPDATE_DATA.reset();
        core::Constants::SetData(core::GameConfig{});
        engine::Debug::EndCapture();
        engine::Debug::SetStderrEnabled(true);
    }

    // The remote production record the next fetch is answered with.
    void ServeEarningData(const std::string& json) {
        platform::headless::Installed().remoteConfig->RespondWith(
            platform::FetchResponse::Success({{core::GameUpdateData::KEY, json}}));
    }

    // From the loading scene until the start routine has handed the game to the player.
    bool BootFromLoading(double maxSeconds = 30) {
        engine::SceneManager::LoadSceneNow(0);
        return driver_->AdvanceUntil([] { return Started(); }, maxSeconds);
    }
    // The game scene on its own (the shipped tuning), until the start routine has handed over.
    bool BootGameScene(double maxSeconds = 10) {
        engine::SceneManager::LoadSceneNow(1);
        return driver_->AdvanceUntil([] { return Started(); }, maxSeconds);
    }

    static GameStartFromHere* Start() {
        engine::GameObject* game = harness::Driver::Find("GameScene");
        return game ? game->GetComponent<GameStartFromHere>() : nullptr;
    }
    static bool Started() { return Start() && Start()->finished(); }
    // Loading is over, the gameplay screen is shown and takes taps.
    static bool Playable() {
        auto* loading = UIScreenManager::UIManager::TryGetScreen<LoadingView>();
        auto* gamePlay = UIScreenManager::UIManager::TryGetScreen<GamePlayView>();
        return Started() && EventSystemUtility::IsInputActive() && gamePlay && gamePlay->IsScreenActive() &&
               (!loading || !loading->IsScreenActive());
    }
    // Every captured log line, one a line, for a failure message.
    static std::string CapturedLog() {
        std::string log;
        for (const std::string& line : engine::Debug::Captured()) log += line + "\n";
        return log;
    }
    static core::GameDatabase& Db() { return *core::GameManager::Instance->gameDatabase; }

    platform::MemoryKeyValueStore store_;
    platform::FakeClock clock_{platform::DateTime(2026, 12, 30, 9, 0, 0, platform::DateTimeKind::Local)};
    std::unique_ptr<harness::Runtime> runtime_;
    std::unique_ptr<harness::Driver> driver_;
};

}  // namespace testsupport
