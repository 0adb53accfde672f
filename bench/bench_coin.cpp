// The currency's hot paths: production added to the balance every second, costs scaled by float
// factors, balance-against-cost checks on every row refresh, and the suffix display several times
// per second.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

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

// --- the same operations on 1024 random values: mixed scales and magnitudes, as a late game
// holds them, so that no single fast path is measured alone. bench/coin_dotnet.sh times the
// runtime decimal on the same values (bench/coin_dotnet/CoinBench.cs draws them alike) ---
namespace {

constexpr size_t kRandomCount = 1024;

// A positive value of `minBits`..`maxBits` bits of coefficient and scale 0..`maxScale`.
Decimal RandomDecimal(std::mt19937_64& random, int minBits, int maxBits, int maxScale) {
    const int bits = std::uniform_int_distribution<int>(minBits, maxBits)(random);
    core::uint128 coefficient = (static_cast<core::uint128>(random()) << 64) | random();
    coefficient &= (core::uint128{1} << bits) - 1;
    coefficient |= core::uint128{1} << (bits - 1);
    const int scale = std::uniform_int_distribution<int>(0, maxScale)(random);
    return Decimal::FromParts(coefficient, scale, false);
}

std::vector<Coin> RandomCoins(uint64_t seed, int minBits, int maxBits, int maxScale) {
    std::mt19937_64 random(seed);
    std::vector<Coin> coins;
    for (size_t i = 0; i < kRandomCount; ++i) coins.emplace_back(RandomDecimal(random, minBits, maxBits, maxScale));
    return coins;
}

// Factors as the game's multipliers are: 0.50 .. 2.00 in steps of 0.01.
std::vector<float> RandomFactors(uint64_t seed) {
    std::mt19937_64 random(seed);
    std::vector<float> factors;
    for (size_t i = 0; i < kRandomCount; ++i)
        factors.push_back(static_cast<float>(std::uniform_int_distribution<int>(50, 200)(random)) / 100.0f);
    return factors;
}

void BM_CoinRandomAdd(benchmark::State& state) {
    const std::vector<Coin> a = RandomCoins(1, 1, 94, 28), b = RandomCoins(2, 1, 94, 28);
    size_t i = 0;
    for (auto _ : state) {
        Coin sum = a[i];
        sum.Add(b[i]);
        benchmark::DoNotOptimize(sum);
        i = (i + 1) & (kRandomCount - 1);
    }
}
BENCHMARK(BM_CoinRandomAdd);

void BM_CoinRandomCompare(benchmark::State& state) {
    const std::vector<Coin> a = RandomCoins(3, 1, 96, 28), b = RandomCoins(4, 1, 96, 28);
    size_t i = 0;
    for (auto _ : state) {
        bool affordable = a[i] >= b[i];
        benchmark::DoNotOptimize(affordable);
        i = (i + 1) & (kRandomCount - 1);
    }
}
BENCHMARK(BM_CoinRandomCompare);

// Products that fit: coefficients of up to 64 bits, up to 10 decimals.
void BM_CoinRandomMultiplayFloat(benchmark::State& state) {
    const std::vector<Coin> values = RandomCoins(5, 1, 64, 10);
    const std::vector<float> factors = RandomFactors(6);
    size_t i = 0;
    for (auto _ : state) {
        Coin scaled = values[i];
        scaled.Multiplay(factors[i]);
        benchmark::DoNotOptimize(scaled);
        i = (i + 1) & (kRandomCount - 1);
    }
}
BENCHMARK(BM_CoinRandomMultiplayFloat);

// Products past 96 bits, rounded: coefficients of 80..95 bits at any scale.
void BM_CoinRandomMultiplayFloatRounding(benchmark::State& state) {
    const std::vector<Coin> values = RandomCoins(7, 80, 95, 28);
    const std::vector<float> factors = RandomFactors(8);
    size_t i = 0;
    for (auto _ : state) {
        Coin scaled = values[i];
        scaled.Multiplay(factors[i]);
        benchmark::DoNotOptimize(scaled);
        i = (i + 1) & (kRandomCount - 1);
    }
}
BENCHMARK(BM_CoinRandomMultiplayFloatRounding);

void BM_CoinRandomFormat(benchmark::State& state) {
    const std::vector<Coin> values = RandomCoins(9, 1, 96, 28);
    size_t i = 0;
    for (auto _ : state) {
        std::string text = CurrancyConvertor::FormatNumberCurrency(values[i].Value());
        benchmark::DoNotOptimize(text);
        i = (i + 1) & (kRandomCount - 1);
    }
}
BENCHMARK(BM_CoinRandomFormat);

}  // namespace
