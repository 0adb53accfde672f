/*
 * Wires screen buttons so that a newly bound action replaces the old one, and sets their labels;
 * null buttons are skipped throughout.
 */
#include "services/ScreenButtons.h"

#include <utility>

#include "app/EffectsUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/SoundController.h"

namespace services {

void BindPress(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    // The listener keeps its own action, since the tap comes after this call has returned;
    // whatever the action points to must live until Unbind.
    button->onClick.AddListener([button, action = std::move(action)] {
        SoundController::PlaySound(SoundController::ButtonClick);
        EffectsUtil::PressThen(button->gameObject(), action);
    });
}

void Unbind(engine::Button* button) {
    if (button) button->onClick.RemoveAllListeners();
}

void SetButtonLabel(engine::Button* button, const std::string& text) {
    if (!button) return;
    if (engine::GameObject* label = button->gameObject()->FindChild("label"))
        if (auto* t = label->GetComponent<engine::Text>()) t->text = text;
}

}  // namespace services
