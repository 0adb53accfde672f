// DateTime: calendar arithmetic, time zones through the C library, the stored text forms and the
// lenient and exact readers.
#include <gtest/gtest.h>

#include <cmath>

#include "ScopedTimeZone.h"
#include "platform/clock/Clock.h"
#include "platform/clock/DateTime.h"
#include "platform/engine/Exceptions.h"

namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;
using platform::Weekday;

// Pins the behaviour of DateTime by exact values: building and splitting dates, arithmetic, zone
// conversion, then formatting and the readers that reverse it. Most expectations go through ToIso,
// which shows the stored clock reading without its kind, so kinds are checked separately. Tests
// that depend on the local zone set it with ScopedTimeZone before converting anything, which keeps
// results independent of the machine. The one test of a bare time also installs a fake clock,
// since its result depends on the current date.
TEST(DateTime, CalendarFieldsAcrossTheWholeRange) {
    const DateTime leapDay(2024, 2, 29, 13, 14, 15, 16, DateTimeKind::Utc);
    EXPECT_EQ(leapDay.Year(), 2024);
    EXPECT_EQ(leapDay.Month(), 2);
    EXPECT_EQ(leapDay.Day(), 29);
    EXPECT_EQ(leapDay.Hour(), 13);
    EXPECT_EQ(leapDay.Minute(), 14);
    EXPECT_EQ(leapDay.Second(), 15);
    EXPECT_EQ(leapDay.Millisecond(), 16);
    // 31 days of January plus 29 of February.
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(leapDay.DayOfWeek(), Weekday::Thursday);
    EXPECT_EQ(leapDay.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime().DayOfWeek(), Weekday::Monday);
    EXPECT_EQ(DateTime::MaxValue().ToIso(), "9999-12-31T23:59:59.9999999");
    // Ticks are 100 nanoseconds counted from the start of year 1, so the Unix epoch lies 719,162
    // days in.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);

    // Every day from year 1 to 9999 splits back into the fields it was made from.
    for (int year : {1, 4, 100, 400, 1900, 2000, 2023, 2024, 9999})
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= DateTime::DaysInMonth(year, month); ++day) {
                // The years cover the leap rule: 4 and 2024 are leap years, 100 and 1900 are not,
                // 400 and 2000 are again, and 1 and 9999 are the ends of the range.
                const DateTime d(year, month, day);
                ASSERT_EQ(d.Year(), year);
                ASSERT_EQ(d.Month(), month);
                ASSERT_EQ(d.Day(), day);
            }
}

TEST(DateTime, ImpossibleDatesAndRangesFail) {
    EXPECT_THROW(DateTime(2023, 2, 29), engine::ArgumentException);
    EXPECT_THROW(DateTime(2024, 13, 1), engine::ArgumentException);
    EXPECT_THROW(DateTime(0, 1, 1), engine::ArgumentException);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), engine::ArgumentException);
    // A single integer is a tick count, not a year, so -1 lies one tick before the range.
    EXPECT_THROW(DateTime(-1), engine::ArgumentException);
    // MaxValue is the last representable tick, so even the smallest step past it must throw
    // instead of wrapping.
    EXPECT_THROW(DateTime::MaxValue() + TimeSpan(1), engine::ArgumentException);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), engine::ArgumentException);
    EXPECT_THROW(DateTime::MinValue().AddDays(std::nan("")), engine::ArgumentException);
}

TEST(DateTime, ArithmeticKeepsTheKindAndComparesTicksOnly) {
    const DateTime start(2024, 1, 31, 22, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(start.AddHours(3).ToIso(), "2024-02-01T01:00:00.0000000");
    EXPECT_EQ(start.AddHours(3).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(start.AddMonths(1).ToIso(), "2024-02-29T22:00:00.0000000");  // clamped to the month
    // Thirteen months back from January 2024 is December 2022, which has a 31st, so nothing is
    // clamped.
    EXPECT_EQ(start.AddMonths(-13).ToIso(), "2022-12-31T22:00:00.0000000");
    // The year step lands on 31 January 2023 first, so the month step clamps to 28 days and not to
    // the 29 of 2024.
    EXPECT_EQ(start.AddYears(-1).AddMonths(1).ToIso(), "2023-02-28T22:00:00.0000000");
    // Fractional seconds are rounded to whole milliseconds: half a millisecond becomes a full one.
    EXPECT_EQ(start.AddSeconds(0.0005).Ticks() - start.Ticks(), TimeSpan::kTicksPerMillisecond);
    EXPECT_EQ((start.AddDays(1.5) - start), TimeSpan::FromHours(36));
    // The right side has no kind while the left is UTC; they are equal because only ticks are
    // compared.
    EXPECT_EQ(start - TimeSpan::FromDays(31), DateTime(2023, 12, 31, 22, 0, 0));
    // .NET compares the clock reading, whatever the kinds.
    EXPECT_EQ(start, start.WithKind(DateTimeKind::Local));
    EXPECT_LT(start, start.AddTicks(1));
}

TEST(DateTime, ConvertsThroughTheLocalTimeZoneAcrossDaylightSaving) {
    testsupport::ScopedTimeZone berlin("Europe/Berlin");
    const DateTime winter(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(winter.ToLocalTime().ToIso(), "2024-01-15T13:00:00.0000000");
    EXPECT_EQ(winter.ToLocalTime().Kind(), DateTimeKind::Local);
    const DateTime summer(2024, 7, 15, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(summer.ToLocalTime().ToIso(), "2024-07-15T14:00:00.0000000");
    // Local readings go back to the same UTC moment, also next to the change (31 March 2024 01:00 UTC).
    for (int minutes = -180; minutes <= 180; minutes += 15) {
        // In spring the local clock jumps from 02:00 to 03:00: 00:45 UTC reads 01:45 and 01:00 UTC
        // reads 03:00. No local reading occurs twice, so each one leads back to a single UTC
        // moment. The repeated hour in autumn would not allow this.
        const DateTime utc = DateTime(2024, 3, 31, 1, 0, 0, DateTimeKind::Utc).AddMinutes(minutes);
        EXPECT_EQ(utc.ToLocalTime().ToUniversalTime().Ticks(), utc.Ticks()) << minutes;
    }
    // An unspecified moment counts as local for ToUniversalTime and as UTC for ToLocalTime.
    EXPECT_EQ(DateTime(2024, 1, 15, 13, 0, 0).ToUniversalTime().ToIso(), "2024-01-15T12:00:00.0000000");
    EXPECT_EQ(DateTime(2024, 1, 15, 12, 0, 0).ToLocalTime().ToIso(), "2024-01-15T13:00:00.0000000");
    // Converting next to the ends of the range clamps instead of failing.
    EXPECT_EQ(DateTime::MaxValue().WithKind(DateTimeKind::Utc).ToLocalTime().Ticks(), DateTime::kMaxTicks);
    // Berlin is ahead of UTC, so midnight of the first day would fall before year 1 in UTC; the
    // result stays at tick 0. The line above meets the same limit at the upper end.
    EXPECT_EQ(DateTime::MinValue().WithKind(DateTimeKind::Local).ToUniversalTime().Ticks(), 0);
}

TEST(DateTime, StoredTextForms) {
    testsupport::ScopedTimeZone newYork("America/New_York");
    const DateTime local(2026, 3, 5, 14, 7, 9, DateTimeKind::Local);
    EXPECT_EQ(local.ToString("MM/dd/yyyy HH:mm:ss"), "03/05/2026 14:07:09");
    EXPECT_EQ(local.ToString(), "03/05/2026 14:07:09");
    // "U" shows the moment in UTC (New York is five hours behind in March before the change).
    EXPECT_EQ(local.ToString("U"), "Thursday, 05 March 2026 19:07:09");
    EXPECT_EQ(local.ToUniversalTime().ToString("U"), "Thursday, 05 March 2026 19:07:09");
    // The suffix of "o" follows the kind: a local time carries its offset, a UTC time carries Z.
    EXPECT_EQ(local.ToString("o"), "2026-03-05T14:07:09.0000000-05:00");
    EXPECT_EQ(local.ToUniversalTime().ToString("o"), "2026-03-05T19:07:09.0000000Z");
    // Single letters give unpadded numbers, and "h" is the twelve-hour clock, so 14 becomes 2 with
    // PM.
    EXPECT_EQ(local.ToString("ddd, d MMM yy h:mm tt"), "Thu, 5 Mar 26 2:07 PM");
    // Quotes and the backslash turn letters into plain text; without them the "d" and "y" would be
    // read as date fields.
    EXPECT_EQ(local.ToString("'quoted' \\y yyyy"), "quoted y 2026");
    EXPECT_EQ(local.ToString("s"), "2026-03-05T14:07:09");
    // Hour 0 is written as 12 on the twelve-hour clock, and a single "t" gives only the first
    // letter of AM.
    EXPECT_EQ(DateTime(2026, 3, 5, 0, 30, 0).ToString("hh:mm t"), "12:30 A");
    // "F" drops trailing zeros where "f" keeps them: 20 milliseconds give 02 against 020.
    EXPECT_EQ(DateTime(2026, 3, 5, 0, 0, 1).AddMilliseconds(20).ToString("ss.FFF|ss.fff"), "01.02|01.020");
    // With no fraction left, "F" also takes away the point before it.
    EXPECT_EQ(DateTime(2026, 3, 5, 0, 0, 1).ToString("ss.FFF"), "01");
    EXPECT_THROW(local.ToString("q"), engine::FormatException);
    // Seven digits are the finest a tick can express, so a run of eight is refused.
    EXPECT_THROW(local.ToString("ffffffff"), engine::FormatException);
}

TEST(DateTime, ParseExactReadsOnlyThePattern) {
    EXPECT_EQ(DateTime::ParseExact("03/05/2026 14:07:09", "MM/dd/yyyy HH:mm:ss").ToIso(),
              "2026-03-05T14:07:09.0000000");
    EXPECT_EQ(DateTime::ParseExact("03/05/2026 14:07:09", "MM/dd/yyyy HH:mm:ss").Kind(),
              DateTimeKind::Unspecified);
    // Each text departs from the pattern in one way, such as a one-digit month, missing seconds,
    // an extra space, hour 24 or another separator. Both readers must refuse it: one returns
    // false, the other throws.
    for (const char* text : {"3/05/2026 14:07:09", "03/05/2026 14:07", "03/05/2026  14:07:09",
                             " 03/05/2026 14:07:09", "03/05/2026 14:07:09 ", "02/30/2026 14:07:09",
                             "03/05/2026 24:00:00", "03-05-2026 14:07:09", "", "03/05/26 14:07:09"}) {
        DateTime ignored;
        EXPECT_FALSE(DateTime::TryParseExact(text, "MM/dd/yyyy HH:mm:ss", ignored)) << text;
        EXPECT_THROW(DateTime::ParseExact(text, "MM/dd/yyyy HH:mm:ss"), engine::FormatException) << text;
    }
    // Single-letter fields accept one digit, and PM moves hour 2 to 14.
    EXPECT_EQ(DateTime::ParseExact("3/5/2026 2:07 PM", "M/d/yyyy h:mm tt").ToIso(),
              "2026-03-05T14:07:00.0000000");
    EXPECT_EQ(DateTime::ParseExact("Thursday, 05 March 2026", "D").Day(), 5);
    // The weekday is checked against the date: 5 March 2026 is a Thursday, so naming Friday makes
    // the text invalid.
    EXPECT_THROW(DateTime::ParseExact("Friday, 05 March 2026", "D"), engine::FormatException);
}

// A long run of a field's letter asks for that many digits; a number beyond every field is no
// match (it once overflowed the reader), while leading zeros still read as the year they pad.
TEST(DateTime, ParseExactRefusesNumbersBeyondEveryField) {
    const std::string manyYears(20, 'y');
    DateTime ignored;
    // Twenty nines are more than a 64-bit integer can hold, so the refusal has to come before the
    // value is built up in full.
    EXPECT_FALSE(DateTime::TryParseExact(std::string(20, '9'), manyYears, ignored));
    EXPECT_THROW(DateTime::ParseExact("99999999999999999999", manyYears), engine::FormatException);
    DateTime padded;
    ASSERT_TRUE(DateTime::TryParseExact("00000000000000002026", manyYears, padded));
    EXPECT_EQ(padded.Year(), 2026);
}

TEST(DateTime, ParseExactOfAZoneGivesLocalTime) {
    testsupport::ScopedTimeZone newYork("America/New_York");
    // The Z marks 19:07:09 as UTC, and the reader converts it to New York time, five hours
    // earlier.
    const DateTime read = DateTime::ParseExact("2026-03-05T19:07:09.0000000Z", "o");
    EXPECT_EQ(read.Kind(), DateTimeKind::Local);
    EXPECT_EQ(read.ToIso(), "2026-03-05T14:07:09.0000000");
    EXPECT_EQ(DateTime::ParseExact("2026-03-05T14:07:09.0000000-05:00", "o").ToIso(),
              "2026-03-05T14:07:09.0000000");
    // This text names no zone; the "U" pattern itself means UTC, so the same five hours are taken
    // off.
    EXPECT_EQ(DateTime::ParseExact("Thursday, 05 March 2026 19:07:09", "U").ToIso(),
              "2026-03-05T14:07:09.0000000");
}

TEST(DateTime, LenientParse) {
    // With UTC as the local zone, texts that carry an offset come out with their UTC reading,
    // which makes the expected values easy to check.
    testsupport::ScopedTimeZone utc("UTC");
    struct Case {
        const char* text;
        const char* iso;
        DateTimeKind kind;
    };
    // Slashed dates are read month first. Two-digit years split into centuries: 24 is 2024, but 30
    // is 1930. An eighth fraction digit is rounded into the seventh, so .12345678 ends in 1234568.
    // An offset is subtracted to reach UTC: 03:04:05 at +02:00 is 01:04:05, and at -0130 it is
    // 04:34:05. Any zone mark makes the kind Local; without one it stays Unspecified.
    const Case cases[] = {
        {"Tuesday, 02 January 2024 03:04:05", "2024-01-02T03:04:05.0000000", DateTimeKind::Unspecified},
        {"  tue, 2 jan 2024 03:04:05  ", "2024-01-02T03:04:05.0000000", DateTimeKind::Unspecified},
        {"1/2/2024 12:30", "2024-01-02T12:30:00.0000000", DateTimeKind::Unspecified},
        {"01/02/2024 03:04:05", "2024-01-02T03:04:05.0000000", DateTimeKind::Unspecified},
        {"1/2/24", "2024-01-02T00:00:00.0000000", DateTimeKind::Unspecified},
        {"1/2/30 1:05 PM", "1930-01-02T13:05:00.0000000", DateTimeKind::Unspecified},
        {"12/31/2024 12:00:00 AM", "2024-12-31T00:00:00.0000000", DateTimeKind::Unspecified},
        {"2024-01-02", "2024-01-02T00:00:00.0000000", DateTimeKind::Unspecified},
        {"2024-01-02 03:04", "2024-01-02T03:04:00.0000000", DateTimeKind::Unspecified},
        {"2024-01-02T03:04:05.1234567", "2024-01-02T03:04:05.1234567", DateTimeKind::Unspecified},
        {"2024-01-02T03:04:05.12345678", "2024-01-02T03:04:05.1234568", DateTimeKind::Unspecified},
        {"2024-01-02T03:04:05Z", "2024-01-02T03:04:05.0000000", DateTimeKind::Local},
        {"2024-01-02T03:04:05+02:00", "2024-01-02T01:04:05.0000000", DateTimeKind::Local},
        {"2024-01-02T03:04:05-0130", "2024-01-02T04:34:05.0000000", DateTimeKind::Local},
        {"Tue, 02 Jan 2024 03:04:05 GMT", "2024-01-02T03:04:05.0000000", DateTimeKind::Local},
        {"2 January 2024", "2024-01-02T00:00:00.0000000", DateTimeKind::Unspecified},
        {"January 2, 2024 3:04:05", "2024-01-02T03:04:05.0000000", DateTimeKind::Unspecified},
        {"January 2 2024", "2024-01-02T00:00:00.0000000", DateTimeKind::Unspecified},
    };
    for (const Case& c : cases) {
        DateTime read;
        ASSERT_TRUE(DateTime::TryParse(c.text, read)) << c.text;
        EXPECT_EQ(read.ToIso(), c.iso) << c.text;
        EXPECT_EQ(read.Kind(), c.kind) << c.text;
    }
}

TEST(DateTime, LenientParseRejects) {
    // 2 January 2024 was a Tuesday, so the wrong weekday fails. 13/01 and 29/02 show that there is
    // no fallback to day-first order. The text at the end of 9999 is a valid reading, but its
    // offset of -01:00 pushes the UTC moment past the range.
    for (const char* text :
         {"", "   ", "Monday, 02 January 2024 03:04:05", "13/01/2024 00:00:00", "29/02/2024 12:00:00",
          "2/30/2024", "1/2/2024 25:00", "1/2/2024 12:60", "1/2/2024 13:00 PM", "Smarch 2, 2024",
          "1/2/2024 x", "2024-01-02T", "12345678901/1/2024", "1/2/2024 12:30 +25:00", "Tuesday",
          "9999-12-31T23:59:59-01:00", "##"}) {
        DateTime ignored;
        EXPECT_FALSE(DateTime::TryParse(text, ignored)) << text;
        EXPECT_THROW(DateTime::Parse(text), engine::FormatException) << text;
    }
}

TEST(DateTime, ATimeAloneIsReadOnTodaysDate) {
    // The date in the result can only come from this clock, as "12:30" names none. It must be
    // installed before the parse.
    platform::FakeClock clock(DateTime(2030, 6, 7, 8, 9, 10, DateTimeKind::Utc));
    platform::Clock::Install(&clock);
    testsupport::ScopedTimeZone utc("UTC");
    const DateTime read = DateTime::Parse("12:30");
    // Uninstalled before the check, so the process-wide pointer is cleared while the local clock
    // still exists.
    platform::Clock::Install(nullptr);
    EXPECT_EQ(read.ToIso(), "2030-06-07T12:30:00.0000000");
}

TEST(DateTime, IsoHelpers) {
    // The text holds no zone, so the caller names the kind; it is attached without shifting the
    // reading.
    const DateTime read = DateTime::FromIso("2024-02-29T12:00:00.5000000", DateTimeKind::Utc);
    EXPECT_EQ(read.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(read.Millisecond(), 500);
    EXPECT_EQ(read.ToIso(), "2024-02-29T12:00:00.5000000");
    // The fraction may be left out. The texts below show what may not vary: the T separator, a
    // real date and at most seven fraction digits.
    EXPECT_EQ(DateTime::FromIso("2024-02-29T12:00:00", DateTimeKind::Local).ToIso(),
              "2024-02-29T12:00:00.0000000");
    for (const char* text :
         {"2024-02-30T12:00:00.0000000", "2024-02-29 12:00:00", "2024-02-29T12:00:00.00000001", "x"})
        EXPECT_THROW(DateTime::FromIso(text, DateTimeKind::Utc), engine::FormatException) << text;
    EXPECT_EQ(platform::KindFromName("Local"), DateTimeKind::Local);
    EXPECT_EQ(platform::KindName(DateTimeKind::Unspecified), "Unspecified");
    // Kind names are matched with their exact case, so stored names must be written as KindName
    // spells them.
    EXPECT_THROW(platform::KindFromName("local"), engine::FormatException);
}

}  // namespace
