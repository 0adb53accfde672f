#pragma once
// The upgrade lists of the game scene: the one-time chains and the repeatable upgrades.
#include <memory>
#include <vector>

#include "core/BaseUpgrade.h"
#include "core/RepeatableUpgradeDataContainer.h"
#include "platform/engine/Component.h"

namespace core {

class UpgradeDatabase : public engine::Cloneable<UpgradeDatabase> {
public:
    // What the editor (the scene content) assigns.
    void SetAuthoredData(std::vector<std::shared_ptr<BaseUpgrade>> baseUpgrades,
                         std::shared_ptr<RepeatableUpgradeDataContainer> repeatableUpgradeDataContainers);

    // Initialises every chain in order (kept as upgradeData), then the repeatable container (kept
    // as repeatableUpgradeData).
    void Init();

    std::vector<std::shared_ptr<BaseUpgrade>> upgradeData;
    std::shared_ptr<RepeatableUpgradeDataContainer> repeatableUpgradeData;

    bool wantsUpdate() const override { return false; }

private:
    std::vector<std::shared_ptr<BaseUpgrade>> m_baseUpgrades;
    std::shared_ptr<RepeatableUpgradeDataContainer> m_repeatableUpgradeDataContainers;
};

}  // namespace core
