/*
 * Builds time spans from parts or floating-point amounts, does checked arithmetic on them and
 * prints them. Everything rests on one signed count of ticks; results that don't fit in 64 bits
 * throw instead of wrapping. For printing, Split breaks the count into a sign and unsigned parts,
 * and ToString hands those to a fixed layout or to FormatCustom, which walks a pattern using the
 * shared helpers in platform::pattern.
 */
#include "platform/clock/TimeSpan.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/clock/FormatPattern.h"
#include "platform/engine/Exceptions.h"

namespace platform {
namespace {

constexpr int kMaxFractionDigits = 7;

// .NET's interval rule: scale to milliseconds, add half away from zero, truncate. The bounds are
// checked on the double before the conversion, so huge values and infinities overflow cleanly.
TimeSpan Interval(double value, double millisecondsPerUnit) {
    // This must come first: comparisons with NaN are false, so it would pass the bounds check
    // below and reach a conversion that is undefined for it.
    if (std::isnan(value))
        throw engine::ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    const double scaled = value * millisecondsPerUnit;
    // 1.5 ms becomes 2.0 and gives 2 ms, -1.5 ms gives -2 ms, and 0.4 ms becomes 0.9 and gives
    // zero. Results are whole milliseconds, so finer input is lost.
    const double millis = scaled + (value >= 0 ? 0.5 : -0.5);
    // Both limits are below 2^53 in size, so they convert to double exactly. Keeping within them
    // also means the multiplication back to ticks can't overflow.
    constexpr double kMaxMillis = static_cast<double>(INT64_MAX / TimeSpan::kTicksPerMillisecond);
    constexpr double kMinMillis = static_cast<double>(INT64_MIN / TimeSpan::kTicksPerMillisecond);
    if (millis > kMaxMillis || millis < kMinMillis)
        throw engine::OverflowException("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(static_cast<std::int64_t>(millis) * TimeSpan::kTicksPerMillisecond);
}

[[noreturn]] void ThrowTooLong() {
    throw engine::OverflowException("TimeSpan overflowed because the duration is too long.");
}

// Parts need not be in their usual ranges and may have mixed signs: 90 minutes counts as an hour
// and a half, and 1 hour with -30 minutes gives half an hour. The sum is 128 bits wide, so only
// the final total is tested. Unlike ThrowTooLong, this reports an ArgumentException.
std::int64_t FromParts(std::int64_t days, std::int64_t hours, std::int64_t minutes, std::int64_t seconds,
                       std::int64_t milliseconds) {
    const __int128 totalMillis =
        (static_cast<__int128>(days) * 86400 + hours * 3600 + minutes * 60 + seconds) * 1000 + milliseconds;
    const __int128 ticks = totalMillis * TimeSpan::kTicksPerMillisecond;
    if (ticks > INT64_MAX || ticks < INT64_MIN)
        throw engine::ArgumentException("TimeSpan overflowed because the duration is too long.");
    return static_cast<std::int64_t>(ticks);
}

// The unsigned parts a custom pattern prints: .NET drops the sign before splitting.
struct Parts {
    bool negative = false;
    std::int64_t days = 0;
    int hours = 0, minutes = 0, seconds = 0;
    std::int64_t fraction = 0;  // ticks within the second
};

Parts Split(std::int64_t ticks) {
    Parts p;
    p.negative = ticks < 0;
    // Work on the magnitude without negating INT64_MIN.
    std::int64_t day = ticks / TimeSpan::kTicksPerDay;
    std::int64_t time = ticks % TimeSpan::kTicksPerDay;
    if (p.negative) {
        day = -day;
        time = -time;
    }
    p.days = day;
    p.hours = static_cast<int>(time / TimeSpan::kTicksPerHour % 24);
    p.minutes = static_cast<int>(time / TimeSpan::kTicksPerMinute % 60);
    p.seconds = static_cast<int>(time / TimeSpan::kTicksPerSecond % 60);
    // For -15,000,000 ticks the parts are negative, 1 second and a fraction of 5,000,000, which
    // FormatConstant prints as "-00:00:01.5000000".
    p.fraction = time % TimeSpan::kTicksPerSecond;
    return p;
}

std::int64_t Pow10(int n) {
    std::int64_t result = 1;
    while (n-- > 0) result *= 10;
    return result;
}

// "F" fractions: the digits up to `digits`, trailing zeros dropped (nothing when all are zero).
std::string TrimmedFraction(std::int64_t fraction, int digits) {
    // Surplus digits are cut off, not rounded. With a fraction of 1,239,999 and three digits, the
    // division by 10,000 leaves 123.
    std::int64_t value = fraction / Pow10(kMaxFractionDigits - digits);
    while (digits > 0 && value % 10 == 0) {
        value /= 10;
        --digits;
    }
    if (digits == 0) return {};
    // The padding restores leading zeros that the number can't hold: 50,000 ticks with three
    // digits gives 5, printed as "005". `digits` shrinks with each dropped zero, so the width
    // stays right.
    return fmt::format("{:0{}}", value, digits);
}

// Days appear only when not zero and are followed by a point, and a fraction that is not zero
// prints all seven digits. FormatGeneralShort differs in using a colon after the days, an unpadded
// hour and a trimmed fraction.
std::string FormatConstant(const Parts& p) {
    std::string out = p.negative ? "-" : "";
    if (p.days != 0) out += fmt::format("{}.", p.days);
    out += fmt::format("{:02}:{:02}:{:02}", p.hours, p.minutes, p.seconds);
    if (p.fraction != 0) out += fmt::format(".{:07}", p.fraction);
    return out;
}

std::string FormatGeneralShort(const Parts& p) {
    std::string out = p.negative ? "-" : "";
    if (p.days != 0) out += fmt::format("{}:", p.days);
    out += fmt::format("{}:{:02}:{:02}", p.hours, p.minutes, p.seconds);
    std::string fraction = TrimmedFraction(p.fraction, kMaxFractionDigits);
    if (!fraction.empty()) out += "." + fraction;
    return out;
}

std::string FormatGeneralLong(const Parts& p) {
    return fmt::format("{}{}:{:02}:{:02}:{:02}.{:07}", p.negative ? "-" : "", p.days, p.hours, p.minutes,
                       p.seconds, p.fraction);
}

void AppendComponent(std::string& out, int value, std::size_t length) {
    if (length > 2) pattern::ThrowFormat("Input string was not in a correct format.");
    pattern::AppendPadded(out, value, static_cast<int>(length));
}

// The sign is not printed, so a span and its negation give the same text. Letters outside the
// cases below and bare separators throw: a colon must be quoted or escaped, as in "hh\:mm".
std::string FormatCustom(const Parts& p, std::string_view format) {
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // The count is at least 1, because the character matches itself, so the cases that advance
        // by it make progress.
        const std::size_t length = pattern::RepeatCount(format, i);
        switch (c) {
            case 'h':
                AppendComponent(out, p.hours, length);
                i += length;
                break;
            case 'm':
                AppendComponent(out, p.minutes, length);
                i += length;
                break;
            case 's':
                AppendComponent(out, p.seconds, length);
                i += length;
                break;
            case 'd':
                // The length sets a minimum width: 12 days print as "012" for "ddd" and as "12"
                // for "d".
                if (length > 8) pattern::ThrowFormat("Input string was not in a correct format.");
                pattern::AppendPadded(out, p.days, static_cast<int>(length));
                i += length;
                break;
            case 'f':
                if (length > kMaxFractionDigits)
                    pattern::ThrowFormat("Input string was not in a correct format.");
                pattern::AppendPadded(out, p.fraction / Pow10(kMaxFractionDigits - static_cast<int>(length)),
                                      static_cast<int>(length));
                i += length;
                break;
            case 'F':
                if (length > kMaxFractionDigits)
                    pattern::ThrowFormat("Input string was not in a correct format.");
                out += TrimmedFraction(p.fraction, static_cast<int>(length));
                i += length;
                break;
            case '\'':
            case '"':
                // ReadQuoted moves `i` past the closing quote itself, so nothing is added here.
                out += pattern::ReadQuoted(format, i);
                break;
            case '%':
                if (i + 1 >= format.size() || format[i + 1] == '%')
                    pattern::ThrowFormat("Input string was not in a correct format.");
                // The percent sign makes a pattern out of one letter, since ToString treats a
                // one-character format as a standard one: "h" alone throws, but "%h" prints the
                // hours. The recursion goes one level deep, because the piece passed on is one
                // character and never another percent sign.
                out += FormatCustom(p, format.substr(i + 1, 1));
                i += 2;
                break;
            case '\\':
                if (i + 1 >= format.size()) pattern::ThrowFormat("Input string was not in a correct format.");
                out += format[i + 1];
                i += 2;
                break;
            default:
                pattern::ThrowFormat("Input string was not in a correct format.");
        }
    }
    return out;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : ticks_(FromParts(0, hours, minutes, seconds, 0)) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks_(FromParts(days, hours, minutes, seconds, milliseconds)) {}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return Interval(milliseconds, 1);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return Interval(seconds, 1000);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return Interval(minutes, 60'000);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return Interval(hours, 3'600'000);
}
TimeSpan TimeSpan::FromDays(double days) {
    return Interval(days, 86'400'000);
}

// The builtin reports overflow instead of wrapping, so the sum is used only when it is exact.
// Subtraction works the same way.
TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) ThrowTooLong();
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &difference)) ThrowTooLong();
    return TimeSpan(difference);
}

TimeSpan TimeSpan::operator-() const {
    // INT64_MIN has no positive counterpart in 64 bits, so negating it would overflow. Duration
    // goes through this operator and throws for that value too.
    if (ticks_ == INT64_MIN)
        throw engine::OverflowException("Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Duration() const {
    return ticks_ < 0 ? -*this : *this;
}

std::string TimeSpan::ToString() const {
    return FormatConstant(Split(ticks_));
}

std::string TimeSpan::ToString(std::string_view format) const {
    const Parts parts = Split(ticks_);
    if (format.empty()) return FormatConstant(parts);
    // A one-character format is looked up here and never reaches FormatCustom; longer ones are
    // read as custom patterns.
    if (format.size() == 1) {
        switch (format[0]) {
            case 'c':
            case 't':
            case 'T':
                return FormatConstant(parts);
            case 'g':
                return FormatGeneralShort(parts);
            case 'G':
                return FormatGeneralLong(parts);
            default:
                pattern::ThrowFormat("Input string was not in a correct format.");
        }
    }
    return FormatCustom(parts, format);
}

}  // namespace platform
