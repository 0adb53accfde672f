/*
 * Records each capture request at once, then writes a grey image of the recorded size from a
 * queued task and reports whether that worked.
 */
#include "platform/headless/PlaceholderScreenCapture.h"

#include <cstdint>

#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/headless/PngFile.h"

namespace platform::headless {

void PlaceholderScreenCapture::CaptureNextFrame(const std::string& pngPath,
                                                std::function<void(bool written)> done) {
    // The task keeps an index, not a reference, because later requests may grow captures_ and move
    // its records before the task runs.
    std::size_t index = captures_.size();
    captures_.push_back(
        {pngPath, engine::SystemInfo::screenWidth(), engine::SystemInfo::screenHeight(), false});
    // The queue runs at the start of the next frame, which is the frame this capture stands for.
    poster_.Post([this, index, done = std::move(done)] {
        CaptureRecord& record = captures_[index];
        // One grey byte for each pixel, matching the single channel passed to WritePng.
        std::vector<std::uint8_t> grey(static_cast<std::size_t>(record.width) * record.height, 0x40);
        record.written = WritePng(record.path, record.width, record.height, 1, grey);
        if (!record.written)
            engine::Debug::LogError(fmt::format("screen capture: cannot write {}", record.path));
        if (done) done(record.written);
    });
}

}  // namespace platform::headless
