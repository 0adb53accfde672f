/*
 * Holds what both upgrade row kinds share. DisplayUpgrade resets the row, fills it by upgrade mode
 * and puts the caller's text on the button; the small setters change single widgets afterwards.
 * Most widget pointers are optional and skipped when null, so a row can be authored without them.
 * RemapReferences points a cloned row at its own widgets.
 */
#include "gameplay/UpgradeScrollViewElementView.h"

#include "platform/ui/Graphic.h"

#include <algorithm>
#include <type_traits>

#include "app/GameUtility.h"
#include "core/BaseUpgradeMode.h"
#include "core/BodyPart.h"
#include "core/GameManager.h"
#include "core/TextLookup.h"
#include "core/UpgradeData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// Takes a GameObject or a component; for a component the whole object it sits on is switched. Null
// is ignored.
template <class T>
void Show(T* item, bool active) {
    if (!item) return;
    if constexpr (std::is_same_v<T, engine::GameObject>)
        item->SetActive(active);
    else
        item->gameObject()->SetActive(active);
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    // The size test also keeps the subtraction from wrapping below zero. It is strict, so a text
    // equal to the suffix does not match.
    return text.size() > suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

void UpgradeScrollViewElementView::DisplayText(const std::string& text) {
    if (descriptionTextView) descriptionTextView->text = text;
}

void UpgradeScrollViewElementView::TitleText(const std::string& text) {
    if (titleTextView) titleTextView->text = text;
}

void UpgradeScrollViewElementView::ProgressText(const std::string& text) {
    Show(upgradePercentageBox, true);
    if (!upgradePercentageText) return;
    Show(upgradePercentageText, true);
    upgradePercentageText->text = text;
}

void UpgradeScrollViewElementView::DisplayButtonAsActive(bool isActive) {
    // Only one-time rows with a part have their visibility set here; for other rows just the
    // button changes.
    if (upgradeData && upgradeData->baseUpgradeMode == core::BaseUpgradeMode::ONE_TIME && bodyPart)
        gameObject()->SetActive(bodyPart->data->currentTotalActiveCells > 0);
    if (buttonView) buttonView->interactable = isActive;
    disabledLook.Show(isActive);
}

engine::SpritePtr UpgradeScrollViewElementView::VehicleTagSprite(core::ElementType elementType) const {
    const std::string name = core::ToString(elementType);
    // The choice rests on the spelling of the element's name: a part whose suffix is not listed
    // here silently gets the sedan tag.
    if (EndsWith(name, "_SPORTS")) return sportsCarTexture;
    if (EndsWith(name, "_MOTORCYCLE")) return motorCycleTexture;
    if (EndsWith(name, "_AUTONOMOUS")) return autonomousCarTexture;
    if (EndsWith(name, "_HELICOPTER")) return helicopterTexture;
    if (EndsWith(name, "_YACHT")) return yachtTexture;
    return sedanCarTexture;
}

std::string UpgradeScrollViewElementView::LocalizedPartTitle(core::ElementType elementType) {
    // The game manager owns the naming rule; without one (a bare row) the plain name stands in.
    const std::string upper = core::GameManager::Instance
                                  ? core::GameManager::Instance->GetUPPERElementNameFromType(elementType)
                                  : core::ToString(elementType);
    return core::TextLookup::Current().GetLocalizeElementName(upper);
}

void UpgradeScrollViewElementView::ShowVehicleTag(bool show) {
    // Prefers the whole chip, then falls back to the picture's own object; with neither, Show
    // receives null and does nothing.
    Show(panelTag ? panelTag : (panelTagImage ? panelTagImage->gameObject() : nullptr), show);
}

void UpgradeScrollViewElementView::DisplayUpgrade(const core::UpgradeData& upgrade,
                                                  const std::string& priceText) {
    // Hidden first because only the non-repeat branch shows it again, so a reused row cannot keep
    // an old tag.
    ShowVehicleTag(false);
    // A repeatable upgrade gets no title or percentage here; its caller supplies them through
    // TitleText and ProgressText.
    if (upgrade.baseUpgradeMode == core::BaseUpgradeMode::REPEAT) {
        if (upgradeLevel) upgradeLevel->SetFillAmount(0);
        if (titleTextView) titleTextView->resizeTextForBestFit = true;
        gameObject()->SetName("Repeatable Upgrade");
    } else {
        gameObject()->SetName(core::ToString(upgrade.elementType));
        // The cast keeps the fraction: index 2 of 5 steps fills 0.4 of the bar, where whole-number
        // division would give 0.
        if (upgradeLevel)
            upgradeLevel->SetFillAmount(static_cast<float>(upgrade.upgradeIndexForElement) / kLevelBarSteps);
        TitleText(LocalizedPartTitle(upgrade.elementType));
        if (upgradePercentageText)
            upgradePercentageText->text = GameUtility::ToPercentage(upgrade.upgradeValue * 100.0f) + " " +
                                          core::TextLookup::Current().GetText("Boosts_t3");
        if (panelTagImage) panelTagImage->sprite = VehicleTagSprite(upgrade.elementType);
        ShowVehicleTag(true);
    }
    Show(titleTextView, true);
    Show(descriptionTextView, true);
    Show(buttonView, true);
    Show(buttionSmallTextView, true);
    // Overrides an earlier DisplayButtonAsActive(false), so a caller that wants the button
    // disabled must call that after this.
    if (buttonView) buttonView->interactable = true;
    if (largeImageView)
        largeImageView->sprite = upgrade.largeIconSprite ? upgrade.largeIconSprite : defaultIconSprite;
    if (buttionSmallTextView) buttionSmallTextView->text = priceText;
}

// A cloned row's copied pointers still name the template's widgets until they are mapped to their
// counterparts in the clone. A new widget pointer needs a line here, or the clone would write to
// the template's widget. bodyPart, upgradeData, baseUpgrade and the sprites are not remapped, so
// the clone keeps the values it was given.
void UpgradeScrollViewElementView::RemapReferences(const engine::CloneMap& map) {
    using engine::RemapComponent;
    buttonImage = RemapComponent(map, buttonImage);
    panelTagImage = RemapComponent(map, panelTagImage);
    panelTag = map.Remap(panelTag);
    buttonView = RemapComponent(map, buttonView);
    largeImageView = RemapComponent(map, largeImageView);
    backgroundImageView = RemapComponent(map, backgroundImageView);
    buttionSmallTextView = RemapComponent(map, buttionSmallTextView);
    titleTextView = RemapComponent(map, titleTextView);
    descriptionTextView = RemapComponent(map, descriptionTextView);
    upgradeLevel = RemapComponent(map, upgradeLevel);
    upgradeLevelPanel = map.Remap(upgradeLevelPanel);
    upgradePercentageText = RemapComponent(map, upgradePercentageText);
    upgradePercentageBox = map.Remap(upgradePercentageBox);
    upgradeMaxedButton = RemapComponent(map, upgradeMaxedButton);
    buttonDisableImage = map.Remap(buttonDisableImage);
    disabledLook.Remap(map);
}
