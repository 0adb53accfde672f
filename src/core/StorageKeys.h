#pragma once
// Every key the game keeps in the key-value store, with its encoding. Renaming one loses players'
// progress: these texts are fixed.
#include <string>
#include <string_view>

namespace core::StorageKeys {

// Records and balances.
inline constexpr const char* GAME_DATA = "gameData";                     // JSON text of GameData
inline constexpr const char* PRESTIGE = "prestige";                      // JSON text of PrestigeData
inline constexpr const char* USER_TOTAL_CELL = "user_total_cell";        // decimal text
inline constexpr const char* USER_LIFETIME_CELL = "user_lifetime_cell";  // decimal text
inline constexpr const char* OFFLINE_GAME_TIME = "offline_game_time";    // date text, local time
inline constexpr const char* LOCAL_VERSION = "local_version";            // text

// Settings.
inline constexpr const char* SOUND = "Sound";                            // float, dial angle
inline constexpr const char* MUSIC = "Music";                            // float, dial angle
inline constexpr const char* CAR_ROTATION_SPEED = "CarRotationSpeed";    // float
inline constexpr const char* NOTIFICATION = "Notification";              // int
inline constexpr const char* CURRENT_LANGUAGE_ID = "currentLanguageID";  // int

// Tutorials (int, 1 once done; "Tutorial_Landscape" starts at 1).
inline constexpr const char* TUTORIAL_CAR = "Tutorial_Car";
inline constexpr const char* TUTORIAL_SPARK_PLUG = "Tutorial_SparkPlug";
inline constexpr const char* TUTORIAL_TIME_TRAVEL = "Tutorial_TimeTravel";
inline constexpr const char* TUTORIAL_2X_SPEED = "Tutorial_2xSpeed";
inline constexpr const char* TUTORIAL_UPGRADE = "Tutorial_Upgrade";
inline constexpr const char* TUTORIAL_FREE_2X = "Tutorial_Free_2x";
inline constexpr const char* TUTORIAL_FREE_TIME_TRAVEL = "Tutorial_Free_TimeTravel";
inline constexpr const char* TUTORIAL_STORE = "Tutorial_Store";
inline constexpr const char* TUTORIAL_YACHT = "Tutorial_Yacht";
inline constexpr const char* TUTORIAL_HELICOPTER = "Tutorial_Helicopter";
inline constexpr const char* TUTORIAL_LANDSCAPE = "Tutorial_Landscape";

// Rewards and boosts.
inline constexpr const char* WATCH_REWARD_COUNT = "watch_reward_count";       // int
inline constexpr const char* FREE_2X_SPEED_TIME = "Free_2xSpeed_Time";        // UTC text ("U" pattern)
inline constexpr const char* FREE_TIME_TRAVEL_TIME = "Free_TimeTravel_Time";  // UTC text
inline constexpr const char* DAILY_REWARD_TIME = "Daily_Reward_Time";         // UTC text
inline constexpr const char* NEXT_DAILY_REWARD = "NextDailyReward";           // int
inline constexpr const char* IS_DAILY_BONUS_PLAYED = "IsDailyBonusPlayed";    // int
inline constexpr const char* LEFT_RIGHT_MOVEMENT = "LeftRightMovement";       // int

// Consent (survives a progress reset).
inline constexpr const char* GDPR_ANALYTICS_ON = "GDPR_AnalyticsOn";             // int
inline constexpr const char* GDPR_ADVERT_ON = "GDPR_AdvertOn";                   // int
inline constexpr const char* GDPR_HAS_USER_CONSENTED = "GDPR_HasUserConsented";  // int

// Retention tracking.
inline constexpr const char* GAME_START_TIME = "Game_start_time";  // date text
inline constexpr const char* DAY1 = "day1";                        // int
inline constexpr const char* DAY3 = "day3";
inline constexpr const char* DAY7 = "day7";
inline constexpr const char* DAY14 = "day14";

// Per-part keys: the part's ElementType name followed by one of these.
inline constexpr const char* PART_CURRENT_TOTAL_ACTIVE_CELLS = "-currentTotalActiveCells";  // int
inline constexpr const char* PART_CURRENT_COST_ADDED = "-currentCostAdded";                 // decimal text
inline constexpr const char* PART_ELEMENT_STATUS = "-elementStatus";                        // int
inline constexpr const char* PART_CELLS_BOOST_PER_UPGRADE = "-cellsBoostPerUpgrade";        // decimal text

// Upgrade keys: "Upgrade_" + part name + "_" + index + one of the two suffixes (bool as int 1/0),
// and "Upgrade_Cost" + repeatable type name (decimal text of the current price).
inline constexpr const char* UPGRADE_PREFIX = "Upgrade_";
inline constexpr const char* UPGRADE_IS_USED = "_isUsed";
inline constexpr const char* UPGRADE_IS_USED_USING_AD = "_isUsedUsingAd";
inline constexpr const char* UPGRADE_COST_PREFIX = "Upgrade_Cost";

inline std::string PartKey(std::string_view partName, std::string_view suffix) {
    std::string key(partName);
    key += suffix;
    return key;
}

inline std::string UpgradeKey(std::string_view partName, int upgradeIndexForElement,
                              std::string_view suffix) {
    std::string key(UPGRADE_PREFIX);
    key += partName;
    key += '_';
    key += std::to_string(upgradeIndexForElement);
    key += suffix;
    return key;
}

inline std::string UpgradeCostKey(std::string_view repeatableTypeName) {
    std::string key(UPGRADE_COST_PREFIX);
    key += repeatableTypeName;
    return key;
}

}  // namespace core::StorageKeys
