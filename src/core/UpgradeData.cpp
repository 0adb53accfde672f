/*
 * Computes an upgrade's price from its authored digits and multiplier, and keeps its two bought
 * flags in the key-value store. Saving, loading and clearing share the same two key builders, so
 * they address the same entries.
 */
#include "core/UpgradeData.h"

#include "core/CurrancyConvertor.h"
#include "core/DataManager.h"
#include "core/StorageKeys.h"

namespace core {

void UpgradeData::CalculateCost() {
    cost = MyCurrancy::CurrancyConvertor::CurrancyFrom(currancyDigits, currancyMultiplayer);
}

std::string UpgradeData::IsUsedKey() const {
    // The key depends on elementType and upgradeIndexForElement, so both must be set before
    // loading or saving; reordering a list would attach stored flags to other upgrades.
    return StorageKeys::UpgradeKey(ToString(elementType), upgradeIndexForElement,
                                   StorageKeys::UPGRADE_IS_USED);
}

std::string UpgradeData::IsUsedUsingAdKey() const {
    return StorageKeys::UpgradeKey(ToString(elementType), upgradeIndexForElement,
                                   StorageKeys::UPGRADE_IS_USED_USING_AD);
}

void UpgradeData::SaveData() {
    DataManager::SetBool(IsUsedKey(), isUsed);
    DataManager::SetBool(IsUsedUsingAdKey(), isUsedUsingAd);
}

void UpgradeData::LoadData() {
    isUsed = DataManager::GetBool(IsUsedKey(), isUsed);
    isUsedUsingAd = DataManager::GetBool(IsUsedUsingAdKey(), isUsedUsingAd);
}

void UpgradeData::ClearAllData() {
    DataManager::DeleteKey(IsUsedKey());
    DataManager::DeleteKey(IsUsedUsingAdKey());
}

}  // namespace core
