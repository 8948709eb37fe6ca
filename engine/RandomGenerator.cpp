/*
 * Advances a per-thread state one step per draw, or composes many steps into one jump, with
 * unsigned wraparound as the modulus.
 */
#include "engine/RandomGenerator.hpp"

namespace {

constexpr std::uint32_t stepMultiplier = 1103515245u;
constexpr std::uint32_t stepIncrement = 12345u;

thread_local std::uint32_t state = 1;

} // namespace

// Squares the one-step map while halving `steps`, composing in the powers whose bit is set.
RandomGenerator::Jump::Jump(std::uint64_t steps)
{
    std::uint32_t powerMultiplier = stepMultiplier;
    std::uint32_t powerIncrement = stepIncrement;
    for (; steps != 0; steps >>= 1) {
        if (steps & 1) {
            multiplier *= powerMultiplier;
            increment = increment * powerMultiplier + powerIncrement;
        }
        // Doing x * m + c twice gives x * m * m + c * (m + 1), so this needs the multiplier before
        // it is squared.
        powerIncrement *= powerMultiplier + 1;
        powerMultiplier *= powerMultiplier;
    }
}

void RandomGenerator::Seed(std::uint32_t seed)
{
    state = seed;
}

std::uint32_t RandomGenerator::State()
{
    return state;
}

int RandomGenerator::Draw()
{
    // The state steps before the draw is taken: seed 1 becomes 1103527590, which yields 16838.
    state = state * stepMultiplier + stepIncrement;
    return DrawAt(state);
}
