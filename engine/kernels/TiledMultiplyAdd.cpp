#include "engine/kernels/TiledMultiplyAdd.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/kernels/Avx2Tile.hpp"
#include "engine/kernels/Avx512Tile.hpp"
#include "engine/kernels/KernelPath.hpp"
#include "engine/kernels/PortableTile.hpp"
#include "engine/threads/EngineThreads.hpp"

namespace {

// Whether v is +-0.0, as the top bit of a mask: with the sign shifted out, the magnitude m
// is 0, and only then is the top bit of (m - 1) & ~m set. Integer steps, which the packing
// loops run without a branch.
std::uint64_t ZeroBit(double v)
{
    const std::uint64_t magnitude = std::bit_cast<std::uint64_t>(v) << 1;
    return (magnitude - 1) & ~magnitude;
}

// Packs kc groups of `width` values into consecutive groups: group p holds the first
// `count` values from source + p * along, spaced `across` apart, then zeros. Returns
// whether any of the values packed is +-0.0.
template <std::size_t width>
bool PackStrip(const double* source, std::size_t along, std::size_t across, std::size_t count, std::size_t kc,
               double* out)
{
    std::uint64_t zeros = 0;
    if (count == width && across == 1) {
        for (std::size_t p = 0; p < kc; ++p, source += along, out += width) {
            for (std::size_t i = 0; i < width; ++i) {
                out[i] = source[i];
                zeros |= ZeroBit(source[i]);
            }
        }
    } else if (count == width) {
        for (std::size_t p = 0; p < kc; ++p, source += along, out += width) {
            for (std::size_t i = 0; i < width; ++i) {
                out[i] = source[i * across];
                zeros |= ZeroBit(out[i]);
            }
        }
    } else {
        for (std::size_t p = 0; p < kc; ++p, source += along, out += width) {
            for (std::size_t i = 0; i < width; ++i) {
                out[i] = i < count ? source[i * across] : 0.0;
                zeros |= i < count ? ZeroBit(out[i]) : 0;
            }
        }
    }
    return (zeros >> 63) != 0;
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
    using PackedColumns = TiledMultiplyAdd::PackedColumns;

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
            Reserve(spaces[thread], m, k, EngineThreads::LargestShare(strips, parts, threads) * Tile::cols);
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
                const std::size_t j0 = EngineThreads::SharedFirstPiece(strips, part, parts, threads) * Tile::cols;
                const std::size_t j1 =
                    std::min(n, EngineThreads::SharedFirstPiece(strips, part + 1, parts, threads) * Tile::cols);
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
    // the other. Threads take whole strips of large blocks.
    static void Pack(PackedRows& packed, View a, std::size_t m, std::size_t k, Zeros zeros)
    {
        Shape(packed, m, k);
        const std::size_t rowStrips = (m + Tile::rows - 1) / Tile::rows;
        const unsigned threads = EngineThreads::For(packingCost * static_cast<double>(m) * k, rowStrips);
        const std::size_t parts = EngineThreads::PartsFor(threads, rowStrips);
        EngineThreads::Share(threads, parts, [&](std::size_t part, unsigned) {
            PackStrips(packed, a, EngineThreads::FirstPiece(rowStrips, part, parts),
                       EngineThreads::FirstPiece(rowStrips, part + 1, parts), zeros);
        });
    }

    static std::size_t StripRows() { return Tile::rows; }

    static void Shape(PackedRows& packed, std::size_t m, std::size_t k)
    {
        Reserve(packed, m, k);
        packed.m = m;
        packed.k = k;
    }

    // Strips [s0, s1) of the block of a that `packed` is shaped for.
    static void PackStrips(PackedRows& packed, View a, std::size_t s0, std::size_t s1, Zeros zeros)
    {
        const std::size_t rowStrips = (packed.m + Tile::rows - 1) / Tile::rows;
        for (std::size_t p0 = 0; p0 < packed.k; p0 += Tile::blockDepth) {
            const std::size_t kc = std::min(Tile::blockDepth, packed.k - p0);
            PackRowStrips({a.data + p0 * a.colStep, a.rowStep, a.colStep}, packed.m, kc, s0, s1, zeros,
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
                PackColumnStrips({b.data + p0 * b.rowStep, b.rowStep, b.colStep}, n, j0, nc, kc, kc,
                                 space.packedColumns.data());
                RunPackingRows(space, {a.data + p0 * a.colStep, a.rowStep, a.colStep}, m, kc,
                               {space.packedColumns.data(), kc, nc}, c + j0 * ldc, ldc, load || p0 > 0, zeros);
            }
        }
    }

    static void Run(Workspace& space, const PackedRows& a, View b, double* c, std::size_t ldc, std::size_t n, bool load)
    {
        Reserve(space, a.m, a.k, n);
        for (std::size_t j0 = 0; j0 < n; j0 += Tile::blockCols) {
            const std::size_t nc = std::min(Tile::blockCols, n - j0);
            for (std::size_t p0 = 0; p0 < a.k; p0 += Tile::blockDepth) {
                const std::size_t kc = std::min(Tile::blockDepth, a.k - p0);
                PackColumnStrips({b.data + p0 * b.rowStep, b.rowStep, b.colStep}, n, j0, nc, kc, kc,
                                 space.packedColumns.data());
                RunPackedRows(a, p0, {space.packedColumns.data(), kc, nc}, c + j0 * ldc, ldc, load || p0 > 0);
            }
        }
    }

    static void Run(Workspace& space, View a, const PackedColumns& b, std::size_t p0, std::size_t p1, double* c,
                    std::size_t ldc, std::size_t m, bool load, Zeros zeros)
    {
        Reserve(space, m, p1 - p0, Tile::cols);
        for (std::size_t q0 = p0; q0 < p1; q0 += Tile::blockDepth) {
            const std::size_t kc = std::min(Tile::blockDepth, p1 - q0);
            RunPackingRows(space, {a.data + (q0 - p0) * a.colStep, a.rowStep, a.colStep}, m, kc, Terms(b, q0), c, ldc,
                           load || q0 > p0, zeros);
        }
    }

    static void Run(const PackedRows& a, const PackedColumns& b, std::size_t p0, double* c, std::size_t ldc, bool load)
    {
        for (std::size_t q = 0; q < a.k; q += Tile::blockDepth) {
            RunPackedRows(a, q, Terms(b, p0 + q), c, ldc, load || q > 0);
        }
    }

    static void Reserve(PackedColumns& packed, std::size_t k, std::size_t n)
    {
        Grow(packed.values, k * RoundUp(n, Tile::cols));
    }

    static void Shape(PackedColumns& packed, std::size_t k, std::size_t n)
    {
        Reserve(packed, k, n);
        packed.k = k;
        packed.n = n;
    }

    // Strip s of the packed columns holds, from values + s * cols * k on, k groups of cols values.
    static void PackTerms(PackedColumns& packed, View b, std::size_t p0, std::size_t p1)
    {
        PackColumnStrips({b.data + p0 * b.rowStep, b.rowStep, b.colStep}, packed.n, 0, packed.n, p1 - p0, packed.k,
                         packed.values.data() + p0 * Tile::cols);
    }

private:
    // Packed strips of b's columns from one of their terms on: strip s at data + s * cols *
    // depth, with n columns in all.
    struct ColumnStrips {
        const double* data;
        std::size_t depth;
        std::size_t n;
    };

    static ColumnStrips Terms(const PackedColumns& b, std::size_t p0)
    {
        return {b.values.data() + p0 * Tile::cols, b.k, b.n};
    }

    // kc terms of a (m rows, packed block by block here) against the strips of b.
    static void RunPackingRows(Workspace& space, View a, std::size_t m, std::size_t kc, ColumnStrips b, double* c,
                               std::size_t ldc, bool load, Zeros zeros)
    {
        for (std::size_t i0 = 0; i0 < m; i0 += Tile::blockRows) {
            const std::size_t mc = std::min(Tile::blockRows, m - i0);
            space.stripHasZero.assign((mc + Tile::rows - 1) / Tile::rows, 0);
            PackRowStrips({a.data + i0 * a.rowStep, a.rowStep, a.colStep}, mc, kc, 0, space.stripHasZero.size(), zeros,
                          space.packedRows.data(), space.stripHasZero.data());
            RunBlock(b, space.packedRows.data(), space.stripHasZero.data(), c + i0, ldc, mc, kc, load);
        }
    }

    // The depth block of packed a from term p0 on against the strips of b.
    static void RunPackedRows(const PackedRows& a, std::size_t p0, ColumnStrips b, double* c, std::size_t ldc,
                              bool load)
    {
        const std::size_t rowStrips = (a.m + Tile::rows - 1) / Tile::rows;
        const std::size_t kc = std::min(Tile::blockDepth, a.k - p0);
        const double* values = a.values.data() + p0 * rowStrips * Tile::rows;
        const char* hasZero = a.stripHasZero.data() + p0 / Tile::blockDepth * rowStrips;
        for (std::size_t i0 = 0; i0 < a.m; i0 += Tile::blockRows) {
            RunBlock(b, values + i0 * kc, hasZero + i0 / Tile::rows, c + i0, ldc, std::min(Tile::blockRows, a.m - i0),
                     kc, load);
        }
    }

    // Packing a value that lies across the rows, cache misses included, costs about as much
    // as this many multiply-adds.
    static constexpr double packingCost = 16;
    // Terms of a packed across all the strips of a block before the next ones.
    static constexpr std::size_t packedTerms = 8;

    static std::size_t RoundUp(std::size_t count, std::size_t step) { return (count + step - 1) / step * step; }

    static std::size_t DepthBlocks(std::size_t k) { return (k + Tile::blockDepth - 1) / Tile::blockDepth; }

    // Asks for the cache lines of the tile of c at (ir, jr), if it lies inside the mc x nc
    // block: a tile whose sums start from c waits for its values first, and c's columns
    // lie far apart, mostly in memory, so each tile's lines are fetched while the tile
    // before it runs. Always inlined: a call of a function that only prefetches counts as
    // having no effect and is dropped.
    __attribute__((always_inline)) static inline void FetchTile(const double* c, std::size_t ldc, std::size_t ir,
                                                                std::size_t jr, std::size_t mc, std::size_t nc)
    {
        if (ir >= mc || jr >= nc) {
            return;
        }
        const std::size_t last = std::min(Tile::rows, mc - ir) - 1;
        const std::size_t width = std::min(Tile::cols, nc - jr);
        for (std::size_t j = 0; j < width; ++j) {
            const double* column = c + ir + (jr + j) * ldc;
            __builtin_prefetch(column, 1, 3);
            __builtin_prefetch(column + last, 1, 3);
        }
    }

    // A packed block of a (mc rows in tile-high strips, with their zero flags) against the
    // packed strips of b, tile by tile.
    static void RunBlock(ColumnStrips b, const double* packedA, const char* hasZero, double* c, std::size_t ldc,
                         std::size_t mc, std::size_t kc, bool load)
    {
        const std::size_t nc = b.n;
        if (load) {
            FetchTile(c, ldc, 0, 0, mc, nc);
        }
        for (std::size_t jr = 0; jr < nc; jr += Tile::cols) {
            const double* bStrip = b.data + jr * b.depth;
            const std::size_t width = std::min(Tile::cols, nc - jr);
            for (std::size_t ir = 0; ir < mc; ir += Tile::rows) {
                const double* aStrip = packedA + ir * kc;
                const std::size_t height = std::min(Tile::rows, mc - ir);
                double* tile = c + ir + jr * ldc;
                if (load) {
                    const bool lastInStrip = ir + Tile::rows >= mc;
                    FetchTile(c, ldc, lastInStrip ? 0 : ir + Tile::rows, lastInStrip ? jr + Tile::cols : jr, mc, nc);
                }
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
        // A few terms at a time across all the strips, so that a's columns are read down the
        // strips' rows in runs, which the processor prefetches, rather than a cache line per
        // column and strip.
        std::fill(hasZero + s0, hasZero + s1, 0);
        for (std::size_t p0 = 0; p0 < kc; p0 += packedTerms) {
            const std::size_t terms = std::min(packedTerms, kc - p0);
            for (std::size_t strip = s0; strip < s1; ++strip) {
                const std::size_t first = strip * Tile::rows;
                const bool zero =
                    PackStrip<Tile::rows>(a.data + p0 * a.colStep + first * a.rowStep, a.colStep, a.rowStep,
                                          std::min(Tile::rows, m - first), terms, out + first * kc + p0 * Tile::rows);
                hasZero[strip] |= zeros == Zeros::Skip && zero;
            }
        }
    }

    // Packs the first `terms` terms of b's columns [j0, j0 + nc) (of n) into tile-wide
    // strips of `depth` terms each: strip s at out + s * cols * depth.
    static void PackColumnStrips(View b, std::size_t n, std::size_t j0, std::size_t nc, std::size_t terms,
                                 std::size_t depth, double* out)
    {
        for (std::size_t jr = 0; jr < nc; jr += Tile::cols) {
            const std::size_t first = j0 + jr;
            PackStrip<Tile::cols>(b.data + first * b.colStep, b.rowStep, b.colStep, std::min(Tile::cols, n - first),
                                  terms, out + jr * depth);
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

void TiledMultiplyAdd::Run(Workspace& space, View a, const PackedColumns& b, std::size_t p0, std::size_t p1, double* c,
                           std::size_t ldc, std::size_t m, Start start, Zeros zeros)
{
    if (RunEmpty(c, ldc, m, p1 - p0, b.n, start)) {
        return;
    }
    OnCurrentPath([&](auto blocked) { blocked.Run(space, a, b, p0, p1, c, ldc, m, start == Start::Existing, zeros); });
}

void TiledMultiplyAdd::Run(const PackedRows& a, const PackedColumns& b, std::size_t p0, double* c, std::size_t ldc,
                           Start start)
{
    if (RunEmpty(c, ldc, a.m, a.k, b.n, start)) {
        return;
    }
    OnCurrentPath([&](auto blocked) { blocked.Run(a, b, p0, c, ldc, start == Start::Existing); });
}

void TiledMultiplyAdd::PackedColumns::Reserve(std::size_t k, std::size_t n)
{
    OnCurrentPath([&](auto blocked) { blocked.Reserve(*this, k, n); });
}

void TiledMultiplyAdd::PackedColumns::Shape(std::size_t k, std::size_t n)
{
    OnCurrentPath([&](auto blocked) { blocked.Shape(*this, k, n); });
}

void TiledMultiplyAdd::PackedColumns::PackTerms(View b, std::size_t p0, std::size_t p1)
{
    OnCurrentPath([&](auto blocked) { blocked.PackTerms(*this, b, p0, p1); });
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

std::size_t TiledMultiplyAdd::PackedRows::StripRows()
{
    std::size_t rows = 0;
    OnCurrentPath([&](auto blocked) { rows = decltype(blocked)::StripRows(); });
    return rows;
}

void TiledMultiplyAdd::PackedRows::Shape(std::size_t m, std::size_t k)
{
    OnCurrentPath([&](auto blocked) { blocked.Shape(*this, m, k); });
}

void TiledMultiplyAdd::PackedRows::PackStrips(View a, std::size_t s0, std::size_t s1, Zeros zeros)
{
    OnCurrentPath([&](auto blocked) { blocked.PackStrips(*this, a, s0, s1, zeros); });
}
