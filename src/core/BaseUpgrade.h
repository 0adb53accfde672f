#pragma once
// An authored upgrade list, usually the levels of one part in order.
#include <memory>
#include <vector>

#include "core/UpgradeData.h"

namespace core {

class BaseUpgrade {
public:
    std::vector<std::shared_ptr<UpgradeData>> upgradeData;

    // For each level i: upgradeIndexForElement = i, both flags cleared, description lower-cased,
    // stored flags loaded, price computed, and the level linked to this list.
    void Init();
    // Every level bought with cells (true for an empty list).
    bool IsAllCompleted() const;
    // The first level not yet bought with cells; nullptr when all are.
    std::shared_ptr<UpgradeData> GetNextUpgrade() const;
    void ClearAllData();
};

}  // namespace core
