#pragma once
// A length of time in 100-nanosecond ticks, with the conversions and text forms the game shows
// (count-down timers as "hh\:mm\:ss"). Follows the .NET rules: the From* functions round to whole
// milliseconds half away from zero, and a span too long for 64-bit ticks is an overflow.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    // Whole parts; throws engine::ArgumentException when the total does not fit.
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

    // Rounded to whole milliseconds, half away from zero. NaN throws engine::ArgumentException,
    // a value beyond the range (infinity included) engine::OverflowException.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr std::int64_t Ticks() const { return ticks_; }
    // Components: whole days, then hours 0..23, minutes and seconds 0..59, milliseconds 0..999,
    // all carrying the sign of the span.
    int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    int Hours() const { return static_cast<int>((ticks_ / kTicksPerHour) % 24); }
    int Minutes() const { return static_cast<int>((ticks_ / kTicksPerMinute) % 60); }
    int Seconds() const { return static_cast<int>((ticks_ / kTicksPerSecond) % 60); }
    int Milliseconds() const { return static_cast<int>((ticks_ / kTicksPerMillisecond) % 1000); }

    double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }

    // Sum and difference throw engine::OverflowException when they leave the range.
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const;  // MinValue has no negation: overflow
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    TimeSpan Duration() const;  // the absolute value
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // The constant form "c": [-][d.]hh:mm:ss[.fffffff].
    std::string ToString() const;
    // Standard forms "c", "t", "T", "g", "G", or a custom pattern such as "hh\:mm\:ss" (in C++ source
    // "hh\\:mm\\:ss"): d..dddddddd, h/hh, m/mm, s/ss, f..fffffff, F..FFFFFFF, 'quoted' text,
    // \-escaped characters. The custom components have no sign, and hh leaves out the days.
    // An unknown or unescaped character throws engine::FormatException.
    std::string ToString(std::string_view format) const;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace platform
