/*
 * Builds a row of cards from one template, keeping listItemViews in step with
 * organsPanelElementList so that an index from IndexOf fits both once Setup has run.
 */
#include "gameplay/UIScrollView.h"

#include <algorithm>

#include "gameplay/ScrollViewElementItemView.h"
#include "platform/engine/GameObject.h"

void VehiclePartsScrollView::Setup() {
    listItemViews.clear();
    if (!rowTemplate || !contentTransform) return;
    for (core::ElementType type : organsPanelElementList) {
        engine::GameObject* row = engine::GameObject::Instantiate(*rowTemplate, contentTransform->gameObject());
        row->SetName(core::ToString(type));  // scripts and tests find a card by its part
        row->SetActive(true);
        row->transform().SetLocalScale({1, 1, 1});
        if (auto* rect = row->rectTransform()) {
            rect->anchorMin = rect->anchorMax = {0, 0.5f};
            // The list's size is still this card's index here, and the half step centres the card
            // in its slot: at spacing 360 the centres fall at 180, 540, 900.
            rect->anchoredPosition = {itemSpacing * (static_cast<float>(listItemViews.size()) + 0.5f), 0};
        }
        listItemViews.push_back(row->GetComponent<ScrollViewElementItemView>());
    }
}

int VehiclePartsScrollView::IndexOf(core::ElementType type) const {
    auto it = std::find(organsPanelElementList.begin(), organsPanelElementList.end(), type);
    return it == organsPanelElementList.end() ? -1 : static_cast<int>(it - organsPanelElementList.begin());
}
