/*
 * Fills the prestige question from the stored prestige record and passes a confirmed answer to the
 * doPrestige callback. Each opening binds both buttons, notes the frame and calls SetData, which
 * writes the texts and enables OK only if the multiplier would rise. OkButton asks for the loading
 * screen and then runs doPrestige; OnClose plays the button effect and hides the screen. The back
 * key takes the same path as the close button.
 */
#include "boosts/PrestigeView.h"

#include <string>

#include "app/EffectsUtil.h"
#include "app/UIManager.h"
#include "boosts/LoadingView.h"
#include "core/Constants.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "core/NumberFormat.h"
#include "core/PrestigeData.h"
#include "core/TextLookup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/SoundController.h"

using core::TextLookup;
using UIScreenManager::UIManager;
using UIScreenManager::UIManagerExtension;

using engine::SetText;

namespace {

constexpr float kPressSeconds = 0.2f;

}  // namespace

// The pending multiplier counts from 1, so only its part above 1 is added. A pending value of
// exactly 1 gives back the previous multiplier unchanged.
float PrestigeView::ResultingMultiplier(const core::PrestigeData& prestige) {
    return prestige.previousPrestigeValue + (prestige.prestigeValue - 1.0f);
}

void PrestigeView::PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForInAnimation(bundle);
    // BackButtonAndroid compares against this frame, so the key press that was down while the
    // screen opened does not close it again.
    shownInFrame_ = engine::Time::frameCount();
    if (closeButton) {
        // Removing before adding keeps a single registration even if the screen is prepared twice
        // without being closed in between.
        closeButton->onClick.RemoveListener(this, &PrestigeView::OnClose);
        closeButton->onClick.AddListener(this, &PrestigeView::OnClose);
    }
    if (okButton) {
        okButton->onClick.RemoveListener(this, &PrestigeView::OkButton);
        okButton->onClick.AddListener(this, &PrestigeView::OkButton);
    }
    core::GameManager* manager = core::GameManager::Instance;
    // Without a manager or database the lines and the state of OK stay as they were.
    if (manager && manager->gameDatabase) SetData(manager->gameDatabase->prestigeData);
}

void PrestigeView::PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForOutAnimation(bundle);
    if (closeButton) closeButton->onClick.RemoveListener(this, &PrestigeView::OnClose);
    if (okButton) okButton->onClick.RemoveListener(this, &PrestigeView::OkButton);
}

void PrestigeView::SetData(const core::PrestigeData& prestige) {
    const float resulting = ResultingMultiplier(prestige);
    SetText(line0Text, core::FloatToString(prestige.previousPrestigeValue) + "x");
    SetText(line1Text,
            TextLookup::GetText("Prestige_t2", std::to_string(prestige.numberOfTimesPrestigeUsed)));
    SetText(line2Text,
            TextLookup::GetText("Prestige_t5", core::FloatToString(core::Constants::PRESTIGE_VALUE_INCREMENT),
                                std::to_string(core::Constants::PRESTIGE_TIME_LIMIT / 60)));
    SetText(line3Text, TextLookup::GetText("Prestige_t4", core::FloatToString(resulting)));
    const std::string pending = core::FloatToString(prestige.prestigeValue);
    SetText(line4Text, TextLookup::GetText("Prestige_t3_1", pending) + "\n" +
                           TextLookup::GetText("Prestige_t3_2", pending));
    if (okButton) {
        okButton->interactable = false;
        // The comparison is strict: with 1.05 in force and 1.0 pending the result is 1.05 and OK
        // stays off, while 1.03 pending gives 1.08 and turns it on.
        okButton->interactable = resulting > prestige.previousPrestigeValue;
    }
}

void PrestigeView::OkButton() {
    if (okButton && !okButton->interactable) return;
    SoundController::PlaySound(SoundController::ButtonClick);
    // The loading screen is requested before doPrestige runs, so this order must stay for it to
    // come up ahead of the restart.
    if (auto* loading = UIManager::TryGetScreen<LoadingView>()) UIManagerExtension::Display(loading);
    if (!doPrestige) {
        engine::Debug::LogError("PrestigeView: no prestige action is wired; nothing is reset");
        return;
    }
    engine::Debug::Log("Prestige confirmed");
    doPrestige();
}

void PrestigeView::OnClose() {
    SoundController::PlaySound(SoundController::PopupCloseButton);
    // The effect plays on the close button's parent; without a button or a parent the screen hides
    // at once, with no effect.
    engine::GameObject* target = closeButton ? closeButton->gameObject()->parent() : nullptr;
    if (!target) {
        UIManagerExtension::Hide(this);
        return;
    }
    EffectsUtil::ButtonClickEffect(
        target,
        [this] {
            // This runs after the effect, when the screen may already have been hidden another
            // way, so it checks again before hiding.
            if (IsScreenActive()) UIManagerExtension::Hide(this);
        },
        kPressSeconds);
}

void PrestigeView::BackButtonAndroid() {
    if (!IsScreenActive() || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    if (engine::Time::frameCount() == shownInFrame_) return;
    OnClose();
}
