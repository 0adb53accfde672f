#include "gameplay/ScrollViewElementItemView.h"

#include <type_traits>

#include "core/TextLookup.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

template <class T>
void Show(T* item, bool active) {
    if (!item) return;
    if constexpr (std::is_same_v<T, engine::GameObject>)
        item->SetActive(active);
    else
        item->gameObject()->SetActive(active);
}

}  // namespace

void ScrollViewElementItemView::SetButtonGroupActive(bool active) {
    Show(buttonView, active);
    Show(buttionSmallTextView, active);
    Show(buttonLargeTextView, active);
    Show(cellImageInButton, active);
    Show(barImageInButton, active);
}

void ScrollViewElementItemView::DisplayAs(core::ElementStatus elementStatus) {
    if (rangeFillBar) rangeFillBar->SetFillAmount(0);
    using core::ElementStatus;
    switch (elementStatus) {
        case ElementStatus::Completed:
            if (maxedTextView)
                maxedTextView->text =
                    "<color=green>" + core::TextLookup::Current().GetText("Maxed_title") + "</color>";
            Show(maxedTextView, true);
            Show(checkedMarkedMaxedImageView, true);
            Show(cellImageInsecondLine, true);
            Show(subtitleTextView, true);
            Show(descriptionTextView, true);
            Show(titleTextView, true);
            SetButtonGroupActive(false);
            Show(unlockDescriptionText, false);
            Show(unlockDescriptionBackground, false);
            Show(activationPriceText, false);
            Show(rangePanel, false);
            break;
        case ElementStatus::Unlocked:
            Show(rangePanel, true);
            Show(cellImageInsecondLine, true);
            Show(subtitleTextView, true);
            SetButtonGroupActive(true);
            Show(descriptionTextView, true);
            Show(titleTextView, true);
            Show(unlockDescriptionText, false);
            Show(unlockDescriptionBackground, false);
            Show(activationPriceText, false);
            Show(maxedTextView, false);
            Show(checkedMarkedMaxedImageView, false);
            break;
        case ElementStatus::Locked:
            Show(unlockDescriptionText, true);
            Show(unlockDescriptionBackground, true);
            Show(titleTextView, true);
            Show(cellImageInsecondLine, false);
            Show(subtitleTextView, false);
            SetButtonGroupActive(false);
            Show(rangePanel, false);
            Show(maxedTextView, false);
            Show(checkedMarkedMaxedImageView, false);
            Show(activationPriceText, false);
            Show(descriptionTextView, false);
            break;
        case ElementStatus::LockedAndNeedToActivate:
            break;
    }
    if (bodyPart) elementType = bodyPart->elementType;
}

void ScrollViewElementItemView::DisplayButtonAsActive(bool) {}

void ScrollViewElementItemView::RemapReferences(const engine::CloneMap& map) {
    buttonView = map.Remap(buttonView);
    buttonImage = map.Remap(buttonImage);
    buttionSmallTextView = map.Remap(buttionSmallTextView);
    buttonLargeTextView = map.Remap(buttonLargeTextView);
    cellImageInButton = map.Remap(cellImageInButton);
    barImageInButton = map.Remap(barImageInButton);
    largeImageView = map.Remap(largeImageView);
    backgroundImageView = map.Remap(backgroundImageView);
    titleTextView = map.Remap(titleTextView);
    subtitleTextView = map.Remap(subtitleTextView);
    descriptionTextView = map.Remap(descriptionTextView);
    rangeTextView = map.Remap(rangeTextView);
    rangePanel = map.Remap(rangePanel);
    rangeFillBar = map.Remap(rangeFillBar);
    maxedTextView = map.Remap(maxedTextView);
    checkedMarkedMaxedImageView = map.Remap(checkedMarkedMaxedImageView);
    cellImageInsecondLine = map.Remap(cellImageInsecondLine);
    barImageUnlockBar = map.Remap(barImageUnlockBar);
    unlockDescriptionText = map.Remap(unlockDescriptionText);
    unlockDescriptionBackground = map.Remap(unlockDescriptionBackground);
    activationPriceText = map.Remap(activationPriceText);
    buttonDisableImage = map.Remap(buttonDisableImage);
}
