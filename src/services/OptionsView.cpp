/*
 * Shows the options screen and carries each button press through to the stored setting. A press
 * runs a toggle, which inverts the value read from PlayerOptions, lets the setter store and apply
 * it, and then calls Refresh to redraw the buttons and the example. The view keeps no copy of the
 * settings, so what it shows is what the store holds. Buttons are bound as the screen comes in and
 * unbound as it goes out.
 */
#include "services/OptionsView.h"

#include "app/UIManager.h"
#include "core/Coin.h"
#include "core/Decimal.h"
#include "core/TextLookup.h"
#include "gameplay/GamePlayView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Theme.h"
#include "services/HapticTouchManager.h"
#include "services/PlayerOptions.h"
#include "services/ScreenButtons.h"

namespace services {
namespace {

// A switch button: its text says the choice; amber while the option is on (or names a choice),
// grey while it is off.
void ShowChoice(engine::Button* button, const char* key, bool highlighted) {
    SetButtonLabel(button, core::Localized(key));
    if (!button) return;
    // The background image and the label are each optional; a button lacking one still gets the
    // colour of the other.
    if (auto* image = button->gameObject()->GetComponent<engine::Image>())
        image->color = highlighted ? theme::palette::primary : theme::palette::outline;
    // The text colour is set on the child object named "label", so renaming that child would leave
    // the text in its old colour.
    if (engine::GameObject* label = button->gameObject()->FindChild("label"))
        if (auto* text = label->GetComponent<engine::Text>())
            text->color = highlighted ? theme::palette::textOnPrimary : theme::palette::text;
}

// The balance labels of the gameplay screen follow a notation change at once.
void RefreshGameplay() {
    // A view that is not initialized yet is left alone.
    if (GamePlayView* view = GamePlayView::Instance; view && view->isInitialized) view->RefreshWholeUI(true);
}

}  // namespace

void OptionsView::PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForInAnimation(bundle);
    // The handlers capture this view, so each button bound here has its counterpart in the list
    // that PrepareForOutAnimation unbinds; a new button belongs in both places.
    BindPress(notationButton, [this] { ToggleNotation(); });
    BindPress(motionButton, [this] { ToggleMotion(); });
    BindPress(hapticsButton, [this] { ToggleHaptics(); });
    BindPress(closeButton, [this] { Close(); });
    // Redraws at each opening, so a setting changed while the screen was closed shows correctly.
    Refresh();
}

void OptionsView::PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForOutAnimation(bundle);
    for (engine::Button* b : {notationButton, motionButton, hapticsButton, closeButton}) Unbind(b);
}

void OptionsView::Update() {
    // The active test keeps Escape from closing this screen while another one is in use.
    if (IsScreenActive() && engine::Input::GetKeyDown(engine::KeyCode::Escape)) Close();
}

void OptionsView::ToggleNotation() {
    PlayerOptions::SetScientificNotation(!PlayerOptions::ScientificNotation());
    // Reads the option back after the setter, so the log names the value now in the store.
    engine::Debug::Log(std::string("Number display: ") +
                       (PlayerOptions::ScientificNotation() ? "scientific" : "suffixes"));
    // Must follow the setter: the labels are formatted with the shared notation, which the setter
    // has just switched.
    RefreshGameplay();
    Refresh();
}

void OptionsView::ToggleMotion() {
    PlayerOptions::SetReducedMotion(!PlayerOptions::ReducedMotion());
    engine::Debug::Log(std::string("Reduce motion: ") + (PlayerOptions::ReducedMotion() ? "on" : "off"));
    Refresh();
}

void OptionsView::ToggleHaptics() {
    // The setter updates the shared vibration switch before the tap below is requested, so turning
    // vibration off silences that tap as well.
    PlayerOptions::SetHaptics(!PlayerOptions::Haptics());
    engine::Debug::Log(std::string("Vibration: ") + (PlayerOptions::Haptics() ? "on" : "off"));
    // The new setting answers with a light tap when it is on.
    HapticTouchManager::LightHapticTouch();
    Refresh();
}

void OptionsView::Refresh() {
    const bool scientific = PlayerOptions::ScientificNotation();
    // Neither notation is an "off" state, so this button is highlighted for both.
    ShowChoice(notationButton, scientific ? "Options_scientific" : "Options_suffixes", true);
    ShowChoice(motionButton, PlayerOptions::ReducedMotion() ? "Options_on" : "Options_off",
               PlayerOptions::ReducedMotion());
    ShowChoice(hapticsButton, PlayerOptions::Haptics() ? "Options_on" : "Options_off", PlayerOptions::Haptics());
    if (exampleText) {
        // 1,234,567,890,123,456,789,012: in the sextillions, where the notations differ.
        const MyCurrancy::Coin example(core::Decimal::Parse("1234567890123456789012"));
        // The example is formatted with the notation in force, not with the flag read above, so it
        // depends on the setter having applied the change before Refresh runs.
        exampleText->text = core::TextLookup::GetText("Options_example", example.ToStringInCurrancy());
    }
}

void OptionsView::Close() {
    UIScreenManager::UIManagerExtension::Hide(this);
}

}  // namespace services
