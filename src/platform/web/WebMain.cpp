// The gearloft page: the same start-up as the desktop program (src/main), with the browser's
// services, and a frame loop the browser drives (one frame per animation frame, never a blocking
// wait). main() sets everything up and returns; the game lives on in the page.
//
// The page (web/) loads the saved store files from IndexedDB into /data before main() runs and
// writes them back whenever the game asks (PersistSave), which the game does at most a second
// after each change and at once when the page goes to the background.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "content/LocalizationSetup.h"
#include "content/Scenes.h"
#include "core/ContentError.h"
#include "localization/LocalizationManager.h"
#include "platform/clock/Clock.h"
#include "platform/desktop/FrameTimes.h"
#include "platform/desktop/HouseVideoOverlay.h"
#include "platform/desktop/JsonLinesAnalytics.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/desktop/SqliteBackups.h"
#include "platform/desktop/SqliteKeyValueStore.h"
#include "platform/desktop/WindowFrontEnd.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/harness/CommandLine.h"
#include "platform/harness/Runtime.h"
#include "platform/headless/HouseRewardedAds.h"
#include "platform/sdk/Services.h"
#include "platform/sdk/Settings.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/StoreBackups.h"
#include "platform/ui/Canvas.h"
#include "platform/web/MovedAsideCopies.h"
#include "platform/web/PageHooks.h"
#include "platform/web/WebServices.h"

namespace {

constexpr const char* kDataFolder = "/data";           // the store's files, kept in IndexedDB by the page
// The analytics lines, kept by the page as a record of their own: they grow with play, and the
// store's frequent writes need not carry them.
constexpr const char* kAnalyticsFolder = "/data/analytics";
// The page writes the whole record each time a line is added: a quarter of the desktop's cap per
// file keeps it small (the record holds the file and its one older file).
constexpr std::uintmax_t kAnalyticsFileCap = 256 * 1024;
constexpr double kLongestFrame = 0.25;                 // a stalled tab counts as this much time
constexpr double kPersistEvery = 1.0;                  // seconds between writes of the save
constexpr const char* kSaveUnavailableKey = "web_save_unavailable";
constexpr const char* kOpenElsewhereKey = "web_open_in_another_tab";

// The page's own size in CSS pixels (the phone's screen, or the browser's window).
EM_JS(int, gearloft_js_page_width, (), { return Math.max(1, window.innerWidth | 0); });
EM_JS(int, gearloft_js_page_height, (), { return Math.max(1, window.innerHeight | 0); });
// The canvas's size on the page in CSS pixels (the window's size for SDL).
EM_JS(int, gearloft_js_canvas_width, (), { return Math.max(1, Module.canvas.clientWidth | 0); });
EM_JS(int, gearloft_js_canvas_height, (), { return Math.max(1, Module.canvas.clientHeight | 0); });
// Why the page could not load or keep the save (empty when it can), set before main() runs, and
// whether that is because another tab has the game open.
EM_JS(char*, gearloft_js_save_problem, (), {
    const problem = Module.gearloftSave ? Module.gearloftSave.problem : 'the page has no save';
    if (!problem) return 0;
    const size = lengthBytesUTF8(problem) + 1, text = _malloc(size);
    stringToUTF8(problem, text, size);
    return text;
});
EM_JS(int, gearloft_js_save_open_elsewhere, (), {
    return Module.gearloftSave && Module.gearloftSave.problemKind === 'elsewhere' ? 1 : 0;
});
EM_JS(void, gearloft_js_persist, (), { Module.gearloftSave.persist(); });
EM_JS(void, gearloft_js_show_message, (const char* text), { Module.gearloftShowMessage(UTF8ToString(text)); });
// The line the page shows, in the player's language, if keeping the save fails later.
EM_JS(void, gearloft_js_save_message, (const char* text), { Module.gearloftSaveMessage = UTF8ToString(text); });
EM_JS(void, gearloft_js_started, (), { Module.gearloftStarted(); });
// The page keeps the canvas in the game's shape (width over height) when the window has another.
EM_JS(void, gearloft_js_set_shape, (float shape), {
    Module.canvas.style.setProperty('--gearloft-shape', String(shape));
});

struct Page {
    std::unique_ptr<platform::SqliteBackups> backups;  // in /data/backups, kept by the page with the store
    std::unique_ptr<platform::IKeyValueStore> store;
    std::unique_ptr<platform::desktop::WindowFrontEnd> window;
    std::unique_ptr<harness::Runtime> runtime;
    bool saveProblem = false;
    bool hidden = false;
    bool backPending = false;
    bool resized = false;
    double lastFrame = 0;
    double lastPersist = 0;
    // How long the page's frames took in the game's own code (the browser's compositing and the
    // GL work it does after the frame are not in them), read by the page's frame-time hook.
    platform::desktop::FrameTimes frameTimes;
    platform::desktop::FrameTimes drawTimes;
};
Page* g_page = nullptr;

double Now() { return emscripten_get_now() / 1000.0; }

// Hands the store's files to the page, which writes them to IndexedDB if they changed.
void PersistSave() {
    g_page->lastPersist = Now();
    if (!g_page->saveProblem) gearloft_js_persist();
}

// The canvas takes the page's shape as the desktop's window does at start: 720 units wide and as
// tall as the page's shape asks (never shorter than 1280), so a phone turned back to portrait, or a
// taller window, is filled; the screens are pinned to the canvas's edges and follow it. A page wider
// than 9:16 keeps the 720 x 1280 canvas with bars at the sides.
void TakePageShape() {
    const float height = engine::Canvas::HeightFilling(static_cast<float>(gearloft_js_page_width()),
                                                       static_cast<float>(gearloft_js_page_height()));
    if (height != engine::Canvas::referenceHeight()) {
        engine::Canvas::SetReferenceHeight(height);
        // Cameras and screen fractions read the screen's size in canvas units.
        engine::SystemInfo::Set(engine::SystemInfo::systemMemorySize(),
                                static_cast<int>(engine::Canvas::kReferenceWidth), static_cast<int>(height));
        engine::Debug::Log(fmt::format("page: the canvas is {:g} x {:g} units",
                                       engine::Canvas::kReferenceWidth, height));
    }
    gearloft_js_set_shape(engine::Canvas::kReferenceWidth / engine::Canvas::referenceHeight());
}

// After a resize or a turn: the page's shape first (it sets the canvas's size on the page), then
// the canvas's pixels follow that size, so the game is drawn sharp and never stretched.
void FollowPageSize() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window) return;
    TakePageShape();
    const int width = gearloft_js_canvas_width(), height = gearloft_js_canvas_height();
    int shownWidth = 0, shownHeight = 0;
    SDL_GetWindowSize(window, &shownWidth, &shownHeight);
    if (width != shownWidth || height != shownHeight) SDL_SetWindowSize(window, width, height);
}

void Frame() {
    Page& page = *g_page;
    if (page.hidden) return;
    if (std::exchange(page.resized, false)) FollowPageSize();
    const double now = Now();
    const double dt = std::clamp(now - page.lastFrame, 0.0, kLongestFrame);
    page.lastFrame = now;
    // The page's back gesture is the device back key, held for one frame.
    const bool back = std::exchange(page.backPending, false);
    if (back) engine::Input::FeedKey(engine::KeyCode::Escape, true);
    // Not Runtime::Frame: a browser never waits for outstanding work inside a frame; the answers
    // arrive through the browser's callbacks between frames.
    page.runtime->engine().Tick(dt);
    if (back) engine::Input::FeedKey(engine::KeyCode::Escape, false);
    page.frameTimes.Add((Now() - now) * 1000, true, false);
    // The store committed this frame's writes; the page keeps the files at most a second later.
    if (now - page.lastPersist >= kPersistEvery) PersistSave();
}

std::unique_ptr<platform::IKeyValueStore> OpenStore(std::string& problem) {
    try {
        return std::make_unique<platform::SqliteKeyValueStore>(kDataFolder);
    } catch (const std::exception& e) {
        problem = e.what();
        return std::make_unique<platform::MemoryKeyValueStore>();
    }
}

// The lines the page shows, in the player's language, when the save cannot be kept: the game plays
// on without it.
std::string PageText(const char* key) {
    auto* texts = LocalizationManager::Instance;
    return texts ? texts->GetText(key) : std::string(key);
}

}  // namespace

// --- what the page calls ---

extern "C" {

EMSCRIPTEN_KEEPALIVE void gearloft_page_hidden(int hidden) {
    if (!g_page || g_page->hidden == (hidden != 0)) return;
    g_page->hidden = hidden != 0;
    if (g_page->hidden) {
        g_page->runtime->Pause();  // the game saves what it holds and the store checkpoints
        PersistSave();
    } else {
        g_page->runtime->Resume();
        g_page->lastFrame = Now();  // the time away is the clocks' business, not one long frame's
    }
}

EMSCRIPTEN_KEEPALIVE void gearloft_page_resized() {
    if (g_page) g_page->resized = true;
}

EMSCRIPTEN_KEEPALIVE void gearloft_page_back() {
    if (g_page) g_page->backPending = true;
}

}  // extern "C"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    harness::ParseResult parsed = harness::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        engine::Debug::LogError("gearloft: " + parsed.error + " (from the page address)");
        parsed = harness::ParseCommandLine({});
    }
    const harness::CommandLine& options = parsed.options;
    g_page = new Page();  // lives as long as the page
    Page& page = *g_page;

    std::filesystem::create_directories(kDataFolder);
    std::filesystem::create_directories(kAnalyticsFolder);
    engine::Application::SetPersistentDataPath(kDataFolder);
    engine::Application::SetAssetsPath(GEARLOFT_ASSETS_DIR);
    engine::Application::SetVersion(GEARLOFT_VERSION);
    try {
        platform::Settings::Install(
            platform::Settings::Load(std::filesystem::path(GEARLOFT_ASSETS_DIR) / "settings.json", kDataFolder));
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("gearloft: ") + e.what());
        return 1;
    }

    std::string saveProblem;
    if (char* problem = gearloft_js_save_problem()) {
        saveProblem = problem;
        std::free(problem);
    }
    // As on the desktop: a store file that is damaged comes back from the newest good backup.
    page.backups = std::make_unique<platform::SqliteBackups>(kDataFolder);
    const std::optional<platform::SqliteBackups::StartupRepair> repair = page.backups->CheckAtStart();
    page.store = OpenStore(saveProblem);
    page.saveProblem = !saveProblem.empty();
    if (auto* sqlite = dynamic_cast<platform::SqliteKeyValueStore*>(page.store.get())) {
        // Every file of /data goes into the kept record: of the damaged stores only the newest stays.
        for (const std::string& name : platform::web::KeepNewestMovedAsideCopy(kDataFolder, sqlite->MovedAsideTo()))
            engine::Debug::Log("an older damaged copy of the store was dropped: " + name);
        page.backups->SetStore(sqlite);
        page.backups->ReadThroughStore(sqlite);
        if (repair) page.backups->RepairAtStart(*repair, *page.store);
        platform::StoreBackups::Install(page.backups.get());
    } else {
        page.backups.reset();  // a store in memory only has no files to copy
    }

    auto& services = platform::Services::Get();
    platform::UtcClock gameUtc = [] {
        return std::chrono::system_clock::time_point(std::chrono::seconds(platform::Clock::UtcNow().UnixSeconds()));
    };
    // Analytics lines are kept with the save, as on the desktop; nothing sends them anywhere yet.
    services.appEvents = platform::Services::Keep(std::make_unique<platform::desktop::JsonLinesAnalytics>(
        platform::kAppEventsServiceName, kAnalyticsFolder, gameUtc, kAnalyticsFileCap));
    services.productAnalytics = platform::Services::Keep(std::make_unique<platform::desktop::JsonLinesAnalytics>(
        platform::kProductAnalyticsServiceName, kAnalyticsFolder, gameUtc, kAnalyticsFileCap));
    services.remoteConfig = platform::Services::Keep(std::make_unique<platform::web::FetchRemoteConfig>(
        platform::Settings::Current().Get(platform::settings_keys::kRemoteConfigUrl), platform::desktop::HttpLimits{},
        gameUtc));
    try {
        platform::desktop::WindowOptions window;
        window.width = gearloft_js_canvas_width();
        window.height = gearloft_js_canvas_height();
        page.window = std::make_unique<platform::desktop::WindowFrontEnd>(window);
        TakePageShape();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("gearloft: ") + e.what());
        gearloft_js_show_message(e.what());
        return 3;
    }
    // The showroom's picture: a small PNG, written in the frame that drew it (no threads here).
    page.window->screenCapture().WriteOnThisThread(true);
    services.screenCapture = &page.window->screenCapture();
    services.audio = platform::Services::Keep(std::make_unique<platform::desktop::SdlAudio>());
    platform::web::RouteSoundThroughWorklet();
    services.haptics = platform::Services::Keep(std::make_unique<platform::web::VibrationHaptics>());
    services.share = platform::Services::Keep(std::make_unique<platform::web::PageShare>());
    services.notifications = platform::Services::Keep(std::make_unique<platform::web::PageNotifications>(gameUtc));
    {
        auto* overlay = platform::Services::Keep(std::make_unique<platform::desktop::HouseVideoOverlay>());
        auto* ads = platform::Services::Keep(std::make_unique<platform::headless::HouseRewardedAds>(options.ads));
        ads->SetPresenter(overlay);
        services.ads = ads;
    }
    platform::Services::InstallHeadless();

    page.runtime = std::make_unique<harness::Runtime>(harness::Runtime::Options{page.store.get(), nullptr, 1.0 / 60});
    content::RegisterScenes(content::SceneOptions{options.consent, options.gallery});
    if (options.language) platform::PlayerPrefs::SetInt("currentLanguageID", *options.language);
    try {
        content::BuildLocalization();
        engine::SceneManager::LoadSceneNow(0);
    } catch (const core::ContentError& e) {
        engine::Debug::LogError(std::string("gearloft: ") + e.what());
        gearloft_js_show_message(e.what());
        return 1;
    }
    gearloft_js_save_message(PageText(kSaveUnavailableKey).c_str());
    if (page.saveProblem) {
        engine::Debug::LogWarning("the save cannot be kept here: " + saveProblem);
        const bool elsewhere = gearloft_js_save_open_elsewhere() != 0;
        gearloft_js_show_message(PageText(elsewhere ? kOpenElsewhereKey : kSaveUnavailableKey).c_str());
    }

    // Drawn in the render phase, the browser's input gathered right after, as in the window.
    page.runtime->engine().AddSystem(engine::FramePhase::Render, "page", [] {
        const double start = Now();
        const bool shown = g_page->window->DrawFrame();
        g_page->drawTimes.Add((Now() - start) * 1000, shown, g_page->window->renderer().stats().worldDrawn);
        g_page->window->window().Pump();
    });
    platform::web::InstallPageHooks(*page.window, page.frameTimes, page.drawTimes);
    page.lastFrame = page.lastPersist = Now();
    page.resized = true;  // the canvas's pixels are checked against the page once the loop runs
    emscripten_set_main_loop(Frame, 0, 0);  // every animation frame, after main returns
    gearloft_js_started();
    return 0;
}
