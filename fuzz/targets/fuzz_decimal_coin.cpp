// Decimal and Coin: the text the store keeps a balance in, read back; arithmetic on what was read;
// every display form of it, including the .NET-style patterns with a fuzzed pattern. Each read that
// succeeds must give back its own text: a balance saved and loaded is the same balance.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "core/Coin.h"
#include "core/CurrancyConvertor.h"
#include "core/CurrancyDigits.h"
#include "core/Decimal.h"
#include "core/NumberFormat.h"
#include "platform/engine/Exceptions.h"

namespace {

using core::Decimal;
using engine::ArgumentException;
using engine::DivideByZeroException;
using engine::FormatException;
using engine::OverflowException;

void Check(bool condition) {
    if (!condition) std::abort();
}

// A value read back from its own text is the same value with the same digits.
void CheckRoundTrip(const Decimal& value) {
    const std::string text = value.ToString();
    Decimal again;
    Check(Decimal::TryParse(text, again));
    Check(again == value);
    Check(again.ToString() == text);
}

void ShowEveryWay(const Decimal& value, const std::string& pattern) {
    MyCurrancy::Coin coin(value);
    (void)coin.ToStringInCurrancy();
    (void)coin.ToPercentage();
    (void)MyCurrancy::CurrancyConvertor::FormatNumberCurrency(value);
    (void)MyCurrancy::CurrancyConvertor::ToCurrencyFormat(value);
    (void)value.ToDouble();
    (void)value.GetHashCode();
    fuzzsupport::Expecting<FormatException, ArgumentException>([&] { (void)core::FormatNumber(value, pattern); });
    fuzzsupport::Expecting<FormatException, ArgumentException>(
        [&] { (void)core::FormatComposite(pattern, value); });
}

void Arithmetic(const Decimal& a, const Decimal& b) {
    Check(Decimal::Compare(a, b) == -Decimal::Compare(b, a));
    fuzzsupport::Expecting<OverflowException>([&] { CheckRoundTrip(a + b); });
    fuzzsupport::Expecting<OverflowException>([&] { CheckRoundTrip(a - b); });
    fuzzsupport::Expecting<OverflowException>([&] { CheckRoundTrip(a * b); });
    fuzzsupport::Expecting<OverflowException, DivideByZeroException>([&] { CheckRoundTrip(a / b); });
    MyCurrancy::Coin coin(a);
    fuzzsupport::Expecting<OverflowException>([&] { coin.Multiplay(b.ToFloat()); });
    fuzzsupport::Expecting<OverflowException>([&] { coin.Subtract(MyCurrancy::Coin(b)); });
}

// Reads text as the store's decimal reader does; false when it is not a decimal.
bool Read(const std::string& text, bool exponent, Decimal& out) {
    const bool ok = Decimal::TryParse(text, out, exponent);
    bool threw = false;
    try {
        (void)Decimal::Parse(text, exponent);
    } catch (const FormatException&) {
        threw = true;
    } catch (const OverflowException&) {
        threw = true;
    }
    Check(ok != threw);  // the two readers agree
    return ok;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const bool exponent = input.ConsumeBool();
    const std::string first = input.ConsumeRandomLengthString(64);
    const std::string second = input.ConsumeRandomLengthString(64);
    const std::string pattern = input.ConsumeRandomLengthString(48);

    Decimal a, b;
    const bool haveA = Read(first, exponent, a);
    const bool haveB = Read(second, exponent, b);
    if (haveA) {
        CheckRoundTrip(a);
        ShowEveryWay(a, pattern);
    }
    if (haveA && haveB) Arithmetic(a, b);

    // Values from raw parts and from binary floating point, as the tuning and the upgrades make them.
    const uint64_t low = input.ConsumeIntegral<uint64_t>();
    const uint32_t high = input.ConsumeIntegral<uint32_t>();
    const int scale = input.ConsumeIntegralInRange(-2, 31);
    const bool negative = input.ConsumeBool();
    fuzzsupport::Expecting<ArgumentException>([&] {
        const Decimal raw = Decimal::FromParts((static_cast<core::uint128>(high) << 64) | low, scale, negative);
        CheckRoundTrip(raw);
        ShowEveryWay(raw, pattern);
    });
    const double real = input.ConsumeFloatingPoint<double>();
    fuzzsupport::Expecting<OverflowException>([&] { CheckRoundTrip(Decimal::FromDouble(real)); });
    fuzzsupport::Expecting<OverflowException>([&] { CheckRoundTrip(Decimal::FromFloat(static_cast<float>(real))); });
    const auto digits = static_cast<MyCurrancy::CurrancyDigits>(input.ConsumeIntegralInRange(-1, 40));
    fuzzsupport::Expecting<OverflowException>(
        [&] { (void)MyCurrancy::CurrancyConvertor::CurrancyFrom(digits, static_cast<float>(real)).ToStringInCurrancy(); });
    (void)core::FormatNumber(real, "0.##");
    (void)core::DoubleToString(real);
    (void)core::FloatToString(static_cast<float>(real));
    (void)MyCurrancy::CurrancyConvertor::ToCurrencyFormat(static_cast<int64_t>(low));
    return 0;
}
