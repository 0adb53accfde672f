/*
 * Reads the system clock as 100-ns ticks since 1970, and keeps the one process-wide pointer that
 * decides which clock Clock::Current hands out. The fake clock and the range checks first convert
 * their moments to UTC, so comparisons, which look at ticks alone, compare like with like.
 */
#include "platform/clock/Clock.h"

#include <chrono>

namespace platform {
namespace {

IClock* g_installed = nullptr;

}  // namespace

DateTime SystemClock::UtcNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
            sinceEpoch);
    return DateTime::FromUnixTicks(ticks.count(), DateTimeKind::Utc);
}

DateTime SystemClock::LocalNow() {
    return UtcNow().ToLocalTime();
}

FakeClock::FakeClock(DateTime start) : utc_(start.ToUniversalTime()) {}

void FakeClock::Set(DateTime moment) {
    utc_ = moment.ToUniversalTime();
}

bool ClockRange::Contains(DateTime moment) {
    const DateTime utc = moment.ToUniversalTime();
    return utc >= Earliest() && utc <= Latest();
}

bool ClockRange::HasRoomFor(DateTime utc, double seconds) {
    // In doubles, so that no amount overflows; NaN has no room.
    return Contains(utc) && seconds >= 0 && seconds <= (Latest() - utc.ToUniversalTime()).TotalSeconds();
}

std::string ClockRange::Describe() {
    return Earliest().ToString("yyyy-MM-dd") + " to " + Latest().ToString("yyyy-MM-dd") + " (UTC)";
}

void Clock::Install(IClock* clock) {
    // The pointer is stored, not the clock: the object must outlive its installation, until
    // another clock or nullptr replaces it.
    g_installed = clock;
}

IClock& Clock::Current() {
    static SystemClock systemClock;
    return g_installed != nullptr ? *g_installed : systemClock;
}

}  // namespace platform
