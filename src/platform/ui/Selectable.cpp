/*
 * Tracks whether a widget is held down and combines that with its own flag and the canvas groups
 * above it into a state and a tint. The pointer handlers set the pressed flag; the groups are read
 * afresh by walking up the parents, so nothing has to report a group change. Disabled wins over
 * pressed in both results.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/Canvas.h"

namespace engine {

namespace {

// Alpha is scaled too, and only the upper end is capped: 0.78 with multiplier 1.5 gives 1.17,
// stored as 1.
Color Scaled(Color c, float multiplier) {
    return {std::min(1.0f, c.r * multiplier), std::min(1.0f, c.g * multiplier),
            std::min(1.0f, c.b * multiplier), std::min(1.0f, c.a * multiplier)};
}

}  // namespace

// pressed_ is left out, so a copy made during a press starts released.
Selectable::Selectable(const Selectable& other)
    : Component(other),
      IPointerDownHandler(other),
      IPointerUpHandler(other),
      interactable(other.interactable),
      transition(other.transition),
      colors(other.colors),
      targetGraphic(other.targetGraphic) {}

bool Selectable::IsInteractable() const {
    return interactable && GroupsAllow();
}

bool Selectable::GroupsAllow() const {
    for (const GameObject* o = gameObject(); o; o = o->parent()) {
        bool stop = false;
        for (auto* group : o->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!group->interactable) return false;
            // Noted rather than acted on at once, so another enabled group on this same object can
            // still refuse.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}

SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    return pressed_ ? SelectionState::Pressed : SelectionState::Normal;
}

Color Selectable::TintFor(bool groupsAllow) const {
    if (transition == Transition::None) return Color::white();
    if (!interactable || !groupsAllow) return Scaled(colors.disabledColor, colors.colorMultiplier);
    return Scaled(pressed_ ? colors.pressedColor : colors.normalColor, colors.colorMultiplier);
}

void Selectable::OnPointerDown(PointerEventData&) {
    pressed_ = IsInteractable();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::RemapReferences(const CloneMap& map) {
    targetGraphic = RemapComponent(map, targetGraphic);
}

}  // namespace engine
