// The player's number display: scientific notation from the sextillions on, the suffixes below
// them either way, and back to the suffixes when switched off.
#include <gtest/gtest.h>

#include <string>

#include "core/CurrancyConvertor.h"
#include "core/Decimal.h"

namespace {

using MyCurrancy::CurrancyConvertor;
using MyCurrancy::NumberNotation;

std::string Shown(const char* number) {
    return CurrancyConvertor::FormatNumberCurrency(core::Decimal::Parse(number));
}

class NumberNotationTest : public ::testing::Test {
protected:
    void TearDown() override { CurrancyConvertor::SetNotation(NumberNotation::Suffixes); }
};

TEST_F(NumberNotationTest, ScientificFromTheSextillionsOn) {
    CurrancyConvertor::SetNotation(NumberNotation::Scientific);
    const std::pair<const char*, const char*> cases[] = {
        {"1234567890123456789012", "1.23e21"},
        {"1000000000000000000000", "1e21"},
        {"4500000000000000000000", "4.5e21"},
        {"9996000000000000000000", "1e22"},  // rounds up into the next power
        {"123456789012345678901234", "1.23e23"},
        {"79228162514264337593543950335", "7.92e28"},  // the largest decimal
        {"999999999999999999999", "1000QU"},           // just below: the suffixes still
        {"15560", "15.56k"},
        {"-5000000000000000000000000", "-5,000,000,000,000,000,000,000,000"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(Shown(number), text) << number;
    CurrancyConvertor::SetNotation(NumberNotation::Suffixes);
    EXPECT_EQ(Shown("1234567890123456789012"), "1.23SX");
    EXPECT_EQ(Shown("4500000000000000000000"), "4.5SX");
}

}  // namespace
