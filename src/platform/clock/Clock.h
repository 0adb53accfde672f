#pragma once
// Where "now" comes from. Game code asks Clock::LocalNow() / Clock::UtcNow(); tests and the
// headless runner install a FakeClock they move by hand.
#include <string>

#include "platform/clock/DateTime.h"

namespace platform {

class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime LocalNow() = 0;  // kind Local
    virtual DateTime UtcNow() = 0;    // kind Utc
};

// The machine's clock and time zone.
class SystemClock final : public IClock {
public:
    DateTime LocalNow() override;
    DateTime UtcNow() override;
};

// Stands still until it is told to move. Keeps UTC; the local reading goes through the time zone.
class FakeClock final : public IClock {
public:
    // A Local or Unspecified start is taken as local time.
    explicit FakeClock(DateTime start);
    DateTime LocalNow() override { return utc_.ToLocalTime(); }
    DateTime UtcNow() override { return utc_; }

    void Set(DateTime moment);  // as the constructor
    void Advance(TimeSpan span) { utc_ = utc_ + span; }
    void Advance(double seconds) { Advance(TimeSpan::FromSeconds(seconds)); }

private:
    DateTime utc_;
};

// The moments a clock set by hand may show: the start of a fake clock (--clock) and where a
// script's clock moves take it. From "now" the game reckons dates a day to a few years away (a day
// back for the free boosts, away times, reward dates ahead), and a headless run adds up to a year
// of game time; every one of those must stay inside DateTime's years 1..9999, or the arithmetic
// throws. The range starts at 1970, where the system clock and the analytics and notification
// times (counted from the Unix epoch) begin, and ends at 9000, a thousand years short of the top.
class ClockRange {
public:
    static DateTime Earliest() { return DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc); }
    static DateTime Latest() { return DateTime(9000, 1, 1, 0, 0, 0, DateTimeKind::Utc); }
    // `moment` in UTC (a Local or Unspecified one is converted as FakeClock converts it).
    static bool Contains(DateTime moment);
    // Whether a clock showing `utc` may move `seconds` forward and still be in the range.
    static bool HasRoomFor(DateTime utc, double seconds);
    // "1970-01-01 to 9000-01-01 (UTC)", for messages.
    static std::string Describe();
};

// The process-wide clock. Not thread-safe to install while others read it: install at start-up.
class Clock {
public:
    // nullptr goes back to the system clock. The caller keeps ownership.
    static void Install(IClock* clock);
    static IClock& Current();
    static DateTime LocalNow() { return Current().LocalNow() + s_jump; }
    static DateTime UtcNow() { return Current().UtcNow() + s_jump; }

    // The tester's time jump: every reading is this far ahead of the installed clock.
    static void Jump(TimeSpan span) { s_jump = s_jump + span; }
    static void ClearJump() { s_jump = TimeSpan(); }
    static TimeSpan jump() { return s_jump; }

private:
    static inline TimeSpan s_jump{};
};

}  // namespace platform
