#pragma once

#include <cstdint>

// The classic run-time library generator: a 32-bit linear congruential state per thread that
// yields 15-bit draws.
class RandomGenerator {
public:
    static constexpr int maximum = 32767;

    static void Seed(std::uint32_t seed);
    // A draw from 0 to maximum.
    static int Draw();
};
