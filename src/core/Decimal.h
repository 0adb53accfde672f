#pragma once
// Our exact decimal number: a 96-bit unsigned coefficient, a sign and a power-of-ten scale 0..28
// (value = ±coefficient / 10^scale). Every arithmetic result is rounded to nearest, ties to even,
// using every discarded digit, and keeps at most 28 decimals; a result beyond 2^96 - 1 throws
// engine::OverflowException and leaves nothing half-changed. The scale is part of the text form:
// 1.50 and 1.5 compare equal but print differently. 16 bytes, trivially copyable; the arithmetic
// never allocates.
#include <array>
#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace core {

using uint128 = unsigned __int128;

namespace detail {
// 10^0 .. 10^19, every power of ten that fits in 64 bits.
inline constexpr auto kPowersOfTen = [] {
    std::array<uint64_t, 20> powers{};
    uint64_t power = 1;
    for (uint64_t& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();
// 10^0 .. 10^28, the scale differences two decimals can have.
inline constexpr auto kWidePowersOfTen = [] {
    std::array<uint128, 29> powers{};
    uint128 power = 1;
    for (uint128& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// coefficient * 10^digits (digits 0..28) in `out`; false when the product needs more than 128 bits.
inline bool ScaleUpExactly(uint128 coefficient, int digits, uint128& out) noexcept {
    return !__builtin_mul_overflow(coefficient, kWidePowersOfTen[static_cast<size_t>(digits)], &out);
}
}  // namespace detail

// The integer types a Decimal holds exactly: up to 64 bits, bool excluded.
template <class T>
concept ExactInteger = std::is_integral_v<T> && !std::is_same_v<T, bool> && sizeof(T) <= 8;

class Decimal {
public:
    static constexpr int kMaxScale = 28;
    static constexpr uint128 kMaxCoefficient = (uint128{1} << 96) - 1;

    // Zero.
    constexpr Decimal() noexcept = default;

    // Every integer of up to 64 bits converts exactly (scale 0); implicit on purpose, as exact as
    // writing the digits.
    template <ExactInteger T>
    constexpr Decimal(T value) noexcept
        : lo_(Magnitude(value)), upper_(value < 0 ? uint64_t{kSignBit} << 32 : 0) {}

    // The exact number ±coefficient / 10^scale; engine::ArgumentException when the coefficient needs
    // more than 96 bits or the scale is outside 0..28. A zero coefficient may carry the sign (-0.00).
    static Decimal FromParts(uint128 coefficient, int scale, bool negative);

    // The nearest decimal of at most 15 significant digits (ties to even, trailing zeros dropped, at
    // most 28 decimals). engine::OverflowException when the value is not finite or its magnitude is
    // 2^96 or more. A float passed here is widened first: 0.00016f gives 0.00015999999595806.
    static Decimal FromDouble(double value);
    // A float operand: the nearest decimal of at most 7 significant digits (0.85f gives 0.85, 1e12f
    // gives 1000000000000). Same overflow rule.
    static Decimal FromFloat(float value);  // inline below: the common range is the hot path

    // Reads the number style of the invariant culture: optional white space around, a leading or
    // trailing sign, digits with ',' group separators before the '.', and with `allowExponent` an
    // exponent ("1.5E-3"). Digits beyond 28 decimals or 96 bits are rounded (ties to even).
    // engine::FormatException for malformed text, engine::OverflowException when too large.
    static Decimal Parse(std::string_view text, bool allowExponent = false);
    // As Parse, but answers false (and leaves `result` alone) instead of throwing.
    static bool TryParse(std::string_view text, Decimal& result, bool allowExponent = false) noexcept;

    static constexpr Decimal MaxValue() noexcept { return Decimal(kMaxCoefficient, 0, false, Raw{}); }
    static constexpr Decimal MinValue() noexcept { return Decimal(kMaxCoefficient, 0, true, Raw{}); }

    constexpr uint128 Coefficient() const noexcept { return (static_cast<uint128>(Hi()) << 64) | lo_; }
    constexpr int Scale() const noexcept { return static_cast<int>((Flags() >> kScaleShift) & 0xFF); }
    // The sign bit; a negative zero (-0.00) answers true.
    constexpr bool IsNegative() const noexcept { return (Flags() & kSignBit) != 0; }
    constexpr bool IsZero() const noexcept { return lo_ == 0 && Hi() == 0; }

    // Arithmetic: engine::OverflowException when the result does not fit; Divide throws
    // engine::DivideByZeroException for a zero divisor.
    static Decimal Add(Decimal a, Decimal b);
    static Decimal Subtract(Decimal a, Decimal b) { return Add(a, Negate(b)); }
    static Decimal Multiply(Decimal a, Decimal b);
    static Decimal Divide(Decimal a, Decimal b);
    static constexpr Decimal Negate(Decimal a) noexcept {
        a.upper_ ^= uint64_t{kSignBit} << 32;
        return a;
    }
    // -1, 0 or 1 by numeric value: the scale and the sign of zero do not matter.
    static int Compare(Decimal a, Decimal b) noexcept;

    friend Decimal operator+(Decimal a, Decimal b) { return Add(a, b); }
    friend Decimal operator-(Decimal a, Decimal b) { return Subtract(a, b); }
    friend Decimal operator*(Decimal a, Decimal b) { return Multiply(a, b); }
    friend Decimal operator/(Decimal a, Decimal b) { return Divide(a, b); }
    friend constexpr Decimal operator-(Decimal a) noexcept { return Negate(a); }
    Decimal& operator+=(Decimal b) { return *this = Add(*this, b); }
    Decimal& operator-=(Decimal b) { return *this = Subtract(*this, b); }
    Decimal& operator*=(Decimal b) { return *this = Multiply(*this, b); }
    Decimal& operator/=(Decimal b) { return *this = Divide(*this, b); }
    friend bool operator==(Decimal a, Decimal b) noexcept { return Compare(a, b) == 0; }
    friend std::weak_ordering operator<=>(Decimal a, Decimal b) noexcept { return Compare(a, b) <=> 0; }

    // Equal values give equal hashes (1.5 and 1.50, 0 and -0.00).
    int32_t GetHashCode() const noexcept;

    // The coefficient's decimal digits, most significant first, without sign or point (a zero
    // writes "0"); answers how many were written, at most kMaxDigits.
    static constexpr int kMaxDigits = 29;
    int WriteDigits(char* out) const noexcept;

    // The general text: every stored digit, the scale's trailing zeros included, '.' as separator,
    // a leading '-' for negatives (but not for a negative zero).
    std::string ToString() const;

    // The runtime's conversion: (low 64 bits + high 32 bits * 2^64) / 10^scale in double arithmetic.
    double ToDouble() const noexcept;
    float ToFloat() const noexcept { return static_cast<float>(ToDouble()); }
    // Truncated toward zero; engine::OverflowException outside the target range.
    int64_t ToInt64() const;
    int32_t ToInt32() const;

private:
    struct Raw {};
    constexpr Decimal(uint128 coefficient, int scale, bool negative, Raw) noexcept
        : Decimal(coefficient, (static_cast<uint32_t>(scale) << kScaleShift) | (negative ? kSignBit : 0)) {}
    constexpr Decimal(uint128 coefficient, uint32_t flags) noexcept
        : Decimal(static_cast<uint64_t>(coefficient), static_cast<uint32_t>(coefficient >> 64), flags) {}
    constexpr Decimal(uint64_t lo, uint32_t hi, uint32_t flags) noexcept
        : lo_(lo), upper_((static_cast<uint64_t>(flags) << 32) | hi) {}

    // Whether coefficient * 10^digits, plus another coefficient, stays below 2^128: true up to 9
    // digits, up to 19 for 64-bit coefficients and up to 28 for 32-bit ones.
    static constexpr bool ScalesWithin128Bits(uint128 coefficient, int digits) noexcept {
        return digits <= 9 || (digits <= 19 && (coefficient >> 64) == 0) || (coefficient >> 32) == 0;
    }
    // coefficient * 10^digits when ScalesWithin128Bits says so.
    static constexpr uint128 ScaleUpWithin128Bits(uint128 coefficient, int digits) noexcept {
        if (digits > 19) {
            coefficient *= detail::kPowersOfTen[19];
            digits -= 19;
        }
        return coefficient * detail::kPowersOfTen[digits];
    }

    constexpr uint32_t Hi() const noexcept { return static_cast<uint32_t>(upper_); }
    constexpr uint32_t Flags() const noexcept { return static_cast<uint32_t>(upper_ >> 32); }

    template <class T>
    static constexpr uint64_t Magnitude(T value) noexcept {
        if constexpr (std::is_signed_v<T>) {
            return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        } else {
            return static_cast<uint64_t>(value);
        }
    }

    static Decimal FromFloatSlow(float value);
    static Decimal AddSlow(const Decimal& a, const Decimal& b);
    // An exact result of at most 47 decimals that needs more than 96 bits or 28 decimals, rounded
    // to fit.
    static Decimal RoundToFit(uint128 value, int scale, bool negative);
    static Decimal MultiplySlow(const Decimal& a, const Decimal& b);
    static int CompareSlow(const Decimal& a, const Decimal& b) noexcept;
    friend class DecimalMath;

    // The runtime's layout of the sign and scale: bit 31 the sign, bits 16..23 the scale, so that
    // one comparison tells whether two numbers share both.
    static constexpr uint32_t kSignBit = 0x80000000u;
    static constexpr int kScaleShift = 16;

    // Two words that stay in registers: the low 64 bits of the coefficient, then its high 32 bits
    // with the flags above them.
    uint64_t lo_ = 0;
    uint64_t upper_ = 0;
};

static_assert(sizeof(Decimal) == 16);
static_assert(std::is_trivially_copyable_v<Decimal>);

std::ostream& operator<<(std::ostream& out, const Decimal& value);

// --- the hot paths, inline: float operands, same-scale sums, products that need no rounding and
// comparisons that fit in 128 bits ---

inline Decimal Decimal::FromFloat(float value) {
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    const int biased = static_cast<int>((bits >> 23) & 0xFF);
    if (biased >= 127 - 19 && biased < 127 + 23) {
        // 2^-19 <= |value| < 2^23, value = m * 2^e: value * 10^k for k = 0..12 is m * 5^k (below
        // 2^52) shifted right by s = -(e + k) >= 1 bits, so integer arithmetic rounds it exactly.
        static constexpr uint64_t kPow5[13] = {1,     5,      25,      125,     625,      3125,     15625,
                                               78125, 390625, 1953125, 9765625, 48828125, 244140625};
        const uint64_t m = (bits & 0x7FFFFFu) | 0x800000u;
        int k = 6 - (((biased - 127) * 78913) >> 18);  // 6 - floor(log10(2^exponent))
        int shift = 150 - biased - k;
        uint64_t n = m * kPow5[k];
        if ((n >> shift) >= 10000000) {  // the estimate was a digit short
            n = m * kPow5[--k];
            ++shift;
        }
        uint32_t q = static_cast<uint32_t>(n >> shift);
        const uint64_t rest = n & ((uint64_t{1} << shift) - 1), half = uint64_t{1} << (shift - 1);
        if (rest > half || (rest == half && (q & 1) != 0)) ++q;
        // Drop trailing zeros (at most 7) in halving steps.
        for (const auto& [digits, power] : {std::pair{4, 10000u}, std::pair{2, 100u}, std::pair{1, 10u}}) {
            if (k >= digits && q % power == 0) {
                q /= power;
                k -= digits;
            }
        }
        return Decimal(q, 0, (static_cast<uint32_t>(k) << kScaleShift) | (bits & kSignBit));
    }
    return FromFloatSlow(value);
}

inline Decimal Decimal::Add(Decimal a, Decimal b) {
    const uint32_t flagDifference = a.Flags() ^ b.Flags();
    if (flagDifference == 0) {
        // Same scale and sign: a 96-bit sum, unless it carries past 96 bits.
        const uint64_t lo = a.lo_ + b.lo_;
        const uint64_t hi = uint64_t{a.Hi()} + b.Hi() + (lo < a.lo_ ? 1 : 0);
        if ((hi >> 32) == 0) return Decimal(lo, static_cast<uint32_t>(hi), a.Flags());
    } else if (flagDifference == kSignBit) {
        // Same scale, opposite signs: a zero difference keeps the left sign, as the runtime's does.
        const uint128 x = a.Coefficient(), y = b.Coefficient();
        return x >= y ? Decimal(x - y, a.Flags()) : Decimal(y - x, b.Flags());
    } else if (!a.IsZero() && !b.IsZero()) {
        // Different scales: the operand with fewer decimals is scaled up, in 128 bits when it fits.
        const bool leftIsLower = a.Scale() < b.Scale();
        const Decimal& lower = leftIsLower ? a : b;
        const Decimal& higher = leftIsLower ? b : a;
        const int digits = higher.Scale() - lower.Scale();
        uint128 scaled = 0;
        if (detail::ScaleUpExactly(lower.Coefficient(), digits, scaled)) {
            const uint128 other = higher.Coefficient();
            const uint32_t higherScale = higher.Flags() & ~kSignBit;
            uint128 result;
            uint32_t sign = lower.Flags() & kSignBit;
            bool exact = true;
            if ((flagDifference & kSignBit) == 0) {
                exact = !__builtin_add_overflow(scaled, other, &result);
            } else if (scaled >= other) {
                result = scaled - other;  // a zero difference takes the scaled operand's sign
            } else {
                result = other - scaled;
                sign ^= kSignBit;
            }
            if (exact) {
                if (result <= kMaxCoefficient) return Decimal(result, higherScale | sign);
                return RoundToFit(result, higher.Scale(), sign != 0);
            }
        }
    }
    return AddSlow(a, b);
}

inline Decimal Decimal::Multiply(Decimal a, Decimal b) {
    const int scale = a.Scale() + b.Scale();
    // Beyond this many decimals, more than 19 digits would go: the slow path drops them.
    if (scale <= kMaxScale + 19) {
        // Exact whenever both factors fit in 64 bits or one of them in 32 bits.
        uint128 product = 0;
        if (a.Hi() == 0 && b.Hi() == 0) {
            product = static_cast<uint128>(a.lo_) * b.lo_;
        } else if (b.Hi() == 0 && (b.lo_ >> 32) == 0) {
            product = a.Coefficient() * b.lo_;
        } else if (a.Hi() == 0 && (a.lo_ >> 32) == 0) {
            product = b.Coefficient() * a.lo_;
        }
        // Zero products take the slow path: their scale and sign follow special rules there.
        if (product != 0 && product <= kMaxCoefficient && scale <= kMaxScale) {
            return Decimal(product, (static_cast<uint32_t>(scale) << kScaleShift) |
                                        ((a.Flags() ^ b.Flags()) & kSignBit));
        }
        if (product != 0) return RoundToFit(product, scale, ((a.Flags() ^ b.Flags()) & kSignBit) != 0);
    }
    return MultiplySlow(a, b);
}

inline int Decimal::Compare(Decimal a, Decimal b) noexcept {
    if (((a.Flags() ^ b.Flags()) & kSignBit) != 0) return CompareSlow(a, b);  // zeros of both signs are equal
    // Same sign: compare the magnitudes at the larger scale. A magnitude that scaled up needs more
    // than 128 bits is the larger one: the other coefficient has at most 96.
    const int sign = a.IsNegative() ? -1 : 1;
    uint128 x = a.Coefficient(), y = b.Coefficient();
    const int shift = a.Scale() - b.Scale();
    if (shift < 0) {
        if (!detail::ScaleUpExactly(x, -shift, x)) return sign;
    } else if (shift > 0) {
        if (!detail::ScaleUpExactly(y, shift, y)) return -sign;
    }
    if (x == y) return 0;
    return x < y ? -sign : sign;
}

}  // namespace core
