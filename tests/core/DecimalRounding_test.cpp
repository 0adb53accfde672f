// Sums, products and comparisons of random values of every magnitude and scale against a model of
// the arithmetic in decimal digit strings: the exact result, then as few trailing digits dropped as
// bring it within 96 bits and 28 decimals, rounded half to even. The fast paths for wide scale gaps
// and for results that must round have to give what this slow, obvious reckoning gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>

#include "core/Decimal.h"
#include "platform/engine/Exceptions.h"

namespace {

using core::Decimal;
using core::uint128;

// Unsigned numbers as decimal digit strings without leading zeros ("0" for zero).
std::string Digits(uint128 v) {
    std::string s;
    do {
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    } while (v != 0);
    return s;
}
std::string Trim(std::string s) {
    const size_t first = s.find_first_not_of('0');
    return first == std::string::npos ? "0" : s.substr(first);
}
int CompareDigits(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}
std::string AddDigits(const std::string& a, const std::string& b) {
    std::string r;
    int carry = 0;
    for (size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
        int d = carry;
        if (i < a.size()) d += a[a.size() - 1 - i] - '0';
        if (i < b.size()) d += b[b.size() - 1 - i] - '0';
        r.insert(r.begin(), static_cast<char>('0' + d % 10));
        carry = d / 10;
    }
    return Trim(r);
}
std::string SubtractDigits(const std::string& a, const std::string& b) {  // a >= b
    std::string r;
    int borrow = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        int d = a[a.size() - 1 - i] - '0' - borrow - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
        borrow = d < 0;
        r.insert(r.begin(), static_cast<char>('0' + (d + 10) % 10));
    }
    return Trim(r);
}
std::string MultiplyDigits(const std::string& a, const std::string& b) {
    std::vector<int> r(a.size() + b.size(), 0);
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j) r[i + j + 1] += (a[i] - '0') * (b[j] - '0');
    for (size_t k = r.size() - 1; k > 0; --k) {
        r[k - 1] += r[k] / 10;
        r[k] %= 10;
    }
    std::string s;
    for (int d : r) s += static_cast<char>('0' + d);
    return Trim(s);
}

struct Expected {
    std::string coefficient;
    int scale = 0;
};

// The exact `digits` at `scale` brought within 96 bits and 28 decimals; nothing on overflow.
std::optional<Expected> Fit(const std::string& digits, int scale) {
    const std::string largest = Digits(Decimal::kMaxCoefficient);
    for (int drop = std::max(0, scale - Decimal::kMaxScale);; ++drop) {
        if (drop > scale) return std::nullopt;
        std::string kept = drop >= static_cast<int>(digits.size()) ? "0" : digits.substr(0, digits.size() - drop);
        const std::string dropped = drop == 0 ? "" : std::string(std::max(0, drop - static_cast<int>(digits.size())), '0') +
                                                          digits.substr(digits.size() - std::min<size_t>(drop, digits.size()));
        if (!dropped.empty()) {
            const int first = dropped[0] - '0';
            const bool restZero = dropped.find_first_not_of('0', 1) == std::string::npos;
            const bool odd = ((kept.back() - '0') & 1) != 0;
            if (first > 5 || (first == 5 && (!restZero || odd))) kept = AddDigits(kept, "1");
        }
        kept = Trim(kept);
        if (CompareDigits(kept, largest) <= 0) return Expected{kept, scale - drop};
    }
}

struct Operand {
    uint128 coefficient;
    int scale;
    bool negative;
    Decimal value() const { return Decimal::FromParts(coefficient, scale, negative); }
    std::string Scaled(int to) const { return Trim(Digits(coefficient) + std::string(to - scale, '0')); }
};

Operand RandomOperand(std::mt19937_64& random, int minBits, int maxBits, int maxScale) {
    const int bits = std::uniform_int_distribution<int>(minBits, maxBits)(random);
    uint128 c = (static_cast<uint128>(random()) << 64) | random();
    c &= (uint128{1} << bits) - 1;
    c |= uint128{1} << (bits - 1);
    return {c, std::uniform_int_distribution<int>(0, maxScale)(random), random() % 3 == 0};
}

void ExpectResult(const Operand& a, const Operand& b, char op, bool negative, const std::optional<Expected>& want) {
    // A result that rounds to zero takes the zero's own scale and sign rules (the vectors hold them).
    if (want && want->coefficient == "0") return;
    const std::string what = std::string(1, op) + " of " + a.value().ToString() + " and " + b.value().ToString();
    if (!want) {
        EXPECT_THROW(op == '+' ? a.value() + b.value() : a.value() * b.value(), engine::OverflowException) << what;
        return;
    }
    const Decimal got = op == '+' ? a.value() + b.value() : a.value() * b.value();
    ASSERT_EQ(Digits(got.Coefficient()), want->coefficient) << what;
    ASSERT_EQ(got.Scale(), want->scale) << what;
    ASSERT_EQ(got.IsNegative(), negative) << what;
}

TEST(DecimalRoundingTest, RandomSumsMatchTheDigitModel) {
    std::mt19937_64 random(11);
    for (int i = 0; i < 4000; ++i) {
        const Operand a = RandomOperand(random, 1, 96, 28), b = RandomOperand(random, 1, 96, 28);
        const int scale = std::max(a.scale, b.scale);
        const std::string x = a.Scaled(scale), y = b.Scaled(scale);
        std::string exact;
        bool negative = a.negative;
        if (a.negative == b.negative) {
            exact = AddDigits(x, y);
        } else if (CompareDigits(x, y) > 0) {
            exact = SubtractDigits(x, y);
        } else if (CompareDigits(x, y) < 0) {
            exact = SubtractDigits(y, x);
            negative = b.negative;
        } else {
            continue;  // an exact zero: its sign follows rules of its own, checked elsewhere
        }
        ExpectResult(a, b, '+', negative, Fit(exact, scale));
    }
}

// The operand scaled up to the other's scale fills 128 bits all but a little, so the sum itself
// passes 128 bits: it must still be the exact sum rounded.
TEST(DecimalRoundingTest, SumsPastOneHundredTwentyEightBitsMatchTheDigitModel) {
    const uint128 top = ~uint128{0};
    for (int digits = 10; digits <= 28; ++digits) {
        uint128 power = 1;
        for (int i = 0; i < digits; ++i) power *= 10;
        const uint128 coefficient = std::min(top / power, Decimal::kMaxCoefficient);
        for (uint128 other : {Decimal::kMaxCoefficient, Decimal::kMaxCoefficient / 3, uint128{1} << 64}) {
            const Operand a{coefficient, 0, false}, b{other, digits, false};
            ExpectResult(a, b, '+', false, Fit(AddDigits(a.Scaled(digits), b.Scaled(digits)), digits));
            ExpectResult(b, a, '+', false, Fit(AddDigits(a.Scaled(digits), b.Scaled(digits)), digits));
        }
    }
}

TEST(DecimalRoundingTest, RandomProductsMatchTheDigitModel) {
    std::mt19937_64 random(12);
    for (int i = 0; i < 4000; ++i) {
        const Operand a = RandomOperand(random, 1, 96, 28);
        const Operand b = RandomOperand(random, 1, i % 2 ? 96 : 40, i % 2 ? 28 : 10);
        ExpectResult(a, b, '*', a.negative != b.negative,
                     Fit(MultiplyDigits(Digits(a.coefficient), Digits(b.coefficient)), a.scale + b.scale));
    }
}

// A many-decimal value times a game factor (two decimals, up to 32 bits): the product's scale
// passes 28 and the digits beyond go, rounded in one division.
TEST(DecimalRoundingTest, ProductsPastTwentyEightDecimalsMatchTheDigitModel) {
    std::mt19937_64 random(21);
    for (int i = 0; i < 4000; ++i) {
        Operand a = RandomOperand(random, 1, 96, 28);
        a.scale = std::max(a.scale, 20);
        const Operand b = RandomOperand(random, 1, i % 2 ? 32 : 8, 19);
        ExpectResult(a, b, '*', a.negative != b.negative,
                     Fit(MultiplyDigits(Digits(a.coefficient), Digits(b.coefficient)), a.scale + b.scale));
    }
}

// Products at and beside the point where one more digit must go: 2^97 - 1 = 11447 * a, so
// a * 57235 * 10^(d-1) is exactly (2^96 - 1/2) * 10^d, a tie just under 2^96 after dropping d digits
// that rounds up to 2^96 and so needs d + 1; a factor one lower or higher lands a little below or
// above. Both the 128-bit (d <= 9) and the 192-bit (d >= 10) roundings meet each case.
TEST(DecimalRoundingTest, ProductsAtTheEdgeOfOneMoreDroppedDigitMatchTheDigitModel) {
    const uint128 a = Decimal::Parse("13842607235828485645766393").Coefficient();
    ASSERT_EQ(a * 11447, (uint128{1} << 97) - 1);
    uint128 b = 57235;
    for (int d = 1; b <= Decimal::kMaxCoefficient; ++d, b *= 10) {
        for (const uint128 factor : {b - 1, b, b + 1}) {
            for (const int scale : {0, 28}) {
                const Operand x{a, 28, d % 2 == 0}, y{factor, scale, false};
                ExpectResult(x, y, '*', x.negative,
                             Fit(MultiplyDigits(Digits(x.coefficient), Digits(y.coefficient)), x.scale + y.scale));
            }
        }
    }
}

TEST(DecimalRoundingTest, RandomComparisonsMatchTheDigitModel) {
    std::mt19937_64 random(13);
    for (int i = 0; i < 4000; ++i) {
        const Operand a = RandomOperand(random, 1, 96, 28), b = RandomOperand(random, 1, 96, 28);
        const int scale = std::max(a.scale, b.scale);
        int magnitude = CompareDigits(a.Scaled(scale), b.Scaled(scale));
        int want = a.negative == b.negative ? (a.negative ? -magnitude : magnitude) : (a.negative ? -1 : 1);
        EXPECT_EQ(Decimal::Compare(a.value(), b.value()), want) << a.value() << " against " << b.value();
    }
}

}  // namespace
