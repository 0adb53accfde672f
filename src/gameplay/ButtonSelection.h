#pragma once
// The look of one vehicle tab: the vehicle's picture (bright when the vehicle is open, greyed
// when locked), its name, a check mark and a lock.
#include "platform/engine/Component.h"
#include "platform/ui/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ButtonSelection : public engine::Component {
public:
    engine::Image* carImage = nullptr;
    engine::Text* carNameText = nullptr;
    engine::Image* checkMarkImage = nullptr;
    engine::Image* lockImage = nullptr;
    engine::SpritePtr carEnableSprite;
    engine::SpritePtr carDisableSprite;

    // The lock shows exactly when not active; the picture and the check mark follow.
    void SetCarImageSprite(bool isActive);

    bool wantsUpdate() const override { return false; }
};
