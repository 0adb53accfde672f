// The tuning values: initial, installed, the production record and the fixed tables.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/Coin.h"
#include "core/Constants.h"
#include "core/CurrancyConvertor.h"
#include "core/Decimal.h"
#include "core/GameConfig.h"
#include "core/GameUpdateData.h"
#include "core/ServerConfig.h"
#include "platform/engine/Exceptions.h"
#include "platform/sdk/Settings.h"

namespace {

using core::Constants;
using core::GameUpdateData;

// Follows the tuning values through their stages: the initial ones in the static fields, those
// SetData copies in from a configuration, and the separate production record that readers reach
// through InstalledGameUpdateData. All of this is static and shared by the whole process, so each
// test depends on the fixture to start from the initial values with no record installed.
// Deployment settings are another global source, which feeds the addresses and has to be in place
// before the configuration is built and installed. The last tests check fixed tables that no
// configuration changes.
class ConstantsTest : public testsupport::CoreFixture {
protected:
    // Settings installed by one test would otherwise show up in the addresses of the next. The
    // base version has to be called explicitly, since this override replaces it and its own
    // cleanup would be skipped.
    void TearDown() override {
        platform::Settings::Install(platform::Settings{});
        CoreFixture::TearDown();
    }
};

// Some initial values differ from the shipped ones: code that reads DEFAULT_UNITS before SetData
// gets 500 where a fresh game should start with 100. Installation therefore has to come before the
// first reader.
TEST_F(ConstantsTest, BeforeInstallationTheInitialValuesHold) {
    EXPECT_EQ(Constants::DEFAULT_UNITS, 500);
    EXPECT_EQ(Constants::DEFAULT_DIAMONDS, 10);
    EXPECT_EQ(Constants::WATCH_VIDEO_AD_REWARD_DIAMONDS, 2);
    EXPECT_FLOAT_EQ(Constants::TIMER_VALUE_2X_NITRO, 300.0f);
    EXPECT_FLOAT_EQ(Constants::FREE_POWER_TIME_DURATION_SECONDS, 84600.0f);
    EXPECT_EQ(Constants::RANDOMRV_START_TIME_SECONDS, 120);
}

TEST_F(ConstantsTest, TheShippedRecordGivesAFreshGameItsStartingValues) {
    // A default-constructed ServerConfig already carries the shipped values, so nothing has to be
    // fetched or parsed for a playable start.
    Constants::SetData(core::ServerConfig{});
    EXPECT_EQ(Constants::DEFAULT_UNITS, 100);
    EXPECT_EQ(Constants::DEFAULT_DIAMONDS, 100);
    EXPECT_EQ(Constants::DEFAULT_FREE_SPINS, 3);
    // This value does not pass through SetData. It belongs to the production record, which falls
    // back to its own defaults while none is installed.
    EXPECT_FLOAT_EQ(Constants::InstalledGameUpdateData().SPARK_PLUG_DEFAULT_PERCENT, 0.2f);
    EXPECT_EQ(Constants::WATCH_VIDEO_AD_REWARD_DIAMONDS, 8);
    EXPECT_EQ(Constants::DIAMONDS_REQUIRED_TO_BUY_2X_SPEED, 10);
    EXPECT_EQ(Constants::SPEND_DIAMOND_FOR_SPIN, 10);
    EXPECT_FLOAT_EQ(Constants::TIMER_VALUE_2X_NITRO, 60.0f);
    EXPECT_EQ(Constants::DIAMOND_RV_ALLOCATION, 5);
    EXPECT_FLOAT_EQ(Constants::GET_MORE_OFFLINE_UNITS_AFTER_WATCHING_AD, 2.0f);
    EXPECT_FLOAT_EQ(Constants::GET_MORE_OFFLINE_UNITS_AFTER_SPEND_DIAMNDS, 4.0f);
    EXPECT_EQ(Constants::SPEND_DIAMOND_FOR_OFFLINE_SCREEN, 10);
    // 21600 seconds are 6 hours.
    EXPECT_FLOAT_EQ(Constants::FREE_POWER_TIME_DURATION_SECONDS, 21600.0f);
    EXPECT_EQ(Constants::RANDOMRV_FREE_DIAMONDS, 10);
    EXPECT_EQ(Constants::RANDOMRV_START_TIME_SECONDS, 180);
    EXPECT_EQ(Constants::RANDOMRV_WAIT_TIME_SECONDS, 60);
    // The two largest costs, 10^12 and 10^13, are beyond 32 bits, so they need 64-bit fields all
    // the way from the configuration to the comparison with a balance.
    EXPECT_EQ(Constants::HELICOPTER_UNLOCK_COST, 1'000'000'000'000);
    EXPECT_EQ(Constants::YACHT_UNLOCK_COST, 10'000'000'000'000);
}

// The numbers run from 101 to 134, some scaled down to fractions, and none repeats. A copy that
// mixes up two fields therefore fails, where equal values would hide it. A new tunable needs a
// line in both halves: one that gives it a value of its own and one that checks it after SetData.
TEST_F(ConstantsTest, SetDataCopiesEveryTunableAndLeavesTheRestAlone) {
    core::GameConfig config;  // every field moved away from its initial value
    config.WATCH_VIDEO_AD_REWARD_DIAMONDS = 101;
    config.PRESTIGE_TIME_LIMIT = 102;
    config.PRESTIGE_VALUE_INCREMENT = 1.03f;
    config.AB_EXPERIMENT_GROUP = "B";
    config.DIAMONDS_REQUIRED_TO_BUY_2X_SPEED = 104;
    config.DEFAULT_DIAMONDS = 105;
    config.DEFAULT_UNITS = 106;
    config.DEFAULT_UNIT_GENERAION_PER_SECOND = 107;
    config.SPORTS_CAR_UNLOCK_COST = 108;
    config.MOTORCYCLE_UNLOCK_COST = 109;
    config.MOTORCYCLE_UNLOCK_DIAMONDS = 110;
    config.AUTO_CAR_UNLOCK_COST = 111;
    config.AUTO_CAR_UNLOCK_DIAMONDS = 112;
    config.HELICOPTER_UNLOCK_COST = 113;
    config.HELICOPTER_UNLOCK_DIAMONDS = 114;
    config.YACHT_UNLOCK_COST = 115;
    config.YACHT_UNLOCK_DIAMONDS = 116;
    config.DEFAULT_FREE_SPINS = 117;
    config.SPEND_DIAMOND_FOR_SPIN = 118;
    config.SPEEDOMETER_VALUES = "1-2";
    config.TIMER_VALUE_2X_NITRO = 119.0f;
    config.DEFAULT_MAX_OFFLINE_ALLOWED_TIME_IN_SECOND_LIMIT = 120.0f;
    config.DEFAULT_MAX_OFFLINE_UNIT_PERCENT_USER_CAN_GET_LIMIT = 0.121f;
    config.DIAMOND_RV_ALLOCATION = 122;
    config.GET_MORE_OFFLINE_UNITS_AFTER_WATCHING_AD = 123.0f;
    config.GET_MORE_OFFLINE_UNITS_AFTER_SPEND_DIAMNDS = 124.0f;
    config.SPEND_DIAMOND_FOR_OFFLINE_SCREEN = 125;
    config.MIN_TIME_REQUIRED_FOR_OFFLINE_IN_SECOND = 126.0f;
    config.FREE_POWER_TIME_DURATION_SECONDS = 127.0f;
    config.UPGRADE_PERCENTAGE_FOR_VIDEO_UPGRADE = 0.128f;
    config.PRIVACY_POLICY = "p";
    config.SUPPORT_MAIL = "m";
    config.MAIL_SUBJECT = "s";
    config.HELP_URL = "h";
    config.RANDOMRV_FREE_DIAMONDS = 129;
    config.RANDOMRV_POWER_BOOST_SECONDS = 130;
    config.RANDOMRV_FREE_SPINS_SPEEDOMETER = 131;
    config.RANDOMRV_NITROS_SECONDS = 132;
    config.RANDOMRV_START_TIME_SECONDS = 133;
    config.RANDOMRV_WAIT_TIME_SECONDS = 134;
    // These two are not part of the configuration. They get unusual values before SetData runs, so
    // that a reset to the defaults would be noticed below.
    Constants::MAX_NITRO_TIMER = 42.0f;
    Constants::GAMEUPDATE_DATA = GameUpdateData{0.5f, 0.3f, 0.4f};

    Constants::SetData(config);
    EXPECT_EQ(Constants::WATCH_VIDEO_AD_REWARD_DIAMONDS, 101);
    EXPECT_EQ(Constants::PRESTIGE_TIME_LIMIT, 102);
    EXPECT_FLOAT_EQ(Constants::PRESTIGE_VALUE_INCREMENT, 1.03f);
    EXPECT_EQ(Constants::AB_EXPERIMENT_GROUP, "B");
    EXPECT_EQ(Constants::DIAMONDS_REQUIRED_TO_BUY_2X_SPEED, 104);
    EXPECT_EQ(Constants::DEFAULT_DIAMONDS, 105);
    EXPECT_EQ(Constants::DEFAULT_UNITS, 106);
    EXPECT_EQ(Constants::DEFAULT_UNIT_GENERAION_PER_SECOND, 107);
    EXPECT_EQ(Constants::SPORTS_CAR_UNLOCK_COST, 108);
    EXPECT_EQ(Constants::MOTORCYCLE_UNLOCK_COST, 109);
    EXPECT_EQ(Constants::MOTORCYCLE_UNLOCK_DIAMONDS, 110);
    EXPECT_EQ(Constants::AUTO_CAR_UNLOCK_COST, 111);
    EXPECT_EQ(Constants::AUTO_CAR_UNLOCK_DIAMONDS, 112);
    EXPECT_EQ(Constants::HELICOPTER_UNLOCK_COST, 113);
    EXPECT_EQ(Constants::HELICOPTER_UNLOCK_DIAMONDS, 114);
    EXPECT_EQ(Constants::YACHT_UNLOCK_COST, 115);
    EXPECT_EQ(Constants::YACHT_UNLOCK_DIAMONDS, 116);
    EXPECT_EQ(Constants::DEFAULT_FREE_SPINS, 117);
    EXPECT_EQ(Constants::SPEND_DIAMOND_FOR_SPIN, 118);
    EXPECT_EQ(Constants::SPEEDOMETER_VALUES, "1-2");
    EXPECT_FLOAT_EQ(Constants::TIMER_VALUE_2X_NITRO, 119.0f);
    EXPECT_FLOAT_EQ(Constants::DEFAULT_MAX_OFFLINE_ALLOWED_TIME_IN_SECOND_LIMIT, 120.0f);
    EXPECT_FLOAT_EQ(Constants::DEFAULT_MAX_OFFLINE_UNIT_PERCENT_USER_CAN_GET_LIMIT, 0.121f);
    EXPECT_EQ(Constants::DIAMOND_RV_ALLOCATION, 122);
    EXPECT_FLOAT_EQ(Constants::GET_MORE_OFFLINE_UNITS_AFTER_WATCHING_AD, 123.0f);
    EXPECT_FLOAT_EQ(Constants::GET_MORE_OFFLINE_UNITS_AFTER_SPEND_DIAMNDS, 124.0f);
    EXPECT_EQ(Constants::SPEND_DIAMOND_FOR_OFFLINE_SCREEN, 125);
    EXPECT_FLOAT_EQ(Constants::MIN_TIME_REQUIRED_FOR_OFFLINE_IN_SECOND, 126.0f);
    EXPECT_FLOAT_EQ(Constants::FREE_POWER_TIME_DURATION_SECONDS, 127.0f);
    EXPECT_FLOAT_EQ(Constants::UPGRADE_PERCENTAGE_FOR_VIDEO_UPGRADE, 0.128f);
    EXPECT_EQ(Constants::PRIVACY_POLICY, "p");
    EXPECT_EQ(Constants::SUPPORT_MAIL, "m");
    EXPECT_EQ(Constants::MAIL_SUBJECT, "s");
    EXPECT_EQ(Constants::HELP_URL, "h");
    EXPECT_EQ(Constants::RANDOMRV_FREE_DIAMONDS, 129);
    EXPECT_EQ(Constants::RANDOMRV_POWER_BOOST_SECONDS, 130);
    EXPECT_EQ(Constants::RANDOMRV_FREE_SPINS_SPEEDOMETER, 131);
    EXPECT_EQ(Constants::RANDOMRV_NITROS_SECONDS, 132);
    EXPECT_EQ(Constants::RANDOMRV_START_TIME_SECONDS, 133);
    EXPECT_EQ(Constants::RANDOMRV_WAIT_TIME_SECONDS, 134);

    EXPECT_FLOAT_EQ(Constants::MAX_NITRO_TIMER, 42.0f);
    // Stops the test here if the record is gone, since reading through an empty optional is
    // undefined.
    ASSERT_TRUE(Constants::GAMEUPDATE_DATA.has_value());
    EXPECT_FLOAT_EQ(Constants::GAMEUPDATE_DATA->EARNING_MULTIPLIER, 0.5f);
}

TEST_F(ConstantsTest, GameConfigSetDataCopiesOnlyTheRecordFields) {
    core::ServerConfig shipped;
    core::GameConfig target;
    // The target starts with the initial GameConfig values and takes over the shipped ones, such
    // as 100 units.
    target.SetData(shipped);
    EXPECT_EQ(target.DEFAULT_UNITS, 100);
    EXPECT_EQ(target.RANDOMRV_WAIT_TIME_SECONDS, 60);
    // Copying an object onto itself has to leave it as it was; a version that cleared the target
    // before reading the source would lose the values.
    target.SetData(target);
    EXPECT_EQ(target.DEFAULT_UNITS, 100);
}

TEST_F(ConstantsTest, AddressesComeFromTheDeploymentSettings) {
    // The settings go in before the ServerConfig is built and handed to SetData. The static
    // address fields hold copies, so settings installed later would not reach them without another
    // SetData.
    platform::Settings::Install(platform::Settings({{"privacy_policy_url", "https://example.test/privacy"},
                                                    {"help_url", "https://example.test/help"},
                                                    {"support_mail", "help@example.test"},
                                                    {"ad_app_key", "0123abcd"},
                                                    {"store_page_url", "https://example.test/store"}}));
    Constants::SetData(core::ServerConfig{});
    EXPECT_EQ(Constants::PRIVACY_POLICY, "https://example.test/privacy");
    EXPECT_EQ(Constants::HELP_URL, "https://example.test/help");
    EXPECT_EQ(Constants::SUPPORT_MAIL, "help@example.test");
    // The settings above have no entry for the subject, so the built-in text stays.
    EXPECT_EQ(Constants::MAIL_SUBJECT, " - Support Request");
    // The app key and the store page are asked for through functions and are not among the fields
    // that SetData fills.
    EXPECT_EQ(Constants::AdvertisingAppKey(), "0123abcd");
    EXPECT_EQ(Constants::StorePageUrl(), "https://example.test/store");
}

TEST_F(ConstantsTest, TheProductionRecordReadsAndWritesItsJsonFieldNames) {
    EXPECT_EQ(GameUpdateData::KEY, "earning_data");
    // Field names and key are a contract with whoever supplies the record, so renaming a member
    // must not change the JSON. The floats are written in their short form: 0.85, not the longer
    // digits of the float widened to double.
    EXPECT_EQ(
        GameUpdateData{}.ToJson(),
        R"({"EARNING_MULTIPLIER":0.85,"SPARK_PLUG_UPDATE_INCREMENT":0.1,"SPARK_PLUG_DEFAULT_PERCENT":0.2})");
    // A partial record is valid: each missing field keeps its default, so a supplier can change
    // one value without sending the others. Text that is not JSON throws instead, and the caller
    // has to handle that.
    const GameUpdateData remote =
        GameUpdateData::FromJson(R"({"EARNING_MULTIPLIER":1.25,"SPARK_PLUG_DEFAULT_PERCENT":0.3})");
    EXPECT_FLOAT_EQ(remote.EARNING_MULTIPLIER, 1.25f);
    EXPECT_FLOAT_EQ(remote.SPARK_PLUG_UPDATE_INCREMENT, 0.1f);  // missing: the default
    EXPECT_FLOAT_EQ(remote.SPARK_PLUG_DEFAULT_PERCENT, 0.3f);
    EXPECT_THROW(GameUpdateData::FromJson("not json"), engine::FormatException);
}

TEST_F(ConstantsTest, WithoutAnInstalledRecordReadersSeeTheShippedDefaults) {
    // An empty optional means that no record has been installed. InstalledGameUpdateData covers
    // this case with the defaults, so readers need no check of their own, while direct access to
    // GAMEUPDATE_DATA does.
    EXPECT_FALSE(Constants::GAMEUPDATE_DATA.has_value());
    EXPECT_FLOAT_EQ(Constants::InstalledGameUpdateData().EARNING_MULTIPLIER, 0.85f);
    // Once a record is installed it wins, and the multiplier goes from 0.85 to 0.5 without any
    // call to SetData.
    Constants::GAMEUPDATE_DATA = GameUpdateData{0.5f, 0.25f, 0.4f};
    EXPECT_FLOAT_EQ(Constants::InstalledGameUpdateData().EARNING_MULTIPLIER, 0.5f);
}

// The table holds floats. The float nearest to 0.00016 is 0.00015999999595806 when widened, and
// times a trillion that makes 159999995.95806 coins, not 160000000. The short text rounds this to
// 160M, so the difference is not visible on screen. Storing the table with exact decimals would
// change the amount a player receives.
TEST_F(ConstantsTest, TheSmallestCellPackIsAWidenedFloat) {
    const MyCurrancy::Coin pack = MyCurrancy::CurrancyConvertor::CurrancyFrom(
        MyCurrancy::CurrancyDigits::TRILLION, Constants::UNITS_VALUE[0]);
    EXPECT_EQ(pack, MyCurrancy::Coin(core::Decimal::Parse("159999995.95806")));
    EXPECT_EQ(pack.ToStringInCurrancy(), "160M");
}

TEST_F(ConstantsTest, TheDailyRewardTextsMatchTheirValues) {
    // The loop indexes both tables with one counter, so a difference in length has to end the test
    // before it starts.
    ASSERT_EQ(Constants::REWARD_DETAIL_STRING.size(), Constants::REWARD_DETAIL_VALUE.size());
    for (std::size_t i = 0; i < Constants::REWARD_DETAIL_STRING.size(); ++i) {
        const std::string& text = Constants::REWARD_DETAIL_STRING[i];
        // The number is the text before the first space; a text without a space would be compared
        // whole and fail.
        EXPECT_EQ(text.substr(0, text.find(' ')), std::to_string(Constants::REWARD_DETAIL_VALUE[i])) << i;
    }
    // The loop compares only the numbers, so the wording is pinned here for one entry, the
    // fourteenth.
    EXPECT_EQ(Constants::REWARD_DETAIL_STRING[13], "15 DIAMONDS");
}

}  // namespace
