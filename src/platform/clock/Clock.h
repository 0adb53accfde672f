#pragma once
// Where "now" comes from. Game code asks Clock::LocalNow() / Clock::UtcNow(); tests and the
// headless runner install a FakeClock they move by hand.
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
