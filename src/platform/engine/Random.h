#pragma once
// Seedable random numbers shared by the game. Integer ranges exclude the upper bound; float
// ranges include both ends.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void InitState(std::uint32_t seed) { Engine().seed(seed); }
    static int Range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Engine());
    }
    static float Range(float minInclusive, float maxInclusive) {
        if (maxInclusive <= minInclusive) return minInclusive;
        return minInclusive + (maxInclusive - minInclusive) * value();
    }
    // In 0..1, both ends included.
    static float value() { return static_cast<float>(Engine()() & 0xFFFFFF) / static_cast<float>(0xFFFFFF); }

private:
    static std::mt19937& Engine() {
        static std::mt19937 generator{std::random_device{}()};
        return generator;
    }
};

}  // namespace engine
