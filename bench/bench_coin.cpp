// The currency's hot paths: production added to the balance every second, costs scaled by float
// factors, balance-against-cost checks on every row refresh, and the suffix display several times
// per second.
#include <benchmark/benchmark.h>

#include <string>

#include "core/Coin.h"
#include "core/CurrancyConvertor.h"

namespace {

using core::Decimal;
using MyCurrancy::Coin;
using MyCurrancy::CurrancyConvertor;

Coin C(const char* text) {
    return Coin(Decimal::Parse(text));
}

// The balance and production share their scale: the inline same-scale sum.
void BM_CoinAddSameScale(benchmark::State& state) {
    Coin balance = C("1000000000000.25");
    Coin production = C("12345.67");
    for (auto _ : state) {
        benchmark::DoNotOptimize(production);
        balance.Add(production);
        benchmark::DoNotOptimize(balance);
    }
}
BENCHMARK(BM_CoinAddSameScale);

// Scales differ (a price from CurrancyFrom plus a one-decimal production): the operand is scaled up.
void BM_CoinAddMixedScale(benchmark::State& state) {
    Coin balance = C("159999995.95806000000000000");
    Coin production = C("12.5");
    for (auto _ : state) {
        benchmark::DoNotOptimize(production);
        balance.Add(production);
        benchmark::DoNotOptimize(balance);
    }
}
BENCHMARK(BM_CoinAddMixedScale);

// A cost times a float factor (the factor becomes the decimal 0.85); no rounding needed.
void BM_CoinMultiplayFloat(benchmark::State& state) {
    const Coin cost = C("1234567.89");
    float factor = 0.85f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(factor);
        Coin scaled = cost;
        scaled.Multiplay(factor);
        benchmark::DoNotOptimize(scaled);
    }
}
BENCHMARK(BM_CoinMultiplayFloat);

// The product passes 96 bits, so digits are dropped and rounded.
void BM_CoinMultiplayFloatRounding(benchmark::State& state) {
    const Coin cost = C("792281625142643375935439.5033");
    float factor = 1.15f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(factor);
        Coin scaled = cost;
        scaled.Multiplay(factor);
        benchmark::DoNotOptimize(scaled);
    }
}
BENCHMARK(BM_CoinMultiplayFloatRounding);

void BM_CoinCompareSameScale(benchmark::State& state) {
    Coin balance = C("1234567.50"), cost = C("1234567.49");
    for (auto _ : state) {
        benchmark::DoNotOptimize(balance);
        benchmark::DoNotOptimize(cost);
        bool affordable = balance >= cost;
        benchmark::DoNotOptimize(affordable);
    }
}
BENCHMARK(BM_CoinCompareSameScale);

void BM_CoinCompareMixedScale(benchmark::State& state) {
    Coin balance = C("159999995.95806000000000000"), cost = C("160000000");
    for (auto _ : state) {
        benchmark::DoNotOptimize(balance);
        benchmark::DoNotOptimize(cost);
        bool affordable = balance >= cost;
        benchmark::DoNotOptimize(affordable);
    }
}
BENCHMARK(BM_CoinCompareMixedScale);

void BM_FormatNumberCurrency(benchmark::State& state) {
    static const char* const kValues[] = {"9876.4", "1234567", "159999995.95806000000000000",
                                          "123456789012345678901234", "79228162514264337593543950335"};
    const Decimal value = Decimal::Parse(kValues[state.range(0)]);
    state.SetLabel(kValues[state.range(0)]);
    for (auto _ : state) {
        std::string text = CurrancyConvertor::FormatNumberCurrency(value);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_FormatNumberCurrency)->DenseRange(0, 4);

}  // namespace
