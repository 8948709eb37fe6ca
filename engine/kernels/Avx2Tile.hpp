#pragma once

#include <cstddef>

#include <immintrin.h>

#include "engine/kernels/KernelBlocks.hpp"

// The kernel runs kc terms on one tile of c. a holds kc groups of `rows` values, b kc
// groups of `cols` values; the tile c (leading dimension ldc) is loaded when `load`, else
// starts at +0.0. Only its first `height` rows and `width` columns are read and written: a
// tile cut by the edge of c computes padding lanes that are never stored. With skipZeros,
// terms whose factor from a is +-0.0 are left out.
//
// 8 rows (two 256-bit vectors) by 6 columns: 12 accumulators of the 16 registers.
// Multiply and add stay two instructions: the build forbids contraction and the target
// has no FMA.
struct Avx2Tile : KernelBlocks::Avx2 {

    // The lanes of the tile's upper (half 0) or lower (half 1) four rows that lie inside c.
    __attribute__((target("avx2"))) static __m256i RowMask(std::size_t height, int half)
    {
        const __m256i lane = _mm256_setr_epi64x(0, 1, 2, 3);
        const __m256i limit = _mm256_set1_epi64x(static_cast<long long>(height) - 4 * half);
        return _mm256_cmpgt_epi64(limit, lane);
    }

    template <bool skipZeros>
    __attribute__((target("avx2"))) static void Kernel(std::size_t kc, const double* a, const double* b, double* c,
                                                       std::size_t ldc, std::size_t height, std::size_t width,
                                                       bool load)
    {
        const bool allRows = height == rows;
        const __m256i mask0 = RowMask(height, 0);
        const __m256i mask1 = RowMask(height, 1);
        __m256d sum[2][cols];
#pragma GCC unroll 6
        for (std::size_t j = 0; j < cols; ++j) {
            sum[0][j] = sum[1][j] = _mm256_setzero_pd();
            if (load && j < width) {
                sum[0][j] = allRows ? _mm256_loadu_pd(c + j * ldc) : _mm256_maskload_pd(c + j * ldc, mask0);
                sum[1][j] = allRows ? _mm256_loadu_pd(c + j * ldc + 4) : _mm256_maskload_pd(c + j * ldc + 4, mask1);
            }
        }
        const __m256d zero = _mm256_setzero_pd();
        // Four terms an iteration. A term's 12 multiplies, 12 adds and 8 loads nearly fill
        // the six instructions a core dispatches a cycle, which two threads on one core
        // share; the loop's own instructions then take little of them.
#pragma GCC unroll 4
        for (std::size_t p = 0; p < kc; ++p) {
            const double* aTerm = a + p * rows;
            const __m256d a0 = _mm256_loadu_pd(aTerm);
            const __m256d a1 = _mm256_loadu_pd(aTerm + 4);
            const __m256d keep0 = _mm256_cmp_pd(a0, zero, _CMP_NEQ_UQ);
            const __m256d keep1 = _mm256_cmp_pd(a1, zero, _CMP_NEQ_UQ);
#pragma GCC unroll 6
            for (std::size_t j = 0; j < cols; ++j) {
                const __m256d bv = _mm256_broadcast_sd(b + p * cols + j);
                const __m256d s0 = _mm256_add_pd(sum[0][j], _mm256_mul_pd(a0, bv));
                const __m256d s1 = _mm256_add_pd(sum[1][j], _mm256_mul_pd(a1, bv));
                sum[0][j] = skipZeros ? _mm256_blendv_pd(sum[0][j], s0, keep0) : s0;
                sum[1][j] = skipZeros ? _mm256_blendv_pd(sum[1][j], s1, keep1) : s1;
            }
        }
#pragma GCC unroll 6
        for (std::size_t j = 0; j < cols; ++j) {
            if (j >= width) {
                break;
            }
            if (allRows) {
                _mm256_storeu_pd(c + j * ldc, sum[0][j]);
                _mm256_storeu_pd(c + j * ldc + 4, sum[1][j]);
            } else {
                _mm256_maskstore_pd(c + j * ldc, mask0, sum[0][j]);
                _mm256_maskstore_pd(c + j * ldc + 4, mask1, sum[1][j]);
            }
        }
    }
};
