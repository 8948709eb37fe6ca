/*
 * Writes the transpose of a column-major rows x cols block into dst, which must not overlap src.
 */
#include "engine/BlockTranspose.hpp"

#include <cstddef>

void BlockTranspose::Transpose(const double* src, double* dst, std::uint32_t rows, std::uint32_t cols)
{
    for (std::size_t j = 0; j < cols; ++j) {
        for (std::size_t i = 0; i < rows; ++i) {
            dst[j + i * cols] = src[i + j * rows];
        }
    }
}
