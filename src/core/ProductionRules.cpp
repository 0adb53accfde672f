/*
 * Stateless arithmetic behind the payout rules. AdvancePrestigeTime changes the record it is
 * given, while the other methods just return a result. OfflineCells sends its cap through
 * ElapsedWholeSeconds, so it compares whole seconds with whole seconds.
 */
#include "core/ProductionRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Constants.h"

namespace core {

using MyCurrancy::Coin;

float ProductionRules::TimeScaleForCoin(float previousPrestigeValue, float timerFor2xValue,
                                        int permanentSpeedFactor) {
    const float speed = static_cast<float>(permanentSpeedFactor);
    // With a multiplier of 1.5 and a speed factor of 2 this gives (0.5 + 2) x 2 = 5, against 3
    // once the timer has run out.
    if (timerFor2xValue > 0.0f) return (std::max(previousPrestigeValue - 1.0f, 0.0f) + 2.0f) * speed;
    return std::max(previousPrestigeValue, 1.0f) * speed;
}

void ProductionRules::AdvancePrestigeTime(PrestigeData& prestigeData) {
    prestigeData.prestigeTime += 1.0f;
    const int64_t whole = static_cast<int64_t>(prestigeData.prestigeTime);
    // The limit is tested before the modulo, so a limit of zero cannot cause a division by zero.
    if (prestigeData.prestigeTime > 0.0f && Constants::PRESTIGE_TIME_LIMIT > 0 &&
        whole % Constants::PRESTIGE_TIME_LIMIT == 0) {
        prestigeData.prestigeValue += Constants::PRESTIGE_VALUE_INCREMENT;
    }
}

int64_t ProductionRules::ElapsedWholeSeconds(double totalSeconds) {
    if (std::isnan(totalSeconds)) return 0;
    // Casting a double outside the int64_t range is undefined, so infinities are clamped too; NaN
    // would pass through the clamp and is handled first.
    constexpr double kLimit = 9.2e18;  // within int64_t
    return static_cast<int64_t>(std::clamp(std::trunc(totalSeconds), -kLimit, kLimit));
}

Coin ProductionRules::OfflineCells(int64_t elapsedWholeSeconds, float maxOfflineAllowedTimeInSecond,
                                   float share, const Coin& cellPerSecond) {
    const int64_t cap = ElapsedWholeSeconds(maxOfflineAllowedTimeInSecond);
    // A clock set back gives a negative absence: nothing is paid for it.
    const int64_t creditable = std::max<int64_t>(0, std::min(cap, elapsedWholeSeconds));
    Coin cells(creditable);
    cells.Multiplay(share);
    cells.Multiplay(cellPerSecond);
    return cells;
}

}  // namespace core
