#pragma once
// Screen capture of the window: the frame drawn after the request is read back from the
// renderer's frame buffer and written as a PNG on a worker thread (the write takes 100-200 ms);
// the completion reaches the game on the main thread. While a write is outstanding the frame
// loop knows (MainThreadQueue operations), so a script's `shot` never races it.
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/Fonts.h"
#include "platform/sdk/Async.h"
#include "platform/sdk/ScreenCapture.h"

namespace platform::desktop {

// Writes rows top to bottom RGBA as a PNG; the file appears complete or not at all.
bool WritePngFile(const std::string& path, const Bitmap& picture);
// Reads a PNG into rows top to bottom RGBA (tests and tools). False when it cannot be read.
bool ReadPngFile(const std::string& path, Bitmap& picture);

class WindowScreenCapture : public IScreenCapture {
public:
    ~WindowScreenCapture() override;
    void CaptureNextFrame(const std::string& pngPath, std::function<void(bool written)> done) override;

    // Whether a request waits for the next frame.
    bool wanted() const { return !pending_.empty(); }
    // Hands the frame just drawn to every waiting request.
    void FrameDrawn(const Bitmap& frame);
    // Waits for writes still running (before the program ends).
    void WaitForWrites();
    // Where no thread may be started (the browser build), each picture is written in the frame
    // that drew it; the completion still reaches the game through the main thread's queue.
    void WriteOnThisThread(bool onThisThread) { writeOnThisThread_ = onThisThread; }

private:
    struct Request {
        std::string path;
        std::function<void(bool)> done;
    };
    std::vector<Request> pending_;
    std::vector<std::thread> writers_;
    MainThreadPoster poster_;
    bool writeOnThisThread_ = false;
};

}  // namespace platform::desktop
