#pragma once

#include <cstdint>

// Transposition of a raw column-major block.
class BlockTranspose {
public:
    // src is rows x cols, dst (cols x rows) is written in full.
    static void Transpose(const double* src, double* dst, std::uint32_t rows, std::uint32_t cols);
};
