/*
 * Runs the game's frame loop: a Tick advances the clocks, then takes components, coroutines, timed
 * calls and plug-in systems through a fixed order of phases. The state sits in Engine::Impl as
 * lists that callbacks may change while a pass is walking them. So components, routines and timed
 * calls are taken out by nulling a slot or setting a flag, and the lists are swept once the pass
 * is over. A component must be registered before it can be queued for Start, and it enters the
 * update list when that Start runs. Queued destruction waits until LateUpdate is done.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

namespace engine {

namespace detail {

long CurrentFrame() { return Time::frameCount(); }
double CurrentGameTime() { return Time::timeAsDouble(); }
double CurrentRealtime() { return Time::realtimeAsDouble(); }

// The member pointer names a virtual function of Component, so the call still reaches the override
// in the derived type.
void CallGuarded(Component* c, const char* what, void (Component::*fn)()) {
    Guarded(what, [&] { (c->*fn)(); });
}

}  // namespace detail

namespace {

// The largest size_t, so it fails any "i < size()" test and needs no check of its own there.
// Component starts both of its list indexes with the same value.
constexpr size_t kNoIndex = static_cast<size_t>(-1);

// Waits compare accumulated frame times; this absorbs the rounding of many small additions.
constexpr double kTimeEpsilon = 1e-6;
// At most this many fixed steps run in one frame, so a long stall does not snowball.
constexpr int kMaxFixedStepsPerFrame = 8;

// One started coroutine together with the nested ones it waits on. The entry owns the root handle,
// and stopping sets a flag because the coroutine may be the one now executing.
struct RoutineEntry {
    RoutineId id;
    Component* owner;
    Routine::Handle root;
    bool stopped = false;
    bool running = false;
};

struct InvokeEntry {
    Component* owner;
    std::string name;
    std::function<void()> call;
    double nextTime;
    float rate;  // < 0: once
    long createdFrame;
    bool cancelled = false;
};

struct SystemEntry {
    Engine::SystemId id;
    FramePhase phase;
    std::string name;
    std::function<void()> step;
};

// Any wait except None lasts into a later frame: a routine that waits 0 seconds in frame 10
// resumes in frame 11 at the earliest. The frame test comes first, so a condition is not evaluated
// in the frame that set it.
bool WaitIsOver(const Routine::promise_type& p) {
    long frame = Time::frameCount();
    if (frame <= p.suspendedFrame && p.wait != WaitKind::None) return false;
    switch (p.wait) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        case WaitKind::Seconds: return Time::timeAsDouble() + kTimeEpsilon >= p.until;
        case WaitKind::RealtimeSeconds: return Time::realtimeAsDouble() + kTimeEpsilon >= p.until;
        case WaitKind::Until: {
            // This value stands if the predicate throws, so a failing Until condition counts as
            // not met and is asked again next frame.
            bool result = false;
            Guarded("routine wait condition", [&] { result = p.predicate(); });
            return result;
        }
        case WaitKind::While: {
            // Starts as true for the same reason: a While condition that throws keeps the routine
            // waiting.
            bool result = true;
            Guarded("routine wait condition", [&] { result = p.predicate(); });
            return !result;
        }
        case WaitKind::Child: return false;
    }
    return false;
}

// Finds the innermost coroutine of a nested chain, which holds both the wait to test and the point
// to resume. If A waits on B and B waits 2 seconds, A's handle leads to B. A finished child is not
// entered, since resuming a done coroutine is undefined.
Routine::Handle Leaf(Routine::Handle h) {
    while (h.promise().wait == WaitKind::Child && h.promise().child && !h.promise().child.done())
        h = h.promise().child;
    return h;
}

}  // namespace

struct Engine::Impl {
    std::unordered_set<const Component*> live;  // every component not yet freed
    std::vector<Component*> updatables;         // started components with per-frame calls; null where removed
    std::vector<Component*> pendingStarts;      // enabled, waiting for Start; null where removed
    // Held by pointer, here and in invokes, so an entry keeps its address when a callback adds
    // another and the vector grows.
    std::vector<std::unique_ptr<RoutineEntry>> routines;
    std::vector<std::unique_ptr<InvokeEntry>> invokes;
    std::vector<SystemEntry> systems;
    std::vector<std::uint64_t> destroyObjects;  // instance ids
    std::vector<Component*> destroyComponents;
    RoutineId nextRoutine = 0;
    SystemId nextSystem = 0;
    double fixedAccumulator = 0;
    bool paused = false;
    bool quitting = false;
    bool compactNeeded = false;
    Event<bool> pauseEvent;
    Event<> quitEvent;

    void RunSystems(FramePhase phase) {
        // The size is read again on each turn, so a system that a step adds for this same phase
        // still runs in this pass.
        for (size_t i = 0; i < systems.size(); ++i) {
            if (systems[i].phase != phase) continue;
            auto step = systems[i].step;  // the step may remove systems
            Guarded(systems[i].name, step);
        }
    }

    void StartPending() {
        size_t n = pendingStarts.size();  // components enabled during the pass start next frame
        for (size_t i = 0; i < n; ++i) {
            Component* c = pendingStarts[i];
            if (!c) continue;
            // Slot and index are cleared before the checks below, so a component skipped here can
            // be accepted by QueueStart again later.
            pendingStarts[i] = nullptr;
            c->startIndex_ = kNoIndex;
            // One that was disabled again before its Start is queued anew when next enabled.
            if (c->started_ || !c->awoken_ || !c->isActiveAndEnabled()) continue;
            // Set before Start runs, so disabling and enabling the component inside its own Start
            // cannot queue a second one.
            c->started_ = true;
            if (c->wantsUpdate()) {
                // Listed before Start is called, so a component destroyed during Start is found
                // and nulled by Unregister. Since this pass comes before Update in Tick, a
                // component gets its first Update in the frame of its Start.
                c->updateIndex_ = updatables.size();
                updatables.push_back(c);
            }
            detail::CallGuarded(c, "Start", &Component::Start);
        }
        // Drops the n slots just handled. Components queued meanwhile move to the front, so their
        // stored indexes must be written again: with n = 3, the one at slot 3 becomes slot 0.
        pendingStarts.erase(pendingStarts.begin(), pendingStarts.begin() + static_cast<long>(n));
        for (size_t i = 0; i < pendingStarts.size(); ++i)
            if (pendingStarts[i]) pendingStarts[i]->startIndex_ = i;
    }

    void RunUpdate(void (Component::*fn)(), const char* what) {
        size_t n = updatables.size();
        for (size_t i = 0; i < n; ++i) {
            // A slot may have been nulled earlier in this pass. Slots do not shift meanwhile,
            // because Compact waits until the frame's destruction is done.
            Component* c = updatables[i];
            if (c && !c->destroyed_ && c->isActiveAndEnabled()) detail::CallGuarded(c, what, fn);
        }
    }

    // Turns variable frame time into equal steps and carries the rest over. With 0.02 s steps,
    // 0.05 s gives two steps and leaves 0.01 s for the next frame.
    void RunFixedSteps() {
        fixedAccumulator += Time::s_deltaTime;
        double saved = Time::s_deltaTime;
        int steps = 0;
        while (fixedAccumulator + kTimeEpsilon >= Time::s_fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
            // FixedUpdate code that reads the frame's delta time gets the step length. The real
            // value is put back after the loop for Update and the later phases.
            Time::s_deltaTime = Time::s_fixedDeltaTime;
            RunUpdate(&Component::FixedUpdate, "FixedUpdate");
            fixedAccumulator -= Time::s_fixedDeltaTime;
            ++steps;
        }
        // Time beyond the cap is dropped, not owed: after a 1 s frame, eight 0.02 s steps cover
        // 0.16 s and the other 0.84 s is forgotten.
        if (steps == kMaxFixedStepsPerFrame) fixedAccumulator = 0;
        Time::s_deltaTime = saved;
    }

    void ResumeRoutines() {
        // Routines started during the pass lie beyond n. StartRoutine has already run them to
        // their first wait, so they are left for the next frame.
        size_t n = routines.size();
        for (size_t i = 0; i < n; ++i) {
            RoutineEntry* r = routines[i].get();
            if (r->stopped || r->root.done()) continue;
            Routine::Handle leaf = Leaf(r->root);
            if (!WaitIsOver(leaf.promise())) continue;
            Resume(*r, leaf);
        }
        RemoveFinishedRoutines();
    }

    static void Resume(RoutineEntry& r, Routine::Handle leaf) {
        // While this is set, RemoveFinishedRoutines leaves the entry alone, because destroying a
        // coroutine that is executing is undefined.
        r.running = true;
        leaf.resume();
        r.running = false;
        if (r.root.done()) {
            if (r.root.promise().error) LogGuardedException("routine", r.root.promise().error);
            r.stopped = true;
        }
    }

    // The place where coroutine frames are destroyed during play. The entry leaves the list with
    // its frame, so the engine's destructor does not destroy it twice.
    void RemoveFinishedRoutines() {
        std::erase_if(routines, [](const std::unique_ptr<RoutineEntry>& r) {
            if (r->running || !(r->stopped || r->root.done())) return false;
            r->root.destroy();
            return true;
        });
    }

    void RunInvokes() {
        size_t n = invokes.size();
        for (size_t i = 0; i < n; ++i) {
            InvokeEntry* e = invokes[i].get();
            // A call added in this frame waits for the next one, even with a delay of 0.
            if (e->cancelled || Time::frameCount() <= e->createdFrame) continue;
            if (Time::timeAsDouble() + kTimeEpsilon < e->nextTime) continue;
            if (e->rate < 0) {
                // Marked before the call runs, so IsInvoking no longer counts it, and the call may
                // schedule itself again under the same name.
                e->cancelled = true;
            } else {
                // Keeps its cadence; a rate of 0 calls once a frame.
                e->nextTime = e->rate > 0 ? e->nextTime + e->rate : Time::timeAsDouble();
            }
            auto call = e->call;
            Guarded("invoked call " + e->name, call);
        }
        std::erase_if(invokes, [](const std::unique_ptr<InvokeEntry>& e) { return e->cancelled; });
    }

    void DestroyQueued() {
        // Destroying may queue more (OnDestroy of one object destroying another).
        while (!destroyObjects.empty() || !destroyComponents.empty()) {
            // The list is moved out first, so requests made during destruction go into a fresh
            // list and are picked up by the outer loop.
            auto objects = std::move(destroyObjects);
            destroyObjects.clear();
            for (std::uint64_t id : objects)
                if (GameObject* o = GameObject::FromInstanceId(id)) GameObject::DestroyImmediate(o);
            auto comps = std::move(destroyComponents);
            destroyComponents.clear();
            // A component queued twice is unregistered the first time, so its second entry fails
            // the check.
            for (Component* c : comps)
                if (IsRegistered(c)) DestroyComponentNow(c);
        }
    }

    void DestroyComponentNow(Component* c);
    // Reads only the pointer value until it is known to be live (it may have been freed).
    bool IsRegistered(const Component* c) const { return live.count(c) != 0; }

    void Compact() {
        std::erase(updatables, nullptr);
        for (size_t i = 0; i < updatables.size(); ++i) updatables[i]->updateIndex_ = i;
        compactNeeded = false;
    }
};

// Runs the closing lifecycle steps of one component and removes it from its object. OnDisable runs
// if OnEnable had no matching OnDisable yet, and OnDestroy if Awake ever ran.
void Engine::Impl::DestroyComponentNow(Component* c) {
    GameObject* owner = c->gameObject();
    if (!owner) return;
    auto& list = owner->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
    if (it == list.end()) return;
    if (!c->destroyed_) {
        if (c->enabledCalled_) {
            // Cleared before the call, so a nested disable or destroy does not see OnDisable as
            // still owed.
            c->enabledCalled_ = false;
            detail::CallGuarded(c, "OnDisable", &Component::OnDisable);
        }
        c->destroyed_ = true;
        if (c->awoken_) detail::CallGuarded(c, "OnDestroy", &Component::OnDestroy);
    }
    // These come before the erase, which frees c: Unregister still reads and writes its list
    // indexes.
    Engine::Current()->StopRoutinesOf(c);
    Engine::Current()->CancelInvokes(c, nullptr);
    Engine::Current()->Unregister(c);
    list.erase(it);
}

Engine::Engine() : impl_(new Impl) {
    // Room for a game scene's components from the start, so no frame rehashes them all.
    impl_->live.reserve(std::size_t{1} << 15);
    if (s_current) Debug::LogError("A second engine was created while one is running");
    s_current = this;
    // The clocks are static and outlive an engine, so a new one has to set them back to zero.
    Time::s_deltaTime = Time::s_unscaledDeltaTime = Time::s_time = Time::s_unscaledTime = Time::s_realtime = 0;
    Time::s_frameCount = 0;
    Time::s_timeScale = 1;
    Application::s_quitRequested = false;
    Application::s_paused = false;
    Input::Reset();  // a new engine starts with no touches or keys held
}

Engine::~Engine() {
    // Scenes go first, while s_current and impl_ are still valid, because destroying a component
    // calls back into the engine.
    SceneManager::UnloadAll();
    for (auto& r : impl_->routines) r->root.destroy();
    impl_->routines.clear();
    MainThreadQueue::Clear();
    delete impl_;
    s_current = nullptr;
}

long Engine::frameCount() const { return Time::frameCount(); }

// The frame order, in one place:
//   input -> posted completions -> Start -> fixed steps -> Update -> routines and timed calls ->
//   tweens -> LateUpdate -> destruction and scene loads -> end of frame (store commit) -> render.
void Engine::Tick(double unscaledDelta) {
    if (unscaledDelta < 0) unscaledDelta = 0;
    ++Time::s_frameCount;
    Time::s_unscaledDeltaTime = unscaledDelta;
    // Only game time is scaled: at a scale of 0.5, a 0.04 s frame adds 0.02 s to s_time and 0.04 s
    // to the unscaled and real clocks.
    Time::s_deltaTime = unscaledDelta * Time::s_timeScale;
    Time::s_time += Time::s_deltaTime;
    Time::s_unscaledTime += unscaledDelta;
    Time::s_realtime += unscaledDelta;

    impl_->RunSystems(FramePhase::Input);
    MainThreadQueue::RunPending();
    impl_->StartPending();
    impl_->RunSystems(FramePhase::Start);
    impl_->RunFixedSteps();
    // Systems of this phase run once per frame, after all fixed steps, however many there were.
    impl_->RunSystems(FramePhase::Fixed);
    impl_->RunUpdate(&Component::Update, "Update");
    impl_->RunSystems(FramePhase::Update);
    impl_->ResumeRoutines();
    impl_->RunInvokes();
    impl_->RunSystems(FramePhase::Routines);
    impl_->RunSystems(FramePhase::Tweens);
    impl_->RunUpdate(&Component::LateUpdate, "LateUpdate");
    impl_->RunSystems(FramePhase::LateUpdate);
    impl_->DestroyQueued();
    SceneManager::ProcessPendingLoads();
    // A second pass, so that whatever the scene loads queued for destruction is gone before the
    // frame is committed and drawn.
    impl_->DestroyQueued();
    impl_->RunSystems(FramePhase::Destroy);
    if (impl_->compactNeeded) impl_->Compact();
    impl_->RunSystems(FramePhase::EndOfFrame);
    impl_->RunSystems(FramePhase::Render);
}

Engine::SystemId Engine::AddSystem(FramePhase phase, std::string name, std::function<void()> step) {
    SystemId id = ++impl_->nextSystem;
    impl_->systems.push_back({id, phase, std::move(name), std::move(step)});
    return id;
}

void Engine::RemoveSystem(SystemId id) {
    std::erase_if(impl_->systems, [&](const SystemEntry& s) { return s.id == id; });
}

namespace {

// Calls f on enabled components of active objects, parents before children. Pushing in reverse
// makes the stack yield siblings in their own order. Components are gathered before the first
// call, so a callback that changes the hierarchy does not disturb the walk.
void ForEachComponent(const std::vector<std::unique_ptr<GameObject>>& roots, const std::function<void(Component*)>& f) {
    std::vector<GameObject*> stack;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(it->get());
    std::vector<Component*> found;
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (!o->activeInHierarchy()) continue;
        for (auto& c : o->components())
            if (c->enabled() && !c->destroyed()) found.push_back(c.get());
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
    }
    for (Component* c : found)
        if (!c->destroyed()) f(c);
}

void ForEachLoadedComponent(const std::function<void(Component*)>& f) {
    ForEachComponent(SceneManager::GetActiveScene()->rootObjects(), f);
    ForEachComponent(SceneManager::persistentScene()->rootObjects(), f);
}

}  // namespace

void Engine::SetApplicationPaused(bool paused) {
    // Repeating the current state is ignored, so listeners hear one call per change.
    if (impl_->paused == paused) return;
    impl_->paused = paused;
    // Set before the callbacks, so Application::isFocused() already gives the new answer inside
    // them. Going to the background sends OnApplicationFocus(false), then
    // OnApplicationPause(true).
    Application::s_paused = paused;
    ForEachLoadedComponent([&](Component* c) {
        Guarded("OnApplicationFocus", [&] { c->OnApplicationFocus(!paused); });
        Guarded("OnApplicationPause", [&] { c->OnApplicationPause(paused); });
    });
    impl_->pauseEvent.Invoke(paused);
}

bool Engine::applicationPaused() const { return impl_->paused; }

void Engine::Quit() {
    if (impl_->quitting) return;
    // Set first, so a quit handler that calls Quit again returns at once.
    impl_->quitting = true;
    ForEachLoadedComponent([](Component* c) { Guarded("OnApplicationQuit", [&] { c->OnApplicationQuit(); }); });
    impl_->quitEvent.Invoke();
    // Run once more so that what the quit handlers wrote is committed too.
    impl_->RunSystems(FramePhase::EndOfFrame);
}

Event<bool>& Engine::onApplicationPause() { return impl_->pauseEvent; }
Event<>& Engine::onApplicationQuit() { return impl_->quitEvent; }

void Engine::Register(Component* c) { impl_->live.insert(c); }

void Engine::Unregister(Component* c) {
    // A component that is not registered is ignored, which makes a second call harmless.
    if (!impl_->live.erase(c)) return;
    // The slot must really hold c, so an index that is unset or out of date cannot clear another
    // component's place.
    if (size_t i = c->updateIndex_; i < impl_->updatables.size() && impl_->updatables[i] == c) {
        impl_->updatables[i] = nullptr;
        impl_->compactNeeded = true;
    }
    if (size_t i = c->startIndex_; i < impl_->pendingStarts.size() && impl_->pendingStarts[i] == c)
        impl_->pendingStarts[i] = nullptr;
    c->updateIndex_ = c->startIndex_ = kNoIndex;
}

void Engine::QueueStart(Component* c) {
    // Refuses a component that has started, is already queued or is not registered, so it holds
    // one slot at most.
    if (c->started_ || c->startIndex_ != kNoIndex || !impl_->live.count(c)) return;
    c->startIndex_ = impl_->pendingStarts.size();
    impl_->pendingStarts.push_back(c);
}

RoutineId Engine::StartRoutine(Component* owner, Routine routine) {
    if (!routine.valid()) return 0;
    if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy() || owner->destroyed()) {
        Debug::LogWarning("Coroutine couldn't be started because the game object '" +
                          (owner && owner->gameObject() ? owner->gameObject()->name() : std::string("?")) +
                          "' is inactive!");
        return 0;
    }
    auto entry = std::make_unique<RoutineEntry>();
    // Ids begin at 1, which leaves 0 to mean that no routine was started.
    entry->id = ++impl_->nextRoutine;
    entry->owner = owner;
    entry->root = routine.Release();
    RoutineEntry& r = *entry;
    RoutineId id = r.id;
    // Listed before its first step, so that step can already stop the routine through its owner.
    // The id returned may belong to a routine that has finished.
    impl_->routines.push_back(std::move(entry));
    Impl::Resume(r, r.root);  // runs until its first wait
    return id;
}

void Engine::StopRoutine(RoutineId id) {
    for (auto& r : impl_->routines)
        if (r->id == id) r->stopped = true;
}

void Engine::StopRoutinesOf(const Component* owner) {
    // The owner may be on its way out: entries only compare the pointer and then forget it.
    for (auto& r : impl_->routines)
        if (r->owner == owner) {
            r->stopped = true;
            // Forgotten so that a later component allocated at the same address is not taken for
            // the owner.
            r->owner = nullptr;
        }
}

void Engine::StopRoutinesOfObject(const GameObject* object) {
    for (const auto& c : object->components()) StopRoutinesOf(c.get());
}

int Engine::runningRoutineCount() const {
    int n = 0;
    for (auto& r : impl_->routines)
        if (!r->stopped && !r->root.done()) ++n;
    return n;
}

void Engine::AddInvoke(Component* owner, const std::string& name, std::function<void()> call, float delay, float rate) {
    auto e = std::make_unique<InvokeEntry>();
    e->owner = owner;
    e->name = name;
    e->call = std::move(call);
    // A negative delay counts as 0.
    e->nextTime = Time::timeAsDouble() + std::max(0.0f, delay);
    e->rate = rate;
    e->createdFrame = Time::frameCount();
    impl_->invokes.push_back(std::move(e));
}

// A null name cancels all calls of the owner. Entries are flagged, not erased, because RunInvokes
// may be walking the list.
void Engine::CancelInvokes(const Component* owner, const std::string* name) {
    for (auto& e : impl_->invokes)
        if (e->owner == owner && (!name || e->name == *name)) e->cancelled = true;
}

bool Engine::IsInvoking(const Component* owner, const std::string& name) const {
    for (auto& e : impl_->invokes)
        if (e->owner == owner && e->name == name && !e->cancelled) return true;
    return false;
}

// Objects are queued by instance id and looked up again when their turn comes, so one that is
// already gone is skipped.
void Engine::QueueDestroy(GameObject* object) { impl_->destroyObjects.push_back(object->instanceId()); }
void Engine::QueueDestroy(Component* component) { impl_->destroyComponents.push_back(component); }

}  // namespace engine
