#pragma once
// One row of the upgrade list: the upgrade's icon, title and description, the size of its effect,
// the level bar of a part's chain, the vehicle tag of that part, and the button that takes the
// upgrade (for cells or by watching a video). The two row kinds derive from this one.
#include <string>
#include <vector>

#include "core/ElementType.h"
#include "gameplay/ButtonDisabledLook.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Sprite.h"

namespace engine {
class Button;
class Graphic;
class Image;
class Text;
}  // namespace engine

namespace core {
class BodyPart;
class BaseUpgrade;
class UpgradeData;
}  // namespace core

class UpgradeScrollViewElementView : public engine::Component {
public:
    // The steps of a part's chain that the level bar shows.
    static constexpr int kLevelBarSteps = 5;

    engine::Image* buttonImage = nullptr;
    engine::Image* panelTagImage = nullptr;  // the vehicle tag's picture
    engine::GameObject* panelTag = nullptr;  // the tag chip holding panelTagImage (shown and hidden as one)
    engine::Button* buttonView = nullptr;
    engine::Image* largeImageView = nullptr;  // the upgrade's icon
    engine::Image* backgroundImageView = nullptr;
    engine::Text* buttionSmallTextView = nullptr;  // the price, or the video label
    engine::Text* titleTextView = nullptr;
    engine::Text* descriptionTextView = nullptr;
    core::BodyPart* bodyPart = nullptr;               // the part of a one-time upgrade, not owned
    core::UpgradeData* upgradeData = nullptr;         // the upgrade shown, not owned
    core::BaseUpgrade* baseUpgrade = nullptr;         // its chain (one-time upgrades), not owned
    engine::Image* upgradeLevel = nullptr;            // the level bar's fill
    engine::GameObject* upgradeLevelPanel = nullptr;  // the level bar as a whole (track and steps)
    engine::Text* upgradePercentageText = nullptr;
    engine::GameObject* upgradePercentageBox = nullptr;  // the box behind upgradePercentageText
    engine::Button* upgradeMaxedButton = nullptr;        // the maxed mark, shown in place of the button
    engine::SpritePtr sedanCarTexture;                   // the vehicle tag of each vehicle's parts
    engine::SpritePtr sportsCarTexture;
    engine::SpritePtr motorCycleTexture;
    engine::SpritePtr autonomousCarTexture;
    engine::SpritePtr helicopterTexture;
    engine::SpritePtr yachtTexture;
    engine::SpritePtr buttonActiveSprite;  // authored; nothing reads them
    engine::SpritePtr buttonDeactiveSprite;
    engine::GameObject* buttonDisableImage = nullptr;  // drawn over the button while it cannot be pressed
    // The button's look while it cannot be pressed: buttonDisableImage as its overlay, the price
    // and marks in a light ink. No marks: they keep their colour.
    ButtonDisabledLook disabledLook;
    engine::SpritePtr defaultIconSprite;               // the icon of an upgrade authored without one

    // Lays the row out for an upgrade; each row kind says how.
    virtual void DisplayAsUpgradeElement(core::UpgradeData* /*upgradeData*/) {}
    void DisplayText(const std::string& text);  // the description
    void TitleText(const std::string& text);
    void ProgressText(const std::string& text);  // shows the percentage box with this text
    // A one-time row stays hidden while its part holds no cell; the button takes isActive as its
    // interactable flag.
    void DisplayButtonAsActive(bool isActive);

    // The tag picture of the vehicle a part belongs to (by the suffix of its name; sedan otherwise).
    engine::SpritePtr VehicleTagSprite(core::ElementType elementType) const;
    // The part's name in capitals without its vehicle, in the current language ("FUEL TANK").
    static std::string LocalizedPartTitle(core::ElementType elementType);

    bool wantsUpdate() const override { return false; }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    UpgradeScrollViewElementView() = default;
    UpgradeScrollViewElementView(const UpgradeScrollViewElementView&) = default;

    // What both row kinds show for an upgrade; `priceText` goes on the button.
    void DisplayUpgrade(const core::UpgradeData& upgrade, const std::string& priceText);
    void ShowVehicleTag(bool show);
};
