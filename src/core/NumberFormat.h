#pragma once
// The number texts the game shows, written the way the runtime the game was tuned with writes them,
// in the invariant culture ('.' for decimals, ',' for groups):
// - the default text of a float (7 significant digits) and of a double (15), halves away from zero;
// - custom patterns such as "0.#", "0.##", "#,0", "0.00", "0.00x" and "0.##\\%";
// - one-argument composite formats such as "{0:0.##\\%}";
// - Math.Round with ties to even.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Decimal.h"

namespace core {

// 7 significant digits, trailing zeros dropped; scientific ("1.000001E+07", "1E-05") from 10^7 up
// and below 10^-4; "NaN", "Infinity", "-Infinity"; a negative zero gives "0".
std::string FloatToString(float value);
// The same with 15 significant digits ("0.333333333333333", "1E+15").
std::string DoubleToString(double value);

// A custom pattern: '0' (a digit, always written), '#' (a digit when significant), one '.', ','
// between digit placeholders (groups of three) or right before the '.' (divides by 1000), '%'
// (multiplies by 100), '\\' before a literal character, quoted literals ('SX'); everything else is
// copied as it stands ("0.00x"). The number is rounded half away from zero to the pattern's
// decimals: a decimal from its exact digits, a double from its 15 and a float from its 7
// significant digits. A value that rounds to zero prints without '-'. Patterns with sections (';')
// or exponents ("0.0E+0") throw engine::FormatException.
std::string FormatNumber(const Decimal& value, std::string_view pattern);
std::string FormatNumber(double value, std::string_view pattern);
std::string FormatNumber(float value, std::string_view pattern);
std::string FormatNumber(int64_t value, std::string_view pattern);
std::string FormatNumber(int32_t value, std::string_view pattern);

// string.Format with one argument: literal text with "{0}" (the default text) or "{0:pattern}"
// items, an optional alignment ("{0,8:0.00}"), "{{" and "}}" for braces. engine::FormatException
// for malformed text or an index other than 0.
std::string FormatComposite(std::string_view composite, const Decimal& value);
std::string FormatComposite(std::string_view composite, double value);
std::string FormatComposite(std::string_view composite, float value);
std::string FormatComposite(std::string_view composite, int64_t value);
std::string FormatComposite(std::string_view composite, int32_t value);

// value / 10^divisorDigits with at most `maxDecimals` decimals (halves away from zero, trailing
// zeros dropped), grouped by thousands when asked, appended to `out`. The fast form of patterns
// such as "0.##" and "#,0" for the currency display.
void AppendFixed(std::string& out, const Decimal& value, int divisorDigits, int maxDecimals, bool grouping);

// Math.Round(value, digits) with ties to even as the runtime computes it: value * 10^digits rounded
// to the nearest integer, divided back; values of 10^16 or more, infinities and NaN come back as they
// are. engine::ArgumentException for digits outside 0..15.
double RoundToEven(double value, int digits);

}  // namespace core
