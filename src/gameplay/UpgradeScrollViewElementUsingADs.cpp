/*
 * Fills the row through the shared DisplayUpgrade with a translated label as its button text, then
 * hides the maxed mark; null data changes nothing.
 */
#include "gameplay/UpgradeScrollViewElementUsingADs.h"

#include "core/TextLookup.h"
#include "core/UpgradeData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

void UpgradeScrollViewElementUsingADs::DisplayAsUpgradeElement(core::UpgradeData* data) {
    if (!data) return;
    DisplayUpgrade(*data, core::TextLookup::Current().GetText("Nitros_t3"));
    if (upgradeMaxedButton) upgradeMaxedButton->gameObject()->SetActive(false);
}
