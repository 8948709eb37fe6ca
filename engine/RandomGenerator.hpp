#pragma once

#include <cstdint>

// The classic run-time library generator: a 32-bit linear congruential state per thread that
// yields 15-bit draws.
class RandomGenerator {
public:
    static constexpr int maximum = 32767;

    // Any number of the generator's steps composed into one: state * multiplier + increment
    // (mod 2^32), so a thread can start its share of a long sequence at its own offset.
    class Jump {
    public:
        explicit Jump(std::uint64_t steps);
        std::uint32_t From(std::uint32_t state) const { return state * multiplier + increment; }

    private:
        std::uint32_t multiplier = 1;
        std::uint32_t increment = 0;
    };

    static void Seed(std::uint32_t seed);
    static std::uint32_t State();
    // A draw from 0 to maximum.
    static int Draw();
    // The draw that the step to `state` yields.
    static int DrawAt(std::uint32_t state) { return static_cast<int>((state >> 16) & 0x7FFFu); }
    // A draw as a value in [0, scale]: draw * scale / 32767.0, each step rounded.
    static double Scaled(int draw, double scale) { return static_cast<double>(draw) * scale / maximum; }
};
