// The gearloft program: sets up the platform, loads the first scene and runs the frame loop,
// headless (fixed step, optional script) or, with the desktop front end, in a window.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "content/LocalizationSetup.h"
#include "content/Scenes.h"
#include "core/ContentError.h"
#include "platform/clock/Clock.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/ExternalOpener.h"
#include "platform/desktop/HouseVideoOverlay.h"
#include "platform/desktop/HttpRemoteConfig.h"
#include "platform/desktop/JsonLinesAnalytics.h"
#include "platform/desktop/LogHaptics.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/desktop/SdlClipboard.h"
#include "platform/desktop/SqliteBackups.h"
#include "platform/desktop/SqliteKeyValueStore.h"
#include "platform/desktop/WindowFrontEnd.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/harness/CommandLine.h"
#include "platform/harness/Driver.h"
#include "platform/harness/Runtime.h"
#include "platform/harness/ScriptRunner.h"
#include "platform/headless/HouseRewardedAds.h"
#include "platform/sdk/Services.h"
#include "platform/sdk/Settings.h"
#include "platform/engine/Random.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

std::filesystem::path AssetsFolder() {
    if (const char* env = std::getenv("GEARLOFT_ASSETS_DIR"); env && *env) return env;
    return GEARLOFT_ASSETS_DIR;
}

// $GEARLOFT_RANDOM_SEED makes the game's draws (the wheel's prize, ...) the same from run to run,
// so that a scripted play takes the same path each time (benchmarks compare runs).
void SeedRandomFromEnvironment() {
    const char* env = std::getenv("GEARLOFT_RANDOM_SEED");
    if (!env || !*env) return;
    char* end = nullptr;
    const unsigned long seed = std::strtoul(env, &end, 10);
    if (*end != '\0') {
        std::cerr << "gearloft: GEARLOFT_RANDOM_SEED is no number: " << env << '\n';
        return;
    }
    engine::Random::InitState(static_cast<std::uint32_t>(seed));
}

int RunHeadless(const harness::CommandLine& options, harness::Runtime& runtime) {
    harness::Driver driver(runtime);
    if (options.script) {
        harness::ScriptRunner runner(driver);
        harness::ScriptResult result = runner.RunFile(*options.script);
        for (const auto& line : result.printed) std::cout << line << '\n';
        if (!result.ok) {
            std::cerr << result.failure << '\n';
            runtime.Quit();
            return 1;
        }
        if (result.quit) {
            runtime.Quit();
            return 0;
        }
    }
    double remaining = options.seconds.value_or(options.script ? 0.0 : 10.0);
    driver.Seconds(remaining);
    runtime.Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    harness::ParseResult parsed = harness::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::cerr << "gearloft: " << parsed.error << "\n\n" << harness::UsageText();
        return 2;
    }
    const harness::CommandLine& options = parsed.options;
    SeedRandomFromEnvironment();
    if (options.help) {
        std::cout << harness::UsageText();
        return 0;
    }
    if (options.version) {
        std::cout << "gearloft " << GEARLOFT_VERSION << '\n';
        return 0;
    }

    std::filesystem::path dataFolder;
    std::optional<platform::DataFolderLock> folderLock;  // held until the program ends: one game per folder
    try {
        dataFolder = platform::ResolveDataFolder(options.dataDir ? std::optional<std::filesystem::path>(*options.dataDir)
                                                                 : std::nullopt);
        folderLock.emplace(dataFolder);
    } catch (const std::exception& e) {
        std::cerr << "gearloft: cannot use the data folder: " << e.what() << '\n';
        return 1;
    }
    engine::Debug::SetLogFile(dataFolder / "log.txt");
    engine::Application::SetPersistentDataPath(dataFolder.string());
    engine::Application::SetAssetsPath(AssetsFolder().string());
    engine::Application::SetVersion(GEARLOFT_VERSION);

    try {
        platform::Settings::Install(platform::Settings::Load(AssetsFolder() / "settings.json", dataFolder));
    } catch (const std::exception& e) {
        std::cerr << "gearloft: " << e.what() << '\n';
        return 1;
    }

    std::unique_ptr<platform::FakeClock> fakeClock;
    if (options.clock) {
        // The command line has checked that the moment lies inside the clocks' range.
        fakeClock = std::make_unique<platform::FakeClock>(*options.clock);
        platform::Clock::Install(fakeClock.get());
    }

    // A store that is missing or fails its check comes back from the newest good backup.
    platform::SqliteBackups backups(dataFolder);
    const std::optional<platform::SqliteBackups::StartupRepair> repair = backups.CheckAtStart();
    std::unique_ptr<platform::SqliteKeyValueStore> store;
    try {
        store = std::make_unique<platform::SqliteKeyValueStore>(dataFolder);
    } catch (const std::exception& e) {
        std::cerr << "gearloft: cannot open the save in " << dataFolder << ": " << e.what() << '\n';
        return 1;
    }
    backups.SetStore(store.get());
    if (repair) backups.RepairAtStart(*repair, *store);
    platform::StoreBackups::Install(&backups);
    auto& services = platform::Services::Get();
    // Analytics times follow the game's clock, so a run with --clock records its own moments.
    platform::UtcClock gameUtc = [] {
        return std::chrono::system_clock::time_point(std::chrono::seconds(platform::Clock::UtcNow().UnixSeconds()));
    };
    services.appEvents = platform::Services::Keep(std::make_unique<platform::desktop::JsonLinesAnalytics>(
        platform::kAppEventsServiceName, dataFolder, gameUtc));
    services.productAnalytics = platform::Services::Keep(std::make_unique<platform::desktop::JsonLinesAnalytics>(
        platform::kProductAnalyticsServiceName, dataFolder, gameUtc));
    services.remoteConfig = platform::Services::Keep(std::make_unique<platform::desktop::HttpRemoteConfig>(
        platform::Settings::Current().Get(platform::settings_keys::kRemoteConfigUrl),
        platform::desktop::HttpLimits{}, gameUtc));
    // The window comes first: the scenes read the device facts and lay text out with its fonts.
    std::unique_ptr<platform::desktop::WindowFrontEnd> window;
    if (!options.headless) {
        try {
            window = std::make_unique<platform::desktop::WindowFrontEnd>(platform::desktop::WindowOptions{});
        } catch (const platform::desktop::NoGraphicsError& e) {
            std::cerr << "gearloft: " << e.what() << "\nPlay without a window: gearloft --headless --seconds 60\n";
            return 3;
        } catch (const std::exception& e) {
            std::cerr << "gearloft: " << e.what() << '\n';
            return 1;
        }
        services.screenCapture = &window->screenCapture();
        // Sound and haptics only with a window; headless runs keep the silent recorders.
        services.audio = platform::Services::Keep(std::make_unique<platform::desktop::SdlAudio>());
        services.haptics = platform::Services::Keep(std::make_unique<platform::desktop::LogHaptics>());
        // Leaving the game and the reminders too: unattended runs open nothing and notify no one.
        services.share = platform::Services::Keep(std::make_unique<platform::desktop::ExternalOpener>(
            platform::desktop::ExternalOpener::SpawnWithoutShell, platform::desktop::ExternalOpener::AnyNetworkInterfaceUp,
            platform::desktop::WriteSdlClipboard));
        services.notifications = platform::Services::Keep(std::make_unique<platform::desktop::DesktopNotifications>(gameUtc));
    }
    // Rewarded videos are our own house videos, played as --ads says; with a window they show in a
    // full-screen overlay, headless they close themselves at their end. The overlay is kept first,
    // so it outlives the SDK that drives it.
    {
        platform::desktop::HouseVideoOverlay* overlay =
            window ? platform::Services::Keep(std::make_unique<platform::desktop::HouseVideoOverlay>()) : nullptr;
        auto* ads = platform::Services::Keep(std::make_unique<platform::headless::HouseRewardedAds>(options.ads));
        ads->SetPresenter(overlay);
        services.ads = ads;
    }
    platform::Services::InstallHeadless();

    int status = 0;
    {
        harness::Runtime runtime({store.get(), fakeClock.get(), 1.0 / options.fps});
        // Unattended (headless) runs answer the first-run consent from --consent, default no, and never
        // wait; with a window the player answers unless --consent was given.
        std::optional<bool> consent = options.headless ? std::optional<bool>(options.consent.value_or(false))
                                                       : options.consent;
        content::RegisterScenes(content::SceneOptions{consent, options.gallery});
        // A language given on the command line is stored as the player's choice; the language table
        // is read before the first scene, so a malformed one stops start-up with its message.
        if (options.language) platform::PlayerPrefs::SetInt("currentLanguageID", *options.language);
        try {
            content::BuildLocalization();
            engine::SceneManager::LoadSceneNow(0);
            status = window ? window->Run(options, runtime) : RunHeadless(options, runtime);
        } catch (const core::ContentError& e) {
            std::cerr << "gearloft: " << e.what() << '\n';
            status = 1;
        }
    }
    store->Save();
    services.screenCapture = nullptr;  // it lives in the window
    platform::Services::Reset();       // closes the mixer before the window leaves SDL
    window.reset();
    platform::StoreBackups::Install(nullptr);
    platform::PlayerPrefs::Install(nullptr);
    platform::Clock::Install(nullptr);
    return status;
}
