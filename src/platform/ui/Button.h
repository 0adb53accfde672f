#pragma once
// A pressable widget: a press and release over it (or EventSystem::Click) raises onClick while it
// is active and interactable.
#include "platform/ui/RuntimeEvent.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Button : public Cloneable<Button, Selectable>, public IPointerClickHandler {
public:
    RuntimeEvent<> onClick;

    // The click as the player makes it: nothing happens unless the button is active and
    // interactable.
    void Press();
    void OnPointerClick(PointerEventData& data) override;
};

// An on/off widget; `graphic` (a check mark) is shown while it is on.
class Toggle : public Cloneable<Toggle, Selectable>, public IPointerClickHandler {
public:
    Graphic* graphic = nullptr;
    RuntimeEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(PointerEventData& data) override;
    void OnEnable() override { ShowState(); }
    void RemapReferences(const CloneMap& map) override;

private:
    void ShowState();
    bool isOn_ = true;
};

}  // namespace engine
