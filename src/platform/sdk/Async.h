#pragma once
// Helpers shared by the service implementations that complete later: every completion reaches the
// game on the main thread, through the main-thread queue, and never after its service is gone.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/MainThreadQueue.h"

namespace platform {

using UtcTime = std::chrono::system_clock::time_point;
using UtcClock = std::function<UtcTime()>;

inline UtcTime SystemUtcNow() {
    return std::chrono::system_clock::now();
}
// "2024-05-01T12:30:05.250Z": ISO 8601 in UTC with milliseconds.
std::string FormatUtcIso(UtcTime time);

// Posts calls to the main thread on behalf of one service object. A call still queued when the
// object is destroyed is dropped instead of touching freed memory. Post is safe from any thread.
class MainThreadPoster {
public:
    MainThreadPoster() = default;
    MainThreadPoster(const MainThreadPoster&) = delete;
    MainThreadPoster& operator=(const MainThreadPoster&) = delete;

    void Post(std::function<void()> call) const {
        std::weak_ptr<int> alive = token_;
        engine::MainThreadQueue::Post([alive, call = std::move(call)] {
            if (alive.lock()) call();
        });
    }

    // The same posting as a plain function that may outlive this object (for a worker thread).
    std::function<void(std::function<void()>)> Detached() const {
        std::weak_ptr<int> alive = token_;
        return [alive](std::function<void()> call) {
            engine::MainThreadQueue::Post([alive, call = std::move(call)] {
                if (alive.lock()) call();
            });
        };
    }

private:
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

}  // namespace platform
