/*
 * Prepares the levels of an upgrade list, then answers progress queries by scanning their isUsed
 * flags, so Init must run first for stored purchases to count.
 */
#include "core/BaseUpgrade.h"

#include <algorithm>
#include <cctype>

namespace core {

namespace {

void LowerCase(std::string& text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
}

}  // namespace

void BaseUpgrade::Init() {
    for (std::size_t i = 0; i < upgradeData.size(); ++i) {
        UpgradeData& level = *upgradeData[i];
        level.upgradeIndexForElement = static_cast<int>(i);
        // Reset before LoadData; clearing afterwards would wipe the loaded purchases.
        level.isUsed = false;
        level.isUsedUsingAd = false;
        LowerCase(level.description);
        level.LoadData();
        level.CalculateCost();
        level.baseUpgrade = this;
    }
}

bool BaseUpgrade::IsAllCompleted() const {
    return std::all_of(upgradeData.begin(), upgradeData.end(),
                       [](const auto& level) { return level->isUsed; });
}

std::shared_ptr<UpgradeData> BaseUpgrade::GetNextUpgrade() const {
    // Finds the first gap, not the level after the last purchase: flags true, false, true give
    // index 1.
    auto it = std::find_if(upgradeData.begin(), upgradeData.end(),
                           [](const auto& level) { return !level->isUsed; });
    return it == upgradeData.end() ? nullptr : *it;
}

void BaseUpgrade::ClearAllData() {
    for (const auto& level : upgradeData) level->ClearAllData();
}

}  // namespace core
