#pragma once
// A power of ten by name: authored prices are given as one of these and a float factor
// (CurrancyConvertor::CurrancyFrom turns the pair into a Coin).
#include <cstdint>

namespace MyCurrancy {

enum class CurrancyDigits : int32_t {
    ONE = 1,          // 10^0
    TEN = 2,          // 10^1
    HUNDRED = 3,      // 10^2
    THOUSAND = 4,     // 10^3
    MILLION = 5,      // 10^6
    BILLION = 6,      // 10^9
    TRILLION = 7,     // 10^12
    QUADRILLION = 8,  // 10^15
    QUINTILLION = 9,  // 10^18
    SEXTILLION = 10,  // 10^21
    SEPTILLION = 11,  // 10^24
    OCTILLION = 12,   // 10^27, the largest the decimal can carry
    NONILLION = 13,   // 10^30 and above: beyond the decimal's range
    DECILLION = 14,
    UNDECILLION = 15,
    DUODECILLION = 16,
    TREDECILLION = 17,
    QUATTUORDECILLION = 18,
    QUINDECILLION = 19,
    SEXDECILLION = 20,
    SEPTENDECILLION = 21,
    OCTODECILLION = 22,
    NOVEDECILLION = 23,
    VIGINTILLION = 24,
};

}  // namespace MyCurrancy
