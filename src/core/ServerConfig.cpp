/*
 * Fills the inherited configuration fields in the constructor: fixed numbers first, then three
 * texts from the deployment settings.
 */
#include "core/ServerConfig.h"

#include "platform/sdk/Settings.h"

namespace core {

ServerConfig::ServerConfig() {
    WATCH_VIDEO_AD_REWARD_DIAMONDS = 8;
    DIAMONDS_REQUIRED_TO_BUY_2X_SPEED = 10;
    DEFAULT_DIAMONDS = 100;
    DEFAULT_UNITS = 100;
    SPEND_DIAMOND_FOR_SPIN = 10;
    TIMER_VALUE_2X_NITRO = 60.0f;
    DIAMOND_RV_ALLOCATION = 5;
    GET_MORE_OFFLINE_UNITS_AFTER_WATCHING_AD = 2.0f;
    GET_MORE_OFFLINE_UNITS_AFTER_SPEND_DIAMNDS = 4.0f;
    SPEND_DIAMOND_FOR_OFFLINE_SCREEN = 10;
    // Six hours, in seconds.
    FREE_POWER_TIME_DURATION_SECONDS = 21600.0f;
    RANDOMRV_FREE_DIAMONDS = 10;
    RANDOMRV_START_TIME_SECONDS = 180;
    RANDOMRV_WAIT_TIME_SECONDS = 60;

    // The settings are read once, here, so they must be in place before construction; a later
    // change does not reach an existing object.
    const platform::Settings& settings = platform::Settings::Current();
    PRIVACY_POLICY = settings.Get(platform::settings_keys::kPrivacyPolicyUrl);
    HELP_URL = settings.Get(platform::settings_keys::kHelpUrl);
    SUPPORT_MAIL = settings.Get(platform::settings_keys::kSupportMail);
}

}  // namespace core
