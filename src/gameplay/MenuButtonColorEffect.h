#pragma once
// A tab's selected look: the selected tab is lit in the accent colour, the others muted.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class MenuButtonColorEffect : public engine::Component {
public:
    engine::Image* background = nullptr;
    engine::Text* label = nullptr;
    engine::Image* icon = nullptr;
    engine::Color activeBackground{};
    engine::Color inactiveBackground{};
    engine::Color activeForeground{};
    engine::Color inactiveForeground{};

    void DisplayAsActive(bool isActive);
    bool isActive() const { return active_; }

    bool wantsUpdate() const override { return false; }

private:
    bool active_ = false;
};
