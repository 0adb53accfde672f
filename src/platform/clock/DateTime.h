#pragma once
// A calendar moment with the .NET DateTime rules the stored dates depend on: 100-ns ticks since
// 0001-01-01 00:00:00 (proleptic Gregorian), years 1..9999, and a kind (UTC, local or unspecified).
// Comparison and difference look at the ticks only, as in .NET, whatever the kinds.
// Local time is the C library's time zone (TZ); after changing TZ call tzset().
// Texts use the invariant culture only (English month and day names, "/" and ":").
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/clock/TimeSpan.h"

namespace platform {

enum class DateTimeKind { Unspecified, Utc, Local };

// "Unspecified", "Utc", "Local".
std::string_view KindName(DateTimeKind kind);
// The reverse of KindName; throws engine::FormatException for anything else.
DateTimeKind KindFromName(std::string_view name);

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;  // 0001-01-01 00:00:00, unspecified
    // Throws engine::ArgumentException when the ticks are outside 0..kMaxTicks.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws engine::ArgumentException for a date or time that does not exist (30 February, hour 24).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(kMaxTicks); }
    // 1970-01-01 00:00:00 plus the given 100-ns ticks (what the system clock counts).
    static DateTime FromUnixTicks(std::int64_t ticksSince1970, DateTimeKind kind = DateTimeKind::Utc);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);  // throws engine::ArgumentException for a bad month

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMillisecond % 1000); }
    int DayOfYear() const;
    Weekday DayOfWeek() const { return static_cast<Weekday>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7); }
    DateTime Date() const;  // midnight of the same day, same kind
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }
    // Seconds since 1970-01-01 00:00:00 of the same clock (no zone conversion), rounded down.
    std::int64_t UnixSeconds() const;

    // The same ticks with another kind (no conversion).
    DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }
    // Local and unspecified moments are taken as local time; the result is clamped to the range.
    DateTime ToUniversalTime() const;
    // UTC and unspecified moments are taken as UTC; the result is clamped to the range.
    DateTime ToLocalTime() const;

    // Arithmetic keeps the kind; leaving years 1..9999 throws engine::ArgumentException.
    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(std::int64_t ticks) const;
    // The .NET rule: the amount is rounded to whole milliseconds, half away from zero.
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    DateTime AddMonths(int months) const;  // the day is clamped to the new month's length
    DateTime AddYears(int years) const;

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Add(-span); }
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

    // "MM/dd/yyyy HH:mm:ss" (the invariant general form "G").
    std::string ToString() const;
    // A standard format (one letter: d D f F g G m M o O r R s t T u U y Y) or a custom pattern of
    // yyyy yy MMMM MMM MM M dddd ddd dd d HH H hh h mm m ss s f..fffffff F..FFFFFFF tt t K zzz,
    // '/' ':' 'quoted' \-escaped and other literal characters. "U" converts to UTC first and gives
    // "dddd, dd MMMM yyyy HH:mm:ss". Throws engine::FormatException for a bad pattern.
    std::string ToString(std::string_view format) const;
    // "yyyy-MM-ddTHH:mm:ss.fffffff": the form of log lines and of the reference vectors.
    std::string ToIso() const;

    // Strict reading of "yyyy-MM-ddTHH:mm:ss.fffffff" (the fraction may have 0..7 digits and be left
    // out with its point). Throws engine::FormatException.
    static DateTime FromIso(std::string_view text, DateTimeKind kind);

    // Exact reading of a pattern as ToString writes it ("MM/dd/yyyy HH:mm:ss"): every character must
    // match; "MM" wants two digits, "M" one or two. The kind is unspecified, unless the text names
    // its zone (K or z of the pattern, the UTC forms "u", "r" and "U"): then the moment is given on
    // the local clock with kind Local. Missing date parts come from Clock::LocalNow(). ParseExact
    // throws engine::FormatException; TryParseExact returns false, also for a bad pattern.
    static DateTime ParseExact(std::string_view text, std::string_view format);
    static bool TryParseExact(std::string_view text, std::string_view format, DateTime& result);

    // The lenient invariant reading: the "U" text ("Tuesday, 02 January 2024 03:04:05"; a wrong
    // weekday is an error), "M/d/yyyy [H:mm[:ss]] [AM|PM]", "yyyy-MM-dd[THH:mm[:ss[.fffffff]]]",
    // "d MMMM yyyy", "MMMM d, yyyy", abbreviated names, a time alone (today's date from Clock).
    // A zone (Z, GMT, UTC, +hh:mm) gives local time of Local kind; otherwise the kind is
    // unspecified. Throws engine::FormatException.
    static DateTime Parse(std::string_view text);
    static bool TryParse(std::string_view text, DateTime& result);

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace platform
