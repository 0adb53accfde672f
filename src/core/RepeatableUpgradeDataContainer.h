#pragma once
// The authored list of repeatable upgrades.
#include <memory>
#include <vector>

#include "core/RepeatableUpgradeData.h"

namespace core {

class RepeatableUpgradeDataContainer {
public:
    std::vector<std::shared_ptr<RepeatableUpgradeData>> repeatableUpgrades;

    // Loads every upgrade's stored state and price; a repeatable upgrade is never marked bought.
    void Init();
    void ClearAllData();
};

}  // namespace core
