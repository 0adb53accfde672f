#pragma once
// An upgrade bought again and again: each purchase raises its price by upgradeCostValueIncrement
// (a share), and the price is kept under "Upgrade_Cost" + its type name so it survives restarts.
#include <string>

#include "core/Coin.h"
#include "core/RepeatableUpgradeTypes.h"
#include "core/UpgradeData.h"

namespace core {

class RepeatableUpgradeData : public UpgradeData {
public:
    // --- authored ---
    float upgradeCostValueIncrement = 0.0f;
    RepeatableUpgradeTypes repeatableUpgradeTypes =
        RepeatableUpgradeTypes::UPGRADE_ID_OFFLINE_CELL_PRODUCTION;
    // --- computed ---
    MyCurrancy::Coin initialCost;

    // initialCost from the authored price; cost = the stored price, or initialCost when absent.
    void CalculateCost() override;
    // The two flags, then the price.
    void SaveData() override;
    // The two flags, then the price as CalculateCost reads it.
    void LoadData() override;
    // Deletes only the price key, so the next load starts again at the initial price.
    void ClearAllData() override;
    // cost = cost x (upgradeCostValueIncrement + 1), the float sum taken with 7 significant digits.
    void CalculateNextCost();

    std::string CostKey() const;
};

}  // namespace core
