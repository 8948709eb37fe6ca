#include "engine/TiledMultiplyAdd.hpp"

#include <algorithm>
#include <vector>

#include <immintrin.h>

#include "engine/EngineThreads.hpp"
#include "engine/KernelPath.hpp"

namespace {

// A path's register tile runs kc terms on one tile of c. a holds kc groups of `rows`
// values, b kc groups of `cols` values; the tile c (leading dimension ldc) is loaded when
// `load`, else starts at +0.0. Only its first `height` rows and `width` columns are read
// and written: a tile cut by the edge of c computes padding lanes that are never stored.
// With skipZeros, terms whose factor from a is +-0.0 are left out.
//
// Each path also names its cache blocks: a packed block of a (blockRows x blockDepth)
// stays in L2, a packed column strip of b (blockDepth x cols) in L1.

// The shape of the 8 x 6 tiles and their blocks.
struct EightBySix {
    static constexpr std::size_t rows = 8;
    static constexpr std::size_t cols = 6;
    static constexpr std::size_t blockDepth = 384;
    static constexpr std::size_t blockRows = 96;
    static constexpr std::size_t blockCols = 1020;
};

// 8 rows by 6 columns in plain C++.
struct PortableTile : EightBySix {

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

// 8 rows (two 256-bit vectors) by 6 columns: 12 accumulators of the 16 registers.
// Multiply and add stay two instructions: the build forbids contraction and the target
// has no FMA.
struct Avx2Tile : EightBySix {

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
        for (std::size_t p = 0; p < kc; ++p, a += rows, b += cols) {
            const __m256d a0 = _mm256_loadu_pd(a);
            const __m256d a1 = _mm256_loadu_pd(a + 4);
            const __m256d keep0 = _mm256_cmp_pd(a0, zero, _CMP_NEQ_UQ);
            const __m256d keep1 = _mm256_cmp_pd(a1, zero, _CMP_NEQ_UQ);
#pragma GCC unroll 6
            for (std::size_t j = 0; j < cols; ++j) {
                const __m256d bv = _mm256_broadcast_sd(b + j);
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

// 24 rows (three 512-bit vectors) by 8 columns: 24 accumulators of the 32 registers, so
// that each loaded value of a serves several multiplies. Multiply and add stay two
// instructions, as on the AVX2 path; a term left out is a masked add.
struct Avx512Tile {
    static constexpr std::size_t vectors = 3;
    static constexpr std::size_t rows = 8 * vectors;
    static constexpr std::size_t cols = 8;
    static constexpr std::size_t blockDepth = 320;
    static constexpr std::size_t blockRows = 168;
    static constexpr std::size_t blockCols = 1024;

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

// Packs kc groups of `width` values into consecutive groups: group p holds the first
// `count` values from source + p * along, spaced `across` apart, then zeros.
template <std::size_t width>
void PackStrip(const double* source, std::size_t along, std::size_t across, std::size_t count, std::size_t kc,
               double* out)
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

// Whether any of the first `count` values of the kc packed groups of `width` is +-0.0.
bool StripHasZero(const double* packed, std::size_t width, std::size_t count, std::size_t kc)
{
    unsigned zeros = 0;
    for (std::size_t p = 0; p < kc; ++p, packed += width) {
        for (std::size_t i = 0; i < count; ++i) {
            zeros |= packed[i] == 0.0;
        }
    }
    return zeros != 0;
}

template <typename Buffer>
void Grow(Buffer& buffer, std::size_t size)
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

// The space of the multiply-adds that the calling thread divides among threads: each
// share's workspace, and the rows of a that all shares read.
thread_local std::vector<TiledMultiplyAdd::Workspace> shareSpaces;
thread_local TiledMultiplyAdd::PackedRows sharedRows;

} // namespace

// The blocked multiply-add with one path's tile.
template <typename Tile>
class BlockedMultiplyAdd {
public:
    using View = TiledMultiplyAdd::View;
    using Zeros = TiledMultiplyAdd::Zeros;
    using Workspace = TiledMultiplyAdd::Workspace;
    using PackedRows = TiledMultiplyAdd::PackedRows;

    // Threads take whole tile-wide strips of c's columns, one depth block of terms after
    // the other: all threads pack the block's rows of a together, then each packs its own
    // columns of b and runs them.
    static void RunShared(View a, View b, double* c, std::size_t ldc, std::size_t m, std::size_t k, std::size_t n,
                          bool load, Zeros zeros)
    {
        const std::size_t strips = (n + Tile::cols - 1) / Tile::cols;
        const unsigned threads = EngineThreads::For(static_cast<double>(m) * static_cast<double>(k) * n, strips);
        const std::size_t parts = EngineThreads::PartsFor(threads, strips);
        // The calling thread's own, also where the other threads use them.
        std::vector<Workspace>& spaces = shareSpaces;
        PackedRows& packed = sharedRows;
        if (spaces.size() < threads) {
            spaces.resize(threads);
        }
        for (unsigned thread = 0; thread < threads; ++thread) {
            Reserve(spaces[thread], m, k, (strips + parts - 1) / parts * Tile::cols);
        }
        if (threads == 1) {
            Run(spaces[0], a, b, c, ldc, m, k, n, load, zeros);
            return;
        }
        Reserve(packed, m, std::min(Tile::blockDepth, k));
        const std::size_t rowStrips = (m + Tile::rows - 1) / Tile::rows;
        const std::size_t rowParts = EngineThreads::PartsFor(threads, rowStrips);
        for (std::size_t p0 = 0; p0 < k; p0 += Tile::blockDepth) {
            const std::size_t kc = std::min(Tile::blockDepth, k - p0);
            const View terms{a.data + p0 * a.colStep, a.rowStep, a.colStep};
            packed.m = m;
            packed.k = kc;
            EngineThreads::Share(threads, rowParts, [&](std::size_t part, unsigned) {
                PackRowStrips(terms, m, kc, EngineThreads::FirstPiece(rowStrips, part, rowParts),
                              EngineThreads::FirstPiece(rowStrips, part + 1, rowParts), zeros, packed.values.data(),
                              packed.stripHasZero.data());
            });
            EngineThreads::Share(threads, parts, [&](std::size_t part, unsigned thread) {
                const std::size_t j0 = EngineThreads::FirstPiece(strips, part, parts) * Tile::cols;
                const std::size_t j1 = std::min(n, EngineThreads::FirstPiece(strips, part + 1, parts) * Tile::cols);
                const View columns{b.data + p0 * b.rowStep + j0 * b.colStep, b.rowStep, b.colStep};
                Run(spaces[thread], packed, columns, c + j0 * ldc, ldc, j1 - j0, load || p0 > 0);
            });
        }
    }

    static void Reserve(Workspace& space, std::size_t m, std::size_t k, std::size_t n)
    {
        const std::size_t depth = std::min(Tile::blockDepth, k);
        const std::size_t width = std::min(Tile::blockCols, RoundUp(n, Tile::cols));
        const std::size_t height = std::min(Tile::blockRows, RoundUp(m, Tile::rows));
        Grow(space.packedColumns, depth * width);
        Grow(space.packedRows, depth * height);
        space.stripHasZero.reserve(height / Tile::rows);
    }

    static void Reserve(PackedRows& packed, std::size_t m, std::size_t k)
    {
        Grow(packed.values, RoundUp(m, Tile::rows) * k);
        Grow(packed.stripHasZero, DepthBlocks(k) * RoundUp(m, Tile::rows) / Tile::rows);
    }

    // Packs a's rows depth block by depth block, each block's tile-high strips one after
    // the other.
    static void Pack(PackedRows& packed, View a, std::size_t m, std::size_t k, Zeros zeros)
    {
        Reserve(packed, m, k);
        packed.m = m;
        packed.k = k;
        const std::size_t rowStrips = (m + Tile::rows - 1) / Tile::rows;
        for (std::size_t p0 = 0; p0 < k; p0 += Tile::blockDepth) {
            const std::size_t kc = std::min(Tile::blockDepth, k - p0);
            PackRowStrips({a.data + p0 * a.colStep, a.rowStep, a.colStep}, m, kc, 0, rowStrips, zeros,
                          packed.values.data() + p0 * rowStrips * Tile::rows,
                          packed.stripHasZero.data() + p0 / Tile::blockDepth * rowStrips);
        }
    }

    static void Run(Workspace& space, View a, View b, double* c, std::size_t ldc, std::size_t m, std::size_t k,
                    std::size_t n, bool load, Zeros zeros)
    {
        Reserve(space, m, k, n);
        for (std::size_t j0 = 0; j0 < n; j0 += Tile::blockCols) {
            const std::size_t nc = std::min(Tile::blockCols, n - j0);
            for (std::size_t p0 = 0; p0 < k; p0 += Tile::blockDepth) {
                const std::size_t kc = std::min(Tile::blockDepth, k - p0);
                PackColumns(space, {b.data + p0 * b.rowStep, b.rowStep, b.colStep}, n, kc, j0, nc);
                for (std::size_t i0 = 0; i0 < m; i0 += Tile::blockRows) {
                    const std::size_t mc = std::min(Tile::blockRows, m - i0);
                    space.stripHasZero.assign((mc + Tile::rows - 1) / Tile::rows, 0);
                    PackRowStrips({a.data + p0 * a.colStep + i0 * a.rowStep, a.rowStep, a.colStep}, mc, kc, 0,
                                  space.stripHasZero.size(), zeros, space.packedRows.data(), space.stripHasZero.data());
                    RunBlock(space.packedColumns.data(), space.packedRows.data(), space.stripHasZero.data(),
                             c + i0 + j0 * ldc, ldc, mc, kc, nc, load || p0 > 0);
                }
            }
        }
    }

    static void Run(Workspace& space, const PackedRows& a, View b, double* c, std::size_t ldc, std::size_t n, bool load)
    {
        Reserve(space, a.m, a.k, n);
        const std::size_t rowStrips = (a.m + Tile::rows - 1) / Tile::rows;
        for (std::size_t j0 = 0; j0 < n; j0 += Tile::blockCols) {
            const std::size_t nc = std::min(Tile::blockCols, n - j0);
            for (std::size_t p0 = 0; p0 < a.k; p0 += Tile::blockDepth) {
                const std::size_t kc = std::min(Tile::blockDepth, a.k - p0);
                PackColumns(space, {b.data + p0 * b.rowStep, b.rowStep, b.colStep}, n, kc, j0, nc);
                const double* values = a.values.data() + p0 * rowStrips * Tile::rows;
                const char* hasZero = a.stripHasZero.data() + p0 / Tile::blockDepth * rowStrips;
                for (std::size_t i0 = 0; i0 < a.m; i0 += Tile::blockRows) {
                    RunBlock(space.packedColumns.data(), values + i0 * kc, hasZero + i0 / Tile::rows, c + i0 + j0 * ldc,
                             ldc, std::min(Tile::blockRows, a.m - i0), kc, nc, load || p0 > 0);
                }
            }
        }
    }

private:
    static std::size_t RoundUp(std::size_t count, std::size_t step) { return (count + step - 1) / step * step; }

    static std::size_t DepthBlocks(std::size_t k) { return (k + Tile::blockDepth - 1) / Tile::blockDepth; }

    // A packed block of a (mc rows in tile-high strips, with their zero flags) against the
    // packed strips of b, tile by tile.
    static void RunBlock(const double* packedB, const double* packedA, const char* hasZero, double* c, std::size_t ldc,
                         std::size_t mc, std::size_t kc, std::size_t nc, bool load)
    {
        for (std::size_t jr = 0; jr < nc; jr += Tile::cols) {
            const double* bStrip = packedB + jr * kc;
            const std::size_t width = std::min(Tile::cols, nc - jr);
            for (std::size_t ir = 0; ir < mc; ir += Tile::rows) {
                const double* aStrip = packedA + ir * kc;
                const std::size_t height = std::min(Tile::rows, mc - ir);
                double* tile = c + ir + jr * ldc;
                if (hasZero[ir / Tile::rows]) {
                    Tile::template Kernel<true>(kc, aStrip, bStrip, tile, ldc, height, width, load);
                } else {
                    Tile::template Kernel<false>(kc, aStrip, bStrip, tile, ldc, height, width, load);
                }
            }
        }
    }

    // Packs the tile-high strips [s0, s1) of the m rows of a (their first kc terms) to out,
    // strip s0 first. With zeros to skip, records per strip whether any real factor is
    // +-0.0.
    static void PackRowStrips(View a, std::size_t m, std::size_t kc, std::size_t s0, std::size_t s1, Zeros zeros,
                              double* out, char* hasZero)
    {
        for (std::size_t strip = s0; strip < s1; ++strip) {
            const std::size_t first = strip * Tile::rows;
            const std::size_t count = std::min(Tile::rows, m - first);
            double* packed = out + first * kc;
            PackStrip<Tile::rows>(a.data + first * a.rowStep, a.colStep, a.rowStep, count, kc, packed);
            hasZero[strip] = zeros == Zeros::Skip && StripHasZero(packed, Tile::rows, count, kc);
        }
    }

    // Packs the first kc terms of b's columns [j0, j0 + nc) into tile-wide strips.
    static void PackColumns(Workspace& space, View b, std::size_t n, std::size_t kc, std::size_t j0, std::size_t nc)
    {
        for (std::size_t strip = 0; strip * Tile::cols < nc; ++strip) {
            const std::size_t first = j0 + strip * Tile::cols;
            PackStrip<Tile::cols>(b.data + first * b.colStep, b.rowStep, b.colStep, std::min(Tile::cols, n - first), kc,
                                  space.packedColumns.data() + strip * Tile::cols * kc);
        }
    }
};

namespace {

// Calls action with the blocked multiply-add of the path in use.
template <typename Action>
void OnCurrentPath(Action action)
{
    switch (KernelPath::Current()) {
    case KernelPath::Path::Avx512:
        action(BlockedMultiplyAdd<Avx512Tile>{});
        break;
    case KernelPath::Path::Avx2:
        action(BlockedMultiplyAdd<Avx2Tile>{});
        break;
    case KernelPath::Path::Portable:
        action(BlockedMultiplyAdd<PortableTile>{});
        break;
    }
}

} // namespace

// A multiply-add with no terms or no elements.
bool RunEmpty(double* c, std::size_t ldc, std::size_t m, std::size_t k, std::size_t n, TiledMultiplyAdd::Start start)
{
    if (m != 0 && n != 0 && k == 0 && start == TiledMultiplyAdd::Start::Zero) {
        FillPositiveZero(c, ldc, m, n);
    }
    return m == 0 || n == 0 || k == 0;
}

void TiledMultiplyAdd::Run(View a, View b, double* c, std::size_t ldc, std::size_t m, std::size_t k, std::size_t n,
                           Start start, Zeros zeros)
{
    if (RunEmpty(c, ldc, m, k, n, start)) {
        return;
    }
    OnCurrentPath([&](auto blocked) { blocked.RunShared(a, b, c, ldc, m, k, n, start == Start::Existing, zeros); });
}

void TiledMultiplyAdd::Run(Workspace& space, View a, View b, double* c, std::size_t ldc, std::size_t m, std::size_t k,
                           std::size_t n, Start start, Zeros zeros)
{
    if (RunEmpty(c, ldc, m, k, n, start)) {
        return;
    }
    OnCurrentPath([&](auto blocked) { blocked.Run(space, a, b, c, ldc, m, k, n, start == Start::Existing, zeros); });
}

void TiledMultiplyAdd::Run(Workspace& space, const PackedRows& a, View b, double* c, std::size_t ldc, std::size_t n,
                           Start start)
{
    if (RunEmpty(c, ldc, a.m, a.k, n, start)) {
        return;
    }
    OnCurrentPath([&](auto blocked) { blocked.Run(space, a, b, c, ldc, n, start == Start::Existing); });
}

void TiledMultiplyAdd::Workspace::Reserve(std::size_t m, std::size_t k, std::size_t n)
{
    OnCurrentPath([&](auto blocked) { blocked.Reserve(*this, m, k, n); });
}

void TiledMultiplyAdd::PackedRows::Reserve(std::size_t m, std::size_t k)
{
    OnCurrentPath([&](auto blocked) { blocked.Reserve(*this, m, k); });
}

void TiledMultiplyAdd::PackedRows::Pack(View a, std::size_t m, std::size_t k, Zeros zeros)
{
    OnCurrentPath([&](auto blocked) { blocked.Pack(*this, a, m, k, zeros); });
}
