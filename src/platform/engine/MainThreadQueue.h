#pragma once
// Work that finishes on another thread (an HTTP fetch) posts its completion here; the frame loop
// runs the posted calls on the main thread, so no game code ever takes a lock.
#include <chrono>
#include <functional>

namespace engine {

class MainThreadQueue {
public:
    // Thread-safe. The call runs on the main thread during the next frame.
    static void Post(std::function<void()> call);
    // Runs everything posted so far (main thread only). Returns how many calls ran.
    static int RunPending();

    // Outstanding asynchronous platform operations. A headless run waits in real time while any
    // is outstanding, so game time never runs ahead of pending I/O.
    static void BeginOperation();
    static void EndOperation();
    static int OutstandingOperations();
    // Blocks until something is posted or the timeout passes. True when calls are waiting.
    static bool WaitForPosted(std::chrono::milliseconds timeout);

    static void Clear();
};

}  // namespace engine
