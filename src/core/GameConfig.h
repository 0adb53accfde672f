#pragma once
// The tunable numbers of the economy as one record. Its own values are the ones the game starts
// with before the loading scene installs the shipped record (ServerConfig) into Constants.
#include <cstdint>
#include <string>

namespace core {

class GameConfig {
public:
    GameConfig() = default;
    virtual ~GameConfig() = default;
    GameConfig(const GameConfig&) = default;
    GameConfig& operator=(const GameConfig&) = default;

    // Copies every tunable field of `gameConfig` into this record.
    void SetData(const GameConfig& gameConfig);

    int WATCH_VIDEO_AD_REWARD_DIAMONDS = 2;
    int PRESTIGE_TIME_LIMIT = 180;  // seconds
    float PRESTIGE_VALUE_INCREMENT = 0.01f;
    std::string AB_EXPERIMENT_GROUP;
    int DIAMONDS_REQUIRED_TO_BUY_2X_SPEED = 3;
    int DEFAULT_DIAMONDS = 10;
    int DEFAULT_UNITS = 500;
    int DEFAULT_UNIT_GENERAION_PER_SECOND = 1;
    int SPORTS_CAR_UNLOCK_COST = 15'000'000;
    int MOTORCYCLE_UNLOCK_COST = 500'000'000;
    int MOTORCYCLE_UNLOCK_DIAMONDS = 50;
    int AUTO_CAR_UNLOCK_COST = 1'000'000'000;
    int AUTO_CAR_UNLOCK_DIAMONDS = 100;
    int64_t HELICOPTER_UNLOCK_COST = 1'000'000'000'000;
    int HELICOPTER_UNLOCK_DIAMONDS = 200;
    int64_t YACHT_UNLOCK_COST = 10'000'000'000'000;
    int YACHT_UNLOCK_DIAMONDS = 250;
    int DEFAULT_FREE_SPINS = 3;
    int SPEND_DIAMOND_FOR_SPIN = 2;
    std::string SPEEDOMETER_VALUES = "1-15-75-2-15-45-5-60-30-3-30-2";
    float TIMER_VALUE_2X_NITRO = 300.0f;  // seconds
    float DEFAULT_MAX_OFFLINE_ALLOWED_TIME_IN_SECOND_LIMIT = 28800.0f;
    float DEFAULT_MAX_OFFLINE_UNIT_PERCENT_USER_CAN_GET_LIMIT = 0.8f;
    int DIAMOND_RV_ALLOCATION = 2;
    float GET_MORE_OFFLINE_UNITS_AFTER_WATCHING_AD = 10.0f;
    float GET_MORE_OFFLINE_UNITS_AFTER_SPEND_DIAMNDS = 10.0f;
    int SPEND_DIAMOND_FOR_OFFLINE_SCREEN = 5;
    float MIN_TIME_REQUIRED_FOR_OFFLINE_IN_SECOND = 60.0f;
    float FREE_POWER_TIME_DURATION_SECONDS = 84600.0f;
    float UPGRADE_PERCENTAGE_FOR_VIDEO_UPGRADE = 0.25f;
    // Addresses are deployment settings: empty until a record read from the settings is installed.
    std::string PRIVACY_POLICY;
    std::string SUPPORT_MAIL;
    std::string MAIL_SUBJECT = " - Support Request";
    std::string HELP_URL;
    int RANDOMRV_FREE_DIAMONDS = 2;
    int RANDOMRV_POWER_BOOST_SECONDS = 300;
    int RANDOMRV_FREE_SPINS_SPEEDOMETER = 2;
    int RANDOMRV_NITROS_SECONDS = 200;
    int RANDOMRV_START_TIME_SECONDS = 120;
    int RANDOMRV_WAIT_TIME_SECONDS = 120;
};

}  // namespace core
