// The remote production record fetched over HTTP from a loopback server reaches the game scene:
// the loading scene fetches it, the game scene's first production uses it; every failure leaves
// the shipped record in force and the game starts all the same.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "app/ConsentView.h"
#include "app/GameStartFromHere.h"
#include "app/RemoteConfigManager.h"
#include "content/GameScene.h"
#include "content/LoadingScene.h"
#include "core/Constants.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "core/TextLookup.h"
#include "platform/desktop/HttpRemoteConfig.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/harness/Driver.h"
#include "platform/harness/Runtime.h"
#include "platform/sdk/Services.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/PlayerPrefs.h"

using namespace std::chrono_literals;

namespace {

// Keeps one server for the whole test while the game is booted several times against it. Each boot
// goes through FirstProduction, which has to clear the process-wide state itself, since SetUp and
// TearDown run only once around all of them.
class RemoteGameSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrEnabled(false);
        engine::Debug::BeginCapture();
        server_.Get("/changed", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(R"({"earning_data": "{\"EARNING_MULTIPLIER\":1.5,\"SPARK_PLUG_UPDATE_INCREMENT\":0.1,)"
                          R"(\"SPARK_PLUG_DEFAULT_PERCENT\":0.2}"})",
                          "application/json");
        });
        server_.Get("/error", [](const httplib::Request&, httplib::Response& r) { r.status = 500; });
        server_.Get("/garbage", [](const httplib::Request&, httplib::Response& r) { r.set_content("<html>", "text/html"); });
        server_.Get("/slow", [](const httplib::Request&, httplib::Response& r) {
            // Three times the client's total limit of 500 ms, so the client has given up before
            // the answer is sent. The handler ends by itself, so TearDown waits for it only
            // briefly.
            std::this_thread::sleep_for(1500ms);
            r.set_content("{}", "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    void TearDown() override {
        server_.stop();
        thread_.join();
        engine::Debug::EndCapture();
        engine::Debug::SetStderrEnabled(true);
    }

    // Boots from the loading scene with the remote configuration at `url`; the production per
    // second of an untouched game is then the base unit times the earning multiplier in force.
    double FirstProduction(const std::string& url) {
        // A new, empty store for every boot, so no progress carries over from the case before. It
        // is declared outside the inner block because the runtime holds a pointer to it.
        platform::MemoryKeyValueStore store;
        platform::Services::InstallHeadless();
        platform::desktop::HttpRemoteConfig::Limits limits;
        limits.connectTimeout = 300ms;
        limits.totalTimeout = 500ms;
        // Must follow InstallHeadless: the headless set is installed first, then this one service
        // is replaced by the real HTTP client.
        platform::Services::Get().remoteConfig =
            platform::Services::Keep(std::make_unique<platform::desktop::HttpRemoteConfig>(url, limits));
        engine::SceneManager::ClearRegistry();
        engine::Application::SetAssetsPath(GEARLOFT_ASSETS_DIR);
        // These statics outlive a boot. Were they left as they are, the next case could find the
        // configuration already initialized, or still see the 1.5 from "/changed" where the
        // shipped record is expected.
        RemoteConfigManager::serviceReady = false;
        RemoteConfigManager::IsRemoteConfigInit = false;
        core::Constants::GAMEUPDATE_DATA.reset();
        // Answers the consent question without a player, here with a refusal; the reset at the end
        // removes the answer again.
        ConsentView::unattendedAnswer = false;
        // Returned when the game does not start in time. It matches none of the expected values,
        // so the caller's check fails too.
        double production = -1;
        {
            // The runtime and its driver live only in this block, so they are gone before the
            // services and the store they work with are taken away.
            harness::Runtime runtime(harness::Runtime::Options{&store, nullptr, 1.0 / 30});
            harness::Driver driver(runtime);
            engine::SceneManager::RegisterScene(0, "Loading", content::BuildLoadingScene);
            engine::SceneManager::RegisterScene(1, "Game", [](engine::Scene& s) { content::BuildGameScene(s); });
            engine::SceneManager::LoadSceneNow(0);
            bool started = driver.AdvanceUntil(
                [] {
                    // The object does not exist while the loading scene is still up, so a missing
                    // object or component means "not yet", not an error.
                    engine::GameObject* game = harness::Driver::Find("GameScene");
                    auto* start = game ? game->GetComponent<GameStartFromHere>() : nullptr;
                    return start && start->finished();
                },
                30);
            EXPECT_TRUE(started) << url;
            // Read inside the block, while the game that owns the database is still running.
            if (started) production = core::GameManager::Instance->gameDatabase->cellPerSecond.Value().ToDouble();
        }
        // Undoes the process-wide installations before the local store dies with this call.
        core::TextLookup::Install(nullptr);
        platform::PlayerPrefs::Install(nullptr);
        platform::Services::Reset();
        engine::SceneManager::ClearRegistry();
        ConsentView::unattendedAnswer.reset();
        core::Constants::GAMEUPDATE_DATA.reset();
        return production;
    }
    std::string Url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

TEST_F(RemoteGameSceneTest, AServedRecordIsInForceAndEveryFailureKeepsTheShippedOne) {
    // An untouched game makes 0.85 * 1 = 0.85 a second with the shipped record and 1.5 * 1 = 1.5
    // with the one from "/changed".
    const double shipped = 0.85;  // the shipped earning multiplier, times the one base unit a second
    struct Case {
        std::string url;
        double production;
    };
    // The changed record is booted first, so the failures after it also show that nothing of it
    // lingers.
    const Case cases[] = {
        {Url("/changed"), 1.5},          {Url("/error"), shipped},
        {Url("/garbage"), shipped},      {Url("/slow"), shipped},
        {"http://127.0.0.1:9/down", shipped},
    };
    // The cases run one after another, as they share statics. The tolerance allows for rounding in
    // the conversion to double.
    for (const Case& c : cases) EXPECT_NEAR(FirstProduction(c.url), c.production, 1e-6) << c.url;
}

}  // namespace
