// The clocks: the system clock, the fake one tests move, and the process-wide installation.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

#include "ScopedTimeZone.h"
#include "platform/clock/Clock.h"

namespace {

using platform::Clock;
using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;

// Checks how the clocks report time: the system clock against the C library, the fake clock by
// exact readings, then the installed clock and the limits for moving one. Install sets a
// process-wide pointer, so the test that uses it puts nullptr back before its fake clock goes out
// of scope.
TEST(Clock, TheSystemClockAgreesWithTheCLibrary) {
    platform::SystemClock system;
    // Reading the C clock before and after gives whole-second bounds, so no tolerance is needed
    // even if a second passes in between.
    const std::int64_t before = std::time(nullptr);
    const DateTime utc = system.UtcNow();
    const std::int64_t after = std::time(nullptr);
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_GE(utc.UnixSeconds(), before);
    EXPECT_LE(utc.UnixSeconds(), after);
    EXPECT_EQ(system.LocalNow().Kind(), DateTimeKind::Local);
}

TEST(Clock, AFakeClockStandsStillUntilMoved) {
    testsupport::ScopedTimeZone tokyo("Asia/Tokyo");
    // Tokyo is nine hours ahead of UTC, so 09:00 local must be stored as midnight UTC.
    platform::FakeClock clock(DateTime(2024, 1, 2, 9, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(clock.UtcNow().ToIso(), "2024-01-02T00:00:00.0000000");
    EXPECT_EQ(clock.LocalNow().ToIso(), "2024-01-02T09:00:00.0000000");
    EXPECT_EQ(clock.LocalNow(), clock.LocalNow());
    clock.Advance(90.5);
    clock.Advance(TimeSpan::FromHours(1));
    // Both moves add up: 90.5 seconds and one hour after midnight give 01:01:30.5.
    EXPECT_EQ(clock.UtcNow().ToIso(), "2024-01-02T01:01:30.5000000");
    clock.Set(DateTime(2025, 5, 5, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(clock.LocalNow().ToIso(), "2025-05-05T09:00:00.0000000");
}

TEST(Clock, TheInstalledClockServesEveryone) {
    platform::FakeClock clock(DateTime(2001, 2, 3, 4, 5, 6, DateTimeKind::Utc));
    Clock::Install(&clock);
    EXPECT_EQ(Clock::UtcNow().ToIso(), "2001-02-03T04:05:06.0000000");
    clock.Advance(1);
    EXPECT_EQ(Clock::UtcNow().Second(), 7);
    Clock::Install(nullptr);
    // After the uninstall the year must be the real one, no longer the 2001 of the fake clock.
    EXPECT_GT(Clock::UtcNow().Year(), 2001);
}

TEST(Clock, TheSettableRangeKeepsEveryMoveInsideIt) {
    using platform::ClockRange;
    const DateTime start(2026, 1, 2, 3, 4, 5, DateTimeKind::Utc);
    const double toTheEnd = (ClockRange::Latest() - start).TotalSeconds();
    EXPECT_TRUE(ClockRange::Contains(ClockRange::Earliest()));
    EXPECT_TRUE(ClockRange::Contains(ClockRange::Latest()));
    EXPECT_FALSE(ClockRange::Contains(DateTime(1969, 12, 31, 23, 59, 59, DateTimeKind::Utc)));
    EXPECT_FALSE(ClockRange::Contains(DateTime::MaxValue()));
    struct Case {
        double seconds;
        bool room;
    };
    // The upper limit is inclusive: landing exactly on Latest is allowed, one second more is not.
    // Negative, huge, infinite and NaN moves are refused too.
    const Case cases[] = {{0, true},      {toTheEnd, true},   {toTheEnd + 1, false}, {-1, false},
                          {1e300, false}, {HUGE_VAL, false}, {NAN, false}};
    for (const Case& c : cases) EXPECT_EQ(ClockRange::HasRoomFor(start, c.seconds), c.room) << c.seconds;
}

}  // namespace
