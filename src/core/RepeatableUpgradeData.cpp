/*
 * Adds a stored, growing price to the two flags of the base upgrade. Loading runs through
 * CalculateCost, which prefers the stored price to the authored one.
 */
#include "core/RepeatableUpgradeData.h"

#include "core/CurrancyConvertor.h"
#include "core/DataManager.h"
#include "core/StorageKeys.h"

namespace core {

std::string RepeatableUpgradeData::CostKey() const {
    return StorageKeys::UpgradeCostKey(ToString(repeatableUpgradeTypes));
}

void RepeatableUpgradeData::CalculateCost() {
    initialCost = MyCurrancy::CurrancyConvertor::CurrancyFrom(currancyDigits, currancyMultiplayer);
    cost = MyCurrancy::Coin(DataManager::GetDecimal(CostKey(), initialCost.Value()));
}

void RepeatableUpgradeData::SaveData() {
    UpgradeData::SaveData();
    DataManager::SetDecimal(CostKey(), cost.Value());
}

void RepeatableUpgradeData::LoadData() {
    UpgradeData::LoadData();
    // The base load restores just the flags, so the price has to be read here.
    CalculateCost();
}

void RepeatableUpgradeData::ClearAllData() {
    DataManager::DeleteKey(CostKey());
}

void RepeatableUpgradeData::CalculateNextCost() {
    // An increment of 0.15 gives a factor of 1.15; the raised price stays in memory until SaveData
    // runs.
    const float factor = upgradeCostValueIncrement + 1.0f;
    cost.Multiplay(factor);
}

}  // namespace core
