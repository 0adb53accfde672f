/*
 * Scans the panels, skipping null entries, and stops at the first one active in the hierarchy.
 */
#include "gameplay/InputManager.h"

#include "platform/engine/GameObject.h"

bool InputManager::IsAnyPanelShown() const {
    for (const engine::GameObject* panel : uiObjects)
        if (panel && panel->activeInHierarchy()) return true;
    return false;
}
