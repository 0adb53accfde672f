#pragma once
// The currency value: one exact decimal with in-place arithmetic, comparison and the display rule.
// Every cell amount (balances, costs, production per second, rewards) is a Coin.
//
// Each in-place operation changes the Coin it is called on and returns the new value. When the
// result does not fit the decimal (engine::OverflowException), or a float or double operand is not
// finite or beyond the decimal's range, the Coin keeps its previous value. There is deliberately no
// division and no '<' or '>': callers use CompareTo or negate '>=' / '<='.
#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

#include "core/Decimal.h"

namespace MyCurrancy {

class Coin {
public:
    constexpr Coin() noexcept = default;
    constexpr explicit Coin(int32_t value) noexcept : m_value(value) {}
    constexpr explicit Coin(int64_t value) noexcept : m_value(value) {}
    constexpr explicit Coin(core::Decimal value) noexcept : m_value(value) {}
    // The nearest decimal of at most 15 significant digits. A float argument is widened to double
    // first, so 0.00016f becomes 0.00015999999595806.
    explicit Coin(double value) : m_value(core::Decimal::FromDouble(value)) {}

    // Operands: integers exactly, a double rounded to 15 significant digits, a float to 7 (so 0.85f
    // is exactly 0.85 and 1e12f exactly 10^12).
    Coin Add(float value) { return Set(m_value + core::Decimal::FromFloat(value)); }
    Coin Add(double value) { return Set(m_value + core::Decimal::FromDouble(value)); }
    Coin Add(int32_t value) { return Set(m_value + core::Decimal(value)); }
    Coin Add(int64_t value) { return Set(m_value + core::Decimal(value)); }
    Coin Add(const Coin& value) { return Set(m_value + value.m_value); }
    Coin Add(core::Decimal value) { return Set(m_value + value); }

    Coin Subtract(double value) { return Set(m_value - core::Decimal::FromDouble(value)); }
    Coin Subtract(float value) { return Set(m_value - core::Decimal::FromFloat(value)); }
    Coin Subtract(int32_t value) { return Set(m_value - core::Decimal(value)); }
    Coin Subtract(int64_t value) { return Set(m_value - core::Decimal(value)); }
    Coin Subtract(const Coin& value) { return Set(m_value - value.m_value); }
    Coin Subtract(core::Decimal value) { return Set(m_value - value); }

    Coin Multiplay(int64_t value) { return Set(m_value * core::Decimal(value)); }
    Coin Multiplay(core::Decimal value) { return Set(m_value * value); }
    Coin Multiplay(const Coin& value) { return Set(m_value * value.m_value); }
    Coin Multiplay(int32_t value) { return Set(m_value * core::Decimal(value)); }
    Coin Multiplay(float value) { return Set(m_value * core::Decimal::FromFloat(value)); }
    // No double factor: write the float or the decimal you mean.
    Coin Multiplay(double value) = delete;

    friend Coin operator+(const Coin& a, const Coin& b) { return Coin(a.m_value + b.m_value); }
    friend Coin operator-(const Coin& a, const Coin& b) { return Coin(a.m_value - b.m_value); }
    friend bool operator==(const Coin& a, const Coin& b) noexcept { return a.CompareTo(b) == 0; }
    friend bool operator!=(const Coin& a, const Coin& b) noexcept { return a.CompareTo(b) != 0; }
    friend bool operator<=(const Coin& a, const Coin& b) noexcept { return a.CompareTo(b) <= 0; }
    friend bool operator>=(const Coin& a, const Coin& b) noexcept { return a.CompareTo(b) >= 0; }

    constexpr core::Decimal Value() const noexcept { return m_value; }

    // -1, 0 or 1 by numeric value, regardless of scale.
    int CompareTo(const Coin& other) const noexcept { return core::Decimal::Compare(m_value, other.m_value); }
    // The same with a boxed Coin; engine::ArgumentException for anything else.
    int CompareTo(const std::any& other) const;
    bool Equals(const Coin& other) const noexcept { return CompareTo(other) == 0; }
    // The decimal's hash: equal values, equal hashes.
    int32_t GetHashCode() const noexcept { return m_value.GetHashCode(); }

    // The decimal's general text with every stored digit ("1.50"): the form the store keeps.
    std::string ToString() const { return m_value.ToString(); }
    // The suffix display shown to the player ("12.5M", "3.47QU").
    std::string ToStringInCurrancy() const;
    // At most two decimals and a percent sign, without scaling by 100: 12.345 gives "12.35%".
    std::string ToPercentage() const;

private:
    Coin Set(core::Decimal value) noexcept {
        m_value = value;
        return *this;
    }

    core::Decimal m_value;
};

static_assert(sizeof(Coin) == 16);
static_assert(std::is_trivially_copyable_v<Coin>);

std::ostream& operator<<(std::ostream& out, const Coin& value);

}  // namespace MyCurrancy

template <>
struct std::hash<MyCurrancy::Coin> {
    std::size_t operator()(const MyCurrancy::Coin& coin) const noexcept {
        return static_cast<std::size_t>(static_cast<uint32_t>(coin.GetHashCode()));
    }
};
