/*
 * Joins an engine to its key-value store, an event system and an optional fake clock. The
 * constructor hooks the store to the end of each frame and to the pause and quit events, so Pause
 * and Quit here reach it through the engine. Frame waits for outstanding operations, ticks the
 * engine, then moves the clock.
 */
#include "platform/harness/Runtime.h"

#include <chrono>

#include "platform/clock/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"

namespace harness {
namespace {

// An operation that takes longer than this is treated as lost rather than stalling the run.
constexpr auto kLongestWait = std::chrono::seconds(30);

// Looked up at each call, so without a store of its own the runtime follows whichever one is
// installed at that moment.
platform::IKeyValueStore* StoreOf(const Runtime::Options& options) {
    return options.store ? options.store : &platform::PlayerPrefs::Installed();
}

}  // namespace

Runtime::Runtime(Options options) : options_(options), engine_(std::make_unique<engine::Engine>()) {
    if (options_.store) platform::PlayerPrefs::Install(options_.store);
    // One input system for the life of the runtime, kept across scene loads.
    auto* eventSystem = engine::GameObject::Create("EventSystem");
    eventSystem->AddComponent<engine::EventSystem>();
    engine::GameObject::DontDestroyOnLoad(eventSystem);
    // These callbacks hold `this`, which stays valid because a Runtime can be neither copied nor
    // moved.
    engine_->AddSystem(engine::FramePhase::EndOfFrame, "store commit", [this] { StoreOf(options_)->CommitFrame(); });
    engine_->onApplicationPause().AddListener([this](bool paused) { StoreOf(options_)->OnApplicationPause(paused); });
    engine_->onApplicationQuit().AddListener([this] { StoreOf(options_)->OnApplicationQuit(); });
}

Runtime::~Runtime() {
    // The engine goes first, while options_ is still alive for its callbacks. Input is static and
    // outlives the engine, so it is cleared separately.
    engine_.reset();
    engine::Input::Reset();
}

void Runtime::WaitForOutstandingOperations() {
    auto start = std::chrono::steady_clock::now();
    while (engine::MainThreadQueue::OutstandingOperations() > 0) {
        // Waits in slices of 50 ms. A true result ends the wait at once, even if other operations
        // are still outstanding.
        if (engine::MainThreadQueue::WaitForPosted(std::chrono::milliseconds(50))) return;
        if (std::chrono::steady_clock::now() - start > kLongestWait) {
            engine::Debug::LogWarning("An asynchronous operation is still outstanding after 30 s; going on");
            return;
        }
    }
}

void Runtime::Frame() { Frame(options_.frameStep); }

void Runtime::Frame(double seconds) {
    WaitForOutstandingOperations();
    engine_->Tick(seconds);
    // After the tick, so code running in a frame reads the clock as it stood when the frame began.
    if (options_.fakeClock) options_.fakeClock->Advance(seconds);
}

void Runtime::Pause() { engine_->SetApplicationPaused(true); }
void Runtime::Resume() { engine_->SetApplicationPaused(false); }
void Runtime::Quit() { engine_->Quit(); }

}  // namespace harness
