#pragma once
// The drop-down that lists the six vehicles, opened from the chip at the top of the vehicle view
// that shows the current vehicle's picture and name.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Sprite.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class VehicleSelectionPanel : public engine::Component {
public:
    engine::Image* vehicleSelectionSelectedImage = nullptr;  // the chip's picture of the current vehicle
    engine::Text* vehicleSelectionSelectedText = nullptr;    // and its name
    engine::GameObject* panel = nullptr;                     // the drop-down itself
    std::vector<engine::GameObject*> lockMarks;              // per vehicle row of the drop-down, in vehicle order

    // Shows the drop-down, hides the upgrade tab and sets every lockable vehicle's tab look from
    // its unlock flag.
    void PanelActive();
    // Every lockable vehicle's tab and drop-down row show its lock exactly while it is locked.
    void ShowLockStates();
    // Hides the drop-down and shows the upgrade tab again.
    void PanelClose();
    // The tab's look for an open (true) or locked (false) vehicle.
    void SetButton(engine::Button* _button, bool val);
    // The tab's look, then its picture and name become the chip's current vehicle.
    void SetVehicleSelection(engine::Button* button, bool isActive);
    void VehicleSelectionSetSelection(engine::SpritePtr _vehicleSprite, const std::string& _vehicleName);

    bool wantsUpdate() const override { return false; }
};
