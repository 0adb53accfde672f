#pragma once
// One running engine with its platform plumbing: the store commits at the end of every frame
// and checkpoints on pause and quit, interface input is processed, and in a headless run the
// fake clock moves with game time. The program, the scenario tests and the benchmarks all use it.
#include <memory>

#include "platform/engine/Engine.h"

namespace platform {
class IKeyValueStore;
class FakeClock;
}  // namespace platform

namespace harness {

class Runtime {
public:
    struct Options {
        platform::IKeyValueStore* store = nullptr;  // null: whatever PlayerPrefs has installed
        platform::FakeClock* fakeClock = nullptr;    // moves with every frame when given
        double frameStep = 1.0 / 30.0;
    };
    explicit Runtime(Options options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    engine::Engine& engine() { return *engine_; }
    double frameStep() const { return options_.frameStep; }
    platform::FakeClock* fakeClock() const { return options_.fakeClock; }

    // One frame of `frameStep` seconds. While an asynchronous platform operation is
    // outstanding it first waits for it in real time, so game time never runs ahead of I/O.
    void Frame();
    void Frame(double seconds);
    // The application goes to the background and back, and quits, as on a phone.
    void Pause();
    void Resume();
    void Quit();

private:
    void WaitForOutstandingOperations();
    Options options_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace harness
