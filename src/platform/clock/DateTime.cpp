// Calendar arithmetic and time-zone conversion of DateTime. Texts are in DateTimeFormat.cpp and
// DateTimeParse.cpp.
#include "platform/clock/DateTime.h"

#include <algorithm>
#include <ctime>

#include "platform/clock/CalendarMath.h"
#include "platform/engine/Exceptions.h"

namespace platform {
namespace {

// 1970-01-01 in ticks: 719,162 days of 864,000,000,000 ticks each.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

[[noreturn]] void ThrowUnrepresentable() {
    throw engine::ArgumentException("The added or subtracted value results in an un-representable DateTime.");
}

// Takes 128 bits because a tick count plus an arbitrary 64-bit amount can overflow 64 bits; the
// range is tested before the value is narrowed.
std::int64_t CheckedTicks(__int128 ticks) {
    if (ticks < 0 || ticks > DateTime::kMaxTicks) ThrowUnrepresentable();
    return static_cast<std::int64_t>(ticks);
}

// For zone conversion, where a moment near either end of the range stops at the end instead of
// throwing.
std::int64_t Clamped(__int128 ticks) {
    if (ticks < 0) return 0;
    if (ticks > DateTime::kMaxTicks) return DateTime::kMaxTicks;
    return static_cast<std::int64_t>(ticks);
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    // C++ division truncates toward zero, so a negative inexact quotient is stepped down: -1 / 12
    // gives 0 and becomes -1.
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// The local zone's offset from UTC, in seconds, at the given UTC moment.
std::int64_t LocalOffsetSecondsAt(std::int64_t utcUnixSeconds) {
    const std::time_t t = static_cast<std::time_t>(utcUnixSeconds);
    std::tm local{};
    // When the C library cannot break the time down, the local clock is treated as UTC.
    if (localtime_r(&t, &local) == nullptr) return 0;
    return local.tm_gmtoff;
}

std::int64_t UnixSecondsOf(std::int64_t ticks) {
    // Rounding down matters before 1970: one tick before the epoch belongs to second -1, not 0.
    return FloorDiv(ticks - kUnixEpochTicks, TimeSpan::kTicksPerSecond);
}

// The .NET rule of AddSeconds and friends: round to whole milliseconds, half away from zero.
std::int64_t RoundedMillis(double value, double millisecondsPerUnit) {
    constexpr double kMaxMillis = 315'537'897'600'000.0;  // ten thousand years
    // The cast below truncates, so adding half a unit with the value's sign rounds half away from
    // zero: 1.5 ms becomes 2.0 and gives 2, -1.5 gives -2.
    const double millis = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    // Keeps the cast defined and the later product with 10,000 ticks per millisecond, about 3.2e18
    // at most, inside 64 bits. Whether the sum is a valid moment is left to AddTicks.
    if (!(millis > -kMaxMillis && millis < kMaxMillis)) ThrowUnrepresentable();  // NaN fails too
    return static_cast<std::int64_t>(millis);
}

}  // namespace

std::string_view KindName(DateTimeKind kind) {
    switch (kind) {
        case DateTimeKind::Utc:
            return "Utc";
        case DateTimeKind::Local:
            return "Local";
        default:
            return "Unspecified";
    }
}

DateTimeKind KindFromName(std::string_view name) {
    if (name == "Utc") return DateTimeKind::Utc;
    if (name == "Local") return DateTimeKind::Local;
    if (name == "Unspecified") return DateTimeKind::Unspecified;
    throw engine::FormatException("Unknown DateTimeKind '" + std::string(name) + "'.");
}

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > kMaxTicks)
        throw engine::ArgumentException(
            "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    // Has to precede DateToTicks, which looks the month up without a range test.
    if (!calendar::IsValidDate(year, month, day))
        throw engine::ArgumentException(
            "Year, Month, and Day parameters describe an un-representable DateTime.");
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw engine::ArgumentException(
            "Hour, Minute, and Second parameters describe an un-representable DateTime.");
    if (millisecond < 0 || millisecond > 999)
        throw engine::ArgumentException("Millisecond must be between 0 and 999.");
    ticks_ = calendar::DateToTicks(year, month, day) + calendar::TimeToTicks(hour, minute, second) +
             millisecond * TimeSpan::kTicksPerMillisecond;
}

DateTime DateTime::FromUnixTicks(std::int64_t ticksSince1970, DateTimeKind kind) {
    return DateTime(CheckedTicks(static_cast<__int128>(kUnixEpochTicks) + ticksSince1970), kind);
}

bool DateTime::IsLeapYear(int year) {
    return calendar::IsLeapYear(year);
}

int DateTime::DaysInMonth(int year, int month) {
    // The table lookup has no month test of its own.
    if (month < 1 || month > 12) throw engine::ArgumentException("Month must be between one and twelve.");
    return calendar::DaysInMonth(year, month);
}

int DateTime::Year() const {
    return calendar::SplitDate(ticks_).year;
}
int DateTime::Month() const {
    return calendar::SplitDate(ticks_).month;
}
int DateTime::Day() const {
    return calendar::SplitDate(ticks_).day;
}
int DateTime::DayOfYear() const {
    return calendar::SplitDate(ticks_).dayOfYear;
}

DateTime DateTime::Date() const {
    // The remainder is the time of day, since tick 0 is a midnight.
    return DateTime(ticks_ - ticks_ % TimeSpan::kTicksPerDay, kind_);
}

std::int64_t DateTime::UnixSeconds() const {
    return UnixSecondsOf(ticks_);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The offset belongs to the UTC moment we are looking for: guess with the local clock reading
    // taken as UTC, then correct once (this settles moments next to a daylight-saving change).
    const std::int64_t localSeconds = UnixSecondsOf(ticks_);
    std::int64_t offset = LocalOffsetSecondsAt(localSeconds);
    // In a zone that goes from UTC-5 to UTC-4 at 07:00 UTC, a local 03:30 that day is first looked
    // up as 03:30 UTC and gives -5 h. The second lookup, at 08:30 UTC, gives -4 h, so the result
    // is 07:30 UTC.
    const std::int64_t corrected = LocalOffsetSecondsAt(localSeconds - offset);
    if (corrected != offset) offset = corrected;
    return DateTime(Clamped(static_cast<__int128>(ticks_) - offset * TimeSpan::kTicksPerSecond),
                    DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    // No guess is needed here, because the ticks already are the UTC moment the offset is looked
    // up by.
    const std::int64_t offset = LocalOffsetSecondsAt(UnixSecondsOf(ticks_));
    return DateTime(Clamped(static_cast<__int128>(ticks_) + offset * TimeSpan::kTicksPerSecond),
                    DateTimeKind::Local);
}

DateTime DateTime::Add(TimeSpan span) const {
    return AddTicks(span.Ticks());
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Add and the methods from AddMilliseconds to AddDays go through here, so their range check
    // sits in one place.
    return DateTime(CheckedTicks(static_cast<__int128>(ticks_) + ticks), kind_);
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    return AddTicks(RoundedMillis(milliseconds, 1) * TimeSpan::kTicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double seconds) const {
    return AddTicks(RoundedMillis(seconds, 1000) * TimeSpan::kTicksPerMillisecond);
}
DateTime DateTime::AddMinutes(double minutes) const {
    return AddTicks(RoundedMillis(minutes, 60'000) * TimeSpan::kTicksPerMillisecond);
}
DateTime DateTime::AddHours(double hours) const {
    return AddTicks(RoundedMillis(hours, 3'600'000) * TimeSpan::kTicksPerMillisecond);
}
DateTime DateTime::AddDays(double days) const {
    return AddTicks(RoundedMillis(days, 86'400'000) * TimeSpan::kTicksPerMillisecond);
}

DateTime DateTime::AddMonths(int months) const {
    if (months < -120'000 || months > 120'000)
        throw engine::ArgumentException("Months value must be between +/-120000.");
    const calendar::YearMonthDay date = calendar::SplitDate(ticks_);
    // Count months from January of year 0 so that negative sums divide the calendar way.
    const std::int64_t monthIndex = static_cast<std::int64_t>(date.year) * 12 + (date.month - 1) + months;
    const std::int64_t year = FloorDiv(monthIndex, 12);
    // 31 January 2024 plus one month gives index 24,289, hence year 2024 and remainder 1, which is
    // month 2. The floor keeps the remainder in 0..11 for negative indexes too.
    const int month = static_cast<int>(monthIndex - year * 12) + 1;
    // January of year 1 minus one month gives index 11, so year 0, which is refused here before
    // the year is narrowed to int.
    if (year < 1 || year > 9999) ThrowUnrepresentable();
    // Continues the example: min(31, 29) gives 29 February.
    const int day = std::min(date.day, calendar::DaysInMonth(static_cast<int>(year), month));
    return DateTime(
        calendar::DateToTicks(static_cast<int>(year), month, day) + ticks_ % TimeSpan::kTicksPerDay, kind_);
}

DateTime DateTime::AddYears(int years) const {
    // Bounds the years before the multiplication, which then cannot overflow int; 10,000 * 12 is
    // exactly AddMonths' own limit.
    if (years < -10'000 || years > 10'000) ThrowUnrepresentable();
    return AddMonths(years * 12);
}

}  // namespace platform
