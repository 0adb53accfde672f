/*
 * Turns player-like actions into engine input followed by frames. Tap, Drag and PressEscape go
 * through the event system or the input queue and then call Runtime::Frame, so the game has had a
 * chance to react when they return. Seconds and AdvanceUntil only run frames, while Pause, Resume
 * and MoveClocks run none. Tap and Drag look their object up through Find, once among active
 * objects and again among hidden ones to explain a failure.
 */
#include "platform/harness/Driver.h"

#include <algorithm>
#include <cmath>

#include "platform/clock/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace harness {
namespace {

// Depth first, root by root: a root's own name is tried before its descendants, and the first
// match wins. Skipping an inactive root skips everything below it as well.
engine::GameObject* FindIn(const std::vector<std::unique_ptr<engine::GameObject>>& roots, std::string_view name,
                           bool includeInactive) {
    for (const auto& r : roots) {
        if (r->destroyed() || (!includeInactive && !r->activeInHierarchy())) continue;
        if (r->name() == name) return r.get();
        if (auto* found = r->FindDescendant(name, includeInactive)) return found;
    }
    return nullptr;
}

}  // namespace

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) runtime_.Frame();
}

void Driver::Seconds(double seconds) {
    double step = runtime_.frameStep();
    // Rounds up to whole frames: at 1/30 s a step, 0.05 s is 1.5 steps and runs 2 frames. The 1e-9
    // absorbs division noise, so a quotient of 3.0000000001 stays at 3 frames instead of becoming
    // 4.
    long frames = static_cast<long>(std::ceil(seconds / step - 1e-9));
    for (long i = 0; i < frames; ++i) runtime_.Frame();
}

bool Driver::AdvanceUntil(const std::function<bool()>& condition, double maxSeconds) {
    double start = engine::Time::timeAsDouble();
    for (;;) {
        // Tested before the time limit, so a condition met by the very last frame still counts,
        // and with maxSeconds 0 it is tested once without running a frame.
        if (condition()) return true;
        if (engine::Time::timeAsDouble() - start >= maxSeconds) return false;
        runtime_.Frame();
    }
}

engine::GameObject* Driver::Find(std::string_view nameOrPath, bool includeInactive) {
    size_t slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    engine::GameObject* at = nullptr;
    // The active scene is searched before the persistent one, so it wins when both have the name.
    for (engine::Scene* s : {engine::SceneManager::GetActiveScene(), engine::SceneManager::persistentScene()})
        if (s && (at = FindIn(s->rootObjects(), first, includeInactive))) break;
    // Each turn drops one segment: for "Menu/Play", Menu is found above, then the path becomes
    // "Play", no slash is left, and the loop ends after looking below Menu.
    while (at && slash != std::string_view::npos) {
        nameOrPath = nameOrPath.substr(slash + 1);
        slash = nameOrPath.find('/');
        at = at->FindDescendant(nameOrPath.substr(0, slash), includeInactive);
    }
    return at;
}

// Writes to text only on success; on false the caller's string keeps what it held.
bool Driver::TextOf(const engine::GameObject* object, std::string& text) {
    if (!object) return false;
    auto* label = object->GetComponent<engine::Text>();
    if (!label) label = object->GetComponentInChildren<engine::Text>(true);
    if (!label) return false;
    text = label->text;
    return true;
}

TapResult Driver::Tap(std::string_view nameOrPath) {
    const std::string name(nameOrPath);
    engine::GameObject* object = Find(nameOrPath, false);
    if (!object) {
        return {false, Find(nameOrPath, true) ? "tap " + name + ": the object is hidden (inactive)"
                                              : "tap " + name + ": no object with that name"};
    }
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return {false, "tap " + name + ": there is no interface input system"};
    std::string whyNot;
    if (!events->Click(object, &whyNot)) return {false, "tap " + name + ": " + whyNot};
    runtime_.Frame();
    return {true, {}};
}

TapResult Driver::Drag(std::string_view nameOrPath, engine::Vector2 from, engine::Vector2 to, int steps) {
    const std::string name(nameOrPath);
    engine::GameObject* object = Find(nameOrPath, false);
    if (!object) {
        return {false, Find(nameOrPath, true) ? "drag " + name + ": the object is hidden (inactive)"
                                              : "drag " + name + ": no object with that name"};
    }
    // The touches below go to Input rather than through Click, so a disabled event system has to
    // be caught here.
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events || !events->isActiveAndEnabled()) return {false, "drag " + name + ": interface input is switched off"};
    if (!object->rectTransform()) return {false, "drag " + name + ": is not an interface object"};
    const engine::Vector2 centre = object->rectTransform()->worldRect().center();
    const engine::Vector2 start{centre.x + from.x, centre.y + from.y};
    const engine::Vector2 end{centre.x + to.x, centre.y + to.y};
    engine::GameObject* top = events->RaycastTop(start);
    // Climbs from the topmost object hit, so a touch on a label inside the wanted object is
    // accepted. It ends at null when something else covers the point or nothing was hit.
    engine::GameObject* reached = top;
    while (reached && reached != object) reached = reached->parent();
    if (!reached)
        return {false, "drag " + name + ": a touch there reaches " + (top ? top->Path() : std::string("nothing"))};
    engine::Input::FeedTouch(0, engine::TouchPhase::Began, start);
    runtime_.Frame();
    // At least one move, which also keeps the division below from dividing by zero. With 10 steps
    // t runs from 0.1 to 1, so the finger is already at the end before it lifts, and the whole
    // drag takes 12 frames.
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        engine::Input::FeedTouch(0, engine::TouchPhase::Moved,
                                 {start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t});
        runtime_.Frame();
    }
    engine::Input::FeedTouch(0, engine::TouchPhase::Ended, end);
    runtime_.Frame();
    return {true, {}};
}

void Driver::PressEscape() {
    engine::Input::FeedKey(engine::KeyCode::Escape, true);
    runtime_.Frame();
    // Fed after the frame, so that frame sees the key down and the release waits for the next one.
    engine::Input::FeedKey(engine::KeyCode::Escape, false);
}

void Driver::Pause() { runtime_.Pause(); }
void Driver::Resume() { runtime_.Resume(); }

bool Driver::ClocksHaveRoomFor(double seconds) const {
    platform::FakeClock* clock = runtime_.fakeClock();
    return !clock || platform::ClockRange::HasRoomFor(clock->UtcNow(), seconds);
}

// Does not check the range itself; callers ask ClocksHaveRoomFor first.
bool Driver::MoveClocks(double seconds) {
    if (!runtime_.fakeClock()) return false;
    runtime_.fakeClock()->Advance(seconds);
    return true;
}

}  // namespace harness
