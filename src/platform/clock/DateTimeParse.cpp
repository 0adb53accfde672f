// The lenient reading of dates (DateTime::Parse), invariant culture: month before day in numeric
// dates, English month and day names, 24-hour times with an optional AM/PM.
#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <optional>

#include "platform/clock/CalendarMath.h"
#include "platform/clock/Clock.h"
#include "platform/clock/DateTime.h"
#include "platform/engine/Exceptions.h"

namespace platform {
namespace {

constexpr std::size_t kMaxFieldDigits = 9;  // keeps every number inside an int

struct Date {
    int year = 0, month = 0, day = 0;
};

struct Time {
    int hour = 0, minute = 0, second = 0;
    // ".99999999" becomes 9,999,999.9 ticks and rounds to 10,000,000, a full second. Assemble adds
    // this to the other ticks, so the carry into the next second, minute or day needs no code of
    // its own.
    std::int64_t fractionTicks = 0;  // may reach a whole second after rounding
};

// The digit count is kept beside the value because the value loses leading zeros: "0024" and "24"
// both give 24, but ExpandYear keeps the first as the year 24 and turns the second into 2024.
struct Number {
    int value = 0;
    std::size_t digits = 0;
};

// The cast matters here and in the helpers below: the <cctype> functions are undefined for
// negative arguments other than EOF, and a plain char holding a non-ASCII byte can be negative.
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
bool IsLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Index of `word` among the full names or their abbreviations.
template <std::size_t N>
std::optional<int> FindName(std::string_view word, const std::array<std::string_view, N>& names,
                            const std::array<std::string_view, N>& abbreviations) {
    for (std::size_t k = 0; k < N; ++k)
        if (EqualsIgnoreCase(word, names[k]) || EqualsIgnoreCase(word, abbreviations[k]))
            return static_cast<int>(k);
    return std::nullopt;
}

int ExpandYear(const Number& year) {
    // Two-digit years fall in 1930..2029, the invariant calendar's window.
    if (year.digits <= 2) return year.value <= 29 ? 2000 + year.value : 1900 + year.value;
    return year.value;
}

// Walks the text once, left to right, with the single cursor pos_. ReadWeekday, ReadMonthName and
// ReadZone leave the cursor where it was when nothing matches, so the caller can go on.
// ReadNumber, ReadDate and ReadTime may fail partway through a field, and their callers then give
// up or rewind. The parser holds a view, so the text must outlive it, and pos_ is never reset, so
// one instance serves one Run.
class LenientParser {
public:
    explicit LenientParser(std::string_view text) : text_(text) {}

    std::optional<DateTime> Run() {
        SkipSpaces();
        const std::optional<int> weekday = ReadWeekday();
        SkipSpaces();
        std::optional<Date> date;
        std::optional<Time> time;
        // Text that opens with a time, such as "10:30", has no date to read; Assemble then uses
        // today's.
        if (!StartsTime()) {
            date = ReadDate();
            if (!date) return std::nullopt;
            // ISO puts a T between the date and the time; then the time must follow.
            if (Peek() == 'T' || Peek() == 't') {
                ++pos_;
                if (!StartsTime()) return std::nullopt;
            } else {
                SkipSpaces();
            }
        }
        if (StartsTime()) {
            time = ReadTime();
            if (!time) return std::nullopt;
        }
        SkipSpaces();
        // An empty offset and an offset of zero differ: "10:00" stays as written with an
        // unspecified kind, while "10:00Z" is taken as UTC and converted to local time.
        const std::optional<std::int64_t> offset = ReadZone();
        SkipSpaces();
        // Text left over at this point fails the whole parse. Helpers that rewind on something
        // they don't recognise rely on this check to reject it.
        if (pos_ != text_.size() || (!date && !time)) return std::nullopt;
        // A weekday needs a date to be checked against, so "Mon 10:30" fails.
        if (weekday && !date) return std::nullopt;
        return Assemble(date, time.value_or(Time{}), weekday, offset);
    }

private:
    char Peek(std::size_t ahead = 0) const {
        // Past the end this gives a NUL, which is no digit, letter, sign or separator, so callers
        // need no bounds check of their own. A real NUL inside the text looks the same here, but
        // Run still sees that the cursor has not reached the end.
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
    }

    void SkipSpaces() {
        while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
    }

    bool Accept(char c) {
        if (Peek() != c) return false;
        ++pos_;
        return true;
    }

    std::string_view PeekWord() const {
        std::size_t end = pos_;
        while (end < text_.size() && IsLetter(text_[end])) ++end;
        return text_.substr(pos_, end - pos_);
    }

    // A run of digits longer than maxDigits fails instead of being split: ReadNumber(2) on "123"
    // returns nothing, with the cursor already past "12".
    std::optional<Number> ReadNumber(std::size_t maxDigits = kMaxFieldDigits) {
        Number n;
        while (n.digits < maxDigits && IsDigit(Peek())) {
            n.value = n.value * 10 + (text_[pos_++] - '0');
            ++n.digits;
        }
        if (n.digits == 0 || IsDigit(Peek())) return std::nullopt;
        return n;
    }

    std::optional<int> ReadWeekday() {
        const std::string_view word = PeekWord();
        const std::optional<int> weekday = FindName(word, calendar::kDayNames, calendar::kDayAbbreviations);
        if (!weekday) return std::nullopt;
        pos_ += word.size();
        SkipSpaces();
        // The comma is optional, so the result is ignored: "Mon, 1 Jan" and "Mon 1 Jan" both pass.
        Accept(',');
        return weekday;
    }

    std::optional<int> ReadMonthName() {
        const std::string_view word = PeekWord();
        const std::optional<int> month = FindName(word, calendar::kMonthNames, calendar::kMonthAbbreviations);
        if (!month) return std::nullopt;
        pos_ += word.size();
        // The table index starts at 0 and months start at 1.
        return *month + 1;
    }

    // A time starts with one or two digits and a colon.
    bool StartsTime() const {
        // Stopping at three digits is enough to tell "10:30" from "123:", since three digits
        // already rule out a time.
        std::size_t i = pos_;
        while (i < text_.size() && i - pos_ < 3 && IsDigit(text_[i])) ++i;
        const std::size_t digits = i - pos_;
        return digits >= 1 && digits <= 2 && i < text_.size() && text_[i] == ':';
    }

    std::optional<Date> ReadDate() {
        if (IsDigit(Peek())) return ReadNumericOrDayFirstDate();
        if (const std::optional<int> month = ReadMonthName()) return ReadMonthFirstDate(*month);
        return std::nullopt;
    }

    // "1/2/2024", "2024-01-02", "2 January 2024".
    std::optional<Date> ReadNumericOrDayFirstDate() {
        const std::optional<Number> first = ReadNumber();
        if (!first) return std::nullopt;
        const char separator = Peek();
        if (separator == '/' || separator == '-' || separator == '.') {
            ++pos_;
            // Three or more leading digits mean a year. "24-01-02" therefore reads as month 24,
            // which Assemble rejects.
            return first->digits >= 3 ? ReadYearFirstDate(*first, separator)
                                      : ReadMonthFirstNumericDate(*first, separator);
        }
        SkipSpaces();
        const std::optional<int> month = ReadMonthName();
        if (!month) return std::nullopt;
        Date date{CurrentYear(), *month, first->value};
        SkipSpaces();
        // Without the StartsTime test, the 10 in "2 January 10:30" would be taken as the year
        // 2010. With it, the date keeps the current year and Run reads the time.
        if (IsDigit(Peek()) && !StartsTime()) {
            const std::optional<Number> year = ReadNumber();
            if (!year) return std::nullopt;
            date.year = ExpandYear(*year);
        }
        return date;
    }

    std::optional<Date> ReadYearFirstDate(const Number& year, char separator) {
        const std::optional<Number> month = ReadNumber();
        // The second separator must match the first, so "2024-01/02" fails. The year has at least
        // three digits here and is used without ExpandYear.
        if (!month || !Accept(separator)) return std::nullopt;
        const std::optional<Number> day = ReadNumber();
        if (!day) return std::nullopt;
        return Date{year.value, month->value, day->value};
    }

    std::optional<Date> ReadMonthFirstNumericDate(const Number& month, char separator) {
        const std::optional<Number> day = ReadNumber();
        if (!day) return std::nullopt;
        Date date{CurrentYear(), month.value, day->value};
        // The year is optional: "1/2" means January 2 of the current year.
        if (Accept(separator)) {
            const std::optional<Number> year = ReadNumber();
            if (!year) return std::nullopt;
            date.year = ExpandYear(*year);
        }
        return date;
    }

    // "January 2, 2024", "January 2 2024", "January 2".
    std::optional<Date> ReadMonthFirstDate(int month) {
        SkipSpaces();
        const std::optional<Number> day = ReadNumber();
        if (!day) return std::nullopt;
        Date date{CurrentYear(), month, day->value};
        const std::size_t afterDay = pos_;
        SkipSpaces();
        // The comma stays consumed even when no year follows, so that "January 2, 10:30" leads
        // straight to the time.
        const bool comma = Accept(',');
        SkipSpaces();
        if (IsDigit(Peek()) && !StartsTime()) {
            const std::optional<Number> year = ReadNumber();
            if (!year) return std::nullopt;
            date.year = ExpandYear(*year);
        } else if (!comma) {
            // With neither comma nor year, the spaces are given back and the date ends right after
            // the day. Run looks for the ISO T at that spot before it skips spaces itself.
            pos_ = afterDay;
        }
        return date;
    }

    // "H:mm[:ss[.fffffff]] [AM|PM]".
    std::optional<Time> ReadTime() {
        Time time;
        // Only the digit count is limited here. "25:70" gets through this method and is refused by
        // the range check in Assemble.
        const std::optional<Number> hour = ReadNumber(2);
        if (!hour || !Accept(':')) return std::nullopt;
        const std::optional<Number> minute = ReadNumber(2);
        if (!minute) return std::nullopt;
        time.hour = hour->value;
        time.minute = minute->value;
        if (Accept(':')) {
            const std::optional<Number> second = ReadNumber(2);
            if (!second) return std::nullopt;
            time.second = second->value;
            // The point is taken only when a digit follows, so in "10:30:15." it stays unread and
            // Run fails on it.
            if (Peek() == '.' && IsDigit(Peek(1))) {
                ++pos_;
                time.fractionTicks = ReadFractionTicks();
            }
        }
        // The word after the time may be a zone, as in "10:30 GMT". The cursor goes back here when
        // it is not AM or PM, and ReadZone then gets its turn.
        const std::size_t beforeDesignator = pos_;
        SkipSpaces();
        const std::string_view word = PeekWord();
        if (EqualsIgnoreCase(word, "AM") || EqualsIgnoreCase(word, "PM")) {
            // The hour must still be on the 12-hour clock, so "13:00 PM" and "0:30 AM" fail. This
            // has to come before the conversion, which produces hours from 0 to 23.
            if (time.hour < 1 || time.hour > 12) return std::nullopt;
            pos_ += word.size();
            const bool pm = EqualsIgnoreCase(word, "PM");
            // 1 PM becomes 13 and 12 PM stays 12, while 12 AM becomes 0.
            if (pm && time.hour < 12) time.hour += 12;
            if (!pm && time.hour == 12) time.hour = 0;
        } else {
            pos_ = beforeDesignator;
        }
        return time;
    }

    // Digits after the point, rounded to ticks (half to even, as .NET rounds the fraction).
    std::int64_t ReadFractionTicks() {
        // The digits are parsed as one decimal fraction, so any number of them is accepted: "5"
        // becomes 0.5, or 5,000,000 ticks.
        std::string digits = "0.";
        while (IsDigit(Peek())) digits += text_[pos_++];
        const double fraction = std::strtod(digits.c_str(), nullptr);
        return static_cast<std::int64_t>(std::nearbyint(fraction * TimeSpan::kTicksPerSecond));
    }

    // Z, GMT, UTC, +hh:mm, +hhmm, +hh: the text names its zone. Nothing read gives no offset.
    std::optional<std::int64_t> ReadZone() {
        const std::string_view word = PeekWord();
        if (word == "Z" || word == "z" || EqualsIgnoreCase(word, "GMT") || EqualsIgnoreCase(word, "UTC")) {
            pos_ += word.size();
            return 0;
        }
        if (Peek() != '+' && Peek() != '-') return std::nullopt;
        const std::size_t start = pos_;
        const bool negative = text_[pos_++] == '-';
        // Up to four digits are read at once because the colon-free form has no divider. "+0530"
        // arrives as 530 with four digits and splits into 5 hours and 30 minutes, while "+05:30"
        // stops at the colon and reads its minutes separately.
        std::optional<Number> hours = ReadNumber(4);
        int minutes = 0;
        if (hours && hours->digits == 4) {  // +hhmm
            minutes = hours->value % 100;
            hours->value /= 100;
        } else if (hours && Accept(':')) {
            const std::optional<Number> m = ReadNumber(2);
            if (!m)
                hours.reset();
            else
                minutes = m->value;
        }
        // Three digits could be split in two ways and are refused. Hours reach 14 and minutes 59,
        // so "+14:59" is the largest offset accepted.
        if (!hours || hours->digits == 3 || hours->value > 14 || minutes > 59) {
            pos_ = start;  // not a zone: the caller sees the leftover and fails
            return std::nullopt;
        }
        const std::int64_t offset = (hours->value * 60 + minutes) * TimeSpan::kTicksPerMinute;
        return negative ? -offset : offset;
    }

    static int CurrentYear() { return Clock::LocalNow().Year(); }

    static std::optional<DateTime> Assemble(std::optional<Date> date, const Time& time,
                                            std::optional<int> weekday, std::optional<std::int64_t> offset) {
        if (!date) {
            // One reading of the clock supplies all three fields, so they can't come from
            // different days around midnight.
            const DateTime today = Clock::LocalNow();
            date = Date{today.Year(), today.Month(), today.Day()};
        }
        // The readers pass on months and days unchecked, so this must come before DateToTicks. It
        // also rejects "February 29" when the assumed current year is not a leap year.
        if (!calendar::IsValidDate(date->year, date->month, date->day)) return std::nullopt;
        if (time.hour > 23 || time.minute > 59 || time.second > 59) return std::nullopt;
        const std::int64_t dayTicks = calendar::DateToTicks(date->year, date->month, date->day);
        // The weekday is compared with the date as written, before the offset can move the moment
        // to another day. This needs the order of calendar::kDayNames to match the numbering of
        // DayOfWeek.
        if (weekday && static_cast<int>(DateTime(dayTicks).DayOfWeek()) != *weekday) return std::nullopt;
        // The sum is held in 128 bits so that the offset and a rounded-up fraction can push it out
        // of range and still be caught by the check below.
        __int128 ticks = static_cast<__int128>(dayTicks) +
                         calendar::TimeToTicks(time.hour, time.minute, time.second) + time.fractionTicks;
        // An offset says how far the written time is ahead of UTC, so it is subtracted:
        // 10:00+05:30 is 04:30 UTC.
        if (offset) ticks -= *offset;
        if (ticks < 0 || ticks > DateTime::kMaxTicks) return std::nullopt;
        const DateTime moment(static_cast<std::int64_t>(ticks),
                              offset ? DateTimeKind::Utc : DateTimeKind::Unspecified);
        return offset ? moment.ToLocalTime() : moment;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

// On failure `result` keeps its earlier value.
bool DateTime::TryParse(std::string_view text, DateTime& result) {
    const std::optional<DateTime> moment = LenientParser(text).Run();
    if (!moment) return false;
    result = *moment;
    return true;
}

DateTime DateTime::Parse(std::string_view text) {
    DateTime result;
    if (!TryParse(text, result))
        throw engine::FormatException("String was not recognized as a valid DateTime.");
    return result;
}

}  // namespace platform
