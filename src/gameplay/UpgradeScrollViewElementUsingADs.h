#pragma once
// An upgrade row taken by watching a rewarded video: the button shows the video label, and the
// row is never maxed (it goes away once the video has been watched).
#include "gameplay/UpgradeScrollViewElementView.h"

class UpgradeScrollViewElementUsingADs
    : public engine::Cloneable<UpgradeScrollViewElementUsingADs, UpgradeScrollViewElementView> {
public:
    void DisplayAsUpgradeElement(core::UpgradeData* upgradeData) override;
};
