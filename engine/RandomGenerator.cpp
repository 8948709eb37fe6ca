#include "engine/RandomGenerator.hpp"

namespace {

thread_local std::uint32_t state = 1;

} // namespace

void RandomGenerator::Seed(std::uint32_t seed)
{
    state = seed;
}

int RandomGenerator::Draw()
{
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 16) & 0x7FFFu);
}
