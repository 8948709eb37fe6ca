#include "engine/algorithms/BlockTranspose.hpp"

#include <algorithm>
#include <cstddef>

namespace {

// Square tiles small enough that a tile of the source and one of the destination stay
// in L1 while the tile is copied.
constexpr std::size_t tile = 32;

} // namespace

void BlockTranspose::Transpose(const double* src, double* dst, std::uint32_t rows, std::uint32_t cols)
{
    for (std::size_t j0 = 0; j0 < cols; j0 += tile) {
        const std::size_t j1 = std::min<std::size_t>(j0 + tile, cols);
        for (std::size_t i0 = 0; i0 < rows; i0 += tile) {
            const std::size_t i1 = std::min<std::size_t>(i0 + tile, rows);
            for (std::size_t i = i0; i < i1; ++i) {
                for (std::size_t j = j0; j < j1; ++j) {
                    dst[j + i * cols] = src[i + j * rows];
                }
            }
        }
    }
}
