#pragma once
// An upgrade row bought with cells: the button shows the price. A repeatable upgrade has no level
// bar, so its description takes the bar's room.
#include "gameplay/UpgradeScrollViewElementView.h"

class UpgradeScrollViewElementUsingCell
    : public engine::Cloneable<UpgradeScrollViewElementUsingCell, UpgradeScrollViewElementView> {
public:
    void DisplayAsUpgradeElement(core::UpgradeData* upgradeData) override;

private:
    // Stretches the description down over the hidden level bar and centres its lines vertically.
    void CentreDescription();
};
