/*
 * Fills a row with its price through the shared DisplayUpgrade, then reworks the layout of
 * repeatable upgrades, whose level bar is hidden.
 */
#include "gameplay/UpgradeScrollViewElementUsingCell.h"

#include "core/BaseUpgradeMode.h"
#include "core/UpgradeData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace {

// Keeps the horizontal side and replaces only the vertical part; anchors not listed, the centred
// ones included, become MiddleCenter.
engine::TextAnchor VerticallyCentred(engine::TextAnchor anchor) {
    using engine::TextAnchor;
    switch (anchor) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft:
            return TextAnchor::MiddleLeft;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return TextAnchor::MiddleRight;
        default:
            return TextAnchor::MiddleCenter;
    }
}

}  // namespace

void UpgradeScrollViewElementUsingCell::DisplayAsUpgradeElement(core::UpgradeData* data) {
    if (!data) return;
    DisplayUpgrade(*data, data->cost.ToStringInCurrancy());
    if (data->baseUpgradeMode == core::BaseUpgradeMode::REPEAT) {
        if (upgradeLevelPanel) upgradeLevelPanel->SetActive(false);
        CentreDescription();
    }
}

void UpgradeScrollViewElementUsingCell::CentreDescription() {
    if (!descriptionTextView) return;
    descriptionTextView->alignment = VerticallyCentred(descriptionTextView->alignment);
    // Both boxes must sit in the same parent for their positions to compare.
    if (!upgradeLevelPanel || upgradeLevelPanel->parent() != descriptionTextView->gameObject()->parent())
        return;
    engine::RectTransform* description = descriptionTextView->gameObject()->rectTransform();
    engine::RectTransform* bar = upgradeLevelPanel->rectTransform();
    if (!description || !bar) return;
    // Edges come from position, pivot and height, so both boxes need matching vertical anchors and
    // no vertical stretch. With pivots of 0.5, a description at y 0, height 40, has its top at 20;
    // a bar at -40, height 20, has its bottom at -50. The description becomes 70 high at y -15,
    // its top still at 20, so a repeated call changes nothing.
    const float top = description->anchoredPosition.y + (1 - description->pivot.y) * description->sizeDelta.y;
    const float bottom = bar->anchoredPosition.y - bar->pivot.y * bar->sizeDelta.y;
    // Without this the new height would be zero or negative.
    if (top <= bottom) return;
    description->sizeDelta = {description->sizeDelta.x, top - bottom};
    description->anchoredPosition = {description->anchoredPosition.x,
                                     bottom + description->pivot.y * description->sizeDelta.y};
}
