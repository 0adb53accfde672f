#pragma once
// The real game scene booted headless, with the shipped content and tuning, a memory store, a fake
// clock and the headless services (the test drives the rewarded-video fake). Boot() runs the start
// routine to its end; BootFromLoading() starts from the loading scene instead, with the remote record
// the test serves. The driver then taps, presses keys and advances time as a player would.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analytics/FacebookAnalyticsIntegration.h"
#include "app/ConsentView.h"
#include "app/EventSystemUtility.h"
#include "app/GameStartFromHere.h"
#include "app/RemoteConfigManager.h"
#include "app/UIManager.h"
#include "boosts/LoadingView.h"
#include "content/GameScene.h"
#include "content/LoadingScene.h"
#include "core/Constants.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "core/PrestigeData.h"
#include "core/ServerConfig.h"
#include "core/StorageKeys.h"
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
#include "platform/ui/Text.h"

namespace testsupport {

class BootedGameScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrEnabled(false);
        engine::Debug::BeginCapture();
        InstallServices();
        platform::Services::InstallHeadless();
        ads = platform::headless::Installed().ads;
        if (ads) ads->Init("0123abcd");
        engine::SceneManager::ClearRegistry();
        engine::Application::SetAssetsPath(GEARLOFT_ASSETS_DIR);
        core::Constants::SetData(core::ServerConfig{});
        core::Constants::GAMEUPDATE_DATA.reset();
        core::PrestigeData::IsPrestigeUsed = false;
        RemoteConfigManager::serviceReady = false;
        RemoteConfigManager::IsRemoteConfigInit = false;
        ConsentView::unattendedAnswer = true;
        FacebookAnalyticsIntegration::firstRunRecorded = false;  // each test is a fresh start of the game
        platform::Clock::Install(&clock);
        runtime = std::make_unique<harness::Runtime>(harness::Runtime::Options{&store, &clock, 1.0 / 30});
        driver = std::make_unique<harness::Driver>(*runtime);
        engine::SceneManager::RegisterScene(0, "Loading", content::BuildLoadingScene);
        engine::SceneManager::RegisterScene(1, "Game", [](engine::Scene& s) { content::BuildGameScene(s); });
        // The player's answer at the consent step; a test may change it before Boot.
        store.SetInt(core::StorageKeys::GDPR_ANALYTICS_ON, 1);
        store.SetInt(core::StorageKeys::GDPR_HAS_USER_CONSENTED, 1);
    }
    void TearDown() override {
        driver.reset();
        runtime.reset();
        UIScreenManager::UIManager::m_baseScreens.clear();
        UIScreenManager::UIManager::m_screenMapping.clear();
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

    // Services the test installs before the headless ones fill the gaps.
    virtual void InstallServices() {}

    void Boot() {
        engine::SceneManager::LoadSceneNow(1);
        ASSERT_TRUE(driver->AdvanceUntil([] { return Started(); }, 5)) << "the start never ended";
    }

    // The remote production record the next fetch is answered with.
    void ServeEarningData(const std::string& json) {
        platform::headless::Installed().remoteConfig->RespondWith(
            platform::FetchResponse::Success({{core::GameUpdateData::KEY, json}}));
    }
    // From the loading scene until the start routine has handed the game to the player.
    bool BootFromLoading(double maxSeconds = 30) {
        engine::SceneManager::LoadSceneNow(0);
        return driver->AdvanceUntil([] { return Started(); }, maxSeconds);
    }

    static bool Started() {
        engine::GameObject* game = harness::Driver::Find("GameScene");
        auto* start = game ? game->GetComponent<GameStartFromHere>() : nullptr;
        return start && start->finished();
    }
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

    // Taps and waits out the press effect.
    void TapAndSettle(const std::string& nameOrPath) {
        harness::TapResult tap = driver->Tap(nameOrPath);
        ASSERT_TRUE(tap) << tap.why;
        driver->Seconds(0.3);
    }

    static core::GameDatabase& Db() { return *core::GameManager::Instance->gameDatabase; }
    static std::string TextOf(const std::string& path) {
        engine::GameObject* o = harness::Driver::Find(path, true);
        auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    static bool ActiveObject(const std::string& path) {
        engine::GameObject* o = harness::Driver::Find(path, true);
        return o && o->activeInHierarchy();
    }

    platform::MemoryKeyValueStore store;
    platform::FakeClock clock{platform::DateTime(2026, 12, 30, 9, 0, 0, platform::DateTimeKind::Local)};
    std::unique_ptr<harness::Runtime> runtime;
    std::unique_ptr<harness::Driver> driver;
    platform::headless::FakeRewardedAds* ads = nullptr;
};

}  // namespace testsupport
