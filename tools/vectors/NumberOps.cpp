// The number ops of the reference vectors: decimal arithmetic, conversions, parsing, the number
// formats, the currency rule and the rounding helpers, each computed with the game's own code.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "Ops.h"
#include "core/CurrancyConvertor.h"
#include "core/Decimal.h"
#include "core/NumberFormat.h"

namespace vectors {
namespace {

using core::Decimal;

// A malformed vector file is the checker's problem, not a game error: std::invalid_argument keeps
// it apart from the engine's exception types.
[[noreturn]] void Malformed(const std::string& what, const std::string& text) {
    // Marked noreturn so that the readers below can call it in the middle of a check without
    // returning a value afterwards.
    throw std::invalid_argument(what + ": '" + text + "'");
}

// The index counts from 0, but the message counts from 1 as a reader of the file would. The result
// refers into the columns and is valid only as long as they are.
const std::string& Input(const Columns& inputs, std::size_t index) {
    if (index >= inputs.size())
        throw std::invalid_argument("missing input column " + std::to_string(index + 1));
    return inputs[index];
}

double ReadDouble(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Two tests are needed: text left over, as in "1.5x", stops end before the terminator, while
    // empty text leaves end on the terminator and would otherwise read as 0.
    if (text.empty() || *end != '\0') Malformed("not a DOUBLE", text);
    return value;
}

float ReadFloat(const std::string& text) {
    char* end = nullptr;
    // Parsed straight to float: going through double could round twice and give a neighbouring
    // value.
    const float value = std::strtof(text.c_str(), &end);
    if (text.empty() || *end != '\0') Malformed("not a FLOAT", text);
    return value;
}

int ReadInt(const std::string& text) {
    char* end = nullptr;
    // strtol reports a range error only through errno and does not reset it on success, so an
    // older error would otherwise be taken for one of this call.
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno != 0) Malformed("not an integer", text);
    return static_cast<int>(value);
}

// Reads digits only, without sign or point, up to the largest coefficient a Decimal can hold.
core::uint128 ReadUnsigned(const std::string& text) {
    if (text.empty()) Malformed("not a MANTISSA", text);
    core::uint128 value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') Malformed("not a MANTISSA", text);
        value = value * 10 + static_cast<core::uint128>(c - '0');
        // Checked after every digit, not at the end: the value before each step is below 2^96, so
        // ten times it plus a digit still fits into 128 bits and cannot wrap around unnoticed.
        if (value > Decimal::kMaxCoefficient) Malformed("MANTISSA beyond 96 bits", text);
    }
    return value;
}

// DEC: [-]digits[.digits], exactly as written (the scale is the number of decimals, -0.00 is a
// negative zero).
Decimal ReadExactDecimal(const std::string& text) {
    // For "-0.05" the sign is taken off, the point at 1 gives scale 2, and the remaining "005"
    // reads as 5, so the parts are 5, 2 and negative. Keeping the sign apart from the digits is
    // what lets "-0.00" stay negative.
    const bool negative = !text.empty() && text[0] == '-';
    std::string digits = text.substr(negative ? 1 : 0);
    const std::size_t point = digits.find('.');
    int scale = 0;
    if (point != std::string::npos) {
        scale = static_cast<int>(digits.size() - point - 1);
        digits.erase(point, 1);
        // A point needs decimals after it, so "5." is refused, while ".5" reads as 5 with scale 1.
        // A second point stays in the digits and is refused by ReadUnsigned.
        if (scale == 0) Malformed("not a DEC", text);
    }
    if (scale > Decimal::kMaxScale) Malformed("DEC with more than 28 decimals", text);
    return Decimal::FromParts(ReadUnsigned(digits), scale, negative);
}

// OPERAND: DEC, f:X (decimal of the float X), d:X (of the double X), fd:X (of the float widened).
Decimal ReadOperand(const std::string& text) {
    // rfind with position 0 matches only at the start of the text. "fd:" does not begin with "f:",
    // so the order of these tests does not matter. The prefix chooses which conversion is
    // exercised, since a float and the same float widened to double go through different
    // functions.
    if (text.rfind("f:", 0) == 0) return Decimal::FromFloat(ReadFloat(text.substr(2)));
    if (text.rfind("d:", 0) == 0) return Decimal::FromDouble(ReadDouble(text.substr(2)));
    if (text.rfind("fd:", 0) == 0) return Decimal::FromDouble(static_cast<double>(ReadFloat(text.substr(3))));
    return ReadExactDecimal(text);
}

// The canonical column: like ToString, but a negative zero keeps its sign.
std::string Canonical(const Decimal& value) {
    std::string text = value.ToString();
    if (value.IsNegative() && value.IsZero()) text.insert(text.begin(), '-');
    return text;
}

// Both texts are given so that a lost sign on a negative zero shows in the second column even
// where the first one agrees.
Columns DecimalColumns(const Decimal& value) {
    return {value.ToString(), Canonical(value)};
}

// The shortest text that reads back to the same bits: fixed notation for decimal exponents -5..14,
// d.dddE+XX otherwise.
template <class Real>
std::string ExactText(Real value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    // 9 significant digits are enough to restore any float and 17 any double, so the loop finds a
    // match by its last round at the latest.
    constexpr int kMaxDigits = sizeof(Real) == sizeof(float) ? 9 : 17;
    char buffer[64];
    for (int digits = 1; digits <= kMaxDigits; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, static_cast<double>(value));
        // Read back in the value's own type: for the float 0.1 the single digit "1e-01" already
        // matches, whereas a comparison as double would need many more digits.
        const bool same = sizeof(Real) == sizeof(float)
                              ? std::strtof(buffer, nullptr) == static_cast<float>(value)
                              : std::strtod(buffer, nullptr) == static_cast<double>(value);
        if (same) break;
    }
    // buffer: [-]d[.ddd]e±XX
    std::string text(buffer);
    // From here the digits and the exponent are taken apart and laid out anew: "1.5e+03" gives
    // exponent 3 and, without its point, the digits "15".
    const std::size_t e = text.find('e');
    const int exponent = std::atoi(text.c_str() + e + 1);
    const bool negative = text[0] == '-';
    std::string mantissa = text.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
    if (mantissa.size() > 1) mantissa.erase(1, 1);  // the point
    std::string out(negative ? "-" : "");
    // Outside the fixed range the exponent gets a sign and at least two digits: 1e15 becomes
    // "1E+15" and 0.0000015 becomes "1.5E-06".
    if (exponent < -5 || exponent > 14) {
        out += mantissa[0];
        if (mantissa.size() > 1) out.append(".").append(mantissa, 1);
        char tail[16];
        std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out.append(tail);
    }
    // 0.00015 has exponent -4 and digits "15", so three zeros follow the point.
    if (exponent < 0)
        return out.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(mantissa);
    // The number of digits before the point. 1500 has digits "15" and needs 4, so two zeros are
    // added; 12.5 has digits "125" and needs 2, so the point goes after "12".
    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    if (mantissa.size() <= whole) return out.append(mantissa).append(whole - mantissa.size(), '0');
    return out.append(mantissa, 0, whole).append(".").append(mantissa, whole);
}

// C++ does not fix which operand is read first, so with two malformed columns either one may be
// named in the error.
Columns Arithmetic(const Columns& in, Decimal (*op)(Decimal, Decimal)) {
    return DecimalColumns(op(ReadOperand(Input(in, 0)), ReadOperand(Input(in, 1))));
}

Columns Compare(const Columns& in) {
    const Decimal a = ReadOperand(Input(in, 0)), b = ReadOperand(Input(in, 1));
    const int order = Decimal::Compare(a, b);
    const bool equal = a == b;
    // Equal values must have equal hashes, while unequal ones may share a hash by chance, so the
    // column is "-" for them.
    const std::string sameHash = equal ? (a.GetHashCode() == b.GetHashCode() ? "True" : "False") : "-";
    return {std::to_string(order), equal ? "True" : "False", sameHash};
}

// Serves both "fnc" and the one-column form of "fmt".
Columns CurrencyDisplay(const Columns& in) {
    return {MyCurrancy::CurrancyConvertor::FormatNumberCurrency(ReadOperand(Input(in, 0)))};
}

// q = (float)(a / b), rounded to 3 decimals below 1 and to 2 from 1 on.
Columns RoundedQuotient(const Columns& in) {
    // Divides in double and narrows once; the rounding below then starts from the float, whose
    // error is part of the expected result.
    const float q = static_cast<float>(ReadDouble(Input(in, 0)) / ReadDouble(Input(in, 1)));
    // 1/3 gives 0.333 and 5/3 gives 1.67. Negative quotients are below 1 and so keep 3 decimals.
    const double r = q < 1 ? core::RoundToEven(q, 3) : core::RoundToEven(q, 2);
    return {ExactText(q), core::DoubleToString(r), ExactText(r)};
}

// Takes a float on purpose: the product has been rounded to float before it is widened and rounded
// to a whole number.
Columns RoundedProduct(float product) {
    return {std::to_string(static_cast<int>(core::RoundToEven(static_cast<double>(product), 0)))};
}

}  // namespace


// Enters each op under the name used in the vector files. The functions do not catch anything, so
// a malformed column or an error of the game's code reaches whoever calls the op.
void RegisterNumberOps(OpTable& table) {
    table["dec_d"] = [](const Columns& in) {
        return DecimalColumns(Decimal::FromDouble(ReadDouble(Input(in, 0))));
    };
    table["dec_fd"] = [](const Columns& in) {
        return DecimalColumns(Decimal::FromDouble(static_cast<double>(ReadFloat(Input(in, 0)))));
    };
    table["dec_f"] = [](const Columns& in) {
        return DecimalColumns(Decimal::FromFloat(ReadFloat(Input(in, 0))));
    };
    table["add"] = [](const Columns& in) { return Arithmetic(in, &Decimal::Add); };
    table["sub"] = [](const Columns& in) { return Arithmetic(in, &Decimal::Subtract); };
    table["mul"] = [](const Columns& in) { return Arithmetic(in, &Decimal::Multiply); };
    table["div"] = [](const Columns& in) { return Arithmetic(in, &Decimal::Divide); };
    table["tostr"] = [](const Columns& in) {
        // The sign has a column of its own, after the coefficient and the scale, so a negative
        // zero can be written as 0 with "-".
        const std::string& sign = Input(in, 2);
        if (sign != "+" && sign != "-") Malformed("not a sign", sign);
        return Columns{
            Decimal::FromParts(ReadUnsigned(Input(in, 0)), ReadInt(Input(in, 1)), sign == "-").ToString()};
    };
    table["cmp"] = Compare;
    table["parse"] = [](const Columns& in) {
        return DecimalColumns(Decimal::Parse(UnescapeText(Input(in, 0))));
    };
    table["parse_e"] = [](const Columns& in) {
        return DecimalColumns(Decimal::Parse(UnescapeText(Input(in, 0)), true));
    };
    table["fmt"] = [](const Columns& in) {
        // With one column the value gets the currency display; with two, the first is the format
        // and the second the operand.
        if (in.size() == 1) return CurrencyDisplay(in);
        return Columns{core::FormatNumber(ReadOperand(Input(in, 1)), Input(in, 0))};
    };
    table["sfmt"] = [](const Columns& in) {
        return Columns{core::FormatComposite(Input(in, 0), ReadOperand(Input(in, 1)))};
    };
    table["fnc"] = CurrencyDisplay;
    table["cur"] = [](const Columns& in) {
        const auto digits = static_cast<MyCurrancy::CurrancyDigits>(ReadInt(Input(in, 0)));
        return DecimalColumns(
            MyCurrancy::CurrancyConvertor::CurrancyFrom(digits, ReadFloat(Input(in, 1))).Value());
    };
    table["ftostr"] = [](const Columns& in) { return Columns{core::FloatToString(ReadFloat(Input(in, 0)))}; };
    table["dtostr"] = [](const Columns& in) {
        return Columns{core::DoubleToString(ReadDouble(Input(in, 0)))};
    };
    table["fmulk"] = [](const Columns& in) {
        // The integer is turned into a float first, so the multiplication happens in float and the
        // result carries that rounding.
        const float r = ReadFloat(Input(in, 0)) * static_cast<float>(ReadInt(Input(in, 1)));
        return Columns{core::FloatToString(r), ExactText(r)};
    };
    table["roundq"] = RoundedQuotient;
    table["round"] = [](const Columns& in) {
        const double r = core::RoundToEven(ReadDouble(Input(in, 0)), ReadInt(Input(in, 1)));
        return Columns{core::DoubleToString(r), ExactText(r)};
    };
    table["roundmul_f"] = [](const Columns& in) {
        return RoundedProduct(ReadFloat(Input(in, 0)) * static_cast<float>(ReadInt(Input(in, 1))));
    };
    table["roundmul_d"] = [](const Columns& in) {
        // Multiplies in double, unlike roundmul_f, and the two can differ: the float 0.1 is
        // slightly above a tenth, so times 5 it is just over 0.5 here and rounds to 1, whereas in
        // float the product becomes exactly 0.5 and rounds to the even 0.
        const double product = static_cast<double>(ReadFloat(Input(in, 0))) * ReadInt(Input(in, 1));
        return Columns{std::to_string(static_cast<int>(core::RoundToEven(product, 0)))};
    };
}

}  // namespace vectors
