#pragma once
// The small payout rules that more than one place must apply the same way: the gameplay screen's
// per-second payout and prestige growth, the offline payout, and the balance simulator that
// checks the pacing of the content with them.
#include <cstdint>

#include "core/Coin.h"
#include "core/PrestigeData.h"

namespace core {

class ProductionRules {
public:
    ProductionRules() = delete;

    // The factor the per-second loop multiplies the production per second by: the permanent
    // multiplier of earlier prestiges (at least 1) times the permanent speed factor; while double
    // speed runs, one more than the prestige gain, times the speed factor (P = 1: 2, and 4 with
    // double speed).
    static float TimeScaleForCoin(float previousPrestigeValue, float timerFor2xValue,
                                  int permanentSpeedFactor);

    // One second of prestige time: the counter grows by one, and the prestige value grows by
    // PRESTIGE_VALUE_INCREMENT at each whole multiple of PRESTIGE_TIME_LIMIT.
    static void AdvancePrestigeTime(PrestigeData& prestigeData);

    // Whole seconds of an absence, truncated; negative when the clock was set back.
    static int64_t ElapsedWholeSeconds(double totalSeconds);

    // The plain offline payout: the creditable seconds (the cap, truncated, or the absence when
    // shorter) times the paid share, times the production per second, in that order.
    static MyCurrancy::Coin OfflineCells(int64_t elapsedWholeSeconds, float maxOfflineAllowedTimeInSecond,
                                         float share, const MyCurrancy::Coin& cellPerSecond);
};

}  // namespace core
