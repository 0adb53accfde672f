/*
 * Remembers whether the tab is selected and recolours whichever parts are set, the label and icon
 * sharing one foreground colour.
 */
#include "gameplay/MenuButtonColorEffect.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void MenuButtonColorEffect::DisplayAsActive(bool isActive) {
    active_ = isActive;
    if (background) background->color = isActive ? activeBackground : inactiveBackground;
    engine::Color foreground = isActive ? activeForeground : inactiveForeground;
    if (label) label->color = foreground;
    if (icon) icon->color = foreground;
}
