/*
 * Drives the loading scene from the ready signal to the game scene. One coroutine installs the
 * shipped tuning, starts the ads service and then takes the remote configuration through its
 * check, settings, defaults and fetch. The service answers through callbacks that only set flags,
 * and the coroutine waits for each flag before the next step. Providers add their defaults before
 * the fetch and install their values after it, ahead of the scene load. Meanwhile Update moves the
 * progress bar, switching its source once sceneLoad is set.
 */
#include "app/RemoteConfigManager.h"

#include <algorithm>

#include "app/GeneralRemoteConfig.h"
#include "core/Constants.h"
#include "core/ServerConfig.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/sdk/Services.h"
#include "platform/ui/Image.h"

using engine::Debug;
using engine::NextFrame;
using engine::WaitForSeconds;
using engine::WaitUntil;

namespace {

std::string FormatUtc(platform::UtcTime t) { return platform::FormatUtcIso(t); }

// The cause of a failed fetch comes from the server or the network: long enough for a parse error
// with its position, never a whole document.
constexpr std::size_t kFailureCauseLogBytes = 400;

}  // namespace

void RemoteConfigManager::GameStart() {
    // A repeated ready signal must not start a second coroutine, which would share the same flags
    // and load the scene twice.
    if (started_) return;
    started_ = true;
    Debug::Log("Start to initialize");
    StartCoroutine(OnRemoteConfigCall());
}

void RemoteConfigManager::LoadGameScene() {
    Debug::Log("Move to Game");
    // Keeping the operation also tells Update to follow the real loading progress.
    sceneLoad = engine::SceneManager::LoadSceneAsync(kGameSceneIndex);
}

engine::Routine RemoteConfigManager::OnRemoteConfigCall() {
    co_await NextFrame{};
    core::ServerConfig config;
    co_await NextFrame{};
    // Goes before every branch below, so the paths that skip the fetch still have the shipped
    // tuning, and the ads step can read its key from Constants.
    core::Constants::SetData(config);
    co_await NextFrame{};

    auto& services = platform::Services::Get();
    if (services.ads) services.ads->Init(core::Constants::AdvertisingAppKey());
    // This pause runs even without an ads service, so it is part of every loading time.
    co_await WaitForSeconds{2.0f};
    if (services.ads) services.ads->ValidateIntegration();
    co_await NextFrame{};

    platform::IRemoteConfig* remote = services.remoteConfig;
    if (serviceReady || !remote) {
        if (!remote) Debug::LogWarning("No remote configuration service; the game goes on with the shipped values");
        LoadGameScene();
        co_return;
    }
    remoteConfigBases.clear();
    remoteConfigBases.push_back(std::make_unique<GeneralRemoteConfig>());
    // Holds no ownership: once the component and its alive_ are gone, lock() returns null and the
    // callbacks leave before using this.
    std::weak_ptr<int> alive = alive_;
    remote->CheckAndFixDependencies([this, alive, remote](platform::DependencyStatus status) {
        if (!alive.lock()) return;
        if (status == platform::DependencyStatus::Available) {
            serviceReady = true;
            Debug::Log(remote->DescribeOptions());
        } else {
            dependencyCheckFailed_ = true;
            Debug::LogError(std::string("Could not resolve all remote configuration dependencies: ") +
                            platform::ToString(status));
        }
    });
    co_await NextFrame{};

    // Wait for the check; when it failed, go on with the shipped values after a short wait rather
    // than holding the loading screen for ever.
    co_await WaitUntil{[this] { return serviceReady || dependencyCheckFailed_; }};
    if (!serviceReady) {
        co_await WaitForSeconds{kUnavailableWaitSeconds};
        Debug::Log("Game continue with local value");
        LoadGameScene();
        co_return;
    }

    remote->ApplyDefaultSettings([this, alive] {
        // A member flag, unlike serviceReady, so each new component applies the settings for
        // itself.
        if (alive.lock()) settingsApplied_ = true;
    });
    co_await WaitUntil{[this] { return settingsApplied_; }};

    platform::ConfigValues defaults;
    // All providers fill one shared map before it is handed over, so two that use the same key
    // would overwrite each other.
    for (auto& provider : remoteConfigBases) provider->Before(defaults);
    // The callback needs no alive check because it touches only a static flag.
    remote->SetDefaults(defaults, [] { IsRemoteConfigInit = true; });
    co_await WaitUntil{[] { return IsRemoteConfigInit; }};

    remote->Fetch(std::chrono::seconds(0), [this, alive, remote](platform::FetchTaskStatus task) {
        if (!alive.lock()) return;
        switch (task) {
            case platform::FetchTaskStatus::Canceled: Debug::Log("Fetch canceled."); break;
            case platform::FetchTaskStatus::Faulted: Debug::Log("Fetch encountered an error."); break;
            case platform::FetchTaskStatus::Completed: Debug::Log("Fetch completed successfully!"); break;
        }
        platform::ConfigInfo info = remote->Info();
        Debug::Log(platform::ToString(info.lastFetchStatus));
        // The outcome is decided by the service's own fetch status; the task status above is only
        // logged. Each case has to end in setting IsRemoteConfigFetchCompleted, or the coroutine
        // would wait for ever.
        switch (info.lastFetchStatus) {
            case platform::LastFetchStatus::Success:
                // On success the flag is set only after activation, so that the providers read
                // their values once Activate has answered.
                remote->Activate([this, alive, remote](bool activated) {
                    if (!alive.lock()) return;
                    Debug::Log("Remote data loaded and ready (last fetch time " + FormatUtc(remote->Info().fetchTime) +
                               ").");
                    Debug::Log(activated ? "Game continue with remote value" : "Game continue with local value");
                    IsRemoteConfigFetchCompleted = true;
                });
                break;
            case platform::LastFetchStatus::Failure:
                // A failed fetch also releases the coroutine; the providers' After still runs and
                // the game scene still loads.
                IsRemoteConfigFetchCompleted = true;
                if (info.lastFetchFailureReason == platform::FetchFailureReason::Throttled) {
                    Debug::Log("Fetch throttled until " + FormatUtc(info.throttledEndTime));
                } else {
                    Debug::Log("Fetch failed for unknown reason");
                    if (!info.lastFetchFailureDetail.empty())
                        Debug::Log("Fetch failure cause: " +
                                   engine::LogExcerpt(info.lastFetchFailureDetail, kFailureCauseLogBytes));
                }
                break;
            case platform::LastFetchStatus::Pending:
                Debug::Log("Latest Fetch call still pending.");
                IsRemoteConfigFetchCompleted = true;
                break;
        }
    });
    co_await WaitUntil{[this] { return IsRemoteConfigFetchCompleted; }};
    for (auto& provider : remoteConfigBases) provider->After();
    LoadGameScene();
}

void RemoteConfigManager::Update() {
    if (!progressSlider) return;
    float fill = progressSlider->fillAmount();
    if (!sceneLoad) {
        // Before the scene load the bar creeps by 0.01 per second and stops at 0.4, so from empty
        // it reaches 0.2 after 20 seconds. Unscaled time keeps it moving whatever the time scale
        // is.
        if (fill < 0.4f) progressSlider->SetFillAmount(std::min(0.4f, fill + 0.01f * engine::Time::unscaledDeltaTime()));
    } else {
        // The larger value wins, so the bar never jumps back: at 0.25 it stays there while the
        // load reports 0.1.
        progressSlider->SetFillAmount(std::max(sceneLoad->progress(), fill));
    }
}
