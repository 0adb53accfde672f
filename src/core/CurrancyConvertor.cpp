#include "core/CurrancyConvertor.h"

#include <iterator>
#include <limits>

#include "core/NumberFormat.h"

namespace MyCurrancy {
namespace {

// One row of the display rule: from 10^thresholdDigits on, n / 10^divisorDigits with at most
// `decimals` decimals and the suffix.
struct SuffixRow {
    int thresholdDigits;
    int divisorDigits;
    int decimals;
    const char* suffix;
};

constexpr SuffixRow kSuffixRows[] = {
    {23, 21, 1, "SX"}, {21, 21, 2, "SX"}, {20, 18, 1, "QU"}, {18, 18, 2, "QU"}, {17, 15, 1, "Q"},
    {15, 15, 2, "Q"},  {14, 12, 1, "T"},  {12, 12, 2, "T"},  {11, 9, 1, "B"},   {9, 9, 2, "B"},
    {8, 6, 1, "M"},    {6, 6, 2, "M"},    {5, 3, 1, "k"},    {4, 3, 2, "k"},
};

struct PowersOfTen {
    core::uint128 values[29];
    constexpr PowersOfTen() : values{} {
        core::uint128 power = 1;
        for (core::uint128& value : values) {
            value = power;
            power *= 10;
        }
    }
};
constexpr PowersOfTen kPowersOfTen;

// n >= 10^digits, for a non-negative n: its coefficient against 10^(digits + scale).
bool ReachesPowerOfTen(const core::Decimal& n, int digits) {
    const int exponent = digits + n.Scale();
    if (exponent > 28) return false;  // every coefficient is below 2^96 < 10^29
    return n.Coefficient() >= kPowersOfTen.values[exponent];
}

// The float factor of MILLION .. VIGINTILLION: 10^6, 10^9, ... 10^36; from DUODECILLION up the
// power exceeds the float range and is infinite. From NONILLION up it exceeds the decimal's range.
float MillionsFactor(CurrancyDigits digits) {
    constexpr float kFactors[] = {1e6f, 1e9f, 1e12f, 1e15f, 1e18f, 1e21f, 1e24f, 1e27f, 1e30f, 1e33f, 1e36f};
    const int index = static_cast<int>(digits) - static_cast<int>(CurrancyDigits::MILLION);
    constexpr int kCount = static_cast<int>(std::size(kFactors));
    return index < kCount ? kFactors[index] : std::numeric_limits<float>::infinity();
}

}  // namespace

Coin CurrancyConvertor::CurrancyFrom(CurrancyDigits currancyDigits, float value) {
    Coin coin(static_cast<double>(value));
    const int32_t digits = static_cast<int32_t>(currancyDigits);
    if (digits <= static_cast<int32_t>(CurrancyDigits::ONE) ||
        digits > static_cast<int32_t>(CurrancyDigits::VIGINTILLION)) {
        return coin;
    }
    switch (currancyDigits) {
        case CurrancyDigits::TEN:
            return coin.Multiplay(10);
        case CurrancyDigits::HUNDRED:
            return coin.Multiplay(100);
        case CurrancyDigits::THOUSAND:
            return coin.Multiplay(1000);
        default:
            return coin.Multiplay(MillionsFactor(currancyDigits));
    }
}

std::string CurrancyConvertor::ToCurrencyFormat(int64_t value) {
    return FormatNumberCurrency(core::Decimal(value));
}
std::string CurrancyConvertor::ToCurrencyFormat(int32_t value) {
    return FormatNumberCurrency(core::Decimal(value));
}
std::string CurrancyConvertor::ToCurrencyFormat(core::Decimal value) {
    return FormatNumberCurrency(value);
}

namespace {

constexpr int kScientificFromDigits = 21;
constexpr int kMostDigits = 28;  // the decimal ends below 10^29

// n >= 10^21, non-negative: the mantissa with two decimals at most, "e", the power.
std::string Scientific(const core::Decimal& n) {
    int power = kScientificFromDigits;
    while (power < kMostDigits && ReachesPowerOfTen(n, power + 1)) ++power;
    std::string mantissa;
    core::AppendFixed(mantissa, n, power, 2, false);
    if (mantissa.rfind("10", 0) == 0) {  // 9.996e21 rounds to 1e22
        ++power;
        mantissa.clear();
        core::AppendFixed(mantissa, n, power, 2, false);
    }
    return mantissa + "e" + std::to_string(power);
}

}  // namespace

std::string CurrancyConvertor::FormatNumberCurrency(core::Decimal n) {
    std::string text;
    if (s_notation == NumberNotation::Scientific && !n.IsNegative() && ReachesPowerOfTen(n, kScientificFromDigits))
        return Scientific(n);
    if (!n.IsNegative()) {
        for (const SuffixRow& row : kSuffixRows) {
            if (!ReachesPowerOfTen(n, row.thresholdDigits)) continue;
            core::AppendFixed(text, n, row.divisorDigits, row.decimals, false);
            text += row.suffix;
            return text;
        }
    }
    core::AppendFixed(text, n, 0, 0, true);
    return text;
}

}  // namespace MyCurrancy
