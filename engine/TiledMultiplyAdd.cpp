#include "engine/TiledMultiplyAdd.hpp"

#include <algorithm>
#include <vector>

#include <immintrin.h>

#include "engine/KernelPath.hpp"

namespace {

// Register tile: 8 rows (two AVX2 vectors) by 6 columns, 12 accumulators.
constexpr std::size_t tileRows = 8;
constexpr std::size_t tileCols = 6;
// Cache blocks: a packed block of a (blockRows x blockDepth) stays in L2, a packed
// column strip of b (blockDepth x tileCols) in L1.
constexpr std::size_t blockDepth = 384;
constexpr std::size_t blockRows = 96;
constexpr std::size_t blockCols = 1020;

// Runs kc terms on one tile. a holds kc groups of tileRows values, b kc groups of
// tileCols values; the tile c (leading dimension ldc) is loaded when `load`, else starts
// at +0.0. Only its first `rows` rows and `cols` columns are read and written: a tile cut
// by the edge of c computes padding lanes that are never stored.
using TileKernel = void (*)(std::size_t kc, const double* a, const double* b, double* c,
                            std::size_t ldc, std::size_t rows, std::size_t cols, bool load);

template <bool skipZeros>
void PortableTile(std::size_t kc, const double* a, const double* b, double* c, std::size_t ldc,
                  std::size_t rows, std::size_t cols, bool load)
{
    double sum[tileRows * tileCols] = {};
    for (std::size_t j = 0; j < cols && load; ++j) {
        for (std::size_t i = 0; i < rows; ++i) {
            sum[i + j * tileRows] = c[i + j * ldc];
        }
    }
    for (std::size_t p = 0; p < kc; ++p, a += tileRows, b += tileCols) {
        for (std::size_t j = 0; j < tileCols; ++j) {
            for (std::size_t i = 0; i < tileRows; ++i) {
                if (!skipZeros || a[i] != 0.0) {
                    const double term = a[i] * b[j];
                    sum[i + j * tileRows] = sum[i + j * tileRows] + term;
                }
            }
        }
    }
    for (std::size_t j = 0; j < cols; ++j) {
        for (std::size_t i = 0; i < rows; ++i) {
            c[i + j * ldc] = sum[i + j * tileRows];
        }
    }
}

// The lanes of the tile's upper (half 0) or lower (half 1) four rows that lie inside c.
__attribute__((target("avx2"))) __m256i RowMask(std::size_t rows, int half)
{
    const __m256i lane = _mm256_setr_epi64x(0, 1, 2, 3);
    const __m256i limit = _mm256_set1_epi64x(static_cast<long long>(rows) - 4 * half);
    return _mm256_cmpgt_epi64(limit, lane);
}

// Multiply and add stay two instructions: the build forbids contraction and the target
// has no FMA. With skipZeros, lanes whose factor from a is +-0.0 keep their sum.
template <bool skipZeros>
__attribute__((target("avx2"))) void Avx2Tile(std::size_t kc, const double* a,
                                               const double* b, double* c, std::size_t ldc,
                                               std::size_t rows, std::size_t cols, bool load)
{
    const bool allRows = rows == tileRows;
    const __m256i mask0 = RowMask(rows, 0);
    const __m256i mask1 = RowMask(rows, 1);
    __m256d sum[2][tileCols];
#pragma GCC unroll 6
    for (std::size_t j = 0; j < tileCols; ++j) {
        sum[0][j] = sum[1][j] = _mm256_setzero_pd();
        if (load && j < cols) {
            sum[0][j] = allRows ? _mm256_loadu_pd(c + j * ldc)
                                : _mm256_maskload_pd(c + j * ldc, mask0);
            sum[1][j] = allRows ? _mm256_loadu_pd(c + j * ldc + 4)
                                : _mm256_maskload_pd(c + j * ldc + 4, mask1);
        }
    }
    const __m256d zero = _mm256_setzero_pd();
    for (std::size_t p = 0; p < kc; ++p, a += tileRows, b += tileCols) {
        const __m256d a0 = _mm256_loadu_pd(a);
        const __m256d a1 = _mm256_loadu_pd(a + 4);
        const __m256d keep0 = _mm256_cmp_pd(a0, zero, _CMP_NEQ_UQ);
        const __m256d keep1 = _mm256_cmp_pd(a1, zero, _CMP_NEQ_UQ);
#pragma GCC unroll 6
        for (std::size_t j = 0; j < tileCols; ++j) {
            const __m256d bv = _mm256_broadcast_sd(b + j);
            const __m256d s0 = _mm256_add_pd(sum[0][j], _mm256_mul_pd(a0, bv));
            const __m256d s1 = _mm256_add_pd(sum[1][j], _mm256_mul_pd(a1, bv));
            sum[0][j] = skipZeros ? _mm256_blendv_pd(sum[0][j], s0, keep0) : s0;
            sum[1][j] = skipZeros ? _mm256_blendv_pd(sum[1][j], s1, keep1) : s1;
        }
    }
#pragma GCC unroll 6
    for (std::size_t j = 0; j < tileCols; ++j) {
        if (j >= cols) {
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

struct TileKernels {
    TileKernel plain;
    TileKernel skippingZeros;
};

TileKernels ChooseKernels()
{
    if (KernelPath::UseAvx2()) {
        return {Avx2Tile<false>, Avx2Tile<true>};
    }
    return {PortableTile<false>, PortableTile<true>};
}

// Packs kc groups of `width` values into consecutive groups: group p holds the first
// `count` values from source + p * along, spaced `across` apart, then zeros.
template <std::size_t width>
void PackStrip(const double* source, std::size_t along, std::size_t across, std::size_t count,
               std::size_t kc, double* out)
{
    if (count == width && across == 1) {
        for (std::size_t p = 0; p < kc; ++p, source += along, out += width) {
            for (std::size_t i = 0; i < width; ++i) {
                out[i] = source[i];
            }
        }
    } else if (count == width) {
        for (std::size_t p = 0; p < kc; ++p, source += along, out += width) {
            for (std::size_t i = 0; i < width; ++i) {
                out[i] = source[i * across];
            }
        }
    } else {
        for (std::size_t p = 0; p < kc; ++p, source += along, out += width) {
            for (std::size_t i = 0; i < width; ++i) {
                out[i] = i < count ? source[i * across] : 0.0;
            }
        }
    }
}

// Whether any of the first `count` values of the kc packed groups is +-0.0.
bool StripHasZero(const double* packed, std::size_t count, std::size_t kc)
{
    unsigned zeros = 0;
    for (std::size_t p = 0; p < kc; ++p, packed += tileRows) {
        for (std::size_t i = 0; i < count; ++i) {
            zeros |= packed[i] == 0.0;
        }
    }
    return zeros != 0;
}

// Packs rows [i0, i0 + mc) and terms [p0, p0 + kc) of a into tile-high strips. With
// zeros to skip, records per strip whether any real factor is +-0.0.
void PackRows(TiledMultiplyAdd::View a, std::size_t m, std::size_t i0, std::size_t mc,
              std::size_t p0, std::size_t kc, TiledMultiplyAdd::Zeros zeros, double* packed,
              std::vector<char>& stripHasZero)
{
    stripHasZero.assign((mc + tileRows - 1) / tileRows, 0);
    for (std::size_t strip = 0; strip * tileRows < mc; ++strip) {
        const std::size_t first = i0 + strip * tileRows;
        const std::size_t count = std::min(tileRows, m - first);
        double* out = packed + strip * tileRows * kc;
        PackStrip<tileRows>(a.data + p0 * a.colStep + first * a.rowStep, a.colStep, a.rowStep,
                            count, kc, out);
        stripHasZero[strip] =
            zeros == TiledMultiplyAdd::Zeros::Skip && StripHasZero(out, count, kc);
    }
}

// Packs terms [p0, p0 + kc) and columns [j0, j0 + nc) of b into tile-wide strips.
void PackColumns(TiledMultiplyAdd::View b, std::size_t n, std::size_t p0, std::size_t kc,
                 std::size_t j0, std::size_t nc, double* packed)
{
    for (std::size_t strip = 0; strip * tileCols < nc; ++strip) {
        const std::size_t first = j0 + strip * tileCols;
        PackStrip<tileCols>(b.data + p0 * b.rowStep + first * b.colStep, b.rowStep, b.colStep,
                            std::min(tileCols, n - first), kc, packed + strip * tileCols * kc);
    }
}

// Packing space, kept from call to call so that small multiply-adds pay no allocation.
thread_local std::vector<double> packedRows;
thread_local std::vector<double> packedColumns;
thread_local std::vector<char> stripHasZero;

template <typename Element>
void Grow(std::vector<Element>& buffer, std::size_t size)
{
    if (buffer.size() < size) {
        buffer.resize(size);
    }
}

void FillPositiveZero(double* c, std::size_t ldc, std::size_t m, std::size_t n)
{
    for (std::size_t j = 0; j < n; ++j) {
        std::fill(c + j * ldc, c + j * ldc + m, 0.0);
    }
}

}

void TiledMultiplyAdd::Run(View a, View b, double* c, std::size_t ldc, std::size_t m,
                           std::size_t k, std::size_t n, Start start, Zeros zeros)
{
    if (m == 0 || n == 0) {
        return;
    }
    if (k == 0) {
        if (start == Start::Zero) {
            FillPositiveZero(c, ldc, m, n);
        }
        return;
    }
    const TileKernels kernels = ChooseKernels();
    Reserve(m, k, n);
    std::vector<double>& packedB = packedColumns;
    std::vector<double>& packedA = packedRows;
    for (std::size_t j0 = 0; j0 < n; j0 += blockCols) {
        const std::size_t nc = std::min(blockCols, n - j0);
        for (std::size_t p0 = 0; p0 < k; p0 += blockDepth) {
            const std::size_t kc = std::min(blockDepth, k - p0);
            const bool load = p0 > 0 || start == Start::Existing;
            PackColumns(b, n, p0, kc, j0, nc, packedB.data());
            for (std::size_t i0 = 0; i0 < m; i0 += blockRows) {
                const std::size_t mc = std::min(blockRows, m - i0);
                PackRows(a, m, i0, mc, p0, kc, zeros, packedA.data(), stripHasZero);
                for (std::size_t jr = 0; jr < nc; jr += tileCols) {
                    const double* bStrip = packedB.data() + jr * kc;
                    const std::size_t cols = std::min(tileCols, nc - jr);
                    for (std::size_t ir = 0; ir < mc; ir += tileRows) {
                        const double* aStrip = packedA.data() + ir * kc;
                        const std::size_t rows = std::min(tileRows, mc - ir);
                        const TileKernel kernel =
                            stripHasZero[ir / tileRows] ? kernels.skippingZeros : kernels.plain;
                        kernel(kc, aStrip, bStrip, c + (i0 + ir) + (j0 + jr) * ldc, ldc, rows,
                               cols, load);
                    }
                }
            }
        }
    }
}

void TiledMultiplyAdd::Reserve(std::size_t m, std::size_t k, std::size_t n)
{
    const std::size_t depth = std::min(blockDepth, k);
    const std::size_t width = std::min(blockCols, (n + tileCols - 1) / tileCols * tileCols);
    const std::size_t height = std::min(blockRows, (m + tileRows - 1) / tileRows * tileRows);
    Grow(packedColumns, depth * width);
    Grow(packedRows, depth * height);
    stripHasZero.reserve(height / tileRows);
}
