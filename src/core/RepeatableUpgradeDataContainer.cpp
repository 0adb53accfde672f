/*
 * Passes loading and clearing on to each upgrade in the list, whose pointers must not be null.
 */
#include "core/RepeatableUpgradeDataContainer.h"

namespace core {

void RepeatableUpgradeDataContainer::Init() {
    for (const auto& upgrade : repeatableUpgrades) {
        upgrade->isUsed = false;
        upgrade->LoadData();
        upgrade->CalculateCost();
        // LoadData may have read a stored true, so the flag is cleared again.
        upgrade->isUsed = false;
    }
}

void RepeatableUpgradeDataContainer::ClearAllData() {
    for (const auto& upgrade : repeatableUpgrades) upgrade->ClearAllData();
}

}  // namespace core
