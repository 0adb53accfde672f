/*
 * Reports a player's return on chosen days after the first start. The stored first start time
 * gives the day count, and a stored flag per day prevents a second report.
 */
#include "app/RetaintionManager.h"

#include <cmath>
#include <string>

#include "core/DataManager.h"
#include "core/StorageKeys.h"
#include "platform/clock/Clock.h"
#include "platform/sdk/Services.h"

namespace {

std::string DayKey(int day) { return "day" + std::to_string(day); }

}  // namespace

void RetaintionManager::CheckRetaintion_SetEvent() {
    platform::DateTime now = platform::Clock::LocalNow();
    if (!core::DataManager::HasKey(core::StorageKeys::GAME_START_TIME)) {
        // The first start only records its time, so nothing is sent on that day.
        core::DataManager::SetDate(core::StorageKeys::GAME_START_TIME, now);
        return;
    }
    platform::DateTime first = core::DataManager::GetDate(core::StorageKeys::GAME_START_TIME, now);
    // Calendar days between the first start and today, in the player's local time.
    int days = static_cast<int>(std::floor((now.Date() - first.Date()).TotalDays() + 0.5));
    for (int day : kDays) {
        // Only an exact match counts: a player who skips day 3 and returns on day 4 sends nothing
        // for day 3.
        if (day != days || core::DataManager::GetInt(DayKey(day), 0) == 1) continue;
        // The flag is stored even when neither service is present.
        core::DataManager::SetInt(DayKey(day), 1);
        const platform::EventParameters parameters{{"day", std::to_string(day)}};
        auto& services = platform::Services::Get();
        if (services.appEvents) services.appEvents->LogEvent("retention", parameters);
        if (services.productAnalytics) services.productAnalytics->LogEvent("retention", parameters);
    }
}
