#include "app/EventSystemUtility.h"

#include "platform/engine/Log.h"
#include "platform/ui/EventSystem.h"

namespace {
// Taken on first use, and taken again when the one we held has gone.
engine::EventSystem* g_eventSystem = nullptr;

engine::EventSystem* CurrentSystem() {
    engine::EventSystem* current = engine::EventSystem::current();
    if (g_eventSystem != current) g_eventSystem = current;
    return g_eventSystem;
}
}  // namespace

void EventSystemUtility::SetActiveInput(bool active) {
    engine::EventSystem* system = CurrentSystem();
    if (!system) {
        engine::Debug::LogWarning("There is no interface input system to switch");
        return;
    }
    system->SetEnabled(active);
}

bool EventSystemUtility::IsInputActive() {
    engine::EventSystem* system = CurrentSystem();
    return system && system->enabled();
}
