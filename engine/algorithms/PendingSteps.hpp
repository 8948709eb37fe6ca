#pragma once

#include <cstddef>
#include <vector>

#include "engine/kernels/TiledMultiplyAdd.hpp"

// A panel of consecutive Gauss-Jordan steps whose pivots lie in columns that are kept up
// to date as the steps are taken. Each step is applied at once to those columns only;
// other columns receive the recorded steps later, a block of columns at a time. That is
// exact because, given a step's pivot row, its reciprocal and its multipliers, every
// column evolves on its own: each column sees the same operations in the same order as
// under the plain steps. For the same reason threads may share the columns out.
class PendingSteps {
public:
    // x is the rows x cols column-major block under reduction; a panel holds at most
    // `capacity` steps. All working space is obtained here: std::bad_alloc leaves x as
    // it was, and nothing later allocates.
    PendingSteps(double* x, std::size_t rows, std::size_t cols, std::size_t capacity);

    // Starts a panel whose first step is that of (0-based) row `first`.
    void Begin(std::size_t first);

    // Takes the step of the next row, `first` + Count(), with its pivot in column
    // `pivotColumn`, and applies it to the columns [fromColumn, toColumn).
    void Take(std::size_t pivotColumn, std::size_t fromColumn, std::size_t toColumn);

    // Takes the next row's step when that row has no pivot at all: it changes nothing.
    void TakeEmpty();

    std::size_t Count() const { return count; }
    // Whether every reciprocal and multiplier of the panel so far is finite.
    bool AllFinite() const { return allFinite; }

    // Applies the panel's steps [s0, s1) (counted from the panel's first) to the columns
    // [begin, end), which have received every earlier step but none of these. Threads
    // take whole columns of a wide range.
    void ApplyTo(std::size_t s0, std::size_t s1, std::size_t begin, std::size_t end);

    // A few consecutive steps seen from their own pivot rows, for one block of columns:
    // top is their first pivot row in the block's first column, stride the leading
    // dimension; per step its scaling, its multipliers from the first pivot row on
    // (stride apart from one step to the next), and where its pivot row is recorded.
    struct StepGroup {
        double* top;
        std::size_t stride;
        const char* scaled;
        const double* reciprocals;
        const double* factors;
        double* stepRows;
        std::size_t width;
    };

private:
    // The working space of one thread: for the block of columns it works on
    // (capacity x width, row by row), each pivot row as it stood right after its own step.
    struct ThreadSpace {
        TiledMultiplyAdd::Workspace multiplyAdd;
        std::vector<double> stepRows;
    };

    void ApplyToBlock(ThreadSpace& space, std::size_t s0, std::size_t s1, std::size_t begin, std::size_t width);
    void ReducePivotRows(ThreadSpace& space, std::size_t s0, std::size_t s1, std::size_t begin, std::size_t width);
    void ReducePivotRowsPlainly(ThreadSpace& space, std::size_t s0, std::size_t s1, std::size_t begin,
                                std::size_t width);
    void AddSteps(ThreadSpace& space, std::size_t s0, std::size_t s1, std::size_t t0, std::size_t t1, std::size_t begin,
                  std::size_t width);
    void PackOtherRows(std::size_t s0, std::size_t s1);
    void UpdateOtherRows(ThreadSpace& space, std::size_t s0, std::size_t s1, std::size_t begin, std::size_t width);

    double* x;
    std::size_t rows;
    std::size_t cols;
    std::size_t capacity;
    std::size_t first = 0;
    std::size_t count = 0;
    bool allFinite = true;
    // Per step: whether the pivot row was scaled, and by what.
    std::vector<char> scaled;
    std::vector<double> reciprocals;
    // rows x capacity, column s: the factor -v each row's step-s addition used, or +0.0
    // where the row was left alone (its own pivot row, or v = +-0.0).
    std::vector<double> multipliers;
    // The multipliers of the steps being applied, for the rows before and after their
    // pivot rows.
    TiledMultiplyAdd::PackedRows rowsBefore;
    TiledMultiplyAdd::PackedRows rowsAfter;
    // One for each thread the updates may take.
    std::vector<ThreadSpace> spaces;
};
