// Time spans: the .NET rounding of FromSeconds and the text forms the count-down timers show.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/clock/TimeSpan.h"
#include "platform/engine/Exceptions.h"

namespace {

using platform::TimeSpan;

TEST(TimeSpan, ComponentsAndTotals) {
    // The arguments run from days down to milliseconds. The totals below fold them together: 86400
    // + 7200 + 180 + 4.567 = 93784.567 seconds.
    const TimeSpan span(1, 2, 3, 4, 567);  // 1 day 02:03:04.567
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 567);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 93784.567);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 93784.567 / 3600);
    // Negation gives each component the minus sign, so -1 day goes with -2 hours, not with a
    // borrowed positive remainder.
    const TimeSpan negative = -span;
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Hours(), -2);
    EXPECT_EQ(negative.Duration(), span);
}

TEST(TimeSpan, FromUnitsRoundsToWholeMillisecondsHalfAwayFromZero) {
    // A millisecond is 10,000 ticks. 1.5 ms rounds to 2 ms and -1.5 ms to -2 ms, while 1.4999 ms
    // drops to 1 ms.
    EXPECT_EQ(TimeSpan::FromMilliseconds(1.5).Ticks(), 20'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(-1.5).Ticks(), -20'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(1.4999).Ticks(), 10'000);
    EXPECT_EQ(TimeSpan::FromMinutes(1.5).Ticks(), 90 * TimeSpan::kTicksPerSecond);
    EXPECT_EQ(TimeSpan::FromHours(6).Ticks(), 6 * TimeSpan::kTicksPerHour);
    EXPECT_EQ(TimeSpan::FromDays(-1).Ticks(), -TimeSpan::kTicksPerDay);
}

TEST(TimeSpan, OutOfRangeAndNanFail) {
    EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::infinity()), engine::OverflowException);
    // At 10,000,000 ticks a second this would be -1e22 ticks, far below what 64 bits hold. The
    // 1e10 days on the next line miss in the same way.
    EXPECT_THROW(TimeSpan::FromSeconds(-1e15), engine::OverflowException);
    EXPECT_THROW(TimeSpan::FromDays(1e10), engine::OverflowException);
    // NaN is no number at all, so it counts as a bad argument and not as an overflow.
    EXPECT_THROW(TimeSpan::FromHours(std::nan("")), engine::ArgumentException);
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), engine::OverflowException);
    EXPECT_THROW(TimeSpan::MinValue() - TimeSpan(1), engine::OverflowException);
    // The lowest tick count has no positive counterpart in 64 bits, so negating it must fail
    // instead of wrapping round.
    EXPECT_THROW(-TimeSpan::MinValue(), engine::OverflowException);
}

TEST(TimeSpan, Formats) {
    struct Case {
        TimeSpan span;
        const char* format;
        const char* text;
    };
    // That is 1 day 6 hours plus 0.05 s. The 50 ms are 500,000 ticks, hence "0500000" in the
    // seven-digit forms.
    const TimeSpan thirtyHours = TimeSpan::FromHours(30) + TimeSpan::FromMilliseconds(50);
    // An empty format gives the same form as "c". In custom formats, literals must be escaped or
    // quoted, and a single letter needs % to be read as custom.
    const Case cases[] = {
        {thirtyHours, "hh\\:mm\\:ss", "06:00:00"},   // whole days drop out of hh
        {-thirtyHours, "hh\\:mm\\:ss", "06:00:00"},  // and so does the sign
        {thirtyHours, "c", "1.06:00:00.0500000"},
        {-thirtyHours, "", "-1.06:00:00.0500000"},
        {thirtyHours, "g", "1:6:00:00.05"},
        {thirtyHours, "G", "1:06:00:00.0500000"},
        {TimeSpan(0, 5, 7), "h\\:m\\:s", "0:5:7"},
        {thirtyHours, "d'd 'hh'h'", "1d 06h"},
        {thirtyHours, "dddd", "0001"},
        {thirtyHours, "ss\\.fff", "00.050"},
        {thirtyHours, "ss\\.FFF", "00.05"},
        {TimeSpan(0, 0, 1), "ss\\.FFF", "01."},  // F drops its digits, a literal point stays
        {TimeSpan(0, 0, 9), "%s", "9"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.span.ToString(c.format), c.text) << c.format;
}

TEST(TimeSpan, BadFormatsThrowFormatException) {
    const TimeSpan span(1, 2, 3);
    // Each entry breaks one rule: unescaped colons, three h, an unknown letter, nine f where seven
    // is the most, an open quote, a backslash or % with nothing after it, nine d where eight is
    // the most, and H, which time spans do not know.
    for (const char* format : {"hh:mm:ss", "hhh", "x", "fffffffff", "'open", "\\", "%", "ddddddddd", "H"})
        EXPECT_THROW(span.ToString(format), engine::FormatException) << format;
}

}  // namespace
