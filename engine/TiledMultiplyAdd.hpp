#pragma once

#include <cstddef>

// Cache-blocked, register-tiled multiply-add with the per-element order of the plain
// loop: c(i,j) takes the terms fl(a(i,p) * b(p,j)) for p ascending, each added and
// rounded on its own. Any loop order that keeps that per-element order gives the same
// bits, so the blocking and the vector lanes change no result.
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

    // c is m x n, column-major with leading dimension ldc; a is m x k, b is k x n. The sums
    // start at +0.0 or at c's own values; with Zeros::Skip a term whose a(i,p) is +-0.0 is
    // left out, as the row steps leave out rows with a zero multiplier.
    static void Run(View a, View b, double* c, std::size_t ldc, std::size_t m, std::size_t k,
                    std::size_t n, Start start, Zeros zeros);

    // Obtains now the working space of every later Run up to m x k by k x n, so that those
    // Runs allocate nothing (and cannot fail halfway). Throws std::bad_alloc.
    static void Reserve(std::size_t m, std::size_t k, std::size_t n);
};
