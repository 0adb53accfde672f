/*
 * Converts between calendar dates and 100-ns tick counts with integer arithmetic, and holds the
 * English month and day names. DateToTicks counts the days before a date from the leap rule and a
 * cumulative month table; SplitDate undoes this by peeling off cycles of years. Callers check a
 * date with IsValidDate first, because the conversion to ticks indexes the tables without a range
 * test.
 */
#pragma once
// Proleptic Gregorian calendar arithmetic on 100-ns ticks since 0001-01-01 (not part of the public
// clock API; DateTime is).
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/clock/TimeSpan.h"

namespace platform::calendar {

// Entry m - 1 is the number of days before month m. The thirteenth entry closes December, so
// table[month] can be read for month 12 too.
inline constexpr std::array<int, 13> kDaysToMonth365 = {0,   31,  59,  90,  120, 151, 181,
                                                        212, 243, 273, 304, 334, 365};
inline constexpr std::array<int, 13> kDaysToMonth366 = {0,   31,  60,  91,  121, 152, 182,
                                                        213, 244, 274, 305, 335, 366};

inline constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
inline constexpr std::array<std::string_view, 12> kMonthAbbreviations = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
inline constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                              "Thursday", "Friday", "Saturday"};
inline constexpr std::array<std::string_view, 7> kDayAbbreviations = {"Sun", "Mon", "Tue", "Wed",
                                                                      "Thu", "Fri", "Sat"};

inline bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

inline int DaysInMonth(int year, int month) {
    const auto& table = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    // The month must be 1..12, or the index leaves the table. February 2024 gives 60 - 31 = 29.
    return table[month] - table[month - 1];
}

inline bool IsValidDate(int year, int month, int day) {
    // The month test has to come before DaysInMonth, which indexes by month.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

// The date must be valid (IsValidDate).
inline std::int64_t DateToTicks(int year, int month, int day) {
    const std::int64_t y = year - 1;
    const auto& table = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    // For 1970-01-01, y is 1969 and the sum is 718,685 + 492 - 19 + 4 = 719,162 days.
    const std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + table[month - 1] + day - 1;
    return days * TimeSpan::kTicksPerDay;
}

inline std::int64_t TimeToTicks(int hour, int minute, int second) {
    return (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * TimeSpan::kTicksPerSecond;
}

struct YearMonthDay {
    int year = 1;
    int month = 1;
    int day = 1;
    int dayOfYear = 1;
};

// Splits the day count into 400-, 100-, 4- and 1-year cycles (the last year of a cycle is the long one).
inline YearMonthDay SplitDate(std::int64_t ticks) {
    int n = static_cast<int>(ticks / TimeSpan::kTicksPerDay);
    const int y400 = n / 146'097;
    n -= y400 * 146'097;
    int y100 = n / 36'524;
    // 31 December of year 400 has n = 146,096, and 146,096 / 36,524 is 4; the long last century
    // keeps that extra day.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36'524;
    const int y4 = n / 1461;
    n -= y4 * 1461;
    int y1 = n / 365;
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    YearMonthDay result;
    result.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    result.dayOfYear = n + 1;
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const auto& table = leap ? kDaysToMonth366 : kDaysToMonth365;
    // Months have at most 31 days, so n / 32 cannot overshoot; the loop finishes the search. In a
    // common year n = 59 starts at 2 and stops at 3, 1 March.
    int month = (n >> 5) + 1;
    while (n >= table[month]) ++month;
    result.month = month;
    result.day = n - table[month - 1] + 1;
    return result;
}

}  // namespace platform::calendar
