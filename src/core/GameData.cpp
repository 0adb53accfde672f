/*
 * Makes the starting record of a play-through and keeps its fragile values usable: the offline
 * share passes through one clamp on each accessor call, and the spark-plug pair is checked as a
 * unit after a load. That check settles the upgrade count first, because the limit for the tap
 * share is worked out from it.
 */
#include "core/GameData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/Constants.h"
#include "platform/engine/Log.h"

namespace core {
namespace {

float ClampShare(float share) {
    if (std::isnan(share)) return 0.0f;  // a damaged value pays nothing rather than NaN cells
    return std::clamp(share, 0.0f, 1.0f);
}

// The largest tap share accepted tuning can give after `upgrades` spark-plug upgrades.
double LargestTapShare(int upgrades) {
    // Both factors are widened before the multiplication, so a very large upgrade count is not cut
    // to float precision.
    return static_cast<double>(GameUpdateData::kMaxSparkPlugDefaultPercent) +
           static_cast<double>(upgrades) * static_cast<double>(GameUpdateData::kMaxSparkPlugUpdateIncrement);
}

}  // namespace

GameData::GameData() : freeSpinCount(Constants::DEFAULT_FREE_SPINS) {}

GameData GameData::NewRecord() {
    GameData record;
    record.userDiamonds = Constants::DEFAULT_DIAMONDS;
    record.cellProductionOnTapPercent = Constants::InstalledGameUpdateData().SPARK_PLUG_DEFAULT_PERCENT;
    record.freeSpinCount = Constants::DEFAULT_FREE_SPINS;
    return record;
}

float GameData::maxOfflineEnergyUserCanGet() const {
    return ClampShare(m_maxOfflineEnergyUserCanGet);
}

void GameData::maxOfflineEnergyUserCanGet(float share) {
    m_maxOfflineEnergyUserCanGet = ClampShare(share);
}

void GameData::BringSparkPlugIntoRange() {
    if (sparkPlugUpateMax < 0) {
        engine::Debug::LogWarning(
            fmt::format("gameData: sparkPlugUpateMax {} is negative; read as 0", sparkPlugUpateMax));
        sparkPlugUpateMax = 0;
    }
    const float share = cellProductionOnTapPercent;
    // The limit is inclusive. With a count of 0 it is the largest accepted default share alone.
    if (std::isfinite(share) && share > 0.0f &&
        static_cast<double>(share) <= LargestTapShare(sparkPlugUpateMax))
        return;
    const GameUpdateData& tuning = Constants::InstalledGameUpdateData();
    // A count of 3 gives the default plus three increments, as if every upgrade had been bought
    // under the tuning now in force.
    cellProductionOnTapPercent = tuning.SPARK_PLUG_DEFAULT_PERCENT +
                                 static_cast<float>(sparkPlugUpateMax) * tuning.SPARK_PLUG_UPDATE_INCREMENT;
    engine::Debug::LogWarning(
        fmt::format("gameData: cellProductionOnTapPercent {} is out of range after {} spark-plug upgrades; "
                    "made again as {}",
                    share, sparkPlugUpateMax, cellProductionOnTapPercent));
}

}  // namespace core
