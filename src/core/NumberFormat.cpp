/*
 * Formats decimals, integers and floating-point numbers in general notation, by custom patterns or
 * inside composite strings. Each finite value becomes Digits first, exact for decimals and
 * integers and rounded to 7 or 15 significant digits for float and double; rounding and scaling
 * then work on those digits without floating-point arithmetic. FormatCustom passes over its
 * pattern twice, because the place of the first digit depends on how many placeholders follow:
 * AnalysePattern counts, then a second walk writes. Composite receives the default and the pattern
 * formatter as callables. RoundToEven stands apart and rounds a double numerically.
 */
#include "core/NumberFormat.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "platform/engine/Exceptions.h"

namespace core {
namespace {

// A number as significant digits: ±0.d1 d2 ... dn * 10^point, no leading or trailing zeros (an
// empty digit list is zero).
struct Digits {
    static constexpr int kCapacity = 40;
    bool negative = false;
    int count = 0;
    // Counts the digits before the decimal point, and goes negative for zeros right after it: 12.5
    // is 125 with point 2, 0.05 is 5 with point -1.
    int point = 0;
    char d[kCapacity] = {};
};

void StripTrailingZeros(Digits& digits) {
    while (digits.count > 0 && digits.d[digits.count - 1] == '0') --digits.count;
    // Dropping digits at the end leaves the point alone because it is counted from the front; only
    // zero is reset, so that it has a single form.
    if (digits.count == 0) digits.point = 0;
}

// Keeps the first `keep` digits, rounding half away from zero with the next one. A negative result
// that rounds to zero loses its sign.
void RoundHalfAway(Digits& digits, int keep) {
    if (keep < digits.count) {
        // `keep` is zero or negative when the rounding place lies at or before the first digit.
        // 0.7 to whole numbers has keep 0 and rounds up to 1; 0.07 has keep -1 and becomes zero.
        const bool up = keep >= 0 && digits.d[keep] >= '5';
        digits.count = std::max(keep, 0);
        if (up) {
            int i = digits.count - 1;
            while (i >= 0 && digits.d[i] == '9') --i;
            if (i < 0) {
                // 9.99 -> 10: one digit more in front.
                digits.d[0] = '1';
                digits.count = 1;
                ++digits.point;
            } else {
                ++digits.d[i];
                // The nines after the raised digit turn into zeros and are dropped: 1299 kept to
                // three digits becomes 13.
                digits.count = i + 1;
            }
        }
    }
    StripTrailingZeros(digits);
    if (digits.count == 0) digits.negative = false;
}

// Writes the decimal digits of a 64-bit x, most significant first; answers the count (0 for zero).
int WriteDigits(uint64_t x, char* out) {
    char reversed[20];
    int n = 0;
    for (; x != 0; x /= 10) reversed[n++] = static_cast<char>('0' + x % 10);
    for (int i = 0; i < n; ++i) out[i] = reversed[n - 1 - i];
    return n;
}

Digits DecimalDigits(const Decimal& value) {
    Digits digits;
    digits.negative = value.IsNegative();
    digits.count = value.IsZero() ? 0 : value.WriteDigits(digits.d);
    // The scale counts the decimals: 12.50 is 1250 with scale 2, so the point is 4 - 2 = 2 and
    // stripping leaves 125.
    digits.point = digits.count - value.Scale();
    StripTrailingZeros(digits);
    return digits;
}

Digits IntegerDigits(int64_t value) {
    Digits digits;
    digits.negative = value < 0;
    // Negating after the cast to unsigned also works for the smallest int64_t, whose magnitude
    // does not fit the signed type.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    digits.count = WriteDigits(magnitude, digits.d);
    digits.point = digits.count;
    StripTrailingZeros(digits);
    return digits;
}

// An unsigned integer big enough for m * 5^1074, the widest exact expansion of a double.
class BigUnsigned {
public:
    explicit BigUnsigned(uint64_t value) {
        limbs_[0] = static_cast<uint32_t>(value);
        limbs_[1] = static_cast<uint32_t>(value >> 32);
        size_ = limbs_[1] != 0 ? 2 : (limbs_[0] != 0 ? 1 : 0);
    }

    void Multiply(uint32_t factor) {
        uint64_t carry = 0;
        for (int i = 0; i < size_; ++i) {
            // At most (2^32 - 1)^2 plus a carry below 2^32, which fits in 64 bits.
            carry += static_cast<uint64_t>(limbs_[i]) * factor;
            limbs_[i] = static_cast<uint32_t>(carry);
            carry >>= 32;
        }
        if (carry != 0) limbs_[size_++] = static_cast<uint32_t>(carry);
    }

    void ShiftLeft(int bits) {
        const int words = bits / 32, rest = bits % 32;
        // Skipped for multiples of 32, where the right shift by 32 - rest would be a shift by the
        // full width, which is undefined.
        if (rest != 0) {
            uint32_t carry = 0;
            for (int i = 0; i < size_; ++i) {
                const uint32_t next = limbs_[i] >> (32 - rest);
                limbs_[i] = (limbs_[i] << rest) | carry;
                carry = next;
            }
            if (carry != 0) limbs_[size_++] = carry;
        }
        if (words != 0) {
            // Goes from the top down so that no limb is overwritten before it has been moved.
            for (int i = size_ - 1; i >= 0; --i) limbs_[i + words] = limbs_[i];
            for (int i = 0; i < words; ++i) limbs_[i] = 0;
            size_ += words;
        }
    }

    // *this /= divisor; answers the remainder.
    uint32_t Divide(uint32_t divisor) {
        uint64_t remainder = 0;
        for (int i = size_ - 1; i >= 0; --i) {
            // The remainder is below the divisor, so each quotient fits in one limb.
            const uint64_t current = (remainder << 32) | limbs_[i];
            limbs_[i] = static_cast<uint32_t>(current / divisor);
            remainder = current % divisor;
        }
        while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
        return static_cast<uint32_t>(remainder);
    }

    bool IsZero() const { return size_ == 0; }

private:
    // Base 2^32, least significant limb first; `size_` counts the limbs up to the highest nonzero
    // one. A 53-bit m times 5^1074 takes about 2547 bits, or 80 limbs, and the methods rely on
    // that bound.
    uint32_t limbs_[84] = {};
    int size_ = 0;
};

// The digits of a finite double rounded half away from zero to `precision` significant digits,
// from its exact binary value.
Digits BinaryDigits(double value, int precision) {
    Digits digits;
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    digits.negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    uint64_t m = bits & ((uint64_t{1} << 52) - 1);
    // 1075 is the exponent bias 1023 plus the 52 fraction bits, which makes m an integer.
    // Subnormals (biased 0) have the fixed exponent -1074 and no implied leading one.
    int e = biased == 0 ? -1074 : biased - 1075;
    if (biased != 0) m |= uint64_t{1} << 52;
    // Both zeros end here, so -0.0 loses its sign.
    if (m == 0) {
        digits.negative = false;
        return digits;
    }
    // Moving trailing zero bits into the exponent keeps the big number small. For 0.5, m = 2^52
    // and e = -53 become m = 1 and e = -1; then n = 1 * 5, and one digit with point 1 - 1 = 0
    // reads 0.5.
    const int zeros = std::countr_zero(m);
    m >>= zeros;
    e += zeros;
    // value = m * 2^e = (m * 5^-e) * 10^e for negative e.
    BigUnsigned n(m);
    if (e >= 0) {
        n.ShiftLeft(e);
    } else {
        static constexpr uint32_t kPow5[14] = {1,       5,        25,        125,       625,
                                               3125,    15625,    78125,     390625,    1953125,
                                               9765625, 48828125, 244140625, 1220703125};
        // 5^13 is the largest power of five below 2^32, so the factors go in by thirteens: e = -30
        // multiplies by 5^13, 5^13 and 5^4.
        for (int left = -e; left > 0; left -= 13) n.Multiply(kPow5[std::min(left, 13)]);
    }
    // All decimal digits, least significant first, nine at a time.
    char reversed[800];
    int total = 0;
    while (!n.IsZero()) {
        uint32_t chunk = n.Divide(1000000000u);
        // Nine digits per chunk keep the zeros inside the number; surplus zeros of the topmost
        // chunk are removed below. The longest expansion has 767 digits, 774 when filled up to
        // whole chunks, which fits the buffer.
        for (int i = 0; i < 9; ++i) {
            reversed[total++] = static_cast<char>('0' + chunk % 10);
            chunk /= 10;
        }
    }
    while (total > 0 && reversed[total - 1] == '0') --total;
    // For negative e, n is the value times 10^-e, so the point moves left by -e; otherwise n is
    // the value itself.
    digits.point = total + std::min(e, 0);
    // Keep one digit beyond the precision for the rounding decision.
    const int kept = std::min(total, std::min(precision + 1, Digits::kCapacity));
    // One extra digit is enough, since rounding half away from zero depends on nothing beyond it.
    for (int i = 0; i < kept; ++i) digits.d[i] = reversed[total - 1 - i];
    digits.count = kept;
    RoundHalfAway(digits, precision);
    return digits;
}

void AppendExponent(std::string& out, int exponent) {
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    // Pads to at least two digits: E+07, E-05, E+100.
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
}

// The general ("G") text of significant digits at the given precision.
std::string GeneralText(const Digits& digits, int precision) {
    if (digits.count == 0) return "0";
    std::string out;
    if (digits.negative) out += '-';
    // Chooses scientific notation. At precision 15, 1e14 has point 15 and is written out, while
    // 1e15 has point 16 and becomes 1E+15; 0.0001 has point -3 and stays, 0.00001 becomes 1E-05.
    if (digits.point > precision || digits.point < -3) {
        out += digits.d[0];
        if (digits.count > 1) {
            out += '.';
            out.append(digits.d + 1, digits.count - 1);
        }
        // The digits stand for 0.d1d2..., so placing the point behind d1 takes one off the
        // exponent.
        AppendExponent(out, digits.point - 1);
        return out;
    }
    if (digits.point <= 0) {
        out += "0.";
        out.append(-digits.point, '0');
        out.append(digits.d, digits.count);
        return out;
    }
    // Places beyond the stored digits are zeros: 1200 is 12 with point 4.
    for (int i = 0; i < digits.point; ++i) out += i < digits.count ? digits.d[i] : '0';
    if (digits.count > digits.point) {
        out += '.';
        out.append(digits.d + digits.point, digits.count - digits.point);
    }
    return out;
}

std::string FloatingText(double value, int precision) {
    // NaN and infinities must be caught first, because BinaryDigits would read their exponent bits
    // as those of a finite number.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return GeneralText(BinaryDigits(value, precision), precision);
}

// What a custom pattern asks for, from a first pass over it.
struct Pattern {
    int integerPlaceholders = 0;
    // Integer places from the first '0' to the point, so a '#' after a '0' counts too: 2 for
    // "#0#".
    int minIntegerDigits = 0;
    int decimalPlaceholders = 0;
    // Position of the last '0' after the point: 1 for "0.0#", 2 for "0.#0".
    int minDecimals = 0;
    bool grouping = false;
    int scaleDigits = 0;  // powers of ten applied before rounding
};

constexpr std::string_view kPerMille = "\xE2\x80\xB0";

// Calls onChar(c) for every pattern character outside quotes and escapes, onLiteral(text) for quoted
// and escaped text.
template <class OnChar, class OnLiteral>
void WalkPattern(std::string_view pattern, OnChar onChar, OnLiteral onLiteral) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '\'' || c == '"') {
            const std::size_t end = pattern.find(c, i + 1);
            // An unclosed quote runs to the end of the pattern.
            const std::size_t stop = end == std::string_view::npos ? pattern.size() : end;
            onLiteral(pattern.substr(i + 1, stop - i - 1));
            i = stop;
        } else if (c == '\\') {
            if (i + 1 < pattern.size()) onLiteral(pattern.substr(++i, 1));
        } else if (pattern.substr(i, kPerMille.size()) == kPerMille) {
            onChar('\x01');  // stands for the per-mille sign
            i += kPerMille.size() - 1;
        } else {
            onChar(c);
        }
    }
}

Pattern AnalysePattern(std::string_view pattern) {
    Pattern p;
    bool inFraction = false;
    int firstZero = -1;
    int commaPosition = -1, commaCount = 0;
    // A separate pass, because the walk below hands over one character at a time and cannot look
    // ahead. It skips quoted and escaped text, so an 'E' there stays literal, as does one not
    // followed by a sign or '0'.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if ((c == 'E' || c == 'e') && i + 1 < pattern.size() &&
            (pattern[i + 1] == '+' || pattern[i + 1] == '-' || pattern[i + 1] == '0')) {
            throw engine::FormatException("Exponent patterns are not supported.");
        }
        if (c == '\'' || c == '"') {
            const std::size_t end = pattern.find(c, i + 1);
            i = end == std::string_view::npos ? pattern.size() : end;
        } else if (c == '\\') {
            ++i;
        }
    }
    WalkPattern(
        pattern,
        [&](char c) {
            switch (c) {
                case '0':
                case '#':
                    if (inFraction) {
                        ++p.decimalPlaceholders;
                        if (c == '0') p.minDecimals = p.decimalPlaceholders;
                    } else {
                        if (c == '0' && firstZero < 0) firstZero = p.integerPlaceholders;
                        ++p.integerPlaceholders;
                    }
                    break;
                case '.':
                    inFraction = true;
                    break;
                case ',':
                    // `commaPosition` is the number of placeholders before the latest comma.
                    // Commas in a row are counted together; a comma at a new position shows that
                    // the earlier one stood between digits and asked for groups. "#,##0,"
                    // therefore sets grouping and also divides by 1000. Commas before the first
                    // placeholder or after the point are ignored.
                    if (!inFraction && p.integerPlaceholders > 0) {
                        if (commaPosition == p.integerPlaceholders) {
                            ++commaCount;
                        } else {
                            if (commaPosition >= 0) p.grouping = true;
                            commaPosition = p.integerPlaceholders;
                            commaCount = 1;
                        }
                    }
                    break;
                case '%':
                    p.scaleDigits += 2;
                    break;
                case '\x01':
                    p.scaleDigits += 3;
                    break;
                case ';':
                    throw engine::FormatException("Pattern sections are not supported.");
                default:
                    break;
            }
        },
        [](std::string_view) {});
    if (commaPosition >= 0) {
        // Commas right before the point divide by a thousand each; elsewhere they ask for groups.
        if (commaPosition == p.integerPlaceholders) {
            p.scaleDigits -= 3 * commaCount;
        } else {
            p.grouping = true;
        }
    }
    p.minIntegerDigits = firstZero < 0 ? 0 : p.integerPlaceholders - firstZero;
    return p;
}

// Appends integer digits, a ',' after every digit whose place (from the right, 0-based) is a
// positive multiple of three.
void AppendGrouped(std::string& out, std::string_view integer, bool grouping) {
    const int n = static_cast<int>(integer.size());
    for (int i = 0; i < n; ++i) {
        out += integer[i];
        // For 1234567 the digits at places 6 and 3 are followed by a comma: 1,234,567.
        const int place = n - 1 - i;
        if (grouping && place > 0 && place % 3 == 0) out += ',';
    }
}

std::string FormatCustom(Digits digits, std::string_view pattern) {
    const Pattern p = AnalysePattern(pattern);
    // Scaling only moves the point, so it is exact: 0.25 with "0%" goes from point 0 to 2 and
    // prints 25%. Zero keeps its point at 0.
    if (digits.count > 0) digits.point += p.scaleDigits;
    // Keeps the integer digits plus the requested decimals. This has to follow the scaling, so
    // that the number is rounded as it will be printed.
    RoundHalfAway(digits, digits.point + p.decimalPlaceholders);

    std::string integer;
    // Stays empty below 1, so "#.##" prints 0.5 as .5, while "0.##" gets its zero from the
    // padding.
    for (int i = 0; i < digits.point; ++i) integer += i < digits.count ? digits.d[i] : '0';
    if (static_cast<int>(integer.size()) < p.minIntegerDigits) {
        integer.insert(0, p.minIntegerDigits - integer.size(), '0');
    }
    std::string fraction;
    const int significantDecimals = std::max(digits.count - digits.point, 0);
    // Rounding has already limited the digits to the decimal placeholders, so only the minimum is
    // left to apply: 1.5 with "0.00##" prints 1.50.
    const int decimals = std::max(significantDecimals, p.minDecimals);
    for (int j = 0; j < decimals; ++j) {
        const int index = digits.point + j;
        // The index is negative for zeros right after the point, as in 0.05.
        fraction += index >= 0 && index < digits.count ? digits.d[index] : '0';
    }

    std::string out;
    // The sign goes before the whole output, literals included: -5 with "$0" gives -$5.
    if (digits.negative) out += '-';
    const int n = static_cast<int>(integer.size());
    int integerSeen = 0, fractionSeen = 0;
    bool inFraction = false;
    auto appendIntegerDigit = [&](int place) {
        out += integer[n - 1 - place];
        if (p.grouping && place > 0 && place % 3 == 0) out += ',';
    };
    WalkPattern(
        pattern,
        [&](char c) {
            switch (c) {
                case '0':
                case '#':
                    if (inFraction) {
                        if (fractionSeen < decimals) out += fraction[fractionSeen];
                        ++fractionSeen;
                        break;
                    }
                    {
                        // Places count from the right, so literals between placeholders split the
                        // number correctly: 12345 with "00-00" puts the surplus 1 before the first
                        // placeholder and gives 123-45.
                        const int place = p.integerPlaceholders - 1 - integerSeen;
                        if (integerSeen == 0) {
                            // Digits beyond the placeholders all go in front of the first one.
                            for (int extra = n - 1; extra > place; --extra) appendIntegerDigit(extra);
                        }
                        // A short number leaves its leading '#' places empty; the '0' places were
                        // padded above.
                        if (place < n) appendIntegerDigit(place);
                        ++integerSeen;
                    }
                    break;
                case '.':
                    if (inFraction) break;
                    inFraction = true;
                    // Without a placeholder before the point, the integer digits are written here:
                    // 12.5 with ".00" gives 12.50.
                    if (p.integerPlaceholders == 0) AppendGrouped(out, integer, p.grouping);
                    // Leaves out a point with nothing behind it: 5 with "0.##" gives 5.
                    if (decimals > 0) out += '.';
                    break;
                case ',':
                    break;
                case '\x01':
                    out += kPerMille;
                    break;
                // '%' lands here too and is written where it stands; its scaling was applied
                // before rounding.
                default:
                    out += c;
                    break;
            }
        },
        [&](std::string_view literal) { out += literal; });
    return out;
}

// Copies the text and replaces each {0...} item by the value; an index other than 0 or a malformed
// item throws FormatException. "{0,6:0.0}x" turns 2.5 into three spaces followed by 2.5x.
template <class Value, class DefaultText, class PatternText>
std::string Composite(std::string_view composite, const Value& value, DefaultText defaultText,
                      PatternText patternText) {
    std::string out;
    for (std::size_t i = 0; i < composite.size(); ++i) {
        const char c = composite[i];
        if (c == '}') {
            if (i + 1 < composite.size() && composite[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            throw engine::FormatException("Input string was not in a correct format.");
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < composite.size() && composite[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // {index[,alignment][:pattern]}
        std::size_t j = i + 1;
        while (j < composite.size() && composite[j] == ' ') ++j;
        if (j >= composite.size() || composite[j] != '0')
            throw engine::FormatException("Index (zero based) must be 0.");
        ++j;
        while (j < composite.size() && composite[j] == ' ') ++j;
        int alignment = 0;
        if (j < composite.size() && composite[j] == ',') {
            ++j;
            while (j < composite.size() && composite[j] == ' ') ++j;
            const bool left = j < composite.size() && composite[j] == '-';
            if (left) ++j;
            if (j >= composite.size() || composite[j] < '0' || composite[j] > '9') {
                throw engine::FormatException("Input string was not in a correct format.");
            }
            while (j < composite.size() && composite[j] >= '0' && composite[j] <= '9') {
                // The cap keeps the next multiplication within int, however many digits are given.
                alignment = std::min(alignment * 10 + (composite[j++] - '0'), 1000000);
            }
            if (left) alignment = -alignment;
            while (j < composite.size() && composite[j] == ' ') ++j;
        }
        std::string text;
        if (j < composite.size() && composite[j] == ':') {
            std::string pattern;
            // Doubled braces are taken as literals first, so in "{0:0}}}" the pattern is "0}" and
            // the third brace closes the item.
            for (++j; j < composite.size(); ++j) {
                if (composite[j] == '}' && j + 1 < composite.size() && composite[j + 1] == '}') {
                    pattern += '}';
                    ++j;
                } else if (composite[j] == '{' && j + 1 < composite.size() && composite[j + 1] == '{') {
                    pattern += '{';
                    ++j;
                } else if (composite[j] == '}') {
                    break;
                } else {
                    pattern += composite[j];
                }
            }
            text = pattern.empty() ? defaultText(value) : patternText(value, pattern);
        } else {
            text = defaultText(value);
        }
        if (j >= composite.size() || composite[j] != '}')
            throw engine::FormatException("Input string was not in a correct format.");
        // Widths are compared in bytes, so a per-mille sign counts as three. A positive alignment
        // pads on the left, a negative one on the right.
        const std::size_t width = static_cast<std::size_t>(std::abs(alignment));
        if (text.size() < width && alignment > 0) out.append(width - text.size(), ' ');
        out += text;
        if (text.size() < width && alignment < 0) out.append(width - text.size(), ' ');
        // `j` is at the closing brace, and the loop's own increment steps past it.
        i = j;
    }
    return out;
}

}  // namespace

std::string FloatToString(float value) {
    // Seven digits hide the binary tail: 0.1f, which is 0.100000001490116..., prints as 0.1.
    return FloatingText(static_cast<double>(value), 7);
}
std::string DoubleToString(double value) {
    return FloatingText(value, 15);
}

std::string FormatNumber(const Decimal& value, std::string_view pattern) {
    return FormatCustom(DecimalDigits(value), pattern);
}

std::string FormatNumber(double value, std::string_view pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Rounds twice, first to 15 significant digits, then to the pattern. The double nearest 2.675
    // lies slightly below it, but the first step restores 2.675, so "0.00" gives 2.68.
    return FormatCustom(BinaryDigits(value, 15), pattern);
}

std::string FormatNumber(float value, std::string_view pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return FormatCustom(BinaryDigits(static_cast<double>(value), 7), pattern);
}

std::string FormatNumber(int64_t value, std::string_view pattern) {
    return FormatCustom(IntegerDigits(value), pattern);
}
std::string FormatNumber(int32_t value, std::string_view pattern) {
    return FormatCustom(IntegerDigits(value), pattern);
}

std::string FormatComposite(std::string_view composite, const Decimal& value) {
    return Composite(
        composite, value, [](const Decimal& v) { return v.ToString(); },
        [](const Decimal& v, const std::string& pattern) { return FormatNumber(v, pattern); });
}

std::string FormatComposite(std::string_view composite, double value) {
    return Composite(
        composite, value, [](double v) { return DoubleToString(v); },
        [](double v, const std::string& pattern) { return FormatNumber(v, pattern); });
}

std::string FormatComposite(std::string_view composite, float value) {
    return Composite(
        composite, value, [](float v) { return FloatToString(v); },
        [](float v, const std::string& pattern) { return FormatNumber(v, pattern); });
}

std::string FormatComposite(std::string_view composite, int64_t value) {
    return Composite(
        composite, value, [](int64_t v) { return std::to_string(v); },
        [](int64_t v, const std::string& pattern) { return FormatNumber(v, pattern); });
}

std::string FormatComposite(std::string_view composite, int32_t value) {
    return FormatComposite(composite, static_cast<int64_t>(value));
}

// Appends value / 10^divisorDigits with up to maxDecimals decimals and no trailing zeros. For
// 1234567 with 3 divisor digits, one decimal and grouping, the point moves from 7 to 4, five
// digits are kept and the result is 1,234.6.
void AppendFixed(std::string& out, const Decimal& value, int divisorDigits, int maxDecimals, bool grouping) {
    // Checked before anything is appended, so `out` is unchanged when this throws.
    if (divisorDigits < 0 || divisorDigits > Decimal::kMaxScale || maxDecimals < 0 ||
        maxDecimals > Decimal::kMaxScale) {
        throw engine::ArgumentException("The divisor and the decimals must be between 0 and 28.");
    }
    Digits digits = DecimalDigits(value);
    if (digits.count > 0) digits.point -= divisorDigits;
    RoundHalfAway(digits, digits.point + maxDecimals);
    if (digits.negative) out += '-';
    if (digits.point <= 0) {
        out += '0';
    } else {
        // The divisor can only lower the point and a rounding carry adds at most one, hence the
        // one extra place.
        char integer[Digits::kCapacity + 1];
        for (int i = 0; i < digits.point; ++i) integer[i] = i < digits.count ? digits.d[i] : '0';
        AppendGrouped(out, std::string_view(integer, static_cast<std::size_t>(digits.point)), grouping);
    }
    if (digits.count > digits.point) {
        out += '.';
        // Starts below zero for small values: 0.05 has point -1, so index -1 supplies the '0'
        // after the point.
        for (int index = digits.point; index < digits.count; ++index)
            out += index >= 0 ? digits.d[index] : '0';
    }
}

double RoundToEven(double value, int digits) {
    static constexpr double kPowers[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (digits < 0 || digits > 15)
        throw engine::ArgumentException("Rounding digits must be between 0 and 15, inclusive.");
    // The negated comparison also catches NaN, which returns unchanged like the infinities.
    // Doubles from 2^53, about 9e15, have no fraction left to round.
    if (!(std::fabs(value) < 1e16)) return value;
    // nearbyint follows the current rounding mode, by default half to even: 0.125 to two digits
    // becomes 12.5, then 12, then 0.12.
    return std::nearbyint(value * kPowers[digits]) / kPowers[digits];
}

}  // namespace core
