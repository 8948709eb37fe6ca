#pragma once

#include <cstddef>

#include "engine/kernels/KernelBlocks.hpp"

// The kernel runs kc terms on one tile of c. a holds kc groups of `rows` values, b kc
// groups of `cols` values; the tile c (leading dimension ldc) is loaded when `load`, else
// starts at +0.0. Only its first `height` rows and `width` columns are read and written: a
// tile cut by the edge of c computes padding lanes that are never stored. With skipZeros,
// terms whose factor from a is +-0.0 are left out.
//
// 8 rows by 6 columns in plain C++.
struct PortableTile : KernelBlocks::Portable {

    template <bool skipZeros>
    static void Kernel(std::size_t kc, const double* a, const double* b, double* c, std::size_t ldc, std::size_t height,
                       std::size_t width, bool load)
    {
        double sum[rows * cols] = {};
        for (std::size_t j = 0; j < width && load; ++j) {
            for (std::size_t i = 0; i < height; ++i) {
                sum[i + j * rows] = c[i + j * ldc];
            }
        }
        for (std::size_t p = 0; p < kc; ++p, a += rows, b += cols) {
            for (std::size_t j = 0; j < cols; ++j) {
                for (std::size_t i = 0; i < rows; ++i) {
                    if (!skipZeros || a[i] != 0.0) {
                        const double term = a[i] * b[j];
                        sum[i + j * rows] = sum[i + j * rows] + term;
                    }
                }
            }
        }
        for (std::size_t j = 0; j < width; ++j) {
            for (std::size_t i = 0; i < height; ++i) {
                c[i + j * ldc] = sum[i + j * rows];
            }
        }
    }
};
