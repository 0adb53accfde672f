/*
 * Switches a button's overlay and the ink of its marks together, skipping unset ones.
 */
#include "gameplay/ButtonDisabledLook.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

void ButtonDisabledLook::Show(bool pressable) const {
    if (overlay) overlay->SetActive(!pressable);
    for (engine::Graphic* mark : marks)
        if (mark) mark->color = pressable ? enabledInk : disabledInk;
}

void ButtonDisabledLook::Remap(const engine::CloneMap& map) {
    overlay = map.Remap(overlay);
    // Taken by reference, so the remapped pointer replaces the entry in the list.
    for (engine::Graphic*& mark : marks) mark = engine::RemapComponent(map, mark);
}
