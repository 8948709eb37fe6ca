#include "engine/algorithms/PendingSteps.hpp"

#include <algorithm>
#include <cmath>

#include <immintrin.h>

#include "engine/kernels/ElementwiseKernel.hpp"
#include "engine/kernels/KernelPath.hpp"
#include "engine/threads/EngineThreads.hpp"

namespace {

// Outside columns are brought up to date this many at a time, so that the working rows
// stay in cache.
constexpr std::size_t blockWidth = 504;
// Below this many steps the pivot rows take their steps one by one.
constexpr std::size_t plainSteps = 4;
// Halves are cut at multiples of the multiply-add's tile height where they can be.
constexpr std::size_t alignedSteps = 8;
// Threads take the columns in groups of this many.
constexpr std::size_t groupColumns = 8;

std::size_t ColumnGroups(std::size_t width)
{
    return (width + groupColumns - 1) / groupColumns;
}

// The 4 x 4 transpose of the rows a, b, c, d.
__attribute__((target("avx2"))) void Transpose(__m256d a, __m256d b, __m256d c, __m256d d, __m256d out[4])
{
    const __m256d ab0 = _mm256_unpacklo_pd(a, b);
    const __m256d ab1 = _mm256_unpackhi_pd(a, b);
    const __m256d cd0 = _mm256_unpacklo_pd(c, d);
    const __m256d cd1 = _mm256_unpackhi_pd(c, d);
    out[0] = _mm256_permute2f128_pd(ab0, cd0, 0x20);
    out[1] = _mm256_permute2f128_pd(ab1, cd1, 0x20);
    out[2] = _mm256_permute2f128_pd(ab0, cd0, 0x31);
    out[3] = _mm256_permute2f128_pd(ab1, cd1, 0x31);
}

// Four steps among their own four pivot rows, four columns at a time: the rows of four
// neighbouring columns are transposed into one vector per row, and each step scales and
// adds those vectors in the order of the plain steps. Returns the columns done.
__attribute__((target("avx2"))) std::size_t Avx2ReduceFourSteps(const PendingSteps::StepGroup& group)
{
    std::size_t j = 0;
    for (; j + 4 <= group.width; j += 4) {
        double* column = group.top + j * group.stride;
        const __m256d c0 = _mm256_loadu_pd(column);
        const __m256d c1 = _mm256_loadu_pd(column + group.stride);
        const __m256d c2 = _mm256_loadu_pd(column + 2 * group.stride);
        const __m256d c3 = _mm256_loadu_pd(column + 3 * group.stride);
        __m256d row[4];
        Transpose(c0, c1, c2, c3, row);
        for (std::size_t s = 0; s < 4; ++s) {
            if (group.scaled[s]) {
                row[s] = _mm256_mul_pd(_mm256_set1_pd(group.reciprocals[s]), row[s]);
            }
            _mm256_storeu_pd(group.stepRows + s * group.width + j, row[s]);
            const double* factors = group.factors + s * group.stride;
            for (std::size_t t = 0; t < 4; ++t) {
                if (factors[t] != 0.0) {
                    const __m256d term = _mm256_mul_pd(_mm256_set1_pd(factors[t]), row[s]);
                    row[t] = _mm256_add_pd(row[t], term);
                }
            }
        }
        __m256d back[4];
        Transpose(row[0], row[1], row[2], row[3], back);
        for (std::size_t k = 0; k < 4; ++k) {
            _mm256_storeu_pd(column + k * group.stride, back[k]);
        }
    }
    return j;
}

} // namespace

PendingSteps::PendingSteps(double* x, std::size_t rows, std::size_t cols, std::size_t capacity)
    : x(x), rows(rows), cols(cols), capacity(capacity), scaled(capacity), reciprocals(capacity),
      multipliers(rows * capacity),
      spaces(EngineThreads::For(static_cast<double>(rows) * capacity * cols, ColumnGroups(cols)))
{
    const std::size_t width = std::min(blockWidth, cols);
    rowsBefore.Reserve(rows, capacity);
    rowsAfter.Reserve(rows, capacity);
    for (ThreadSpace& space : spaces) {
        space.multiplyAdd.Reserve(rows, capacity, width);
        space.stepRows.resize(capacity * width);
    }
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
    if (s0 == s1 || begin >= stop) {
        return;
    }
    const std::size_t groups = ColumnGroups(stop - begin);
    const double work = static_cast<double>(s1 - s0) * static_cast<double>(rows) * (stop - begin);
    const auto threads = static_cast<unsigned>(std::min<std::size_t>(EngineThreads::For(work, groups), spaces.size()));
    const std::size_t parts = EngineThreads::PartsFor(threads, groups);
    PackOtherRows(s0, s1);
    EngineThreads::Share(threads, parts, [&](std::size_t part, unsigned thread) {
        const std::size_t from = begin + EngineThreads::FirstPiece(groups, part, parts) * groupColumns;
        const std::size_t to =
            std::min(stop, begin + EngineThreads::FirstPiece(groups, part + 1, parts) * groupColumns);
        for (std::size_t block = from; block < to; block += blockWidth) {
            ApplyToBlock(spaces[thread], s0, s1, block, std::min(blockWidth, to - block));
        }
    });
}

void PendingSteps::ApplyToBlock(ThreadSpace& space, std::size_t s0, std::size_t s1, std::size_t begin,
                                std::size_t width)
{
    ReducePivotRows(space, s0, s1, begin, width);
    UpdateOtherRows(space, s0, s1, begin, width);
}

// Steps [s0, s1) among their own pivot rows, which have already received every earlier
// step. Halving keeps each row's steps in order: the first half's rows take the second
// half's steps after their own, the second half's rows take the first half's before.
void PendingSteps::ReducePivotRows(ThreadSpace& space, std::size_t s0, std::size_t s1, std::size_t begin,
                                   std::size_t width)
{
    if (s1 - s0 <= plainSteps) {
        ReducePivotRowsPlainly(space, s0, s1, begin, width);
        return;
    }
    const std::size_t aligned = (s1 - s0) / 2 / alignedSteps * alignedSteps;
    const std::size_t half = s0 + std::max(plainSteps, aligned);
    ReducePivotRows(space, s0, half, begin, width);
    AddSteps(space, s0, half, half, s1, begin, width);
    ReducePivotRows(space, half, s1, begin, width);
    AddSteps(space, half, s1, s0, half, begin, width);
}

// Column by column, each pivot row is scaled at its own step, recorded as it then stands,
// and added to the other pivot rows of [s0, s1).
void PendingSteps::ReducePivotRowsPlainly(ThreadSpace& space, std::size_t s0, std::size_t s1, std::size_t begin,
                                          std::size_t width)
{
    const StepGroup group{x + first + s0 + begin * rows,
                          rows,
                          scaled.data() + s0,
                          reciprocals.data() + s0,
                          multipliers.data() + s0 * rows + first + s0,
                          space.stepRows.data() + s0 * width,
                          width};
    const bool vector = KernelPath::Current() != KernelPath::Path::Portable;
    const std::size_t done = s1 - s0 == plainSteps && vector ? Avx2ReduceFourSteps(group) : 0;
    for (std::size_t j = done; j < width; ++j) {
        double* column = group.top + j * rows;
        for (std::size_t s = 0; s < s1 - s0; ++s) {
            const double own = group.scaled[s] ? group.reciprocals[s] * column[s] : column[s];
            column[s] = own;
            group.stepRows[s * width + j] = own;
            const double* factors = group.factors + s * rows;
            for (std::size_t t = 0; t < s1 - s0; ++t) {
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
void PendingSteps::AddSteps(ThreadSpace& space, std::size_t s0, std::size_t s1, std::size_t t0, std::size_t t1,
                            std::size_t begin, std::size_t width)
{
    TiledMultiplyAdd::Run(space.multiplyAdd, {multipliers.data() + s0 * rows + first + t0, 1, rows},
                          {space.stepRows.data() + s0 * width, width, 1}, x + first + t0 + begin * rows, rows, t1 - t0,
                          s1 - s0, width, TiledMultiplyAdd::Start::Existing, TiledMultiplyAdd::Zeros::Skip);
}

// The multipliers of steps [s0, s1) for the rows before their pivot rows and for those
// after them, packed once for every block of columns.
void PendingSteps::PackOtherRows(std::size_t s0, std::size_t s1)
{
    const double* factors = multipliers.data() + s0 * rows;
    const std::size_t after = first + s1;
    rowsBefore.Pack({factors, 1, rows}, first + s0, s1 - s0, TiledMultiplyAdd::Zeros::Skip);
    rowsAfter.Pack({factors + after, 1, rows}, rows - after, s1 - s0, TiledMultiplyAdd::Zeros::Skip);
}

// Every row but the pivot rows of [s0, s1) gets those steps' additions in order, a
// multiply-add over the steps with the recorded pivot rows.
void PendingSteps::UpdateOtherRows(ThreadSpace& space, std::size_t s0, std::size_t s1, std::size_t begin,
                                   std::size_t width)
{
    const TiledMultiplyAdd::View steps{space.stepRows.data() + s0 * width, width, 1};
    TiledMultiplyAdd::Run(space.multiplyAdd, rowsBefore, steps, x + begin * rows, rows, width,
                          TiledMultiplyAdd::Start::Existing);
    TiledMultiplyAdd::Run(space.multiplyAdd, rowsAfter, steps, x + first + s1 + begin * rows, rows, width,
                          TiledMultiplyAdd::Start::Existing);
}
