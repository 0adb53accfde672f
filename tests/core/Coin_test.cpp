// Coin: in-place arithmetic, overflow safety, operand conversions as C++ overloads pick them, the
// price table of CurrancyFrom and the thin display wrappers.
#include <gtest/gtest.h>

#include <any>
#include <limits>
#include <string>
#include <type_traits>
#include <unordered_set>

#include "core/Coin.h"
#include "core/CurrancyConvertor.h"
#include "platform/engine/Exceptions.h"

using core::Decimal;
using MyCurrancy::Coin;
using MyCurrancy::CurrancyConvertor;
using MyCurrancy::CurrancyDigits;

// These tests pin down how Coin and CurrancyConvertor behave at the points where a small change of
// type or scale would alter a balance. Compile-time checks fix the layout and the operations that
// must not exist, and the tests then run amounts through arithmetic, comparison, hashing and
// display. Most results are compared as text because ToString shows the scale, which equality
// ignores: 1.5 equals 1.50 but prints differently. Literals with decimals go through C, which
// parses text and so avoids binary rounding. The tests share no state, so their order does not
// matter.
static_assert(sizeof(Coin) == 16);
static_assert(std::is_trivially_copyable_v<Coin>);
// There is no '<' or '>' and no double factor: callers must say what they mean.
template <class T>
concept HasLess = requires(T a, T b) {
    // A missing operator makes the concept false instead of stopping the build, which is what lets
    // the assertion below demand its absence.
    a < b;
};
static_assert(!HasLess<Coin>);
template <class T>
concept MultipliesByDouble = requires(T a) {
    a.Multiplay(0.5);
};
static_assert(!MultipliesByDouble<Coin>);

namespace {

// Keeps the scale as written, so C("1.50") has two decimals and C("1.5") has one.
Coin C(const char* text) {
    return Coin(Decimal::Parse(text));
}

TEST(CoinTest, DefaultIsZero) {
    EXPECT_EQ(Coin().ToString(), "0");
    EXPECT_EQ(Coin(), Coin(0));
}

TEST(CoinTest, InPlaceOperationsChangeTheCoinAndReturnTheNewValue) {
    Coin balance(100);
    const Coin afterAdd = balance.Add(C("0.5"));
    EXPECT_EQ(balance.ToString(), "100.5");
    EXPECT_EQ(afterAdd.ToString(), "100.5");

    // The returned value is a copy: changing it leaves the balance alone.
    Coin copy = balance.Subtract(int64_t{200});
    copy.Add(1000);
    EXPECT_EQ(balance.ToString(), "-99.5");  // going negative is the caller's business

    // The scales of the factors add up: one decimal times none leaves one, hence -199.0 and not
    // -199.
    EXPECT_EQ(balance.Multiplay(2).ToString(), "-199.0");
    EXPECT_EQ(balance.ToString(), "-199.0");
}

TEST(CoinTest, OperandKindsConvertAsTheirTypesSay) {
    // A float operand has 7 significant digits, a double 15, a float given to the constructor is
    // widened to double first.
    EXPECT_EQ(Coin(1).Add(0.85f).ToString(), "1.85");
    EXPECT_EQ(Coin(1).Add(static_cast<double>(0.85f)).ToString(), "1.850000023841858");
    // Fifteen digits of the widened float are 0.000159999995958060, and the final zero is not
    // shown.
    EXPECT_EQ(Coin(0.00016f).ToString(), "0.00015999999595806");
    EXPECT_EQ(Coin(10).Multiplay(0.85f).ToString(), "8.50");
    // The nearest float to 1e12 is 999999995904; cutting it to seven digits restores the round
    // number before the product is taken.
    EXPECT_EQ(Coin(3).Multiplay(1e12f).ToString(), "3000000000000");
    EXPECT_EQ(Coin(1).Subtract(0.1).ToString(), "0.9");
    EXPECT_EQ(Coin(1).Subtract(0.25f).ToString(), "0.75");
    // The product is 2^80, too large for 64 bits but within the 96-bit coefficient.
    EXPECT_EQ(Coin(int64_t{1} << 40).Multiplay(int64_t{1} << 40).ToString(), "1208925819614629174706176");
    EXPECT_EQ(Coin(2).Multiplay(C("1.5")).ToString(), "3.0");
    EXPECT_EQ(Coin(2).Multiplay(Decimal::Parse("0.25")).ToString(), "0.50");
}

TEST(CoinTest, OverflowLeavesTheCoinUnchanged) {
    const Coin max(Decimal::MaxValue());
    const Coin min(Decimal::MinValue());
    struct Case {
        const char* what;
        Coin start;
        // A plain function pointer, so the lambdas in the table cannot capture anything and must
        // work on the coin they are given.
        void (*operation)(Coin&);
    };
    // The limit is about 7.9e28. Some operands cannot be converted at all, such as NaN or 1e30f;
    // others fit and only the result is too big, as with 1e20 times 1e9 = 1e29.
    const Case cases[] = {
        {"Add(int)", max, [](Coin& c) { c.Add(1); }},
        {"Add(Coin)", max, [](Coin& c) { c.Add(Coin(1)); }},
        {"Add(double NaN)", Coin(5), [](Coin& c) { c.Add(std::numeric_limits<double>::quiet_NaN()); }},
        {"Add(float 1e30)", Coin(5), [](Coin& c) { c.Add(1e30f); }},
        {"Subtract(long)", min, [](Coin& c) { c.Subtract(int64_t{1}); }},
        {"Subtract(float infinity)", Coin(5),
         [](Coin& c) { c.Subtract(std::numeric_limits<float>::infinity()); }},
        {"Multiplay(int)", max, [](Coin& c) { c.Multiplay(2); }},
        {"Multiplay(float)", C("100000000000000000000"), [](Coin& c) { c.Multiplay(1e9f); }},
        {"Multiplay(Coin)", C("1000000000000000"),
         [](Coin& c) { c.Multiplay(Coin(int64_t{1000000000000000})); }},
    };
    for (const Case& c : cases) {
        // Works on a copy so that the untouched start value remains for the comparison after the
        // throw.
        Coin coin = c.start;
        EXPECT_THROW(c.operation(coin), engine::OverflowException) << c.what;
        // Comparing text also catches a coin whose value survived but whose scale changed.
        EXPECT_EQ(coin.ToString(), c.start.ToString()) << c.what;
    }
    EXPECT_THROW(Coin(std::numeric_limits<double>::infinity()), engine::OverflowException);
}

TEST(CoinTest, ValueOperatorsLeaveTheirOperandsAlone) {
    const Coin a = C("1.50"), b = C("1.5");
    EXPECT_EQ((a + b).ToString(), "3.00");
    // A zero difference keeps the larger scale of its operands, so it prints as 0.00.
    EXPECT_EQ((a - b).ToString(), "0.00");
    EXPECT_EQ(a.ToString(), "1.50");
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_TRUE(a <= b && a >= b);
    EXPECT_TRUE(C("1") <= C("1.01"));
    EXPECT_FALSE(C("1") >= C("1.01"));
    EXPECT_EQ(a.CompareTo(b), 0);
    EXPECT_EQ(C("-2").CompareTo(C("1")), -1);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(a.Value().Scale(), 2);
}

TEST(CoinTest, CompareToABoxedValue) {
    EXPECT_EQ(C("2").CompareTo(std::any(C("1.999"))), 1);
    // The box holds an int, and it is rejected rather than converted to a Coin.
    EXPECT_THROW(C("2").CompareTo(std::any(2)), engine::ArgumentException);
}

TEST(CoinTest, EqualValuesHashAlike) {
    EXPECT_EQ(C("1.5").GetHashCode(), C("1.50").GetHashCode());
    // Equal coins must hash alike or the set would keep both spellings of ten.
    std::unordered_set<Coin> seen{C("10"), C("10.000")};
    EXPECT_EQ(seen.size(), 1u);
}

TEST(CoinTest, DisplayWrappers) {
    EXPECT_EQ(C("1234567").ToStringInCurrancy(), "1.23M");
    // The amount is already a percentage and is not multiplied by 100. The tie 12.345 goes up to
    // 12.35, where half-to-even would give 12.34.
    EXPECT_EQ(C("12.345").ToPercentage(), "12.35%");
    EXPECT_EQ(C("80").ToPercentage(), "80%");
    EXPECT_EQ(CurrancyConvertor::ToCurrencyFormat(15555), "15.56k");
    // Fewer decimals appear as the leading part grows: 15.56k has two, 123.5M has one.
    EXPECT_EQ(CurrancyConvertor::ToCurrencyFormat(int64_t{123456789}), "123.5M");
    EXPECT_EQ(CurrancyConvertor::ToCurrencyFormat(Decimal::Parse("9876.4")), "9,876");
}

TEST(CurrancyFromTest, EveryMagnitudeGivesItsPowerOfTen) {
    struct Row {
        CurrancyDigits digits;
        const char* expected;  // CurrancyFrom(digits, 1)
    };
    const Row rows[] = {
        {CurrancyDigits::ONE, "1"},
        {CurrancyDigits::TEN, "10"},
        {CurrancyDigits::HUNDRED, "100"},
        {CurrancyDigits::THOUSAND, "1000"},
        {CurrancyDigits::MILLION, "1000000"},
        {CurrancyDigits::BILLION, "1000000000"},
        {CurrancyDigits::TRILLION, "1000000000000"},
        {CurrancyDigits::QUADRILLION, "1000000000000000"},
        {CurrancyDigits::QUINTILLION, "1000000000000000000"},
        {CurrancyDigits::SEXTILLION, "1000000000000000000000"},
        {CurrancyDigits::SEPTILLION, "1000000000000000000000000"},
        {CurrancyDigits::OCTILLION, "1000000000000000000000000000"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CurrancyConvertor::CurrancyFrom(row.digits, 1).ToString(), row.expected)
            << static_cast<int>(row.digits);
    }
}

TEST(CurrancyFromTest, BeyondOctillionOverflows) {
    // Walks the enumerators as integers, so it relies on their values rising from NONILLION to
    // VIGINTILLION. The smallest, 1e30, already exceeds the limit of about 7.9e28.
    for (int digits = static_cast<int>(CurrancyDigits::NONILLION);
         digits <= static_cast<int>(CurrancyDigits::VIGINTILLION); ++digits) {
        EXPECT_THROW(CurrancyConvertor::CurrancyFrom(static_cast<CurrancyDigits>(digits), 1),
                     engine::OverflowException)
            << digits;
    }
}

TEST(CurrancyFromTest, ExamplesAndUnknownMagnitudes) {
    EXPECT_EQ(CurrancyConvertor::CurrancyFrom(CurrancyDigits::TRILLION, 10), Coin(int64_t{10000000000000}));
    // Compared as a Coin, so the scale left over from the factor 2.5 plays no part.
    EXPECT_EQ(CurrancyConvertor::CurrancyFrom(CurrancyDigits::MILLION, 2.5f), Coin(2500000));
    EXPECT_EQ(CurrancyConvertor::CurrancyFrom(CurrancyDigits::ONE, 1.5f).ToString(), "1.5");
    // A magnitude outside the table leaves the amount as it is, both below the range and above it.
    EXPECT_EQ(CurrancyConvertor::CurrancyFrom(static_cast<CurrancyDigits>(0), 3).ToString(), "3");
    EXPECT_EQ(CurrancyConvertor::CurrancyFrom(static_cast<CurrancyDigits>(25), 3).ToString(), "3");
    EXPECT_EQ(CurrancyConvertor::CurrancyFrom(CurrancyDigits::TRILLION, 0.00016f).ToStringInCurrancy(),
              "160M");
}

}  // namespace
