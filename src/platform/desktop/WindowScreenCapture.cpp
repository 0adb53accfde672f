/*
 * Requests wait in pending_ until FrameDrawn hands them all the same picture. Each is then encoded
 * with stb into its own PNG, on a thread of its own or in place when writeOnThisThread_ is set,
 * and its result is posted through poster_ rather than called directly. WaitForWrites joins the
 * threads in writers_, both before a new batch and on destruction.
 */
#include "platform/desktop/WindowScreenCapture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <filesystem>
#include <memory>
#include <system_error>

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"

namespace platform::desktop {

bool WritePngFile(const std::string& path, const Bitmap& picture) {
    if (picture.width <= 0 || picture.height <= 0) return false;
    std::filesystem::path target(path);
    std::filesystem::path aside = target;
    // For "shot.png" the data goes to "shot.png.part" in the same folder, so the rename stays on
    // one file system and a failed write leaves an existing target alone.
    aside += ".part";
    int ok = stbi_write_png(aside.c_str(), picture.width, picture.height, 4, picture.rgba.data(),
                            picture.width * 4);
    std::error_code error;
    if (!ok) {
        std::filesystem::remove(aside, error);
        return false;
    }
    std::filesystem::rename(aside, target, error);
    if (error) std::filesystem::remove(aside, error);
    return !error;
}

bool ReadPngFile(const std::string& path, Bitmap& picture) {
    int w = 0, h = 0, channels = 0;
    // The last argument asks for four channels whatever the file holds, hence the factor 4 below;
    // channels receives the file's own count and is not used.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) return false;
    picture.width = w;
    picture.height = h;
    picture.rgba.assign(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return true;
}

WindowScreenCapture::~WindowScreenCapture() {
    // Destroying a std::thread that is still joinable would terminate the program.
    WaitForWrites();
}

void WindowScreenCapture::CaptureNextFrame(const std::string& pngPath,
                                           std::function<void(bool written)> done) {
    pending_.push_back({pngPath, std::move(done)});
}

void WindowScreenCapture::FrameDrawn(const Bitmap& frame) {
    if (pending_.empty()) return;
    WaitForWrites();  // the previous ones finished long ago (a write takes a fraction of a second)
    if (writeOnThisThread_) {
        for (Request& request : pending_) {
            const bool written = WritePngFile(request.path, frame);
            poster_.Post([path = request.path, written, done = std::move(request.done)] {
                if (!written) engine::Debug::LogError(fmt::format("screen capture: cannot write {}", path));
                if (done) done(written);
            });
        }
        pending_.clear();
        return;
    }
    // One copy shared by all the writers, since frame is only a reference and the threads outlive
    // this call.
    auto picture = std::make_shared<const Bitmap>(frame);
    auto post = poster_.Detached();
    for (Request& request : pending_) {
        // Counted before the thread starts, so the request is never both gone from pending_ and
        // missing from the outstanding operations.
        engine::MainThreadQueue::BeginOperation();
        writers_.emplace_back([picture, post, path = request.path, done = std::move(request.done)] {
            bool written = WritePngFile(path, *picture);
            post([path, written, done] {
                if (!written) engine::Debug::LogError(fmt::format("screen capture: cannot write {}", path));
                if (done) done(written);
            });
            // Ends after the completion is queued, so a waiting frame loop runs it next.
            engine::MainThreadQueue::EndOperation();
        });
    }
    pending_.clear();
}

void WindowScreenCapture::WaitForWrites() {
    for (std::thread& t : writers_)
        if (t.joinable()) t.join();
    writers_.clear();
}

}  // namespace platform::desktop
