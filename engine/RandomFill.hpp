#pragma once

#include <cstdint>

// The random fill of a matrix on the engine's threads. The draws are those of the generator
// taken element by element along the rows, but each thread fills whole columns, from top to
// bottom, starting the sequence at its own offset: the same values in the same cells as one
// thread walking the rows, written in storage order.
class RandomFill {
public:
    // Fills the rows x cols column-major block with the generator's next rows * cols draws
    // as values in [0, scale], and leaves the generator after the last of them.
    static void Fill(double* block, std::uint32_t rows, std::uint32_t cols, double scale);
};
