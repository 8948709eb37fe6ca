#include "engine/PendingSteps.hpp"

#include <algorithm>

#include "engine/ElementwiseKernel.hpp"
#include "engine/TiledMultiplyAdd.hpp"

namespace {

// Outside columns are brought up to date this many at a time, so that the working rows
// stay in cache.
constexpr std::size_t blockWidth = 512;

}

PendingSteps::PendingSteps(double* x, std::size_t rows, std::size_t cols, std::size_t capacity)
    : x(x), rows(rows), cols(cols), capacity(capacity), scaled(capacity),
      reciprocals(capacity), multipliers(rows * capacity),
      pivotRows(capacity * std::min(blockWidth, cols)),
      stepRows(capacity * std::min(blockWidth, cols))
{
}

void PendingSteps::Begin(std::size_t firstRow, std::size_t endColumn)
{
    first = firstRow;
    end = endColumn;
    count = 0;
}

void PendingSteps::Take(std::size_t pivotColumn, std::size_t fromColumn)
{
    const std::size_t s = count++;
    const std::size_t r = first + s;
    double* row = x + r;
    const double pivot = row[pivotColumn * rows];
    scaled[s] = !(pivot == 1.0);
    reciprocals[s] = 1.0 / pivot;
    if (scaled[s]) {
        for (std::size_t k = fromColumn; k < end; ++k) {
            row[k * rows] = reciprocals[s] * row[k * rows];
        }
    }
    double* factors = multipliers.data() + s * rows;
    const double* pivotColumnValues = x + pivotColumn * rows;
    for (std::size_t i = 0; i < rows; ++i) {
        factors[i] = -pivotColumnValues[i];
    }
    factors[r] = 0.0;
    TiledMultiplyAdd::Run({factors, 1, rows}, {row + fromColumn * rows, 0, rows},
                          x + fromColumn * rows, rows, rows, 1, end - fromColumn,
                          TiledMultiplyAdd::Start::Existing, TiledMultiplyAdd::Zeros::Skip);
}

void PendingSteps::TakeEmpty()
{
    const std::size_t s = count++;
    scaled[s] = false;
    std::fill_n(multipliers.data() + s * rows, rows, 0.0);
}

void PendingSteps::ApplyTo(std::size_t begin, std::size_t stop)
{
    for (std::size_t block = begin; block < stop; block += blockWidth) {
        ApplyToBlock(block, std::min(blockWidth, stop - block));
    }
}

void PendingSteps::ApplyToBlock(std::size_t begin, std::size_t width)
{
    if (count == 0 || width == 0) {
        return;
    }
    for (std::size_t j = 0; j < width; ++j) {
        const double* column = x + first + (begin + j) * rows;
        for (std::size_t t = 0; t < count; ++t) {
            pivotRows[t * width + j] = column[t];
        }
    }
    ReducePivotRows(width);
    for (std::size_t j = 0; j < width; ++j) {
        double* column = x + first + (begin + j) * rows;
        for (std::size_t t = 0; t < count; ++t) {
            column[t] = pivotRows[t * width + j];
        }
    }
    UpdateOtherRows(begin, width);
}

// The steps among the pivot rows themselves, in order: each pivot row is scaled at its
// own step and receives every other step's addition.
void PendingSteps::ReducePivotRows(std::size_t width)
{
    for (std::size_t s = 0; s < count; ++s) {
        double* own = pivotRows.data() + s * width;
        if (scaled[s]) {
            ElementwiseKernel::Scale(reciprocals[s], own, own, width);
        }
        double* stepRow = stepRows.data() + s * width;
        std::copy(own, own + width, stepRow);
        const double* factors = multipliers.data() + s * rows + first;
        for (std::size_t t = 0; t < count; ++t) {
            if (factors[t] != 0.0) {
                ElementwiseKernel::AddMultiple(factors[t], stepRow, pivotRows.data() + t * width,
                                               width);
            }
        }
    }
}

// Every row outside the panel gets the steps' additions in order, a multiply-add over
// the steps with the recorded pivot rows.
void PendingSteps::UpdateOtherRows(std::size_t begin, std::size_t width)
{
    const TiledMultiplyAdd::View steps{stepRows.data(), width, 1};
    const std::size_t after = first + count;
    TiledMultiplyAdd::Run({multipliers.data(), 1, rows}, steps, x + begin * rows, rows, first,
                          count, width, TiledMultiplyAdd::Start::Existing,
                          TiledMultiplyAdd::Zeros::Skip);
    TiledMultiplyAdd::Run({multipliers.data() + after, 1, rows}, steps, x + after + begin * rows,
                          rows, rows - after, count, width, TiledMultiplyAdd::Start::Existing,
                          TiledMultiplyAdd::Zeros::Skip);
}
