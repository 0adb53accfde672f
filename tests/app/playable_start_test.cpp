// Whatever the server sends and whatever the store holds, the start routine ends with the gameplay
// screen in the player's hands.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/Decimal.h"
#include "core/StorageKeys.h"
#include "support/BootFixture.h"

namespace keys = core::StorageKeys;

namespace {

struct StartCase {
    const char* name;
    std::string servedEarningData;  // empty: the fetch fails, the shipped record stays
    std::vector<std::pair<std::string, platform::StoredValue>> stored;
};

class PlayableStartTest : public testsupport::BootFixture, public ::testing::WithParamInterface<StartCase> {};

TEST_P(PlayableStartTest, LoadingEndsOnThePlayableGameplayScreen) {
    if (!GetParam().servedEarningData.empty()) ServeEarningData(GetParam().servedEarningData);
    for (const auto& [key, value] : GetParam().stored) store_.Put(key, value);
    ASSERT_TRUE(BootFromLoading()) << "the start routine never ended; the log:\n" << CapturedLog();
    EXPECT_TRUE(Playable());
    EXPECT_GT(Db().cellPerSecond.Value(), core::Decimal(0));
}

INSTANTIATE_TEST_SUITE_P(
    BadTuningOrStoredValues, PlayableStartTest,
    ::testing::Values(
        StartCase{"ServedEarningMultiplierOf1e30",
                  R"({"EARNING_MULTIPLIER":1e30,"SPARK_PLUG_UPDATE_INCREMENT":0.1,"SPARK_PLUG_DEFAULT_PERCENT":0.2})",
                  {}},
        StartCase{"StoredPartBoostAtTheDecimalMaximum",
                  "",
                  {{keys::PartKey("TIRES", keys::PART_CURRENT_TOTAL_ACTIVE_CELLS), 5},
                   {keys::PartKey("TIRES", keys::PART_CELLS_BOOST_PER_UPGRADE),
                    core::Decimal::MaxValue().ToString()}}}),
    [](const ::testing::TestParamInfo<StartCase>& param) { return std::string(param.param.name); });

}  // namespace
