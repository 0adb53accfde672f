#pragma once
// Screen capture without a renderer: at the next frame it writes a plain grey PNG of the screen's
// size, so code that shares a screenshot finds a real image file.
#include <string>
#include <vector>

#include "platform/sdk/Async.h"
#include "platform/sdk/ScreenCapture.h"

namespace platform::headless {

struct CaptureRecord {
    std::string path;
    int width = 0;
    int height = 0;
    bool written = false;  // false until the frame came and the file was complete
};

class PlaceholderScreenCapture : public IScreenCapture {
public:
    void CaptureNextFrame(const std::string& pngPath, std::function<void(bool written)> done) override;

    const std::vector<CaptureRecord>& captures() const { return captures_; }

private:
    std::vector<CaptureRecord> captures_;
    MainThreadPoster poster_;
};

}  // namespace platform::headless
