// Number texts for the value kinds and pattern features the reference vectors leave out: floats and
// doubles in custom patterns, composite items, unsupported patterns.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "core/Decimal.h"
#include "core/NumberFormat.h"
#include "platform/engine/Exceptions.h"

using namespace core;

namespace {

TEST(DecimalFormatTest, FloatsAndDoublesRoundTheirShortDigitsFirst) {
    // 1.005 is 1.00499999999999989... in binary; its 15 digits are 1.00500000000000, which round up.
    EXPECT_EQ(FormatNumber(1.005, "0.00"), "1.01");
    // 1.1f * 3 is the float 3.30000019...: its 7 digits are 3.300000.
    EXPECT_EQ(FormatNumber(1.1f * 3, "0.0000000"), "3.3000000");
    EXPECT_EQ(FormatNumber(static_cast<double>(1.1f * 3), "0.0000000"), "3.3000002");
    EXPECT_EQ(FormatNumber(2.5f, "0.00x"), "2.50x");
    EXPECT_EQ(FormatNumber(-0.004, "0.00"), "0.00");
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), "0.00"), "Infinity");
}

TEST(DecimalFormatTest, PatternFeatures) {
    struct Case {
        const char* pattern;
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {"#,0.00", 1234567.0, "1,234,567.00"},  // groups and fixed decimals
        {"#,##0", -1234567.0, "-1,234,567"},
        {"0,", 1234.0, "1"},       // a comma before the point divides by 1000
        {"0%", 0.5, "50%"},        // an unescaped percent multiplies by 100
        {"0.##\\%", 0.5, "0.5%"},  // an escaped one is a literal
        {".##", 12.5, "12.5"},     // whole digits without placeholders still show
        {"#.##", 0.5, ".5"},
        {"00.0", 3.0, "03.0"},
        {"'pi='0.00' ok'", 3.14159, "pi=3.14 ok"},
        {"x", 5.0, "x"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected) << c.pattern;
}

TEST(DecimalFormatTest, IntegersFormatExactly) {
    EXPECT_EQ(FormatNumber(int64_t{INT64_MIN}, "#,0"), "-9,223,372,036,854,775,808");
    EXPECT_EQ(FormatNumber(int32_t{1234}, "0.00"), "1234.00");
}

TEST(DecimalFormatTest, CompositeItems) {
    EXPECT_EQ(FormatComposite("{0:0.##\\%}", 80.0f), "80%");
    EXPECT_EQ(FormatComposite("{0}x", 2.0f), "2x");
    EXPECT_EQ(FormatComposite("{0,8:0.00}|{0,-4}|{{0}}", 3.5), "    3.50|3.5 |{0}");
    EXPECT_EQ(FormatComposite("{0}", Decimal::Parse("1.50")), "1.50");
    EXPECT_EQ(FormatComposite("{0:#,0} cells", int64_t{12345}), "12,345 cells");
    EXPECT_THROW(FormatComposite("{1}", 1.0), engine::FormatException);
    EXPECT_THROW(FormatComposite("{0", 1.0), engine::FormatException);
    EXPECT_THROW(FormatComposite("}", 1.0), engine::FormatException);
}

TEST(DecimalFormatTest, UnsupportedPatternsSayFormatError) {
    EXPECT_THROW(FormatNumber(1.0, "0.0;(0.0)"), engine::FormatException);
    EXPECT_THROW(FormatNumber(1.0, "0.0E+0"), engine::FormatException);
    // An 'E' that starts no exponent is a literal.
    EXPECT_EQ(FormatNumber(1.0, "0 Eggs"), "1 Eggs");
}

TEST(DecimalFormatTest, DefaultTextOfSpecialValues) {
    EXPECT_EQ(FloatToString(-std::numeric_limits<float>::infinity()), "-Infinity");
    EXPECT_EQ(FloatToString(-2.5f), "-2.5");
    EXPECT_EQ(DoubleToString(123456789012345.0), "123456789012345");
    EXPECT_EQ(DoubleToString(1234567890123456.0), "1.23456789012346E+15");
    EXPECT_EQ(DoubleToString(-0.000123), "-0.000123");
}

TEST(DecimalFormatTest, RoundToEvenDigitsRange) {
    EXPECT_EQ(RoundToEven(2.5, 0), 2.0);
    EXPECT_EQ(RoundToEven(3.5, 0), 4.0);
    EXPECT_EQ(RoundToEven(1e17 + 0.0, 2), 1e17);
    EXPECT_THROW(RoundToEven(1.0, 16), engine::ArgumentException);
    EXPECT_THROW(RoundToEven(1.0, -1), engine::ArgumentException);
}

}  // namespace
