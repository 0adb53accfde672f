#pragma once
// One part card of a vehicle list: the part's name, icon and description, the cells it holds, the
// price and gain of the next tap, and the button that buys cells. Its layout follows the part's
// status (locked: the requirement line; unlocked: the button; completed: the maxed mark).
#include "core/BodyPart.h"
#include "core/ElementStatus.h"
#include "core/ElementType.h"
#include "gameplay/ButtonDisabledLook.h"
#include "platform/engine/Component.h"
#include <cstdint>
#include <string>

#include "platform/ui/Sprite.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class ScrollViewElementItemView : public engine::Cloneable<ScrollViewElementItemView> {
public:
    core::ElementType elementType = core::ElementType::STOMACH;
    core::ElementStatus ViewElementStatus = core::ElementStatus::Locked;  // the status last laid out
    core::BodyPart* bodyPart = nullptr;                                    // not owned

    engine::Button* buttonView = nullptr;
    engine::Image* buttonImage = nullptr;
    engine::Text* buttionSmallTextView = nullptr;  // the price of the next tap
    engine::Text* buttonLargeTextView = nullptr;   // "+" and the cells the next tap adds
    engine::Image* cellImageInButton = nullptr;
    engine::Image* barImageInButton = nullptr;
    engine::Image* largeImageView = nullptr;  // the part icon
    engine::Image* backgroundImageView = nullptr;
    engine::Text* titleTextView = nullptr;
    engine::Text* subtitleTextView = nullptr;  // production gained by the next tap
    engine::Text* descriptionTextView = nullptr;
    engine::Text* rangeTextView = nullptr;  // cells held
    engine::GameObject* rangePanel = nullptr;
    engine::Image* rangeFillBar = nullptr;  // the short fill of a tap
    engine::Text* rangeMaxTextView = nullptr;    // "/ " and the part's capacity, beside the cells held
    engine::Image* progressFillBar = nullptr;   // the share of the capacity the part holds
    engine::Text* maxedTextView = nullptr;
    engine::Image* checkedMarkedMaxedImageView = nullptr;
    engine::Image* cellImageInsecondLine = nullptr;
    engine::Image* barImageUnlockBar = nullptr;  // the highlight of a newly unlocked part
    engine::Text* unlockDescriptionText = nullptr;
    engine::GameObject* unlockDescriptionBackground = nullptr;  // the light pill behind it, shown with it
    engine::Text* activationPriceText = nullptr;
    engine::GameObject* buttonDisableImage = nullptr;
    // The button's look while it cannot be pressed (buttonDisableImage is its overlay): the
    // price, the cell mark and the gain turn light on slate.
    ButtonDisabledLook disabledLook;
    engine::SpritePtr buttonActiveSprite;  // authored; nothing reads them
    engine::SpritePtr buttonDeactiveSprite;

    // Shows and hides the row's objects for a status (first emptying the fill bar).
    void DisplayAs(core::ElementStatus elementStatus);
    // The cells held out of the part's capacity: the number, "/ capacity" and the bar.
    void ShowProgress(int64_t cells, int64_t capacity);
    // The requirement line of a locked part, its "not yet" and "done" colours made light for the
    // card's dark well.
    void ShowRequirement(const std::string& requiredText);
    // Has no effect: an unaffordable button only loses its interactable flag.
    void DisplayButtonAsActive(bool isActive);
    // The button looks pressable or not, with the same look as the upgrade rows' buttons.
    void ShowButtonPressable(bool pressable) const { disabledLook.Show(pressable); }

    bool wantsUpdate() const override { return false; }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void SetButtonGroupActive(bool active);
};
