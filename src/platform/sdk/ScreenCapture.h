#pragma once
// Capture of the rendered screen.
#include <functional>
#include <string>

namespace platform {

class IScreenCapture {
public:
    virtual ~IScreenCapture() = default;
    // Writes the next rendered frame to `pngPath` as a PNG; done(true) on the main thread once
    // the file is complete, done(false) when it could not be written.
    virtual void CaptureNextFrame(const std::string& pngPath, std::function<void(bool written)> done) = 0;
};

}  // namespace platform
