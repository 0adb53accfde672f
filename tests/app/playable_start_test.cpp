// Whatever the server sends and whatever the store holds, the start routine ends with the gameplay
// screen in the player's hands.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/Decimal.h"
#include "core/StorageKeys.h"
#include "platform/world/AudioSource.h"
#include "services/SoundController.h"
#include "support/BootedGameScene.h"

namespace keys = core::StorageKeys;

namespace {

struct StartCase {
    const char* name;
    std::string servedEarningData;  // empty: the fetch fails, the shipped record stays
    std::vector<std::pair<std::string, platform::StoredValue>> stored;
    bool rateHeldAtMaximum = false;  // the production overflows and is held at the decimal maximum
};

// The largest whole boost with which a full part of `cells` cells still produces within the decimal.
std::string LargestBoostThatFits(int cells) {
    return core::Decimal::FromParts(core::Decimal::kMaxCoefficient / static_cast<core::uint128>(cells), 0, false)
        .ToString();
}

void PrintTo(const StartCase& c, std::ostream* out) {
    *out << c.name;
}

class PlayableStartTest : public testsupport::BootedGameScene, public ::testing::WithParamInterface<StartCase> {};

TEST_P(PlayableStartTest, LoadingEndsOnThePlayableGameplayScreenAndTheBalanceGrows) {
    if (!GetParam().servedEarningData.empty()) ServeEarningData(GetParam().servedEarningData);
    for (const auto& [key, value] : GetParam().stored) store.Put(key, value);
    ASSERT_TRUE(BootFromLoading()) << "the start routine never ended; the log:\n" << CapturedLog();
    EXPECT_TRUE(Playable());
    EXPECT_GT(Db().cellPerSecond.Value(), core::Decimal(0));
    EXPECT_EQ(Db().cellPerSecond.Value() == core::Decimal::MaxValue(), GetParam().rateHeldAtMaximum);
    const core::Decimal before = Db().totalUserCells.Value();
    driver->Seconds(3);
    EXPECT_GE(Db().totalUserCells.Value(), before);
    EXPECT_GE(Db().totalUserCells.Value(), core::Decimal(0));
}

INSTANTIATE_TEST_SUITE_P(
    BadTuningOrStoredValues, PlayableStartTest,
    ::testing::Values(
        StartCase{
            "ServedNegativeEarningMultiplier",
            R"({"EARNING_MULTIPLIER":-5,"SPARK_PLUG_UPDATE_INCREMENT":0.1,"SPARK_PLUG_DEFAULT_PERCENT":0.2})",
            {}},
        StartCase{
            "ServedZeroEarningMultiplier",
            R"({"EARNING_MULTIPLIER":0,"SPARK_PLUG_UPDATE_INCREMENT":0.1,"SPARK_PLUG_DEFAULT_PERCENT":0.2})",
            {}},
        StartCase{
            "ServedEarningMultiplierOf1e30",
            R"({"EARNING_MULTIPLIER":1e30,"SPARK_PLUG_UPDATE_INCREMENT":0.1,"SPARK_PLUG_DEFAULT_PERCENT":0.2})",
            {}},
        StartCase{"StoredPartBoostAtTheDecimalMaximum",
                  "",
                  {{keys::PartKey("TIRES", keys::PART_CURRENT_TOTAL_ACTIVE_CELLS), 5},
                   {keys::PartKey("TIRES", keys::PART_CELLS_BOOST_PER_UPGRADE),
                    core::Decimal::MaxValue().ToString()}}},
        // Each full part fits the decimal on its own (the largest boosts that do); together they
        // produce beyond it.
        StartCase{"TwoFullPartsWhoseProductionTogetherOverflows",
                  "",
                  {{keys::PartKey("TIRES", keys::PART_CURRENT_TOTAL_ACTIVE_CELLS), 60},
                   {keys::PartKey("TIRES", keys::PART_CELLS_BOOST_PER_UPGRADE),
                    LargestBoostThatFits(60)},
                   {keys::PartKey("POWER_DISTRIBUTION", keys::PART_CURRENT_TOTAL_ACTIVE_CELLS), 70},
                   {keys::PartKey("POWER_DISTRIBUTION", keys::PART_CELLS_BOOST_PER_UPGRADE),
                    LargestBoostThatFits(70)}},
                  true}),
    [](const ::testing::TestParamInfo<StartCase>& param) { return std::string(param.param.name); });

// A stored dial angle and the volumes it starts the game with: beyond either end of the dial the
// nearer end, not a number the first-run angle.
struct DialCase {
    const char* name;
    float stored;  // under "Sound" and "Music" both
    float soundVolume;
    float musicVolume;
};

void PrintTo(const DialCase& c, std::ostream* out) {
    *out << c.name;
}

class StoredDialAngleTest : public testsupport::BootedGameScene,
                            public ::testing::WithParamInterface<DialCase> {};

TEST_P(StoredDialAngleTest, TheStartClampsTheStoredAngleToTheDial) {
    store.SetFloat(keys::SOUND, GetParam().stored);
    store.SetFloat(keys::MUSIC, GetParam().stored);
    Boot();
    ASSERT_NE(SoundController::ButtonClick, nullptr);
    ASSERT_NE(SoundController::BgPlay, nullptr);
    EXPECT_FLOAT_EQ(SoundController::ButtonClick->volume(), GetParam().soundVolume);
    EXPECT_FLOAT_EQ(SoundController::BgPlay->volume(), GetParam().musicVolume);
}

constexpr float kInfinity = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    StoredAngles, StoredDialAngleTest,
    ::testing::Values(DialCase{"InRange", 30.0f, 0.76f, 0.76f}, DialCase{"Infinite", kInfinity, 0.0f, 0.0f},
                      DialCase{"NegativeInfinite", -kInfinity, 1.0f, 1.0f},
                      DialCase{"ThreeBillion", 3e9f, 0.0f, 0.0f},
                      DialCase{"MinusThreeBillion", -3e9f, 1.0f, 1.0f},
                      DialCase{"LargestFloat", std::numeric_limits<float>::max(), 0.0f, 0.0f},
                      DialCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 0.52f, 0.2f}),
    [](const ::testing::TestParamInfo<DialCase>& param) { return std::string(param.param.name); });

}  // namespace
