#pragma once
// The currency's display rule and the conversion of authored prices (a magnitude and a factor)
// into Coins.
#include <cstdint>
#include <string>

#include "core/Coin.h"
#include "core/CurrancyDigits.h"
#include "core/Decimal.h"

namespace MyCurrancy {

// How the display rule writes numbers from the sextillions on: the game's suffixes ("4.5SX") or
// scientific notation ("4.5e21"), as the player chose in the options.
enum class NumberNotation { Suffixes, Scientific };

class CurrancyConvertor {
public:
    CurrancyConvertor() = delete;

    static void SetNotation(NumberNotation notation) { s_notation = notation; }
    static NumberNotation Notation() { return s_notation; }

    // A Coin from the factor (widened to double, 15 significant digits) times the named power of
    // ten. ONE and values outside TEN..VIGINTILLION leave the factor as it is. NONILLION and above lie
    // beyond the decimal's range and throw engine::OverflowException, as does a non-finite factor.
    // (TRILLION, 10) gives 10,000,000,000,000; (MILLION, 2.5) gives 2,500,000.
    static Coin CurrancyFrom(CurrancyDigits currancyDigits, float value);

    static std::string ToCurrencyFormat(int64_t value);
    static std::string ToCurrencyFormat(int32_t value);
    static std::string ToCurrencyFormat(core::Decimal value);

    // The short text with a magnitude suffix: from 10^4 on, the number in thousands ("15.56k"),
    // millions ("1.23M"), billions (B), trillions (T), quadrillions (Q), quintillions (QU) or
    // sextillions (SX), with two decimals below 100 units of the suffix and one from 100 units on
    // (halves away from zero, trailing zeros dropped; above the sextillions the number grows:
    // "1000000SX"). Below 10^4, and for every negative number, the whole number grouped by thousands
    // ("9,876", "-123,456,789").
    // With scientific notation, from 10^21 on: at most two decimals and the power of ten
    // ("1.23e21", "1e24").
    static std::string FormatNumberCurrency(core::Decimal n);

private:
    static inline NumberNotation s_notation = NumberNotation::Suffixes;
};

}  // namespace MyCurrancy
