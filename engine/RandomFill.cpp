#include "engine/RandomFill.hpp"

#include "engine/RandomGenerator.hpp"
#include "engine/threads/EngineThreads.hpp"

#include <cstddef>

void RandomFill::Fill(double* block, std::uint32_t rows, std::uint32_t cols, double scale)
{
    const std::uint32_t seed = RandomGenerator::State();
    const std::size_t elements = std::size_t{rows} * cols;
    // Element (i, j) takes draw i * cols + j + 1 after the seed: the one below it comes cols
    // draws later, the one to its right one draw later.
    const RandomGenerator::Jump down(cols);
    const RandomGenerator::Jump right(1);
    const unsigned threads = EngineThreads::For(static_cast<double>(elements), cols);
    const std::size_t parts = EngineThreads::PartsFor(threads, cols);
    EngineThreads::Share(threads, parts, [&](std::size_t part, unsigned) {
        const std::size_t first = EngineThreads::FirstPiece(cols, part, parts);
        const std::size_t end = EngineThreads::FirstPiece(cols, part + 1, parts);
        std::uint32_t top = RandomGenerator::Jump(first + 1).From(seed);
        for (std::size_t j = first; j < end; ++j, top = right.From(top)) {
            double* const column = block + j * rows;
            std::uint32_t state = top;
            for (std::size_t i = 0; i < rows; ++i, state = down.From(state))
                column[i] = RandomGenerator::Scaled(RandomGenerator::DrawAt(state), scale);
        }
    });
    RandomGenerator::Seed(RandomGenerator::Jump(elements).From(seed));
}
