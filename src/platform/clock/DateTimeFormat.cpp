// DateTime to text and exact reading of text by pattern, invariant culture only.
#include <fmt/format.h>

#include <cctype>
#include <optional>

#include "platform/clock/CalendarMath.h"
#include "platform/clock/Clock.h"
#include "platform/clock/DateTime.h"
#include "platform/clock/FormatPattern.h"
#include "platform/engine/Exceptions.h"

namespace platform {
namespace {

// One tick is 1e-7 s, so seven digits show a fraction exactly.
constexpr int kMaxFractionDigits = 7;
constexpr std::string_view kBadFormat = "Input string was not in a correct format.";
constexpr std::string_view kNotADate = "String was not recognized as a valid DateTime.";

std::int64_t Pow10(int n) {
    std::int64_t result = 1;
    while (n-- > 0) result *= 10;
    return result;
}

// A one-letter format names one of the invariant culture's patterns.
struct StandardPattern {
    // For a custom pattern this views the caller's own text, so it must not outlive the call.
    std::string_view pattern;
    bool universal = false;  // "U": the moment is shown (and read) in UTC
    bool textIsUtc = false;  // "u", "r", "U": the text is a UTC time
};

// The quotes in these patterns mark text to be copied as it stands: unquoted, the M of 'GMT' would
// be read as a month. An unknown letter gives nullopt, which Resolve reports as a bad format.
std::optional<StandardPattern> Expand(char letter) {
    switch (letter) {
        case 'd':
            return StandardPattern{"MM/dd/yyyy"};
        case 'D':
            return StandardPattern{"dddd, dd MMMM yyyy"};
        case 'f':
            return StandardPattern{"dddd, dd MMMM yyyy HH:mm"};
        case 'F':
            return StandardPattern{"dddd, dd MMMM yyyy HH:mm:ss"};
        case 'g':
            return StandardPattern{"MM/dd/yyyy HH:mm"};
        case 'G':
            return StandardPattern{"MM/dd/yyyy HH:mm:ss"};
        case 'm':
        case 'M':
            return StandardPattern{"MMMM dd"};
        case 'o':
        case 'O':
            return StandardPattern{"yyyy'-'MM'-'dd'T'HH':'mm':'ss.fffffffK"};
        case 'r':
        case 'R':
            return StandardPattern{"ddd, dd MMM yyyy HH':'mm':'ss 'GMT'", false, true};
        case 's':
            return StandardPattern{"yyyy'-'MM'-'dd'T'HH':'mm':'ss"};
        case 't':
            return StandardPattern{"HH:mm"};
        case 'T':
            return StandardPattern{"HH:mm:ss"};
        case 'u':
            return StandardPattern{"yyyy'-'MM'-'dd HH':'mm':'ss'Z'", false, true};
        case 'U':
            return StandardPattern{"dddd, dd MMMM yyyy HH:mm:ss", true, true};
        case 'y':
        case 'Y':
            return StandardPattern{"yyyy MMMM"};
        default:
            return std::nullopt;
    }
}

// One character is looked up as a standard format, so "d" is the short date. To use a single
// pattern letter by itself write "%d", which is two characters and goes through as a custom
// pattern.
StandardPattern Resolve(std::string_view format) {
    if (format.empty()) return StandardPattern{"MM/dd/yyyy HH:mm:ss"};
    if (format.size() != 1) return StandardPattern{format};
    if (auto standard = Expand(format[0])) return *standard;
    pattern::ThrowFormat(std::string(kBadFormat));
}

// How far the local clock is ahead of UTC at a moment read on the local clock, in ticks.
std::int64_t LocalOffsetTicks(const DateTime& localClock) {
    // The kind is set to Local first, because ToUniversalTime would return a Utc moment unchanged
    // and the difference would be 0.
    return localClock.Ticks() - localClock.WithKind(DateTimeKind::Local).ToUniversalTime().Ticks();
}

std::string FormatOffset(std::int64_t offsetTicks, std::size_t length) {
    const char sign = offsetTicks < 0 ? '-' : '+';
    // The sign is taken off before dividing, so hours and minutes both come out non-negative: -3 h
    // 30 min is 210 minutes and prints as "-03:30", "-03" or "-3" for three, two or one letters.
    const std::int64_t minutesTotal =
        (offsetTicks < 0 ? -offsetTicks : offsetTicks) / TimeSpan::kTicksPerMinute;
    const std::int64_t hours = minutesTotal / 60, minutes = minutesTotal % 60;
    if (length == 1) return fmt::format("{}{}", sign, hours);
    if (length == 2) return fmt::format("{}{:02}", sign, hours);
    return fmt::format("{}{:02}:{:02}", sign, hours, minutes);
}

// ---- writing ----

class PatternWriter {
public:
    explicit PatternWriter(const DateTime& moment)
        : moment_(moment), date_(calendar::SplitDate(moment.Ticks())) {}

    std::string Write(std::string_view format) {
        std::size_t i = 0;
        while (i < format.size()) i = WriteToken(format, i);
        // Moves the text out, so a writer serves for one Write.
        return std::move(out_);
    }

private:
    // Writes the token that starts at `i` and returns where the next one starts.
    std::size_t WriteToken(std::string_view format, std::size_t i) {
        const char c = format[i];
        const std::size_t length = pattern::RepeatCount(format, i);
        const int digits = static_cast<int>(std::min<std::size_t>(length, 2));
        switch (c) {
            case 'y':
                WriteYear(length);
                return i + length;
            case 'M':
                WriteNumberOrName(length, date_.month, calendar::kMonthAbbreviations[date_.month - 1],
                                  calendar::kMonthNames[date_.month - 1]);
                return i + length;
            case 'd': {
                const int weekday = static_cast<int>(moment_.DayOfWeek());
                WriteNumberOrName(length, date_.day, calendar::kDayAbbreviations[weekday],
                                  calendar::kDayNames[weekday]);
                return i + length;
            }
            case 'h':
                // On the 12-hour clock hours 0 and 12 both show as 12, and 13 shows as 1.
                pattern::AppendPadded(out_, moment_.Hour() % 12 == 0 ? 12 : moment_.Hour() % 12, digits);
                return i + length;
            case 'H':
                pattern::AppendPadded(out_, moment_.Hour(), digits);
                return i + length;
            case 'm':
                pattern::AppendPadded(out_, moment_.Minute(), digits);
                return i + length;
            case 's':
                pattern::AppendPadded(out_, moment_.Second(), digits);
                return i + length;
            case 'f':
            case 'F':
                WriteFraction(c == 'F', length);
                return i + length;
            case 't': {
                const std::string_view designator = moment_.Hour() < 12 ? "AM" : "PM";
                out_ += length == 1 ? designator.substr(0, 1) : designator;
                return i + length;
            }
            case 'g':
                out_ += "A.D.";
                return i + length;
            case 'K':
                WriteKindZone();
                return i + 1;
            case 'z':
                out_ += FormatOffset(ZoneOffsetTicks(), length);
                return i + length;
            case '\'':
            case '"':
                // ReadQuoted moves i past the quoted text itself, which is why i is returned
                // without adding to it.
                out_ += pattern::ReadQuoted(format, i);
                return i;
            case '%':
                if (i + 1 >= format.size() || format[i + 1] == '%')
                    pattern::ThrowFormat(std::string(kBadFormat));
                // The letter after '%' is passed as a pattern of length one, so it counts as a
                // single letter whatever follows it. The index returned belongs to that short view
                // and is dropped.
                WriteToken(format.substr(i + 1, 1), 0);
                return i + 2;
            case '\\':
                if (i + 1 >= format.size()) pattern::ThrowFormat(std::string(kBadFormat));
                out_ += format[i + 1];
                return i + 2;
            default:
                out_ += c;
                return i + 1;  // ':' and '/' are the invariant separators themselves
        }
    }

    void WriteYear(std::size_t length) {
        // 2005 gives "5" for y and "05" for yy; longer runs pad the full year, so yyyyy gives
        // "02005".
        if (length <= 2)
            pattern::AppendPadded(out_, date_.year % 100, static_cast<int>(length));
        else
            pattern::AppendPadded(out_, date_.year, static_cast<int>(length));
    }

    void WriteNumberOrName(std::size_t length, int number, std::string_view abbreviation,
                           std::string_view name) {
        if (length <= 2)
            pattern::AppendPadded(out_, number, static_cast<int>(length));
        else
            out_ += length == 3 ? abbreviation : name;
    }

    void WriteFraction(bool trimZeros, std::size_t length) {
        if (length > kMaxFractionDigits) pattern::ThrowFormat(std::string(kBadFormat));
        int digits = static_cast<int>(length);
        // Drops the digits not asked for without rounding: 1,234,567 ticks with "fff" gives
        // 1,234,567 / 10,000 = 123.
        std::int64_t value = moment_.Ticks() % TimeSpan::kTicksPerSecond / Pow10(kMaxFractionDigits - digits);
        if (trimZeros) {
            // Lowering digits together with value keeps leading zeros: .0500000 with "FFF" starts
            // as 50 with 3 digits, ends as 5 with 2, and is padded to "05".
            while (digits > 0 && value % 10 == 0) {
                value /= 10;
                --digits;
            }
            if (digits == 0) {
                // Nothing to show: the point before it goes too ("ss.FFF" of a whole second is "ss").
                if (!out_.empty() && out_.back() == '.') out_.pop_back();
                return;
            }
        }
        pattern::AppendPadded(out_, value, digits);
    }

    std::int64_t ZoneOffsetTicks() const {
        // For z an Unspecified moment counts as local time; K, in WriteKindZone, writes nothing
        // for it.
        return moment_.Kind() == DateTimeKind::Utc ? 0 : LocalOffsetTicks(moment_);
    }

    void WriteKindZone() {
        if (moment_.Kind() == DateTimeKind::Utc)
            out_ += 'Z';
        else if (moment_.Kind() == DateTimeKind::Local)
            out_ += FormatOffset(LocalOffsetTicks(moment_), 3);
    }

    DateTime moment_;
    calendar::YearMonthDay date_;
    std::string out_;
};

// ---- exact reading ----

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Equal sizes let the loop index b by a's length, and reject a substring cut short by the end
    // of the text.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// What an exact read has collected before the moment is put together.
struct Fields {
    // Empty means the pattern did not ask for the part; Assemble then fills in a default. Month
    // counts from 1, weekday from 0 for Sunday, as in Weekday.
    std::optional<int> year, month, day, weekday;
    int hour = 0, minute = 0, second = 0;
    std::int64_t fractionTicks = 0;
    std::optional<bool> pm;
    std::optional<std::int64_t> offsetTicks;  // the text named its zone
    // Set by h, so that Assemble holds the hour to 1..12.
    bool hour12 = false;
};

// Walks the pattern and the text side by side: ReadToken takes one token from the pattern, and the
// reading methods move pos_ over the characters that match it. Text that does not fit gives false,
// whereas a faulty pattern throws. pos_ and the fields are not reset, so a reader serves for one
// Read.
class PatternReader {
public:
    PatternReader(std::string_view text, bool textIsUtc) : text_(text) {
        // Presets a zone of UTC, so Assemble converts the moment even though the pattern has no
        // zone token to read.
        if (textIsUtc) fields_.offsetTicks = 0;
    }

    bool Read(std::string_view format) {
        std::size_t i = 0;
        while (i < format.size()) {
            if (!ReadToken(format, i)) return false;
        }
        return pos_ == text_.size();
    }

    const Fields& Result() const { return fields_; }

private:
    bool ReadToken(std::string_view format, std::size_t& i) {
        const char c = format[i];
        const std::size_t length = pattern::RepeatCount(format, i);
        switch (c) {
            case 'y':
                i += length;
                return ReadYear(length);
            case 'M':
                i += length;
                return ReadNumberOrName(length, fields_.month, calendar::kMonthAbbreviations,
                                        calendar::kMonthNames);
            case 'd':
                i += length;
                // dd is a day number, ddd and dddd a weekday name. The weekday does not choose the
                // date; Assemble checks it against the date.
                return length <= 2 ? ReadDigitsInto(length, fields_.day)
                                   : ReadName(length, fields_.weekday, calendar::kDayAbbreviations,
                                              calendar::kDayNames);
            case 'h':
                i += length;
                fields_.hour12 = true;
                return ReadDigits(length, fields_.hour);
            case 'H':
                i += length;
                return ReadDigits(length, fields_.hour);
            case 'm':
                i += length;
                return ReadDigits(length, fields_.minute);
            case 's':
                i += length;
                return ReadDigits(length, fields_.second);
            case 'f':
            case 'F':
                i += length;
                return ReadFraction(length, c == 'F');
            case 't':
                i += length;
                return ReadDesignator(length);
            case 'K':
                i += 1;
                return ReadZone(true);
            case 'z':
                i += length;
                return ReadZone(false);
            case '\'':
            case '"':
                return Match(pattern::ReadQuoted(format, i));
            case '%':
                if (i + 1 >= format.size() || format[i + 1] == '%')
                    pattern::ThrowFormat(std::string(kBadFormat));
                {
                    std::size_t inner = 0;
                    // Skips '%' and its letter in the outer pattern first; the letter is then at i
                    // - 1 and is read as a pattern of its own, with inner as its index.
                    i += 2;
                    return ReadToken(format.substr(i - 1, 1), inner);
                }
            case '\\':
                if (i + 1 >= format.size()) pattern::ThrowFormat(std::string(kBadFormat));
                i += 2;
                return Match(format.substr(i - 1, 1));
            default:
                i += 1;
                return Match(std::string_view(&c, 1));
        }
    }

    bool Match(std::string_view literal) {
        // pos_ stays within the text, so substr cannot throw; near the end it returns a shorter
        // piece, which compares unequal.
        if (text_.substr(pos_, literal.size()) != literal) return false;
        pos_ += literal.size();
        return true;
    }

    // One letter takes one or two digits, more letters exactly that many. A number beyond every
    // field's range (a pattern of many 'y' may ask for twenty digits) does not match.
    bool ReadNumber(std::size_t minDigits, std::size_t maxDigits, int& out) {
        constexpr int kLargestField = 99'999'999;  // above the largest year and seven-digit fraction
        std::size_t count = 0;
        int value = 0;
        while (count < maxDigits && pos_ + count < text_.size() &&
               std::isdigit(static_cast<unsigned char>(text_[pos_ + count]))) {
            value = value * 10 + (text_[pos_ + count] - '0');
            // Tested after each digit, so value is at most 99,999,999 before it is multiplied by
            // ten and cannot overflow int.
            if (value > kLargestField) return false;
            ++count;
        }
        // On failure neither pos_ nor out has changed; ReadZone relies on this when it tries for
        // optional minutes.
        if (count < minDigits) return false;
        pos_ += count;
        out = value;
        return true;
    }

    bool ReadDigits(std::size_t length, int& out) {
        return length == 1 ? ReadNumber(1, 2, out) : ReadNumber(2, 2, out);
    }

    bool ReadDigitsInto(std::size_t length, std::optional<int>& out) {
        int value = 0;
        if (!ReadDigits(length, value)) return false;
        out = value;
        return true;
    }

    bool ReadYear(std::size_t length) {
        int value = 0;
        const bool ok = length == 1 ? ReadNumber(1, 2, value) : ReadNumber(length, length, value);
        if (!ok) return false;
        // Two-digit years fall in 1930..2029, the invariant calendar's window.
        fields_.year = length <= 2 ? (value <= 29 ? 2000 + value : 1900 + value) : value;
        return true;
    }

    template <std::size_t N>
    bool ReadName(std::size_t length, std::optional<int>& out,
                  const std::array<std::string_view, N>& abbreviations,
                  const std::array<std::string_view, N>& names) {
        const auto& table = length == 3 ? abbreviations : names;
        // The first match can be taken, because no name in a table is the beginning of another.
        for (std::size_t k = 0; k < N; ++k) {
            if (EqualsIgnoreCase(text_.substr(pos_, table[k].size()), table[k])) {
                pos_ += table[k].size();
                // The index counts from 0: right for weekdays, while ReadNumberOrName adds 1 for
                // months.
                out = static_cast<int>(k);
                return true;
            }
        }
        return false;
    }

    bool ReadNumberOrName(std::size_t length, std::optional<int>& out,
                          const std::array<std::string_view, 12>& abbreviations,
                          const std::array<std::string_view, 12>& names) {
        if (length <= 2) return ReadDigitsInto(length, out);
        if (!ReadName(length, out, abbreviations, names)) return false;
        *out += 1;
        return true;
    }

    bool ReadFraction(std::size_t length, bool optional) {
        if (length > kMaxFractionDigits) pattern::ThrowFormat(std::string(kBadFormat));
        std::size_t count = 0;
        std::int64_t value = 0;
        while (count < length && pos_ < text_.size() &&
               std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            value = value * 10 + (text_[pos_++] - '0');
            ++count;
        }
        // f demands the full number of digits; F accepts fewer, even none.
        if (!optional && count < length) return false;
        // Scales by the digits found: "25" gives 25 * 100,000 = 2,500,000 ticks, a quarter of a
        // second.
        fields_.fractionTicks = value * Pow10(kMaxFractionDigits - static_cast<int>(count));
        return true;
    }

    bool ReadDesignator(std::size_t length) {
        for (std::string_view designator : {std::string_view("AM"), std::string_view("PM")}) {
            const std::string_view wanted = length == 1 ? designator.substr(0, 1) : designator;
            if (EqualsIgnoreCase(text_.substr(pos_, wanted.size()), wanted)) {
                pos_ += wanted.size();
                fields_.pm = designator == "PM";
                return true;
            }
        }
        return false;
    }

    // "Z" (only for K), or +h, +hh, +hh:mm, +hhmm. K also accepts nothing at all.
    bool ReadZone(bool kindSpecifier) {
        // Leaves offsetTicks as it is, so a text without a zone stays a plain clock reading.
        if (kindSpecifier &&
            (pos_ == text_.size() || (text_[pos_] != 'Z' && text_[pos_] != '+' && text_[pos_] != '-')))
            return true;
        if (kindSpecifier && text_[pos_] == 'Z') {
            ++pos_;
            fields_.offsetTicks = 0;
            return true;
        }
        if (pos_ >= text_.size() || (text_[pos_] != '+' && text_[pos_] != '-')) return false;
        const bool negative = text_[pos_++] == '-';
        int hours = 0, minutes = 0;
        // Takes two digits when they are there, so "+0530" splits into 05 and 30, while "+5:30"
        // stops at the colon.
        if (!ReadNumber(1, 2, hours)) return false;
        if (pos_ < text_.size() && text_[pos_] == ':') {
            ++pos_;
            if (!ReadNumber(2, 2, minutes)) return false;
        } else {
            // Minutes without a colon are optional, so the result is ignored: on failure minutes
            // stays 0.
            ReadNumber(2, 2, minutes);
        }
        if (hours > 14 || minutes > 59) return false;
        const std::int64_t offset = (hours * 60 + minutes) * TimeSpan::kTicksPerMinute;
        // The offset is local minus UTC: "-03:30" gives -210 minutes, and Assemble subtracts it to
        // reach UTC.
        fields_.offsetTicks = negative ? -offset : offset;
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    Fields fields_;
};

// Turns the collected fields into a moment, or nullopt if they name none. The reader has checked
// digits, not ranges, so the hour, minute, second, date and weekday are checked here.
std::optional<DateTime> Assemble(const Fields& f) {
    int hour = f.hour;
    if (f.pm.has_value()) {
        if (hour > 12) return std::nullopt;
        // 12 PM stays 12 and 12 AM becomes 0; 1 PM to 11 PM move to 13..23.
        if (*f.pm && hour < 12) hour += 12;
        if (!*f.pm && hour == 12) hour = 0;
    }
    // Looks at f.hour, the hour as written, because hour may already be moved to 13..23 or 0.
    if (f.hour12 && (f.hour < 1 || f.hour > 12)) return std::nullopt;
    if (hour > 23 || f.minute > 59 || f.second > 59) return std::nullopt;

    int year = 0, month = 1, day = 1;
    // A time alone belongs to today on the process clock; with at least one date part given, a
    // missing year is this year and a missing month or day is 1. So "March 05" is in this year and
    // "2024" is 1 January 2024.
    if (!f.year && !f.month && !f.day) {
        const DateTime today = Clock::LocalNow();
        year = today.Year();
        month = today.Month();
        day = today.Day();
    } else {
        year = f.year.value_or(Clock::LocalNow().Year());
        month = f.month.value_or(1);
        day = f.day.value_or(1);
    }
    // DateToTicks needs a valid date; this is where 30 February is refused.
    if (!calendar::IsValidDate(year, month, day)) return std::nullopt;
    const std::int64_t ticks = calendar::DateToTicks(year, month, day) +
                               calendar::TimeToTicks(hour, f.minute, f.second) + f.fractionTicks;
    // Cannot throw: the date is valid and the time is at most 23:59:59.9999999. The kind is
    // Unspecified.
    DateTime moment(ticks);
    if (f.weekday && static_cast<int>(moment.DayOfWeek()) != *f.weekday) return std::nullopt;
    // Without a zone the reading is returned as it stands. With +02:00, 10:00 becomes 08:00 UTC
    // and is then shown as local time.
    if (!f.offsetTicks) return moment;
    // A zone in the text: the moment it names, shown on the local clock.
    const __int128 utcTicks = static_cast<__int128>(ticks) - *f.offsetTicks;
    // Tested here so that a zone that pushes the moment out of range gives nullopt rather than an
    // exception from the constructor.
    if (utcTicks < 0 || utcTicks > DateTime::kMaxTicks) return std::nullopt;
    return DateTime(static_cast<std::int64_t>(utcTicks), DateTimeKind::Utc).ToLocalTime();
}

}  // namespace

std::string DateTime::ToString() const {
    return ToString("G");
}

std::string DateTime::ToString(std::string_view format) const {
    const StandardPattern standard = Resolve(format);
    // Of the standard formats U alone converts; the others write the clock reading of the moment
    // as it is.
    const DateTime moment = standard.universal ? ToUniversalTime() : *this;
    return PatternWriter(moment).Write(standard.pattern);
}

std::string DateTime::ToIso() const {
    return ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
}

DateTime DateTime::FromIso(std::string_view text, DateTimeKind kind) {
    // A point in the text selects the pattern with up to seven optional digits; an eighth digit
    // would be left over and fail the read.
    const bool hasFraction = text.find('.') != std::string_view::npos;
    PatternReader reader(text, false);
    if (!reader.Read(hasFraction ? "yyyy-MM-ddTHH:mm:ss.FFFFFFF" : "yyyy-MM-ddTHH:mm:ss"))
        throw engine::FormatException(
            fmt::format("'{}' is not a date of the form yyyy-MM-ddTHH:mm:ss.fffffff.", text));
    const std::optional<DateTime> moment = Assemble(reader.Result());
    if (!moment)
        throw engine::FormatException(
            fmt::format("'{}' is not a date of the form yyyy-MM-ddTHH:mm:ss.fffffff.", text));
    // Neither pattern has a zone, so the moment is Unspecified and the kind is attached without
    // moving the ticks.
    return moment->WithKind(kind);
}

bool DateTime::TryParseExact(std::string_view text, std::string_view format, DateTime& result) {
    try {
        const StandardPattern standard = Resolve(format);
        PatternReader reader(text, standard.textIsUtc);
        if (!reader.Read(standard.pattern)) return false;
        const std::optional<DateTime> moment = Assemble(reader.Result());
        if (!moment) return false;
        // Written on success alone, so a failed call leaves the caller's value as it was.
        result = *moment;
        return true;
    } catch (const engine::FormatException&) {
        return false;  // a bad pattern reads nothing
    }
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format) {
    DateTime result;
    if (!TryParseExact(text, format, result)) throw engine::FormatException(std::string(kNotADate));
    return result;
}

}  // namespace platform
