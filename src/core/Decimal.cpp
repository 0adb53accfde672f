#include "core/Decimal.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <ostream>

#include "platform/engine/Exceptions.h"

namespace core {
namespace {

constexpr const char* kOverflowMessage = "Value was either too large or too small for a Decimal.";

constexpr uint128 PowerOf(uint128 base, int exponent) {
    uint128 result = 1;
    while (exponent-- > 0) result *= base;
    return result;
}

template <int N>
struct PowerTable {
    uint128 values[N];
    constexpr explicit PowerTable(uint128 base) : values{} {
        for (int i = 0; i < N; ++i) values[i] = PowerOf(base, i);
    }
    constexpr uint128 operator[](int i) const { return values[i]; }
};

constexpr PowerTable<39> kPow10(10);  // 10^0 .. 10^38
constexpr PowerTable<29> kPow5(5);    // 5^0 .. 5^28

// The largest coefficients that can still be scaled up by 10^n: (2^96 - 1) / 10^n, n = 0..28.
struct ScalableLimits {
    uint128 values[29];
    constexpr ScalableLimits() : values{} {
        for (int n = 0; n < 29; ++n) values[n] = Decimal::kMaxCoefficient / kPow10[n];
    }
    constexpr uint128 operator[](int n) const { return values[n]; }
};
constexpr ScalableLimits kScalableLimit;

constexpr uint64_t Pow10u64(int n) {
    return detail::kPowersOfTen[n];
}  // n <= 19

// q = (hi:lo) / d and the remainder, for hi < d (the quotient fits in 64 bits).
inline uint64_t DivRem128By64(uint64_t hi, uint64_t lo, uint64_t d, uint64_t& remainder) {
#if defined(__x86_64__)
    uint64_t quotient;
    __asm__("divq %[d]" : "=a"(quotient), "=d"(remainder) : [d] "rm"(d), "a"(lo), "d"(hi));
    return quotient;
#else
    const uint128 n = (static_cast<uint128>(hi) << 64) | lo;
    const uint64_t quotient = static_cast<uint64_t>(n / d);
    remainder = static_cast<uint64_t>(n - static_cast<uint128>(quotient) * d);
    return quotient;
#endif
}

// A 192-bit unsigned integer: room for a 96 x 96-bit product and for a 96-bit coefficient scaled
// up by 10^28 (below 2^190).
struct U192 {
    uint64_t w[3] = {0, 0, 0};  // least significant first

    static U192 From(uint128 x) {
        return U192{{static_cast<uint64_t>(x), static_cast<uint64_t>(x >> 64), 0}};
    }
    bool IsZero() const { return (w[0] | w[1] | w[2]) == 0; }
    bool FitsIn96() const { return w[2] == 0 && (w[1] >> 32) == 0; }
    uint128 Low128() const { return (static_cast<uint128>(w[1]) << 64) | w[0]; }
    int BitLength() const {
        for (int i = 2; i >= 0; --i) {
            if (w[i] != 0) return 64 * i + 64 - std::countl_zero(w[i]);
        }
        return 0;
    }
};

// Both factors below 2^96.
U192 Multiply96(uint128 a, uint128 b) {
    const uint64_t a0 = static_cast<uint64_t>(a), a1 = static_cast<uint64_t>(a >> 64);
    const uint64_t b0 = static_cast<uint64_t>(b), b1 = static_cast<uint64_t>(b >> 64);
    const uint128 low = static_cast<uint128>(a0) * b0;
    const uint128 cross = static_cast<uint128>(a0) * b1 + static_cast<uint128>(a1) * b0;  // < 2^97
    const uint128 top = static_cast<uint128>(a1) * b1;                                    // < 2^64
    const uint128 middle = (low >> 64) + static_cast<uint64_t>(cross);
    U192 r;
    r.w[0] = static_cast<uint64_t>(low);
    r.w[1] = static_cast<uint64_t>(middle);
    r.w[2] = static_cast<uint64_t>((middle >> 64) + (cross >> 64) + top);
    return r;
}

// x * m; the caller guarantees the product fits in 192 bits.
U192 MultiplySmall(const U192& x, uint64_t m) {
    U192 r;
    uint128 carry = 0;
    for (int i = 0; i < 3; ++i) {
        carry += static_cast<uint128>(x.w[i]) * m;
        r.w[i] = static_cast<uint64_t>(carry);
        carry >>= 64;
    }
    return r;
}

U192 ScaleUp(uint128 coefficient, int digits) {
    U192 r = U192::From(coefficient);
    while (digits > 0) {
        const int step = std::min(digits, 19);
        r = MultiplySmall(r, Pow10u64(step));
        digits -= step;
    }
    return r;
}

U192 Sum(const U192& a, const U192& b) {
    U192 r;
    uint128 carry = 0;
    for (int i = 0; i < 3; ++i) {
        carry += static_cast<uint128>(a.w[i]) + b.w[i];
        r.w[i] = static_cast<uint64_t>(carry);
        carry >>= 64;
    }
    return r;
}

// a - b for a >= b.
U192 Difference(const U192& a, const U192& b) {
    U192 r;
    uint64_t borrow = 0;
    for (int i = 0; i < 3; ++i) {
        const uint64_t d = a.w[i] - b.w[i];
        const uint64_t next = (a.w[i] < b.w[i]) || (d < borrow) ? 1 : 0;
        r.w[i] = d - borrow;
        borrow = next;
    }
    return r;
}

int CompareU192(const U192& a, const U192& b) {
    for (int i = 2; i >= 0; --i) {
        if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
    }
    return 0;
}

// x /= d, answering the remainder.
uint64_t DivideSmall(U192& x, uint64_t d) {
    uint64_t remainder = x.w[2] % d;
    x.w[2] /= d;
    x.w[1] = DivRem128By64(remainder, x.w[1], d, remainder);
    x.w[0] = DivRem128By64(remainder, x.w[0], d, remainder);
    return remainder;
}

void Increment(U192& x) {
    for (uint64_t& word : x.w) {
        if (++word != 0) return;
    }
}

// x / 10^digits rounded to nearest, ties to even, from the exact value: the low chunks are divided
// off first and only tell whether anything non-zero was dropped.
U192 DivideByPowerOfTenRounded(U192 x, int digits) {
    bool sticky = false;
    uint64_t remainder = 0, divisor = 1;
    while (digits > 0) {
        const int step = std::min(digits, 19);
        sticky |= remainder != 0;
        divisor = Pow10u64(step);
        remainder = DivideSmall(x, divisor);
        digits -= step;
    }
    const uint64_t half = divisor / 2;
    if (remainder > half || (remainder == half && divisor > 1 && (sticky || (x.w[0] & 1) != 0))) Increment(x);
    return x;
}

// The fewest digits whose dropping, with rounding, brings a value within 96 bits: after dropping d
// digits the value must lie below (2^96 - 1/2) * 10^d, as 2^96 - 1 is odd and a tie just under
// 2^96 rounds up. Kept as the largest value that fits for each d; the last entry stands for "any".
constexpr auto kFitsAfterDropping128 = [] {
    std::array<uint128, 11> limits{};
    limits[0] = Decimal::kMaxCoefficient;
    for (int d = 1; d < 10; ++d) limits[d] = ((uint128{1} << 97) - 1) * (detail::kWidePowersOfTen[d] / 2) - 1;
    limits[10] = ~uint128{0};
    return limits;
}();

// The same limits for values of up to 192 bits, d = 0..29.
struct FitLimits192 {
    uint64_t w[30][3];
    constexpr FitLimits192() : w{} {
        w[0][0] = ~uint64_t{0};
        w[0][1] = (uint64_t{1} << 32) - 1;
        for (int d = 1; d < 29; ++d) {
            // x * (2^97 - 1) - 1 = x * 2^97 - (x + 1), for x = 10^d / 2 < 2^93.
            const uint128 x = detail::kWidePowersOfTen[d] / 2, subtrahend = x + 1;
            const uint128 shiftedLow = x << 97;  // the low 128 bits of x * 2^97
            const uint128 low = shiftedLow - subtrahend;
            w[d][0] = static_cast<uint64_t>(low);
            w[d][1] = static_cast<uint64_t>(low >> 64);
            w[d][2] = static_cast<uint64_t>(x >> 31) - (shiftedLow < subtrahend ? 1 : 0);
        }
        w[29][0] = w[29][1] = w[29][2] = ~uint64_t{0};
    }
};
constexpr FitLimits192 kFitsAfterDropping192;

// x > limit, as numbers.
constexpr bool Above(const U192& x, const uint64_t (&limit)[3]) {
    for (int i = 2; i >= 0; --i) {
        if (x.w[i] != limit[i]) return x.w[i] > limit[i];
    }
    return false;
}

// For each bit length, the digits that a value of that length must drop at least: the smallest
// such value, 2^(bits - 1), fits after dropping them. Every value of that length fits after
// dropping one more (twice the smallest is still below ten times it), so one comparison with the
// limits settles a value's digits to drop.
struct DropsForBitLength {
    int8_t values[193];
    constexpr DropsForBitLength() : values{} {
        for (int bits = 97; bits <= 192; ++bits) {
            U192 smallest;
            smallest.w[(bits - 1) / 64] = uint64_t{1} << ((bits - 1) % 64);
            int8_t drop = 0;
            while (Above(smallest, kFitsAfterDropping192.w[drop])) ++drop;
            values[bits] = drop;
        }
    }
};
constexpr DropsForBitLength kDropsForBitLength;

int DigitsToDrop(uint128 value) {  // value > 2^96 - 1
    const int bits = 128 - std::countl_zero(static_cast<uint64_t>(value >> 64));
    const int drop = kDropsForBitLength.values[bits];
    return drop + (value > kFitsAfterDropping128[static_cast<size_t>(drop)] ? 1 : 0);
}
int DigitsToDrop(const U192& value) {  // value > 2^96 - 1
    const int drop = kDropsForBitLength.values[value.BitLength()];
    return drop + (Above(value, kFitsAfterDropping192.w[drop]) ? 1 : 0);
}

[[noreturn]] void ThrowOverflow() {
    throw engine::OverflowException(kOverflowMessage);
}

// The nearest integer (ties to even) to numerator / 2^shift.
uint128 RoundedShiftRight(uint128 numerator, int shift) {
    if (shift >= 128) return 0;  // callers keep the numerator below 2^127: under one half
    const uint128 quotient = numerator >> shift;
    const uint128 remainder = numerator - (quotient << shift);
    const uint128 half = static_cast<uint128>(1) << (shift - 1);
    return quotient + ((remainder > half || (remainder == half && (quotient & 1) != 0)) ? 1 : 0);
}

// The nearest integer (ties to even) to numerator / denominator.
uint128 RoundedDivide(uint128 numerator, uint128 denominator) {
    const uint128 quotient = numerator / denominator;
    const uint128 twice = 2 * (numerator - quotient * denominator);
    return quotient + ((twice > denominator || (twice == denominator && (quotient & 1) != 0)) ? 1 : 0);
}

// The nearest integer (ties to even) to m * 2^e * 10^k, computed exactly. The callers pick k so that
// the result has at most 16 digits; m < 2^53, -22 <= k <= 28.
uint128 RoundedScaledBinary(uint64_t m, int e, int k) {
    if (k >= 0) {
        const uint128 n = static_cast<uint128>(m) * kPow5[k];  // < 2^118
        const int shift = e + k;
        return shift >= 0 ? n << shift : RoundedShiftRight(n, -shift);
    }
    const int j = -k;
    const int shift = e - j;
    uint128 numerator = m, denominator = kPow5[j];
    if (shift >= 0) {
        numerator <<= shift;
    } else {
        denominator <<= -shift;
    }
    return RoundedDivide(numerator, denominator);
}

// floor(log10(2^x)) for |x| < 1650.
constexpr int FloorLog10Pow2(int x) {
    return (x * 78913) >> 18;
}

}  // namespace

// The pieces of the arithmetic that need the raw constructor.
class DecimalMath {
public:
    static Decimal Make(uint128 coefficient, int scale, bool negative) {
        return Decimal(coefficient, scale, negative, Decimal::Raw{});
    }

    // Brings an exact result to at most 28 decimals and 96 bits, dropping as few digits as it must
    // and rounding once; OverflowException when even scale 0 does not fit.
    [[gnu::noinline]] static Decimal ScaleResult(const U192& value, int scale, bool negative) {
        int drop = std::max(0, scale - Decimal::kMaxScale);
        if (!value.FitsIn96()) drop = std::max(drop, DigitsToDrop(value));
        if (drop == 0) return Make(value.Low128(), scale, negative);
        if (drop > scale) ThrowOverflow();
        return Make(DivideByPowerOfTenRounded(value, drop).Low128(), scale - drop, negative);
    }

    // ScaleResult for an exact result below 2^128 with at most 47 decimals: the digits to drop are
    // then at most 19, so one 128-by-64-bit division (and its remainder, which decides the
    // rounding exactly) replaces the general 192-bit steps.
    static Decimal ScaleResult128(uint128 value, int scale, bool negative) {
        int drop = scale - Decimal::kMaxScale;
        if (value > Decimal::kMaxCoefficient) drop = std::max(drop, DigitsToDrop(value));
        if (drop <= 0) return Make(value, scale, negative);
        if (drop > scale) ThrowOverflow();
        const uint64_t divisor = Pow10u64(drop);
        const uint64_t hi = static_cast<uint64_t>(value >> 64), lo = static_cast<uint64_t>(value);
        uint64_t remainder = hi % divisor;
        const uint128 quotientHigh = hi / divisor;
        const uint64_t quotientLow = DivRem128By64(remainder, lo, divisor, remainder);
        uint128 q = (quotientHigh << 64) | quotientLow;
        const uint64_t half = divisor / 2;
        if (remainder > half || (remainder == half && (q & 1) != 0)) ++q;
        return Make(q, scale - drop, negative);
    }

    // The nearest decimal of at most `digits` significant digits to ±m * 2^e (m > 0), at most 28
    // decimals, trailing zeros dropped. Zero results are a plain positive zero.
    static Decimal FromBinary(uint64_t m, int e, bool negative, int digits) {
        const int bitLength = 64 - std::countl_zero(m) + e;  // value in [2^(bitLength-1), 2^bitLength)
        int k = std::min(digits - 1 - FloorLog10Pow2(bitLength - 1), Decimal::kMaxScale);
        uint128 rounded = RoundedScaledBinary(m, e, k);
        if (rounded >= kPow10[digits]) {
            rounded = RoundedScaledBinary(m, e, --k);  // the estimate was a digit short
        }
        uint64_t q = static_cast<uint64_t>(rounded);  // at most 16 digits
        if (q == 0) return Decimal();
        if (k < 0) {
            const uint128 whole = static_cast<uint128>(q) * kPow10[-k];
            if (whole > Decimal::kMaxCoefficient) ThrowOverflow();
            return Make(whole, 0, negative);
        }
        // The zeros go first: the coefficient must be read after they are stripped, and the order
        // in which a call's arguments are evaluated is the compiler's choice.
        const int scale = StripTrailingZeros(q, k);
        return Make(q, scale, negative);
    }

    // Removes up to `scale` trailing zeros from a 64-bit coefficient; answers the new scale. Halving
    // steps keep the chain of divisions short; a zero loses every decimal.
    static int StripTrailingZeros(uint64_t& q, int scale) {
        if (q == 0) return 0;
        for (int step = 16; step > 0; step /= 2) {
            const uint64_t power = Pow10u64(step);
            while (scale >= step && q % power == 0) {
                q /= power;
                scale -= step;
            }
        }
        return scale;
    }

    // lower + higher when lower * 10^(scale difference) needs more than 128 bits.
    [[gnu::noinline]] static Decimal AddWide(const Decimal& lower, const Decimal& higher) {
        const U192 scaled = ScaleUp(lower.Coefficient(), higher.Scale() - lower.Scale());
        const U192 other = U192::From(higher.Coefficient());
        if (lower.IsNegative() == higher.IsNegative()) {
            return ScaleResult(Sum(scaled, other), higher.Scale(), lower.IsNegative());
        }
        if (CompareU192(scaled, other) >= 0) {
            return ScaleResult(Difference(scaled, other), higher.Scale(), lower.IsNegative());
        }
        return ScaleResult(Difference(other, scaled), higher.Scale(), higher.IsNegative());
    }

    // Compares |lower| * 10^(scale difference) with |higher| in 192 bits.
    [[gnu::noinline]] static int CompareWide(const Decimal& lower, const Decimal& higher) {
        return CompareU192(ScaleUp(lower.Coefficient(), higher.Scale() - lower.Scale()),
                           U192::From(higher.Coefficient()));
    }

    // Drops the last digit of a quotient that grew past 96 bits, rounding with it (and with whether
    // anything non-zero lies beyond it).
    static uint128 DropOneDigit(uint128 q, int& scale, bool sticky) {
        if (--scale < 0) ThrowOverflow();
        const int digit = static_cast<int>(q % 10);
        q /= 10;
        if (digit > 5 || (digit == 5 && (sticky || (q & 1) != 0))) ++q;
        return q;
    }

    // The largest power c <= min(9, 28 - scale) for which q * 10^c still fits in 96 bits.
    static int RoomToScaleUp(uint128 q, int scale) {
        int c = std::min(9, Decimal::kMaxScale - scale);
        while (c > 0 && q > kScalableLimit[c]) --c;
        return c;
    }
};

Decimal Decimal::FromParts(uint128 coefficient, int scale, bool negative) {
    if (coefficient > kMaxCoefficient) {
        throw engine::ArgumentException("The decimal coefficient needs more than 96 bits.");
    }
    if (scale < 0 || scale > kMaxScale) {
        throw engine::ArgumentException("Decimal's scale value must be between 0 and 28.");
    }
    return Decimal(coefficient, scale, negative, Raw{});
}

Decimal Decimal::FromDouble(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
    if (biased >= 1023 + 96) ThrowOverflow();  // 2^96 and above, infinities and NaN
    if (biased == 0 && fraction == 0) return Decimal();
    const uint64_t m = biased == 0 ? fraction : fraction | (uint64_t{1} << 52);
    const int e = biased == 0 ? -1074 : biased - 1075;
    return DecimalMath::FromBinary(m, e, negative, 15);
}

Decimal Decimal::FromFloatSlow(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 31) != 0;
    const int biased = static_cast<int>((bits >> 23) & 0xFF);
    const uint32_t fraction = bits & ((uint32_t{1} << 23) - 1);
    if (biased >= 127 + 96) ThrowOverflow();
    if (biased == 0 && fraction == 0) return Decimal();
    const uint64_t m = biased == 0 ? fraction : fraction | (uint32_t{1} << 23);
    const int e = biased == 0 ? -149 : biased - 150;
    return DecimalMath::FromBinary(m, e, negative, 7);
}

Decimal Decimal::RoundToFit(uint128 value, int scale, bool negative) {
    return DecimalMath::ScaleResult128(value, scale, negative);
}

Decimal Decimal::AddSlow(const Decimal& a, const Decimal& b) {
    if (a.Scale() == b.Scale()) {
        // Only a carry past 96 bits brings us here.
        return DecimalMath::ScaleResult128(a.Coefficient() + b.Coefficient(), a.Scale(), a.IsNegative());
    }
    // The operand with fewer decimals is scaled up to the other's scale.
    const bool leftIsLower = a.Scale() < b.Scale();
    const Decimal& lower = leftIsLower ? a : b;
    const Decimal& higher = leftIsLower ? b : a;
    if (lower.IsZero()) return higher;
    const int shift = higher.Scale() - lower.Scale();
    uint128 scaled = 0;
    if (!detail::ScaleUpExactly(lower.Coefficient(), shift, scaled)) return DecimalMath::AddWide(lower, higher);
    const uint128 other = higher.Coefficient();
    uint128 result;
    bool negative = lower.IsNegative();
    if (lower.IsNegative() == higher.IsNegative()) {
        if (__builtin_add_overflow(scaled, other, &result)) return DecimalMath::AddWide(lower, higher);
    } else if (scaled >= other) {
        // A zero difference takes the sign of the scaled operand, as the runtime's does.
        result = scaled - other;
    } else {
        result = other - scaled;
        negative = higher.IsNegative();
    }
    return DecimalMath::ScaleResult128(result, higher.Scale(), negative);
}

Decimal Decimal::MultiplySlow(const Decimal& a, const Decimal& b) {
    int scale = a.Scale() + b.Scale();
    const bool negative = a.IsNegative() != b.IsNegative();
    const uint128 x = a.Coefficient(), y = b.Coefficient();
    if ((x >> 32) == 0 && (y >> 32) == 0) {
        // Two 32-bit coefficients: a zero product keeps the summed scale and the sign; beyond 47
        // decimals the product is below one half of 10^-28 and becomes a plain zero.
        uint128 product = x * y;
        if (scale > kMaxScale) {
            if (scale > kMaxScale + 19) return Decimal();
            product = DivideByPowerOfTenRounded(U192::From(product), scale - kMaxScale).Low128();
            scale = kMaxScale;
        }
        return Decimal(product, scale, negative, Raw{});
    }
    const U192 product = Multiply96(x, y);
    if (product.IsZero()) return Decimal();
    if (product.w[2] == 0 && scale <= kMaxScale) return DecimalMath::ScaleResult128(product.Low128(), scale, negative);
    return DecimalMath::ScaleResult(product, scale, negative);
}

Decimal Decimal::Divide(Decimal a, Decimal b) {
    const uint128 divisor = b.Coefficient();
    if (divisor == 0) throw engine::DivideByZeroException("Attempted to divide by zero.");
    const bool negative = a.IsNegative() != b.IsNegative();
    int scale = a.Scale() - b.Scale();
    uint128 q = a.Coefficient() / divisor;
    uint128 remainder = a.Coefficient() - q * divisor;
    if (remainder == 0) {
        // An exact quotient keeps its natural scale (1.00 / 2 = 0.50).
        if (scale < 0) {
            if (q > kScalableLimit[-scale]) ThrowOverflow();
            q *= kPow10[-scale];
            scale = 0;
        }
        return Decimal(q, scale, negative, Raw{});
    }
    // Gather quotient digits while they fit in 96 bits and 28 decimals, round once with the
    // remainder, then drop the trailing zeros.
    while (true) {
        if (remainder == 0) {
            if (scale >= 0) break;
            const int c = std::min(9, -scale);
            if (q > kScalableLimit[c]) ThrowOverflow();
            q *= kPow10[c];
            scale += c;
            continue;
        }
        const int c = DecimalMath::RoomToScaleUp(q, scale);
        if (c == 0) {
            if (scale < 0) ThrowOverflow();
            const uint128 twice = 2 * remainder;  // remainder < 2^96: no overflow
            if (twice > divisor || (twice == divisor && (q & 1) != 0)) {
                if (++q > kMaxCoefficient) q = DecimalMath::DropOneDigit(q, scale, true);
            }
            break;
        }
        if (c < 9 && scale + c < 0) ThrowOverflow();
        const uint128 power = kPow10[c];
        const uint128 widened = remainder * power;  // < 2^126
        const uint128 digits = widened / divisor;
        q = q * power + digits;
        remainder = widened - digits * divisor;
        scale += c;
        if (q > kMaxCoefficient) {
            q = DecimalMath::DropOneDigit(q, scale, remainder != 0);
            break;
        }
    }
    while (scale > 0 && (q >> 64) != 0 && (q & 1) == 0 && q % 10 == 0) {
        q /= 10;
        --scale;
    }
    if ((q >> 64) == 0) {
        uint64_t small = static_cast<uint64_t>(q);
        scale = DecimalMath::StripTrailingZeros(small, scale);
        q = small;
    }
    return Decimal(q, scale, negative, Raw{});
}

int Decimal::CompareSlow(const Decimal& a, const Decimal& b) noexcept {
    if (a.IsNegative() != b.IsNegative()) {
        if (a.IsZero() && b.IsZero()) return 0;
        return a.IsNegative() ? -1 : 1;
    }
    // Same sign, magnitudes too wide to compare in 128 bits.
    const int magnitude =
        a.Scale() < b.Scale() ? DecimalMath::CompareWide(a, b) : -DecimalMath::CompareWide(b, a);
    return a.IsNegative() ? -magnitude : magnitude;
}

int Decimal::WriteDigits(char* out) const noexcept {
    // The low 19 digits and the rest each fit in 64 bits, so no 128-bit division is needed.
    constexpr uint64_t kChunk = 10000000000000000000ull;
    char reversed[kMaxDigits];
    int n = 0;
    uint64_t high = lo_;
    if (Hi() != 0) {
        uint64_t low;
        high = DivRem128By64(Hi(), lo_, kChunk, low);
        for (int i = 0; i < 19; ++i, low /= 10) reversed[n++] = static_cast<char>('0' + low % 10);
    }
    do {
        reversed[n++] = static_cast<char>('0' + high % 10);
        high /= 10;
    } while (high != 0);
    for (int i = 0; i < n; ++i) out[i] = reversed[n - 1 - i];
    return n;
}

int32_t Decimal::GetHashCode() const noexcept {
    if (IsZero()) return 0;
    // Hash the value with its trailing zeros removed, so that equal values hash alike.
    uint128 c = Coefficient();
    int scale = Scale();
    while (scale > 0 && (c & 1) == 0 && c % 10 == 0) {
        c /= 10;
        --scale;
    }
    const uint32_t flags = (IsNegative() ? 0x80000000u : 0u) | (static_cast<uint32_t>(scale) << 16);
    const uint32_t mixed =
        flags ^ static_cast<uint32_t>(c >> 64) ^ static_cast<uint32_t>(c >> 32) ^ static_cast<uint32_t>(c);
    return static_cast<int32_t>(mixed);
}

std::string Decimal::ToString() const {
    char digits[kMaxDigits];
    const int count = WriteDigits(digits);
    const int leadingZeros = std::max(Scale() + 1 - count, 0);  // at least one digit before the point
    const int total = count + leadingZeros;
    std::string text;
    text.reserve(static_cast<std::size_t>(total) + 2);
    if (IsNegative() && !IsZero()) text += '-';
    for (int i = 0; i < total; ++i) {
        if (i == total - Scale()) text += '.';
        text += i < leadingZeros ? '0' : digits[i - leadingZeros];
    }
    return text;
}

double Decimal::ToDouble() const noexcept {
    static constexpr double kPowers[29] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                           1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19,
                                           1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28};
    const double value =
        (static_cast<double>(lo_) + static_cast<double>(Hi()) * 1.8446744073709552e+19) / kPowers[Scale()];
    return IsNegative() ? -value : value;
}

int64_t Decimal::ToInt64() const {
    const uint128 whole = Coefficient() / kPow10[Scale()];
    const uint128 limit = static_cast<uint128>(INT64_MAX) + (IsNegative() ? 1 : 0);
    if (whole > limit)
        throw engine::OverflowException("Value was either too large or too small for an Int64.");
    const uint64_t magnitude = static_cast<uint64_t>(whole);
    return IsNegative() ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
}

int32_t Decimal::ToInt32() const {
    const uint128 whole = Coefficient() / kPow10[Scale()];
    const uint128 limit = static_cast<uint128>(INT32_MAX) + (IsNegative() ? 1 : 0);
    if (whole > limit)
        throw engine::OverflowException("Value was either too large or too small for an Int32.");
    const int64_t magnitude = static_cast<int64_t>(whole);
    return static_cast<int32_t>(IsNegative() ? -magnitude : magnitude);
}

namespace {

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// What the text says before any rounding: value = 0.d1d2d3... * 10^pointPosition.
struct ScannedNumber {
    static constexpr int kKeptDigits = 40;  // more than the 30 that can ever matter
    char digits[kKeptDigits] = {};
    int count = 0;
    bool nonZeroBeyondKept = false;
    int pointPosition = 0;
    bool negative = false;
    bool sawPoint = false;
};

class NumberScanner {
public:
    NumberScanner(std::string_view text, bool allowExponent) : text_(text), allowExponent_(allowExponent) {}

    // The invariant culture's number style; false for malformed text.
    bool Scan(ScannedNumber& number) {
        bool sawSign = false;
        // White space, then one sign; no white space between the sign and the digits.
        while (!AtEnd()) {
            if (!sawSign && IsWhite(Peek())) {
                ++pos_;
            } else if (!sawSign && (Peek() == '+' || Peek() == '-')) {
                number.negative = Peek() == '-';
                sawSign = true;
                ++pos_;
            } else {
                break;
            }
        }
        if (!ScanDigits(number)) return false;
        if (allowExponent_) ScanExponent(number);
        // White space and, when none came first, one trailing sign.
        while (!AtEnd()) {
            if (IsWhite(Peek())) {
                ++pos_;
            } else if (!sawSign && (Peek() == '+' || Peek() == '-')) {
                number.negative = Peek() == '-';
                sawSign = true;
                ++pos_;
            } else {
                break;
            }
        }
        while (!AtEnd() && Peek() == '\0') ++pos_;
        return AtEnd();
    }

private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return text_[pos_]; }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    // Digits with group separators (only after a digit, only before the point) and one point.
    bool ScanDigits(ScannedNumber& number) {
        bool sawDigit = false;
        while (!AtEnd()) {
            const char c = Peek();
            if (IsDigit(c)) {
                sawDigit = true;
                Keep(number, c);
            } else if (c == '.' && !number.sawPoint) {
                number.sawPoint = true;
            } else if (c == ',' && sawDigit && !number.sawPoint) {
                // a group separator: skipped
            } else {
                break;
            }
            ++pos_;
        }
        return sawDigit;
    }

    static void Keep(ScannedNumber& number, char digit) {
        if (digit == '0' && number.count == 0) {
            // A leading zero only moves the point when it stands after it.
            if (number.sawPoint) --number.pointPosition;
            return;
        }
        if (number.count < ScannedNumber::kKeptDigits) {
            number.digits[number.count++] = digit;
        } else if (digit != '0') {
            number.nonZeroBeyondKept = true;
        }
        if (!number.sawPoint) ++number.pointPosition;
    }

    // 'e' or 'E', an optional sign and digits; without digits the 'e' is left unread.
    void ScanExponent(ScannedNumber& number) {
        if (AtEnd() || (Peek() != 'e' && Peek() != 'E')) return;
        std::size_t p = pos_ + 1;
        bool negative = false;
        if (p < text_.size() && (text_[p] == '+' || text_[p] == '-')) negative = text_[p++] == '-';
        if (p >= text_.size() || !IsDigit(text_[p])) return;
        int exponent = 0;
        for (; p < text_.size() && IsDigit(text_[p]); ++p) {
            if (exponent <= 1000) exponent = exponent * 10 + (text_[p] - '0');
        }
        if (exponent > 1000) exponent = 9999;  // far beyond any decimal either way
        number.pointPosition += negative ? -exponent : exponent;
        pos_ = p;
    }

    std::string_view text_;
    bool allowExponent_;
    std::size_t pos_ = 0;
};

enum class ParseStatus { kOk, kFormat, kOverflow };

// Rounds the scanned digits (ties to even, using every digit) to the most decimals, at most 28, whose
// coefficient fits in 96 bits.
ParseStatus ToDecimal(const ScannedNumber& number, Decimal& result) {
    if (number.count == 0) {
        // A zero keeps its written decimals; its sign only when it has a point ("-0.00", not "-0").
        const int scale = std::clamp(-number.pointPosition, 0, Decimal::kMaxScale);
        result = Decimal::FromParts(0, scale, number.negative && number.sawPoint);
        return ParseStatus::kOk;
    }
    int e = number.pointPosition;
    if (e > 29) return ParseStatus::kOverflow;
    uint128 m = 0;
    int used = 0;
    while (e > 0 || (used < number.count && e > -Decimal::kMaxScale)) {
        const int digit = used < number.count ? number.digits[used] - '0' : 0;
        if (m > (Decimal::kMaxCoefficient - static_cast<uint128>(digit)) / 10) break;
        m = m * 10 + static_cast<uint128>(digit);
        if (used < number.count) ++used;
        --e;
    }
    if (used < number.count) {
        const int next = number.digits[used] - '0';
        bool roundUp = next > 5;
        if (next == 5) {
            roundUp = (m & 1) != 0 || number.nonZeroBeyondKept;
            for (int i = used + 1; i < number.count && !roundUp; ++i) roundUp = number.digits[i] != '0';
        }
        if (roundUp && ++m > Decimal::kMaxCoefficient) {
            m = Decimal::kMaxCoefficient / 10 + 1;  // 2^96 / 10, rounded
            ++e;
        }
    }
    if (e > 0) return ParseStatus::kOverflow;
    if (e <= -(Decimal::kMaxScale + 1)) {
        result = Decimal::FromParts(0, Decimal::kMaxScale, number.negative);
        return ParseStatus::kOk;
    }
    result = Decimal::FromParts(m, -e, number.negative);
    return ParseStatus::kOk;
}

ParseStatus ParseText(std::string_view text, bool allowExponent, Decimal& result) {
    ScannedNumber number;
    if (!NumberScanner(text, allowExponent).Scan(number)) return ParseStatus::kFormat;
    return ToDecimal(number, result);
}

}  // namespace

Decimal Decimal::Parse(std::string_view text, bool allowExponent) {
    Decimal result;
    switch (ParseText(text, allowExponent, result)) {
        case ParseStatus::kOk:
            return result;
        case ParseStatus::kFormat:
            throw engine::FormatException("Input string was not in a correct format.");
        case ParseStatus::kOverflow:
            break;
    }
    ThrowOverflow();
}

bool Decimal::TryParse(std::string_view text, Decimal& result, bool allowExponent) noexcept {
    Decimal parsed;
    if (ParseText(text, allowExponent, parsed) != ParseStatus::kOk) return false;
    result = parsed;
    return true;
}

std::ostream& operator<<(std::ostream& out, const Decimal& value) {
    return out << value.ToString();
}

}  // namespace core
