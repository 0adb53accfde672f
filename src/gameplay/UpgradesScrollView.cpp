/*
 * Guards the rewarded-video callbacks and lays out the rows again in each LateUpdate, so a row
 * shown, hidden or resized needs no explicit call to StackRows.
 */
#include "gameplay/UpgradesScrollView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void UpgradesScrollView::AttachUpgradeVideo(VideoAvailable isAvailable, ShowVideo show) {
    isUpgradeVideoAvailable_ = std::move(isAvailable);
    showUpgradeVideo_ = std::move(show);
}

void UpgradesScrollView::DetachUpgradeVideo() {
    isUpgradeVideoAvailable_ = nullptr;
    showUpgradeVideo_ = nullptr;
}

bool UpgradesScrollView::ShowUpgradeVideo(std::function<void()> onRewarded) {
    // Also covers the detached state, where calling the empty std::function would throw.
    if (!IsUpgradeVideoAvailable()) return false;
    showUpgradeVideo_(std::move(onRewarded));
    return true;
}

void UpgradesScrollView::LateUpdate() {
    StackRows();
}

void UpgradesScrollView::StackRows() {
    if (!contentTransform) return;
    float y = -kContentPadding;
    bool first = true;
    for (const auto& child : contentTransform->gameObject()->children()) {
        engine::RectTransform* row = child->rectTransform();
        // Skipped rows add neither height nor gap, so the stack closes up.
        if (!row || !child->activeSelf() || child->destroyed()) continue;
        if (!first) y -= kRowSpacing;
        first = false;
        // Rows hang from the top of the content, centred across it.
        row->anchorMin = {0.5f, 1};
        row->anchorMax = {0.5f, 1};
        row->pivot = {0.5f, 1};
        row->anchoredPosition = {0, y};
        y -= row->sizeDelta.y;
    }
    // y runs downwards, hence the sign change. Rows of 100 and 80 sit at -12 and -124, y ends at
    // -204 and the content is 216 high; with no rows it is 24.
    contentTransform->sizeDelta = {contentTransform->sizeDelta.x, -y + kContentPadding};
}
