/*
 * Holds the authored upgrade lists and publishes them through the public fields once Init has
 * prepared them; SetAuthoredData must therefore come before Init.
 */
#include "core/UpgradeDatabase.h"

namespace core {

void UpgradeDatabase::SetAuthoredData(
    std::vector<std::shared_ptr<BaseUpgrade>> baseUpgrades,
    std::shared_ptr<RepeatableUpgradeDataContainer> repeatableUpgradeDataContainers) {
    m_baseUpgrades = std::move(baseUpgrades);
    m_repeatableUpgradeDataContainers = std::move(repeatableUpgradeDataContainers);
}

void UpgradeDatabase::Init() {
    for (const auto& chain : m_baseUpgrades) chain->Init();
    // The vector is copied but its pointers are shared, so both lists refer to the same chains.
    upgradeData = m_baseUpgrades;
    if (m_repeatableUpgradeDataContainers) m_repeatableUpgradeDataContainers->Init();
    repeatableUpgradeData = m_repeatableUpgradeDataContainers;
}

}  // namespace core
