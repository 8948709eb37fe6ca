#include "engine/PendingSteps.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ElementwiseKernel.hpp"
#include "engine/TiledMultiplyAdd.hpp"

namespace {

// Outside columns are brought up to date this many at a time, so that the working rows
// stay in cache.
constexpr std::size_t blockWidth = 504;
// Below this many steps the pivot rows take their steps one by one.
constexpr std::size_t plainSteps = 4;
// Halves are cut at multiples of the multiply-add's tile height where they can be.
constexpr std::size_t alignedSteps = 8;

}

PendingSteps::PendingSteps(double* x, std::size_t rows, std::size_t cols, std::size_t capacity)
    : x(x), rows(rows), cols(cols), capacity(capacity), scaled(capacity),
      reciprocals(capacity), multipliers(rows * capacity),
      stepRows(capacity * std::min(blockWidth, cols))
{
    TiledMultiplyAdd::Reserve(rows, capacity, std::min(blockWidth, cols));
}

void PendingSteps::Begin(std::size_t firstRow)
{
    first = firstRow;
    count = 0;
    allFinite = true;
}

void PendingSteps::Take(std::size_t pivotColumn, std::size_t fromColumn, std::size_t toColumn)
{
    const std::size_t s = count++;
    const std::size_t r = first + s;
    double* row = x + r;
    const double pivot = row[pivotColumn * rows];
    scaled[s] = !(pivot == 1.0);
    reciprocals[s] = 1.0 / pivot;
    if (scaled[s]) {
        for (std::size_t k = fromColumn; k < toColumn; ++k) {
            row[k * rows] = reciprocals[s] * row[k * rows];
        }
    }
    double* factors = multipliers.data() + s * rows;
    const double* pivotColumnValues = x + pivotColumn * rows;
    bool finite = !scaled[s] || std::isfinite(reciprocals[s]);
    for (std::size_t i = 0; i < rows; ++i) {
        factors[i] = -pivotColumnValues[i];
        finite = finite && std::isfinite(factors[i]);
    }
    factors[r] = 0.0;
    allFinite = allFinite && finite;
    for (std::size_t k = fromColumn; k < toColumn; ++k) {
        ElementwiseKernel::AddMultiples(factors, row[k * rows], x + k * rows, rows);
    }
}

void PendingSteps::TakeEmpty()
{
    const std::size_t s = count++;
    scaled[s] = false;
    std::fill_n(multipliers.data() + s * rows, rows, 0.0);
}

void PendingSteps::ApplyTo(std::size_t s0, std::size_t s1, std::size_t begin, std::size_t stop)
{
    for (std::size_t block = begin; block < stop; block += blockWidth) {
        ApplyToBlock(s0, s1, block, std::min(blockWidth, stop - block));
    }
}

void PendingSteps::ApplyToBlock(std::size_t s0, std::size_t s1, std::size_t begin,
                                std::size_t width)
{
    if (s0 == s1 || width == 0) {
        return;
    }
    ReducePivotRows(s0, s1, begin, width);
    UpdateOtherRows(s0, s1, begin, width);
}

// Steps [s0, s1) among their own pivot rows, which have already received every earlier
// step. Halving keeps each row's steps in order: the first half's rows take the second
// half's steps after their own, the second half's rows take the first half's before.
void PendingSteps::ReducePivotRows(std::size_t s0, std::size_t s1, std::size_t begin,
                                   std::size_t width)
{
    if (s1 - s0 <= plainSteps) {
        ReducePivotRowsPlainly(s0, s1, begin, width);
        return;
    }
    const std::size_t aligned = (s1 - s0) / 2 / alignedSteps * alignedSteps;
    const std::size_t half = s0 + std::max(plainSteps, aligned);
    ReducePivotRows(s0, half, begin, width);
    AddSteps(s0, half, half, s1, begin, width);
    ReducePivotRows(half, s1, begin, width);
    AddSteps(half, s1, s0, half, begin, width);
}

// Column by column, each pivot row is scaled at its own step, recorded as it then stands,
// and added to the other pivot rows of [s0, s1).
void PendingSteps::ReducePivotRowsPlainly(std::size_t s0, std::size_t s1, std::size_t begin,
                                          std::size_t width)
{
    for (std::size_t j = 0; j < width; ++j) {
        double* column = x + first + (begin + j) * rows;
        for (std::size_t s = s0; s < s1; ++s) {
            const double own = scaled[s] ? reciprocals[s] * column[s] : column[s];
            column[s] = own;
            stepRows[s * width + j] = own;
            const double* factors = multipliers.data() + s * rows + first;
            for (std::size_t t = s0; t < s1; ++t) {
                if (factors[t] != 0.0) {
                    const double term = factors[t] * own;
                    column[t] = column[t] + term;
                }
            }
        }
    }
}

// Pivot rows [t0, t1) take steps [s0, s1) in order, as a multiply-add with the recorded
// pivot rows.
void PendingSteps::AddSteps(std::size_t s0, std::size_t s1, std::size_t t0, std::size_t t1,
                            std::size_t begin, std::size_t width)
{
    TiledMultiplyAdd::Run({multipliers.data() + s0 * rows + first + t0, 1, rows},
                          {stepRows.data() + s0 * width, width, 1}, x + first + t0 + begin * rows,
                          rows, t1 - t0, s1 - s0, width, TiledMultiplyAdd::Start::Existing,
                          TiledMultiplyAdd::Zeros::Skip);
}

// Every row but the pivot rows of [s0, s1) gets those steps' additions in order, a
// multiply-add over the steps with the recorded pivot rows.
void PendingSteps::UpdateOtherRows(std::size_t s0, std::size_t s1, std::size_t begin,
                                   std::size_t width)
{
    const TiledMultiplyAdd::View steps{stepRows.data() + s0 * width, width, 1};
    const double* factors = multipliers.data() + s0 * rows;
    const std::size_t before = first + s0;
    const std::size_t after = first + s1;
    TiledMultiplyAdd::Run({factors, 1, rows}, steps, x + begin * rows, rows, before, s1 - s0,
                          width, TiledMultiplyAdd::Start::Existing, TiledMultiplyAdd::Zeros::Skip);
    TiledMultiplyAdd::Run({factors + after, 1, rows}, steps, x + after + begin * rows, rows,
                          rows - after, s1 - s0, width, TiledMultiplyAdd::Start::Existing,
                          TiledMultiplyAdd::Zeros::Skip);
}
