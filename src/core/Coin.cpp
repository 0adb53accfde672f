/*
 * Supplies the currency value's comparison with a boxed operand and its text forms, leaving all
 * formatting rules to the shared formatters.
 */
#include "core/Coin.h"

#include <ostream>

#include "core/CurrancyConvertor.h"
#include "core/NumberFormat.h"
#include "platform/engine/Exceptions.h"

namespace MyCurrancy {

int Coin::CompareTo(const std::any& other) const {
    // The pointer form of any_cast yields null for another type instead of throwing
    // std::bad_any_cast.
    const Coin* coin = std::any_cast<Coin>(&other);
    if (coin == nullptr) throw engine::ArgumentException("Object must be of type Coin.");
    return CompareTo(*coin);
}

std::string Coin::ToStringInCurrancy() const {
    return CurrancyConvertor::FormatNumberCurrency(m_value);
}

std::string Coin::ToPercentage() const {
    return core::FormatNumber(m_value, "0.##\\%");
}

std::ostream& operator<<(std::ostream& out, const Coin& value) {
    return out << value.ToString();
}

}  // namespace MyCurrancy
