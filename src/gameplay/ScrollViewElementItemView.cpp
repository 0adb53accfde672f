/*
 * Lays out one card of a vehicle list by switching its objects on and off and filling its texts
 * and bars. DisplayAs picks the layout from the status, while ShowProgress and ShowRequirement
 * only write content and do not change what is visible, so a card needs both. References to the
 * card's objects may be null and are then skipped. When a card is cloned, RemapReferences passes
 * its pointers through the clone map.
 */
#include "gameplay/ScrollViewElementItemView.h"

#include <string_view>
#include <type_traits>
#include <utility>

#include "core/TextLookup.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// Takes a GameObject directly or a component through the object it sits on. The branch is chosen
// at compile time, so one template serves both kinds of pointer.
template <class T>
void Show(T* item, bool active) {
    if (!item) return;
    if constexpr (std::is_same_v<T, engine::GameObject>)
        item->SetActive(active);
    else
        item->gameObject()->SetActive(active);
}

}  // namespace

// The button and its contents are switched one by one, so an object added to the button's face
// belongs in this list too.
void ScrollViewElementItemView::SetButtonGroupActive(bool active) {
    Show(buttonView, active);
    Show(buttionSmallTextView, active);
    Show(buttonLargeTextView, active);
    Show(cellImageInButton, active);
    Show(barImageInButton, active);
}

// The three laid-out statuses each set the same objects, some on and some off, so a reused card
// can go from any of them to any other with nothing left over. An object added to one case
// therefore needs a line in the other two. ViewElementStatus is not written here.
void ScrollViewElementItemView::DisplayAs(core::ElementStatus elementStatus) {
    // Only the tap's fill is emptied; progressFillBar keeps its value until ShowProgress is
    // called.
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
        // Keeps whatever layout the card had before; only the fill bar and elementType are
        // updated.
        case ElementStatus::LockedAndNeedToActivate:
            break;
    }
    // Copied from the part on each layout, so bodyPart should be set before DisplayAs is called.
    if (bodyPart) elementType = bodyPart->elementType;
}

// The casts come before the division because whole numbers would give 0 for every part not yet
// full: 30 of 120 fills 0.25. A capacity of 0 shows an empty bar instead of dividing by zero.
void ScrollViewElementItemView::ShowProgress(int64_t cells, int64_t capacity) {
    if (rangeTextView) rangeTextView->text = std::to_string(cells);
    if (rangeMaxTextView) rangeMaxTextView->text = "/ " + std::to_string(capacity);
    if (progressFillBar)
        progressFillBar->SetFillAmount(capacity > 0 ? static_cast<float>(cells) / static_cast<float>(capacity) : 0);
}

void ScrollViewElementItemView::ShowRequirement(const std::string& requiredText) {
    if (!unlockDescriptionText) return;
    // The requirement line is written for a light ground (dark "not yet", plain green "done").
    static constexpr std::pair<std::string_view, std::string_view> kForDarkWell[] = {
        {"<color=#3E4142>", "<color=#C9D4E0>"}, {"<color=green>", "<color=#5CCB5F>"}};
    std::string text = requiredText;
    // Every occurrence is replaced, and the search resumes after the inserted tag: a 13-character
    // "<color=green>" at position 0 becomes 15 characters, so the next search starts at 15.
    // Closing tags need no change.
    for (const auto& [from, to] : kForDarkWell)
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    unlockDescriptionText->text = std::move(text);
}

void ScrollViewElementItemView::DisplayButtonAsActive(bool) {}

// A pointer field added to the card needs a line here as well, or a clone would go on using the
// object of the card it was copied from. bodyPart is left out because it is game data, not an
// object of the card.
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
    rangeMaxTextView = map.Remap(rangeMaxTextView);
    progressFillBar = map.Remap(progressFillBar);
    maxedTextView = map.Remap(maxedTextView);
    checkedMarkedMaxedImageView = map.Remap(checkedMarkedMaxedImageView);
    cellImageInsecondLine = map.Remap(cellImageInsecondLine);
    barImageUnlockBar = map.Remap(barImageUnlockBar);
    unlockDescriptionText = map.Remap(unlockDescriptionText);
    unlockDescriptionBackground = map.Remap(unlockDescriptionBackground);
    activationPriceText = map.Remap(activationPriceText);
    buttonDisableImage = map.Remap(buttonDisableImage);
    disabledLook.Remap(map);
}
