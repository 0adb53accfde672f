#include "platform/desktop/WindowFrontEnd.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/harness/Driver.h"
#include "platform/harness/ScriptRunner.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace platform::desktop {
namespace {

constexpr double kLongestFrame = 0.25;     // a stall (a dragged window) counts as this much time
constexpr double kFramePeriod = 1.0 / 60;  // when there is no vsync to pace the loop
constexpr int kBackgroundWaitMs = 100;
constexpr double kPictureTimeBudgetMs = 4;  // of a frame, for sprites and strings not made yet
// A frame whose game part ran long leaves its pictures less: what the drawing takes besides them
// (the world, the interface pass, the frame) is about this much. One picture is made in any case.
constexpr double kDrawingBesidesPicturesMs = 3;
constexpr double kLeastPictureTimeBudgetMs = 0.5;
// The heap's headroom is kept while a scene loads and for the first seconds of a scene (where it
// builds its screens), then let go. It is topped up for at most the budget, and only in a frame
// that stays within kHeadroomFrameMs with it.
constexpr double kHeadroomSecondsAfterLoad = 1;
constexpr double kHeadroomBudgetMs = 2;
constexpr double kHeadroomFrameMs = 6;
// How often the shader compiler's pages are let go (reading them back costs a compile a few ms).
constexpr double kCompilerPagesEverySeconds = 1;

double Seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void ApplyDeviceFacts(FontSet& fonts) {
    DeviceFacts facts = ReadDeviceFacts();
    // The canvas is 720 units wide and as tall as the window's shape asks (no shorter than
    // 1280), so a tall phone is filled; wider windows keep bars at the sides.
    // The game's screen is the reference canvas: touches arrive in canvas units, and cameras
    // and screen fractions must agree with them, whatever the monitor's size.
    engine::SystemInfo::Set(facts.memoryMb > 0 ? facts.memoryMb : engine::SystemInfo::systemMemorySize(),
                            static_cast<int>(engine::Canvas::kReferenceWidth),
                            static_cast<int>(engine::Canvas::referenceHeight()));
    engine::SystemLanguage language = engine::Application::LanguageFromLocale(facts.locale);
    if (!facts.locale.empty()) engine::Application::SetSystemLanguage(language);
    fonts.hanLanguage = engine::Application::systemLanguage();
    engine::Debug::Log(fmt::format("device: {} MB memory, locale '{}', display {} x {}", facts.memoryMb,
                                   facts.locale, facts.displayWidth, facts.displayHeight));
}

// The 3D world's share of the canvas resolution: the options, else $GEARLOFT_WORLD_RESOLUTION, else
// what suits the GL renderer.
float WorldResolution(const WindowOptions& options, const std::string& glRenderer) {
    if (options.worldResolution > 0) return options.worldResolution;
    if (const char* value = std::getenv("GEARLOFT_WORLD_RESOLUTION")) {
        char* end = nullptr;
        float scale = std::strtof(value, &end);
        if (end != value && scale > 0) return scale;
    }
    return Renderer::DefaultWorldResolution(glRenderer);
}

// The frame made on the CPU on a software rasteriser, unless $GEARLOFT_CPU_COMPOSE says 0 or 1.
bool ComposeOnCpu(const std::string& glRenderer) {
    if (const char* value = std::getenv("GEARLOFT_CPU_COMPOSE"); value && *value)
        return std::string(value) != "0";
    return Renderer::IsSoftwareRasteriser(glRenderer);
}

// A frame made on the CPU is shown from memory unless $GEARLOFT_SHOW_FROM_MEMORY=0 says otherwise.
bool ShowFromMemory(const Renderer& renderer) {
    if (const char* value = std::getenv("GEARLOFT_SHOW_FROM_MEMORY"); value && *value)
        return std::string(value) != "0" && renderer.composeOnCpu();
    return renderer.composeOnCpu();
}

// What is left of a frame for new pictures once its game part took `spentMs`.
double PictureTimeBudgetMs(double spentMs) {
    return std::clamp(FrameSplits::kSlowFrameMs - spentMs - kDrawingBesidesPicturesMs, kLeastPictureTimeBudgetMs,
                      kPictureTimeBudgetMs);
}

}  // namespace

WindowFrontEnd::WindowFrontEnd(const WindowOptions& options) {
    window_ = std::make_unique<DesktopWindow>(options);
    int drawableWidth = 0, drawableHeight = 0;
    window_->DrawableSize(drawableWidth, drawableHeight);
    engine::Canvas::SetReferenceHeight(engine::Canvas::HeightFilling(static_cast<float>(drawableWidth),
                                                                     static_cast<float>(drawableHeight)));
    fonts_ = std::make_unique<FontSet>();
    ApplyDeviceFacts(*fonts_);
    renderer_ = std::make_unique<Renderer>(*fonts_);
    renderer_->SetWorldResolution(WorldResolution(options, window_->glRenderer()));
    renderer_->SetComposeOnCpu(ComposeOnCpu(window_->glRenderer()));
    showFromMemory_ = ShowFromMemory(*renderer_);
    // The compiler's pages are found (and let go) before the first frame, where the first time
    // would cost a frame some 10 ms.
    compilerPages_.Release();
    // A check of the partial drawing: every frame drawn whole.
    if (const char* whole = std::getenv("GEARLOFT_FULL_REDRAW"); whole && std::string(whole) == "1")
        renderer_->SetRedrawEverything(true);
    engine::Text::SetMeasurer(std::make_shared<TtfTextMeasurer>(*fonts_));
    engine::Debug::Log(fmt::format("window: {} video driver, {} renderer{}, 3D at {:g} x resolution{}{}",
                                   window_->videoDriver(), window_->glRenderer(),
                                   window_->vsync() ? ", vsync" : "", renderer_->worldResolution(),
                                   renderer_->composeOnCpu() ? ", frame made on the CPU" : "",
                                   showFromMemory_ ? " and shown from memory" : ""));
}

WindowFrontEnd::~WindowFrontEnd() {
    Detach();
    capture_.WaitForWrites();
    engine::Text::SetMeasurer(nullptr);
    renderer_.reset();
    fonts_.reset();
    window_.reset();
}

bool WindowFrontEnd::DrawFrame() {
    const double start = Seconds();
    // Drawn outside the engine's frame (by a test), the drawing is the whole frame.
    if (!inEngineFrame_) splits_.Start(start);
    inEngineFrame_ = false;
    int width = 0, height = 0;
    window_->CanvasPixels(width, height);
    // A screenshot shows the frame asked for, whatever its pictures cost; otherwise a screen of
    // new pictures is made over a few short frames, the last one standing meanwhile.
    const bool captured = capture_.wanted();
    renderer_->SetPictureTimeBudget(captured ? 0 : PictureTimeBudgetMs(splits_.totalMs()));
    renderer_->RenderFrame(width, height);
    if (captured) capture_.FrameDrawn(renderer_->ReadFrame());
    splits_.Mark("drawing", Seconds());
    int dw = 0, dh = 0;
    window_->DrawableSize(dw, dh);
    // Showing costs a pass over all the window's pixels; the picture on screen is still right
    // unless the frame changed or the window lost it.
    const bool whole = showAgain_ || dw != shownWidth_ || dh != shownHeight_;
    const bool show = renderer_->hasPicture() && (renderer_->stats().frameChanged || whole);
    // Timed up to the swap (which waits for the screen when vsync is on), or to the end of the copy.
    double drawn = Seconds();
    bool swapped = false;
    if (show) {
        if (!ShowFrameFromMemory(whole)) {
            renderer_->Present(dw, dh);
            drawn = Seconds();
            window_->Swap();
            swapped = true;
        } else {
            drawn = Seconds();
        }
        showAgain_ = false;
        shownWidth_ = dw;
        shownHeight_ = dh;
    }
    lastFrameShown_ = swapped;
    if (captured) KeepWindowPicture();
    splits_.Mark("showing", drawn);
    // While programs are made ready the compiler runs again soon: its pages stay until then.
    if (drawn - compilerPagesReleasedAt_ >= kCompilerPagesEverySeconds && !renderer_->warmingUp()) {
        compilerPages_.Release();
        compilerPagesReleasedAt_ = drawn;
        splits_.Mark("compiler pages let go", Seconds());
    }
    KeepHeapHeadroom();
    frameTimes_.Add(splits_.totalMs(), show, renderer_->stats().worldDrawn);
    if (splits_.slow()) LogSlowFrame();
    facesOpenedBefore_ = fonts_->facesOpened();
    openingMsBefore_ = fonts_->openingMs();
    return show;
}

// Made ready while a scene loads and in its first quiet frames, for the burst of its set-up; made
// once for that set-up (what it uses is not made again), and what is left of it goes back a few
// seconds after the scene went live.
void WindowFrontEnd::KeepHeapHeadroom() {
    const bool loading = engine::SceneManager::loadPending();
    const bool settingUp = engine::Time::unscaledTime() - sceneLiveAt_ < kHeadroomSecondsAfterLoad;
    if (!loading && !settingUp) {
        heapHeadroom_.LetGo();
        return;
    }
    if (loading) headroomMadeForScene_ = false;
    if (headroomMadeForScene_) return;
    const double budget = std::min(kHeadroomBudgetMs, kHeadroomFrameMs - splits_.totalMs());
    if (budget <= 0) return;
    if (heapHeadroom_.TopUp(budget) && !loading) headroomMadeForScene_ = true;
    splits_.Mark("heap headroom", Seconds());
}

// With $GEARLOFT_WINDOW_SHOT=FILE each screenshot also keeps what the window itself shows at that
// frame, bars and all, as FILE (a check that showing from memory puts every pixel where it
// belongs). Only a picture shown from memory can be read back this way.
void WindowFrontEnd::KeepWindowPicture() {
    const char* path = std::getenv("GEARLOFT_WINDOW_SHOT");
    if (!path || !*path) return;
    Bitmap picture;
    if (shownFromMemory_) picture.rgba = window_->ShownPixels(picture.width, picture.height);
    if (picture.rgba.empty() || !WritePngFile(path, picture))
        engine::Debug::LogWarning(fmt::format("window: the window's picture could not be kept as {}", path));
}

bool WindowFrontEnd::ShowFrameFromMemory(bool whole) {
    if (!showFromMemory_) return false;
    const PixelPlane* frame = renderer_->frameInMemory();
    // The window's picture is only known to be this frame's where memory last showed it.
    auto shown = frame ? window_->ShowFrame(*frame, renderer_->changedAreas(), whole || !shownFromMemory_)
                       : DesktopWindow::Shown::Never;
    shownFromMemory_ = shown == DesktopWindow::Shown::Yes;
    if (shown == DesktopWindow::Shown::Never) {
        showFromMemory_ = false;
        engine::Debug::Log("window: frames cannot be shown from memory here; they go through the GL");
    }
    return shownFromMemory_;
}

void WindowFrontEnd::Attach(harness::Runtime& runtime) {
    engine_ = &runtime.engine();
    sceneLiveAt_ = engine::Time::unscaledTime();
    sceneLiveListener_ = engine::SceneManager::sceneLoaded().AddListener(
        [this](engine::Scene*) { sceneLiveAt_ = engine::Time::unscaledTime(); });
    // Drawn in the render phase; the window's events are gathered right after, so what the
    // player did while this frame was shown is what the next frame reads.
    AddFrameMarks();
    renderSystem_ = engine_->AddSystem(engine::FramePhase::Render, "window", [this] {
        DrawFrame();
        WindowEvents e = window_->Pump();
        events_.quit |= e.quit;
        showAgain_ |= e.exposed;
        if (e.background) events_.background = true, events_.foreground = false;
        if (e.foreground) events_.foreground = true, events_.background = false;
    });
}

// Marks between the engine's phases, so that a slow frame says which part of it was slow (each
// mark runs after its phase's components).
void WindowFrontEnd::AddFrameMarks() {
    using engine::FramePhase;
    markSystems_ = {
        engine_->AddSystem(FramePhase::Input, "frame start",
                           [this] {
                               splits_.Start(Seconds());
                               inEngineFrame_ = true;
                           }),
        engine_->AddSystem(FramePhase::Update, "frame mark", [this] { splits_.Mark("update", Seconds()); }),
        engine_->AddSystem(FramePhase::Routines, "frame mark", [this] { splits_.Mark("routines", Seconds()); }),
        engine_->AddSystem(FramePhase::LateUpdate, "frame mark",
                           [this] { splits_.Mark("late update", Seconds()); }),
        engine_->AddSystem(FramePhase::Destroy, "frame mark",
                           [this] { splits_.Mark("scene changes", Seconds()); }),
        engine_->AddSystem(FramePhase::EndOfFrame, "frame mark", [this] { splits_.Mark("store", Seconds()); }),
    };
}

void WindowFrontEnd::LogSlowFrame() {
    const RenderStats& drawn = renderer_->stats();
    std::string what = splits_.Describe();
    what += fmt::format(" (world {:.2f} ms, interface {:.2f} ms over {}k pixels filling {}k, compose {:.2f} ms over {}k pixels{})",
                        drawn.worldMs, drawn.interfaceMs, drawn.interfacePixelsDrawn / 1000, drawn.interfaceFill / 1000, drawn.composeMs,
                        (drawn.framePixelsComposed + drawn.framePixelsCopied) / 1000, drawn.frameHeld ? ", held" : "");
    if (!drawn.firstUses.empty()) what += "; " + drawn.firstUses;
    if (const long faces = fonts_->facesOpened() - facesOpenedBefore_; faces > 0)
        what += fmt::format("; {} font faces opened ({:.2f} ms)", faces, fonts_->openingMs() - openingMsBefore_);
    engine::Debug::Log(fmt::format("slow frame {:.1f} ms at {:.2f} s of game time: {}", splits_.totalMs(),
                                   engine::Time::unscaledTime(), what));
}

void WindowFrontEnd::Detach() {
    if (sceneLiveListener_) engine::SceneManager::sceneLoaded().RemoveListener(sceneLiveListener_);
    sceneLiveListener_ = 0;
    heapHeadroom_.LetGo();
    if (engine_ && engine::Engine::Current() == engine_)
        for (unsigned long long mark : markSystems_) engine_->RemoveSystem(mark);
    markSystems_.clear();
    if (engine_ && engine::Engine::Current() == engine_) engine_->RemoveSystem(renderSystem_);
    engine_ = nullptr;
}

int WindowFrontEnd::TakeScreenshot(const std::string& path, harness::Runtime& runtime) {
    auto state = std::make_shared<int>(0);  // 0 waiting, 1 written, 2 failed
    capture_.CaptureNextFrame(path, [state](bool written) { *state = written ? 1 : 2; });
    for (int i = 0; i < 30 && *state == 0; ++i) runtime.Frame();
    if (*state != 1) {
        std::cerr << "gearloft: the screenshot " << path << " could not be written\n";
        return 1;
    }
    return 0;
}

int WindowFrontEnd::RunInteractive(harness::Runtime& runtime) {
    bool background = false;
    double last = Seconds();
    while (!engine::Application::quitRequested()) {
        if (events_.quit) break;
        if (events_.background && !background) {
            background = true;
            runtime.Pause();
        }
        if (events_.foreground && background) {
            background = false;
            showAgain_ = true;
            runtime.Resume();
            last = Seconds();  // the time away is the clocks' business, not one long frame's
        }
        events_.background = events_.foreground = false;
        if (background) {
            WindowEvents e = window_->Pump(kBackgroundWaitMs);
            events_.quit |= e.quit;
            events_.foreground = e.foreground;
            showAgain_ |= e.exposed;
            continue;
        }
        double now = Seconds();
        double dt = std::clamp(now - last, 0.0, kLongestFrame);
        last = now;
        runtime.Frame(dt);
        // Without a shown frame, vsync did not wait either.
        if (!window_->vsync() || !lastFrameShown_) {
            double spent = Seconds() - now;
            if (spent < kFramePeriod) SDL_Delay(static_cast<Uint32>((kFramePeriod - spent) * 1000));
        }
    }
    return 0;
}

int WindowFrontEnd::Run(const harness::CommandLine& options, harness::Runtime& runtime) {
    Attach(runtime);
    int status = 0;
    bool quit = false;
    if (options.script) {
        harness::Driver driver(runtime);
        harness::ScriptRunner runner(driver);
        harness::ScriptResult result = runner.RunFile(*options.script);
        for (const auto& line : result.printed) std::cout << line << '\n';
        if (!result.ok) {
            std::cerr << result.failure << '\n';
            status = 1;
            quit = true;
        }
        quit |= result.quit;
    }
    if (status == 0 && options.screenshot) {
        status = TakeScreenshot(*options.screenshot, runtime);
        quit = true;
    }
    if (!quit) status = RunInteractive(runtime);
    runtime.Quit();
    if (frameTimes_.frames() > 0) {
        engine::Debug::Log(frameTimes_.Summary());
        engine::Debug::Log(frameTimes_.Histogram());
        if (std::string peak = PeakMemoryLine(); !peak.empty()) engine::Debug::Log(peak);
    }
    capture_.WaitForWrites();
    Detach();
    return status;
}

int RunWindowed(const harness::CommandLine& options, harness::Runtime& runtime, WindowFrontEnd& window) {
    return window.Run(options, runtime);
}

}  // namespace platform::desktop
