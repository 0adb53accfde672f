#pragma once
// The frame loop. One Engine runs at a time; Tick(dt) runs one frame in the order written in
// Engine.cpp (FrameOrder). Platform pieces (input, tweens, the store, the renderer) plug in as
// systems of a phase; game code lives in components.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

namespace engine {

enum class FramePhase {
    Input,           // platform input, then posted main-thread completions
    Start,           // Start of components that have not started
    Fixed,           // FixedUpdate in 0.02 s steps of game time
    Update,          // Update
    Routines,        // routines and timed calls whose wait is over
    Tweens,          // tweens
    LateUpdate,      // LateUpdate
    Destroy,         // objects destroyed this frame go away; pending scene loads happen
    EndOfFrame,      // the store commits what the frame wrote
    Render,          // the frame is drawn
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current() { return s_current; }

    // One frame: `unscaledDelta` seconds of real time passed since the last one.
    void Tick(double unscaledDelta);
    long frameCount() const;

    // A system runs once a frame in its phase, in the order added.
    using SystemId = std::uint64_t;
    SystemId AddSystem(FramePhase phase, std::string name, std::function<void()> step);
    void RemoveSystem(SystemId id);

    // The application goes to the background (true) or comes back (false).
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const;
    // OnApplicationQuit to every component, then the end-of-frame systems once more.
    void Quit();
    // Raised after the components heard of it (platform services such as the store listen here).
    Event<bool>& onApplicationPause();
    Event<>& onApplicationQuit();

    // Called by components and objects; not for game code.
    void Register(Component* c);
    void Unregister(Component* c);
    // The component was enabled on an active object and waits for its Start.
    void QueueStart(Component* c);
    RoutineId StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutinesOf(const Component* owner);
    void StopRoutinesOfObject(const GameObject* object);
    void AddInvoke(Component* owner, const std::string& name, std::function<void()> call, float delay, float rate);
    void CancelInvokes(const Component* owner, const std::string* name);
    bool IsInvoking(const Component* owner, const std::string& name) const;
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    int runningRoutineCount() const;

    struct Impl;

private:
    static inline Engine* s_current = nullptr;
    Impl* impl_;
};

namespace detail {
// Runs a component's lifecycle call behind the exception guard.
void CallGuarded(Component* c, const char* what, void (Component::*fn)());
}

}  // namespace engine
