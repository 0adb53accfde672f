/*
 * Switches a vehicle tab between its open and locked look, skipping images that are not set and
 * leaving the name alone.
 */
#include "gameplay/ButtonSelection.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void ButtonSelection::SetCarImageSprite(bool isActive) {
    if (lockImage) lockImage->gameObject()->SetActive(!isActive);
    if (carImage) carImage->sprite = isActive ? carEnableSprite : carDisableSprite;
    if (checkMarkImage) checkMarkImage->SetEnabled(isActive);
}
