#pragma once

#include <algorithm>
#include <cstddef>

#include <immintrin.h>

#include "engine/kernels/KernelBlocks.hpp"

// The kernel runs kc terms on one tile of c. a holds kc groups of `rows` values, b kc
// groups of `cols` values; the tile c (leading dimension ldc) is loaded when `load`, else
// starts at +0.0. Only its first `height` rows and `width` columns are read and written: a
// tile cut by the edge of c computes padding lanes that are never stored. With skipZeros,
// terms whose factor from a is +-0.0 are left out.
//
// 24 rows (three 512-bit vectors) by 8 columns: 24 accumulators of the 32 registers, so
// that each loaded value of a serves several multiplies. Multiply and add stay two
// instructions, as on the AVX2 path; a term left out is a masked add.
struct Avx512Tile : KernelBlocks::Avx512 {
    static constexpr std::size_t vectors = rows / 8;

    // The lanes of vector v of the tile's rows that lie inside c.
    static __mmask8 RowMask(std::size_t height, std::size_t v)
    {
        const std::size_t inside = height > 8 * v ? std::min<std::size_t>(height - 8 * v, 8) : 0;
        return static_cast<__mmask8>((1u << inside) - 1);
    }

    // fl(a * *b) in every lane, the factor broadcast by the multiply's own load: a
    // broadcast of its own would take a slot of the floating-point pipes that the multiplies
    // and adds need (on Zen 4 a quarter of the tile's rate). The compiler merges the
    // broadcasts of one factor into one register, so the multiply is written out.
    __attribute__((target("avx512f"))) static __m512d MultiplyByBroadcast(__m512d a, const double* b)
    {
        __m512d product;
        asm("vmulpd %[b]%{1to8%}, %[a], %[product]" : [product] "=v"(product) : [a] "v"(a), [b] "m"(*b));
        return product;
    }

    template <bool skipZeros>
    __attribute__((target("avx512f"))) static void Kernel(std::size_t kc, const double* a, const double* b, double* c,
                                                          std::size_t ldc, std::size_t height, std::size_t width,
                                                          bool load)
    {
        __mmask8 mask[vectors];
#pragma GCC unroll 3
        for (std::size_t v = 0; v < vectors; ++v) {
            mask[v] = RowMask(height, v);
        }
        __m512d sum[vectors][cols];
#pragma GCC unroll 8
        for (std::size_t j = 0; j < cols; ++j) {
#pragma GCC unroll 3
            for (std::size_t v = 0; v < vectors; ++v) {
                sum[v][j] =
                    load && j < width ? _mm512_maskz_loadu_pd(mask[v], c + j * ldc + 8 * v) : _mm512_setzero_pd();
            }
        }
        const __m512d zero = _mm512_setzero_pd();
        for (std::size_t p = 0; p < kc; ++p, a += rows, b += cols) {
            __m512d av[vectors];
            __mmask8 keep[vectors];
#pragma GCC unroll 3
            for (std::size_t v = 0; v < vectors; ++v) {
                av[v] = _mm512_loadu_pd(a + 8 * v);
                keep[v] = skipZeros ? _mm512_cmp_pd_mask(av[v], zero, _CMP_NEQ_UQ) : 0xff;
            }
#pragma GCC unroll 8
            for (std::size_t j = 0; j < cols; ++j) {
#pragma GCC unroll 3
                for (std::size_t v = 0; v < vectors; ++v) {
                    const __m512d term = MultiplyByBroadcast(av[v], b + j);
                    sum[v][j] = skipZeros ? _mm512_mask_add_pd(sum[v][j], keep[v], sum[v][j], term)
                                          : _mm512_add_pd(sum[v][j], term);
                }
            }
        }
#pragma GCC unroll 8
        for (std::size_t j = 0; j < cols; ++j) {
            if (j >= width) {
                break;
            }
#pragma GCC unroll 3
            for (std::size_t v = 0; v < vectors; ++v) {
                _mm512_mask_storeu_pd(c + j * ldc + 8 * v, mask[v], sum[v][j]);
            }
        }
    }
};
