#pragma once
// Base of the widgets a player presses (buttons, toggles, sliders): the interactable flag, the
// graphic that shows the widget's state and the tints for each state. The tint is data: the draw
// list hands it to the renderer, which multiplies it into the target graphic's colour.
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace engine {

enum class SelectionState { Normal, Pressed, Disabled };
enum class Transition { None, ColorTint };

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // The graphic tinted by state; when not set, the first graphic on the same object (taken
    // when the widget wakes).
    Graphic* targetGraphic = nullptr;

    // Interactable, and no canvas group above says otherwise.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }
    SelectionState currentSelectionState() const;
    // The colour multiplied into the target graphic for the current state.
    Color currentTint() const { return TintFor(GroupsAllow()); }
    // The same, given whether the canvas groups above allow interaction (the draw list knows).
    Color TintFor(bool groupsAllow) const;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

    void Awake() override;
    void OnDisable() override { pressed_ = false; }
    void RemapReferences(const CloneMap& map) override;
    bool wantsUpdate() const override { return false; }

protected:
    Selectable() = default;
    // No canvas group above turns interaction off.
    bool GroupsAllow() const;
    Selectable(const Selectable& other);

private:
    bool pressed_ = false;
};

// Copies keep component references into their own hierarchy (see CloneMap).
template <class T>
T* RemapComponent(const CloneMap& map, T* original) {
    if (!original) return nullptr;
    return dynamic_cast<T*>(map.Remap(static_cast<Component*>(original)));
}
inline RectTransform* RemapRect(const CloneMap& map, RectTransform* original) {
    if (!original) return nullptr;
    return dynamic_cast<RectTransform*>(map.Remap(static_cast<Transform*>(original)));
}

}  // namespace engine
