#pragma once
// What a repeatable upgrade improves. The name is part of its price key
// ("Upgrade_CostUPGRADE_ID_CELL_PRODUCTION_ON_TAP").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

enum class RepeatableUpgradeTypes : int32_t {
    UPGRADE_ID_OFFLINE_CELL_PRODUCTION = 0,       // share of production paid for offline time
    UPGRADE_ID_OFFLINE_CELL_PRODUCTION_TIME = 1,  // cap on creditable offline time
    UPGRADE_ID_CELL_PRODUCTION_ON_TAP = 2,        // spark-plug tap share
};

inline std::string ToString(RepeatableUpgradeTypes type) {
    switch (type) {
        case RepeatableUpgradeTypes::UPGRADE_ID_OFFLINE_CELL_PRODUCTION:
            return "UPGRADE_ID_OFFLINE_CELL_PRODUCTION";
        case RepeatableUpgradeTypes::UPGRADE_ID_OFFLINE_CELL_PRODUCTION_TIME:
            return "UPGRADE_ID_OFFLINE_CELL_PRODUCTION_TIME";
        case RepeatableUpgradeTypes::UPGRADE_ID_CELL_PRODUCTION_ON_TAP:
            return "UPGRADE_ID_CELL_PRODUCTION_ON_TAP";
    }
    return std::to_string(static_cast<int32_t>(type));
}

inline std::optional<RepeatableUpgradeTypes> RepeatableUpgradeTypesFromName(std::string_view name) {
    for (int32_t i = 0; i <= 2; ++i) {
        const auto type = static_cast<RepeatableUpgradeTypes>(i);
        if (ToString(type) == name) return type;
    }
    return std::nullopt;
}

}  // namespace core
