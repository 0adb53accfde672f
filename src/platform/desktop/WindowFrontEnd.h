#pragma once
// The game in a window: opens the window, finds the fonts, installs the text measurer, the screen
// capture and the device facts, and runs the frame loop (harness::Runtime::Frame with the measured
// real time; vsync paces it). Focus lost or minimised pauses the application, coming back resumes
// it, closing the window quits it (so the game saves). A frame is shown only when it differs from
// the one on screen or the window lost its picture; the loop then waits out the frame's time itself.
// A frame made on the CPU (a software rasteriser) is shown from memory, only where it changed.
//
//   platform::desktop::WindowFrontEnd window({});            // before the scenes are built
//   services.screenCapture = &window.screenCapture();
//   ... create the Runtime, load scene 0 ...
//   return window.Run(options, runtime);
#include <memory>
#include <vector>

#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/Fonts.h"
#include "platform/desktop/FrameTimes.h"
#include "platform/desktop/MemoryUse.h"
#include "platform/desktop/Renderer.h"
#include "platform/desktop/WindowScreenCapture.h"
#include "platform/harness/CommandLine.h"
#include "platform/harness/Runtime.h"

namespace platform::desktop {

class WindowFrontEnd {
public:
    // Throws NoGraphicsError (no window or GL) or FontMissingError (a font package is missing).
    explicit WindowFrontEnd(const WindowOptions& options);
    ~WindowFrontEnd();
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    WindowScreenCapture& screenCapture() { return capture_; }
    Renderer& renderer() { return *renderer_; }
    DesktopWindow& window() { return *window_; }
    FontSet& fonts() { return *fonts_; }
    // How long the frames so far took to draw and show (logged when the game quits).
    const FrameTimes& frameTimes() const { return frameTimes_; }

    // Draws the scene as it is now and shows it if it changed (the engine's render phase calls
    // this). True when it was shown.
    bool DrawFrame();

    // Runs the game: the script (if any), the screenshot (if asked, then quits), else the
    // interactive loop until the window closes or the game quits. Returns the exit status.
    int Run(const harness::CommandLine& options, harness::Runtime& runtime);

private:
    void Attach(harness::Runtime& runtime);
    void Detach();
    int RunInteractive(harness::Runtime& runtime);
    int TakeScreenshot(const std::string& path, harness::Runtime& runtime);
    // Shows the frame from memory (a software rasteriser's); false when it must go through the GL.
    bool ShowFrameFromMemory(bool whole);
    void KeepWindowPicture();
    // Keeps the heap's free pages ready around a scene load (see HeapHeadroom).
    void KeepHeapHeadroom();
    void AddFrameMarks();
    void LogSlowFrame();

    std::unique_ptr<DesktopWindow> window_;
    std::unique_ptr<FontSet> fonts_;
    std::unique_ptr<Renderer> renderer_;
    WindowScreenCapture capture_;
    FrameTimes frameTimes_;
    FrameSplits splits_;            // the current frame's parts
    bool inEngineFrame_ = false;    // the frame being drawn began with the engine's input phase
    std::vector<unsigned long long> markSystems_;
    long facesOpenedBefore_ = 0;  // the font faces' figures at the end of the last frame
    double openingMsBefore_ = 0;
    // The GL driver's shader compiler, let go of between compiles (see LibraryPages).
    LibraryPages compilerPages_{"libLLVM"};
    HeapHeadroom heapHeadroom_;
    bool headroomMadeForScene_ = false;  // made whole since the last scene went live
    double sceneLiveAt_ = 0;  // game time (unscaled) when the last scene went live, or the window came up
    engine::ListenerHandle sceneLiveListener_ = 0;
    double compilerPagesReleasedAt_ = 0;
    WindowEvents events_;           // gathered at the end of each frame, acted on between frames
    bool showAgain_ = true;         // the window needs the frame whether or not it changed
    bool lastFrameShown_ = false;   // the last frame went to the window by a swap (vsync paced it)
    bool showFromMemory_ = false;   // frames go to the window without the GL (DesktopWindow::ShowFrame)
    bool shownFromMemory_ = false;  // the window's picture came from memory so far
    int shownWidth_ = 0, shownHeight_ = 0;
    engine::Engine* engine_ = nullptr;
    unsigned long long renderSystem_ = 0;
};

// The window loop in one call, for programs that set up everything else themselves.
int RunWindowed(const harness::CommandLine& options, harness::Runtime& runtime, WindowFrontEnd& window);

}  // namespace platform::desktop
