#pragma once

#include <cstddef>
#include <vector>

#include "engine/kernels/CacheLineAllocator.hpp"

// Cache-blocked, register-tiled multiply-add with the per-element order of the plain
// loop: c(i,j) takes the terms fl(a(i,p) * b(p,j)) for p ascending, each added and
// rounded on its own. Any loop order that keeps that per-element order gives the same
// bits, so the blocking, the vector lanes and the threads, each of which owns whole
// columns of c, change no result.
class TiledMultiplyAdd {
public:
    // Element (i, j) of a view lies at data[i * rowStep + j * colStep].
    struct View {
        const double* data;
        std::size_t rowStep;
        std::size_t colStep;
    };
    enum class Start { Zero, Existing };
    enum class Zeros { Multiply, Skip };

    // Packed values, starting on a cache line.
    using Packed = std::vector<double, CacheLineAllocator<double>>;

    // Packing space of one thread, kept from call to call so that small multiply-adds pay
    // no allocation.
    class Workspace {
    public:
        // Obtains now the space of every later Run with this workspace up to m x k by
        // k x n, so that those Runs allocate nothing (and cannot fail halfway, nor in a
        // thread of a parallel region). Throws std::bad_alloc.
        void Reserve(std::size_t m, std::size_t k, std::size_t n);

    private:
        template <typename Tile>
        friend class BlockedMultiplyAdd;
        Packed packedRows;
        Packed packedColumns;
        std::vector<char> stripHasZero;
    };

    // The rows of a packed once, for threads that each take other columns of c.
    class PackedRows {
    public:
        // Obtains now the space of every later Pack up to m x k. Throws std::bad_alloc.
        void Reserve(std::size_t m, std::size_t k);
        // Packs the m x k block a (allocating nothing after a Reserve that covers it); with
        // Zeros::Skip the terms of a's +-0.0 factors are left out of the Runs with it.
        void Pack(View a, std::size_t m, std::size_t k, Zeros zeros);

        // The same in pieces, which threads may pack at once: Shape for the block, then
        // PackStrips for every strip of StripRows() rows of it (the last one may be short).
        static std::size_t StripRows();
        void Shape(std::size_t m, std::size_t k);
        void PackStrips(View a, std::size_t s0, std::size_t s1, Zeros zeros);

    private:
        template <typename Tile>
        friend class BlockedMultiplyAdd;
        friend class TiledMultiplyAdd;
        Packed values;
        std::vector<char> stripHasZero;
        std::size_t m = 0;
        std::size_t k = 0;
    };

    // The columns of a k x n block b packed once, in tile-wide strips that each hold all k
    // terms, so that multiply-adds over any range of the terms read them as they lie.
    class PackedColumns {
    public:
        // Obtains now the space of every later Shape up to k x n. Throws std::bad_alloc.
        void Reserve(std::size_t k, std::size_t n);
        // Sets the shape (allocating nothing after a Reserve that covers it); the terms are
        // then packed with PackTerms, each before it is used.
        void Shape(std::size_t k, std::size_t n);
        // Packs the terms [p0, p1) of b: rows p0 .. p1 - 1 of the view.
        void PackTerms(View b, std::size_t p0, std::size_t p1);

    private:
        template <typename Tile>
        friend class BlockedMultiplyAdd;
        friend class TiledMultiplyAdd;
        Packed values;
        std::size_t k = 0;
        std::size_t n = 0;
    };

    // c is m x n, column-major with leading dimension ldc; a is m x k, b is k x n. The sums
    // start at +0.0 or at c's own values; with Zeros::Skip a term whose a(i,p) is +-0.0 is
    // left out, as the row steps leave out rows with a zero multiplier. Large multiply-adds
    // divide c's columns among threads. Working space is obtained before c is written:
    // std::bad_alloc leaves c as it was.
    static void Run(View a, View b, double* c, std::size_t ldc, std::size_t m, std::size_t k, std::size_t n,
                    Start start, Zeros zeros);

    // The same on the calling thread alone, with its own workspace.
    static void Run(Workspace& space, View a, View b, double* c, std::size_t ldc, std::size_t m, std::size_t k,
                    std::size_t n, Start start, Zeros zeros);
    // The same with a packed, on the calling thread alone: b is a's k x n.
    static void Run(Workspace& space, const PackedRows& a, View b, double* c, std::size_t ldc, std::size_t n,
                    Start start);
    // The same with b packed: a is m x (p1 - p0), its columns the terms [p0, p1) of b.
    static void Run(Workspace& space, View a, const PackedColumns& b, std::size_t p0, std::size_t p1, double* c,
                    std::size_t ldc, std::size_t m, Start start, Zeros zeros);
    // The same with both packed, a's terms those of b from p0 on: no working space.
    static void Run(const PackedRows& a, const PackedColumns& b, std::size_t p0, double* c, std::size_t ldc,
                    Start start);
};
