// The decimal's own API beyond what the reference vectors check line by line (those run in
// DecimalVectors_test through the checker program).
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <type_traits>

#include "core/Decimal.h"
#include "platform/engine/Exceptions.h"

using core::Decimal;

// Checks the decimal type from the outside: how values come in from integers, parts, text and
// binary floats, how arithmetic combines them, and how they leave as text, integers, doubles and
// hashes. Many results are compared through ToString because == ignores the scale: 19.50 equals
// 19.5 but prints differently, and the digits kept are part of the contract. The tests share no
// state. The assertions here fix the layout at compile time, so a value stays 16 bytes that can be
// copied bytewise.
static_assert(sizeof(Decimal) == 16);
static_assert(std::is_trivially_copyable_v<Decimal>);
static_assert(std::is_standard_layout_v<Decimal>);

namespace {

Decimal D(const char* text) {
    return Decimal::Parse(text);
}

// The lowest int64_t has the magnitude 9223372036854775808, which int64_t itself cannot hold, so a
// constructor that negated before widening would break on the first check.
TEST(DecimalTest, IntegersOfEveryWidthConvertExactly) {
    EXPECT_EQ(Decimal(std::numeric_limits<int64_t>::min()).ToString(), "-9223372036854775808");
    EXPECT_EQ(Decimal(std::numeric_limits<uint64_t>::max()).ToString(), "18446744073709551615");
    EXPECT_EQ(Decimal(std::numeric_limits<int32_t>::min()).ToString(), "-2147483648");
    EXPECT_EQ(Decimal(static_cast<int16_t>(-7)).ToString(), "-7");
    EXPECT_EQ(Decimal().ToString(), "0");
    EXPECT_EQ(Decimal(0).Scale(), 0);
}

TEST(DecimalTest, FromPartsRejectsWhatTheTypeCannotHold) {
    EXPECT_THROW(Decimal::FromParts(Decimal::kMaxCoefficient + 1, 0, false), engine::ArgumentException);
    EXPECT_THROW(Decimal::FromParts(1, 29, false), engine::ArgumentException);
    EXPECT_THROW(Decimal::FromParts(1, -1, false), engine::ArgumentException);
    // A zero keeps the sign it was given yet equals plain zero, so code that asks IsNegative has
    // to reckon with a negative zero.
    const Decimal negativeZero = Decimal::FromParts(0, 2, true);
    EXPECT_TRUE(negativeZero.IsNegative());
    EXPECT_TRUE(negativeZero.IsZero());
    EXPECT_EQ(negativeZero, Decimal());
}

TEST(DecimalTest, OperatorsMatchTheNamedOperations) {
    Decimal x = D("10.5");
    x += D("0.25");
    EXPECT_EQ(x.ToString(), "10.75");
    x -= 1;
    // 9.75 x 2 prints as 19.50: the product's scale is the sum of the factors' scales, 2 + 0, and
    // the trailing zero stays.
    x *= 2;
    EXPECT_EQ(x.ToString(), "19.50");
    x /= 4;
    EXPECT_EQ(x.ToString(), "4.875");
    EXPECT_EQ((-x).ToString(), "-4.875");
    EXPECT_TRUE(D("1.5") < D("1.51"));
    EXPECT_TRUE(D("-2") < D("-1.999"));
    EXPECT_TRUE(D("0.00") >= D("-0"));
}

// The compound operators have to finish the calculation before they write to x, so that a throw
// leaves the old value in place.
TEST(DecimalTest, FailedOperatorAssignmentLeavesTheTargetAlone) {
    Decimal x = Decimal::MaxValue();
    EXPECT_THROW(x += 1, engine::OverflowException);
    EXPECT_EQ(x, Decimal::MaxValue());
    EXPECT_THROW(x /= 0, engine::DivideByZeroException);
    EXPECT_EQ(x, Decimal::MaxValue());
}

TEST(DecimalTest, OverflowOnTheSlowPathsToo) {
    // Products and sums whose scaled forms pass 96 bits before the decimals are dropped.
    EXPECT_THROW(Decimal::MaxValue() * D("1.0000000001"), engine::OverflowException);
    // The exact result ends in 335.6 and rounds to 336, one past the largest coefficient.
    EXPECT_THROW(Decimal::MinValue() - D("0.6"), engine::OverflowException);
    // The exact product ends in 167.5 and its 30 digits do not fit 96 bits, so the last decimal is
    // dropped and the rest rounds up to 168.
    EXPECT_EQ((Decimal::MaxValue() * D("0.5")).ToString(), "39614081257132168796771975168");
    EXPECT_THROW(Decimal::FromDouble(std::numeric_limits<double>::infinity()), engine::OverflowException);
    EXPECT_THROW(Decimal::FromFloat(std::numeric_limits<float>::quiet_NaN()), engine::OverflowException);
}

// Grouping commas are skipped without a check of their spacing, but not after the decimal point. A
// sign may lead or trail, though not twice and not with a space before the digits. With the second
// argument true an exponent is read, and it needs digits of its own.
TEST(DecimalTest, ParseAcceptsTheNumberStyle) {
    EXPECT_EQ(D("5-").ToString(), "-5");
    EXPECT_EQ(D("\t+12.50 ").ToString(), "12.50");
    EXPECT_EQ(D(".5").ToString(), "0.5");
    EXPECT_EQ(D("5.").ToString(), "5");
    EXPECT_EQ(D("1,,234").ToString(), "1234");
    EXPECT_THROW(D("- 5"), engine::FormatException);
    EXPECT_THROW(D("5--"), engine::FormatException);
    EXPECT_THROW(D("1.2.3"), engine::FormatException);
    EXPECT_THROW(D("1.2,3"), engine::FormatException);
    EXPECT_THROW(D("."), engine::FormatException);
    EXPECT_THROW(Decimal::Parse("1e", true), engine::FormatException);
    EXPECT_EQ(Decimal::Parse("-2.5e-1", true).ToString(), "-0.25");
}

TEST(DecimalTest, TryParseAnswersFalseAndKeepsTheTarget) {
    Decimal result = 7;
    EXPECT_FALSE(Decimal::TryParse("abc", result));
    // This is 2^96, one more than the largest coefficient: well-formed text that is out of range
    // also answers false instead of throwing.
    EXPECT_FALSE(Decimal::TryParse("79228162514264337593543950336", result));
    EXPECT_EQ(result, 7);
    EXPECT_TRUE(Decimal::TryParse("1234.50", result));
    EXPECT_EQ(result.ToString(), "1234.50");
}

TEST(DecimalTest, ToStringAndParseRoundTripEveryScale) {
    for (int scale = 0; scale <= Decimal::kMaxScale; ++scale) {
        // The coefficient ends in 937990, so a round trip that trimmed the final zero would change
        // both coefficient and scale. Odd scales are negative, which takes the sign through the
        // trip as well.
        const Decimal value = Decimal::FromParts(Decimal::kMaxCoefficient - 12345, scale, scale % 2 == 1);
        const Decimal back = Decimal::Parse(value.ToString());
        EXPECT_EQ(back.Coefficient(), value.Coefficient()) << value.ToString();
        EXPECT_EQ(back.Scale(), scale);
        EXPECT_EQ(back.IsNegative(), value.IsNegative());
    }
}

TEST(DecimalTest, ConversionsToBinaryAndIntegers) {
    EXPECT_EQ(D("1.5").ToDouble(), 1.5);
    EXPECT_EQ(D("-0.1").ToDouble(), -0.1);
    EXPECT_EQ(D("0.85").ToFloat(), 0.85f);
    // The fraction is cut toward zero before the range is checked, so 9223372036854775807.9 still
    // fits and -2147483648.5 becomes INT32_MIN.
    EXPECT_EQ(D("-123.99").ToInt64(), -123);
    EXPECT_EQ(D("9223372036854775807.9").ToInt64(), INT64_MAX);
    EXPECT_EQ(D("-9223372036854775808").ToInt64(), INT64_MIN);
    EXPECT_THROW(D("9223372036854775808").ToInt64(), engine::OverflowException);
    EXPECT_EQ(D("-2147483648.5").ToInt32(), INT32_MIN);
    EXPECT_THROW(D("2147483648").ToInt32(), engine::OverflowException);
}

// Hashed containers need equal values to share a hash, so the hash must disregard the scale and
// the sign of a zero.
TEST(DecimalTest, EqualValuesHashAlike) {
    EXPECT_EQ(D("1.5").GetHashCode(), D("1.500000").GetHashCode());
    EXPECT_EQ(D("100").GetHashCode(), D("100.00").GetHashCode());
    EXPECT_EQ(D("0").GetHashCode(), Decimal::FromParts(0, 5, true).GetHashCode());
    EXPECT_NE(D("1.5").GetHashCode(), D("-1.5").GetHashCode());
}

}  // namespace
