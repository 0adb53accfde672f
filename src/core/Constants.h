#pragma once
// Every tunable number of the economy, read directly by the rest of the game. Until the loading
// scene installs the shipped record (SetData with a ServerConfig) the tunables hold the initial
// values below; GameConfig{} holds the same initial values.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/GameUpdateData.h"
#include "core/StorageKeys.h"

namespace core {

class GameConfig;

class Constants {
public:
    Constants() = delete;

    // Copies every tunable field of the record into the statics of the same name. The production
    // record, MAX_NITRO_TIMER and the fixed tables are left alone.
    static void SetData(const GameConfig& gameConfig);

    // --- tunables (installed by SetData) ---
    static inline int WATCH_VIDEO_AD_REWARD_DIAMONDS = 2;
    static inline int PRESTIGE_TIME_LIMIT = 180;
    static inline float PRESTIGE_VALUE_INCREMENT = 0.01f;
    static inline std::string AB_EXPERIMENT_GROUP;
    static inline int DIAMONDS_REQUIRED_TO_BUY_2X_SPEED = 3;
    static inline int DEFAULT_DIAMONDS = 10;
    static inline int DEFAULT_UNITS = 500;
    static inline int DEFAULT_UNIT_GENERAION_PER_SECOND = 1;
    static inline int SPORTS_CAR_UNLOCK_COST = 15'000'000;
    static inline int MOTORCYCLE_UNLOCK_COST = 500'000'000;
    static inline int MOTORCYCLE_UNLOCK_DIAMONDS = 50;
    static inline int AUTO_CAR_UNLOCK_COST = 1'000'000'000;
    static inline int AUTO_CAR_UNLOCK_DIAMONDS = 100;
    static inline int64_t HELICOPTER_UNLOCK_COST = 1'000'000'000'000;
    static inline int HELICOPTER_UNLOCK_DIAMONDS = 200;
    static inline int64_t YACHT_UNLOCK_COST = 10'000'000'000'000;
    static inline int YACHT_UNLOCK_DIAMONDS = 250;
    static inline int DEFAULT_FREE_SPINS = 3;
    static inline int SPEND_DIAMOND_FOR_SPIN = 2;
    static inline std::string SPEEDOMETER_VALUES = "1-15-75-2-15-45-5-60-30-3-30-2";
    static inline float TIMER_VALUE_2X_NITRO = 300.0f;
    static inline float DEFAULT_MAX_OFFLINE_ALLOWED_TIME_IN_SECOND_LIMIT = 28800.0f;
    static inline float DEFAULT_MAX_OFFLINE_UNIT_PERCENT_USER_CAN_GET_LIMIT = 0.8f;
    static inline int DIAMOND_RV_ALLOCATION = 2;
    static inline float GET_MORE_OFFLINE_UNITS_AFTER_WATCHING_AD = 10.0f;
    static inline float GET_MORE_OFFLINE_UNITS_AFTER_SPEND_DIAMNDS = 10.0f;
    static inline int SPEND_DIAMOND_FOR_OFFLINE_SCREEN = 5;
    static inline float MIN_TIME_REQUIRED_FOR_OFFLINE_IN_SECOND = 60.0f;
    static inline float FREE_POWER_TIME_DURATION_SECONDS = 84600.0f;
    static inline float UPGRADE_PERCENTAGE_FOR_VIDEO_UPGRADE = 0.25f;
    static inline std::string PRIVACY_POLICY;  // deployment setting, see ServerConfig
    static inline std::string SUPPORT_MAIL;    // deployment setting
    static inline std::string MAIL_SUBJECT = " - Support Request";
    static inline std::string HELP_URL;  // deployment setting
    static inline int RANDOMRV_FREE_DIAMONDS = 2;
    static inline int RANDOMRV_POWER_BOOST_SECONDS = 300;
    static inline int RANDOMRV_FREE_SPINS_SPEEDOMETER = 2;
    static inline int RANDOMRV_NITROS_SECONDS = 200;
    static inline int RANDOMRV_START_TIME_SECONDS = 120;
    static inline int RANDOMRV_WAIT_TIME_SECONDS = 120;

    // --- the production record: empty until the loading scene installs the remote value (or the
    // shipped default when the fetch fails) ---
    static inline std::optional<GameUpdateData> GAMEUPDATE_DATA;
    // The installed record, or the shipped defaults while none is installed, so a reader never
    // meets an empty record (a scene started on its own, a test).
    static const GameUpdateData& InstalledGameUpdateData();

    // --- other runtime values ---
    static inline float MAX_NITRO_TIMER = 0.0f;  // set at game start to TIMER_VALUE_2X_NITRO x 5

    // --- fixed tables ---
    static constexpr std::array<int, 3> cellAddMultiplayerArray = {1, 10, 100};
    static constexpr std::array<float, 3> cellAddMultiplayerFillTimeArray = {0.3f, 0.5f, 0.8f};
    static constexpr float HELICOPTER_TUTORIAL_POS_X = 0.75f;
    static constexpr float YACHT_TUTORIAL_POS_X = 1.0f;
    static constexpr std::array<int, 3> TIME_TRAVEL_VALUE = {1000, 5000, 12000};  // seconds
    static constexpr std::array<int, 3> TIME_TRAVEL_DIAMOND_PRICE = {15, 50, 80};
    // Cell packs in trillions of cells: each is CurrancyFrom(TRILLION, value).
    static constexpr std::array<float, 4> UNITS_VALUE = {0.00016f, 0.0012f, 1.04f, 100.0f};
    static constexpr std::array<int, 4> UNIT_DIAMOND_PRICE = {25, 100, 650, 5000};
    // The wait after a finished cycle of the store's free-diamond videos, before the next cycle.
    static constexpr int DIAMOND_RV_WAIT_TIME_HOURS = 24;
    // The daily reward cycle, day 0 to 13.
    static inline const std::array<std::string, 14> REWARD_DETAIL_STRING = {
        "3 SPINS", "600 SECS", "400 SECS", "5 SPINS", "1500 SECS", "800 SECS",  "10 DIAMONDS",
        "5 SPINS", "800 SECS", "600 SECS", "7 SPINS", "1800 SECS", "1000 SECS", "15 DIAMONDS"};
    static constexpr std::array<int, 14> REWARD_DETAIL_VALUE = {3, 600, 400, 5, 1500, 800,  10,
                                                                5, 800, 600, 7, 1800, 1000, 15};

    // --- named fixed values ---
    static constexpr float HIDE_FULL_TEXTURE = 1.01f;
    static constexpr float SHOW_FULL_TEXTURE = 0.0f;
    static constexpr float BODY_ROTATION_SPEED = 30.0f;
    static constexpr int DEFAULT_CELL_UPDATE_MAX = 3;
    static constexpr float CAR_POS_Y = 15.0f;
    static constexpr float CAR_ROTATION_SPEED_DEFAULT = 8.0f;
    static constexpr float CAR_COMPLETION_PERCENT = 5.0f;
    // The part-name suffixes of the vehicles after the sedan.
    static inline const std::string SPORTS_ENUM = "_SPORTS";
    static inline const std::string MOTORCYCLE_ENUM = "_MOTORCYCLE";
    static inline const std::string AUTONOMOUS_ENUM = "_AUTONOMOUS";
    static inline const std::string HELICOPTER_ENUM = "_HELICOPTER";
    static inline const std::string YACHT_ENUM = "_YACHT";
    static inline const std::string NIROS_TEXT = "NITROS";
    static constexpr float TIME_TRAVEL_VALUE_FOR_FREE = 150.0f;
    static inline const std::string PLUS_SIGN = "+ ";
    static inline const std::string UNITS_SIGN = " units";
    static constexpr float BUTTON_EFFECT_TIME = 0.5f;
    static constexpr float GAMEPLAY_PANEL_EFFECT_TIME = 0.7f;
    static constexpr int TOTAL_BONUS_AVAILED = 5;
    static inline const std::string COMING_SOON_MESSAGE = "Coming Soon...!";
    static inline const std::string SHARING_MESSAGE = "Make your own car yourself...";
    static inline const std::string SORRY_MESSAGE = "SORRY";
    static inline const std::string NO_INTERNET_CONNECTION = "\nPlease connect to internet\n";
    static inline const std::string UNDER_PROGRESS = "\nUnder Progress...\n";
    static inline const std::string RESET_PROGRESS = "Do you want to reset the whole game and start fresh ?";
    static inline const std::string EXIT_GAME = "Do you really want to exit the game?";
    static inline const std::string PLEASE_WAIT = "\n\nPlease Wait...";
    static inline const std::string REWARD_VIDEO = "Reward_Video";
    // Analytics event names of the first part unlocked per vehicle.
    static inline const std::string SEDAN_UNLOCK_PART = "Sedan_Part_Unlocked";
    static inline const std::string SPORTS_UNLOCK_PART = "Sports_Part_Unlocked";
    static inline const std::string MOTORCYCLE_UNLOCK_PART = "MotorCycle_Part_Unlocked";
    static inline const std::string ROBO_CAR_UNLOCK_PART = "Robo_Car_Part_Unlocked";
    static inline const std::string HELICOPTER_UNLOCK_PART = "Helicopter_Part_Unlocked";
    static inline const std::string YACHT_UNLOCK_PART = "Yacht_Part_Unlocked";
    static inline const std::string APP_LOCAL_VERSION = "1.0";
    static inline const std::string APP_LOCAL_VERSION_KEY = StorageKeys::LOCAL_VERSION;

    // --- names of persistent keys (the whole catalogue is in StorageKeys) ---
    static constexpr const char* SOUND = StorageKeys::SOUND;
    static constexpr const char* MUSIC = StorageKeys::MUSIC;
    static constexpr const char* NOTIFICATION = StorageKeys::NOTIFICATION;
    static constexpr const char* CAR_ROTATION_SPEED = StorageKeys::CAR_ROTATION_SPEED;
    static constexpr const char* TUTORIAL_CAR = StorageKeys::TUTORIAL_CAR;
    static constexpr const char* TUTORIAL_SPARK_PLUG = StorageKeys::TUTORIAL_SPARK_PLUG;
    static constexpr const char* TUTORIAL_TIME_TRAVEL = StorageKeys::TUTORIAL_TIME_TRAVEL;
    static constexpr const char* TUTORIAL_2X_SPEED = StorageKeys::TUTORIAL_2X_SPEED;
    static constexpr const char* TUTORIAL_UPGRADE = StorageKeys::TUTORIAL_UPGRADE;
    static constexpr const char* TUTORIAL_FREE_2X = StorageKeys::TUTORIAL_FREE_2X;
    static constexpr const char* TUTORIAL_FREE_TIME_TRAVEL = StorageKeys::TUTORIAL_FREE_TIME_TRAVEL;
    static constexpr const char* TUTORIAL_STORE = StorageKeys::TUTORIAL_STORE;
    static constexpr const char* TUTORIAL_YACHT = StorageKeys::TUTORIAL_YACHT;
    static constexpr const char* TUTORIAL_HELICOPTER = StorageKeys::TUTORIAL_HELICOPTER;
    static constexpr const char* TUTORIAL_LANDSCAPE = StorageKeys::TUTORIAL_LANDSCAPE;
    static constexpr const char* WATCH_REWARD_COUNT = StorageKeys::WATCH_REWARD_COUNT;
    static constexpr const char* FREE_TIME_TRAVEL_TIME = StorageKeys::FREE_TIME_TRAVEL_TIME;
    static constexpr const char* FREE_2X_SPEED_TIME = StorageKeys::FREE_2X_SPEED_TIME;
    static constexpr const char* DAILY_REWARD_TIME = StorageKeys::DAILY_REWARD_TIME;
    static constexpr const char* GDPR_ANALYTICS_ON = StorageKeys::GDPR_ANALYTICS_ON;
    static constexpr const char* GDPR_ADVERT_ON = StorageKeys::GDPR_ADVERT_ON;
    static constexpr const char* GDPR_HAS_USER_CONSENTED = StorageKeys::GDPR_HAS_USER_CONSENTED;
    static constexpr const char* NEXT_DAILY_REWARD = StorageKeys::NEXT_DAILY_REWARD;
    static constexpr const char* IS_DAILY_BONUS_PLAYED = StorageKeys::IS_DAILY_BONUS_PLAYED;
    static constexpr const char* GAME_START_TIME = StorageKeys::GAME_START_TIME;

    // --- deployment settings read when asked (never built in) ---
    static std::string AdvertisingAppKey();  // settings key "ad_app_key"
    static std::string StorePageUrl();       // settings key "store_page_url"
};

}  // namespace core
