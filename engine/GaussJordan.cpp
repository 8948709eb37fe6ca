#include "engine/GaussJordan.hpp"

namespace {

bool IsZero(double v)
{
    return v == 0.0;
}

}

void GaussJordan::Reduce(double* x, std::uint32_t rows, std::uint32_t cols,
                         std::uint32_t firstNeededColumn)
{
    const std::size_t firstNeeded = firstNeededColumn == 0 ? 0 : firstNeededColumn - 1;
    for (std::size_t r = 0; r < rows; ++r) {
        PlainStep(x, rows, cols, r, firstNeeded);
    }
}

// One step on 0-based row r; columns below both r and firstNeeded are skipped.
void GaussJordan::PlainStep(double* x, std::size_t rows, std::size_t cols, std::size_t r,
                            std::size_t firstNeeded)
{
    std::size_t c = r;
    while (c < cols && IsZero(x[r + c * rows])) {
        ++c;
    }
    if (c >= cols) {
        return;
    }
    const std::size_t from = firstNeeded < r ? firstNeeded : r;
    const double pivot = x[r + c * rows];
    if (!(pivot == 1.0)) {
        const double f = 1.0 / pivot;
        for (std::size_t k = from; k < cols; ++k) {
            x[r + k * rows] = f * x[r + k * rows];
        }
    }
    for (std::size_t i = 0; i < rows; ++i) {
        const double v = x[i + c * rows];
        if (i == r || IsZero(v)) {
            continue;
        }
        const double m = -v;
        for (std::size_t k = from; k < cols; ++k) {
            x[i + k * rows] = x[i + k * rows] + m * x[r + k * rows];
        }
    }
}
