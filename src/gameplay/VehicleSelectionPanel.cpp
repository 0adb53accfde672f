/*
 * Drives the vehicle drop-down and the chip that shows the current vehicle. Opening the panel
 * redraws the locks from the unlock flags held by GamePlayView, and SetButton passes each state on
 * to the tab's ButtonSelection. SetVehicleSelection uses the same component as the source of the
 * chip's picture and name.
 */
#include "gameplay/VehicleSelectionPanel.h"

#include "gameplay/ButtonSelection.h"
#include "gameplay/GamePlayView.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void VehicleSelectionPanel::PanelActive() {
    if (panel) panel->SetActive(true);
    // The upgrades tab stays where it is: the drop-down opens high above the tab bar, and the way
    // to the upgrades is never taken away.
    ShowLockStates();
}

void VehicleSelectionPanel::ShowLockStates() {
    GamePlayView* view = GamePlayView::Instance;
    if (!view) return;
    // Starts at 1 because the sedan, vehicle 0, is not lockable. The vehicle number is also the
    // index into lockMarks, so entry 0 must exist but is left untouched, and a list of three marks
    // serves vehicles 1 and 2 only.
    for (int v = 1; v < kVehicleTypeCount; ++v) {
        auto vehicle = static_cast<VehicleType>(v);
        bool open = view->UnlockFlagOf(vehicle) != 0;
        SetButton(view->TabOf(vehicle), open);
        if (static_cast<size_t>(v) < lockMarks.size() && lockMarks[v]) lockMarks[v]->SetActive(!open);
    }
}

void VehicleSelectionPanel::PanelClose() {
    if (panel) panel->SetActive(false);
    GamePlayView* view = GamePlayView::Instance;
    if (view && view->updatesScrollButton) view->updatesScrollButton->gameObject()->SetActive(true);
}

void VehicleSelectionPanel::SetButton(engine::Button* _button, bool val) {
    if (!_button) return;
    if (auto* selection = _button->GetComponent<ButtonSelection>()) selection->SetCarImageSprite(val);
}

void VehicleSelectionPanel::SetVehicleSelection(engine::Button* button, bool isActive) {
    SetButton(button, isActive);
    auto* selection = button ? button->GetComponent<ButtonSelection>() : nullptr;
    if (!selection) return;
    // A tab without a name label gives an empty string, which clears the chip's text instead of
    // leaving the previous vehicle's name.
    VehicleSelectionSetSelection(selection->carEnableSprite,
                                 selection->carNameText ? selection->carNameText->text : std::string());
}

void VehicleSelectionPanel::VehicleSelectionSetSelection(engine::SpritePtr _vehicleSprite,
                                                         const std::string& _vehicleName) {
    if (vehicleSelectionSelectedImage) vehicleSelectionSelectedImage->sprite = std::move(_vehicleSprite);
    if (vehicleSelectionSelectedText) vehicleSelectionSelectedText->text = _vehicleName;
}
