#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <vector>

#include "engine/kernels/TiledMultiplyAdd.hpp"

// A panel of consecutive Gauss-Jordan steps, taken in three stages. Given a step's pivot
// row, its reciprocal and its multipliers, every column evolves on its own, and so does
// every row given the pivot rows as they stood right after their own steps: each element
// sees the same operations in the same order as under the plain steps, whichever of the
// stages below brings it up to date and however threads share the work out.
// 1. The panel's own rows (those that may pivot in it) take its steps on the panel's
//    columns as the steps are found; each pivot row is recorded as it stands after its step.
// 2. Every other row takes the same operations on the panel's columns from the record, in
//    blocks of rows that threads share out and that stay in cache.
// 3. The columns after the panel receive all of the panel's steps, a block of columns at a
//    time, threads sharing out the columns.
class PendingSteps {
public:
    // The working space of one thread: for the block of columns it works on
    // (capacity x width, row by row), each pivot row as it stood right after its own step;
    // and the same packed for the multiply-adds.
    struct ThreadSpace {
        TiledMultiplyAdd::Workspace multiplyAdd;
        TiledMultiplyAdd::Packed stepRows;
        TiledMultiplyAdd::PackedColumns packedSteps;
    };
    // One for each thread the updates may take. The panels of one reduction share them, as
    // a thread works for one panel at a time.
    using ThreadSpaces = std::vector<ThreadSpace>;
    static ThreadSpaces SpacesFor(std::size_t rows, std::size_t cols, std::size_t capacity);

    // x is the rows x cols column-major block under reduction; a panel holds at most
    // `capacity` steps and spans at most `width` columns; `spaces` come from SpacesFor with
    // the same sizes. All working space is obtained here: std::bad_alloc leaves x as it was,
    // and nothing later allocates.
    PendingSteps(double* x, std::size_t rows, std::size_t cols, std::size_t capacity, std::size_t width,
                 ThreadSpaces& spaces);

    // Starts a panel whose first step is that of (0-based) row `first`, over the columns
    // [first, end); its own rows are [first, last).
    void Begin(std::size_t first, std::size_t end, std::size_t last);

    // Takes the step of the panel's next row (the panel's first row plus the steps taken
    // so far), with its pivot in column `pivotColumn`, and applies it to the panel's own
    // rows on the columns [fromColumn, toColumn).
    void Take(std::size_t pivotColumn, std::size_t fromColumn, std::size_t toColumn);

    // Takes the next row's step when that row has no pivot at all: it changes nothing.
    void TakeEmpty();

    // Applies the panel's steps [s0, s1) to its own rows on the panel's columns
    // [begin, end), which have received every earlier step but none of these.
    void CatchUpOwnRows(std::size_t s0, std::size_t s1, std::size_t begin, std::size_t end);

    // Gives every row outside the panel's own the operations of the steps taken, on the
    // panel's columns, in the order they were taken. Threads take blocks of rows.
    void CatchUpOtherRows();
    // The same in parts, for threads that share other work too: ReplayPart for every part
    // of ReplayParts(threads), then FinishReplay.
    std::size_t ReplayParts(unsigned threads) const;
    void ReplayPart(std::size_t part, std::size_t parts, unsigned thread);
    void FinishReplay();

    // Whether every reciprocal and multiplier of the panel is finite; known once the
    // other rows have caught up.
    bool AllFinite() const { return allFinite; }

    // Ranges of columns [begin, end) outside the panel; an empty or reversed one stands
    // for no columns.
    struct Columns {
        std::size_t begin;
        std::size_t end;
    };
    using ColumnRanges = std::array<Columns, 3>;

    // Applies the panel's steps to every row on the columns of `ranges`, which have
    // received every earlier step but none of these. Threads take whole columns.
    void ApplyTo(const ColumnRanges& ranges);
    // The same in parts, for threads that share other work too: PackMultipliers, then
    // ApplyPart for every part of `parts`, which is at most ApplyGroups(ranges).
    std::size_t ApplyGroups(const ColumnRanges& ranges) const;
    // Packs the multipliers of the panel's steps that the updates read: those between the
    // halves of its pivot rows, and those of the rows before and after them unless the
    // replay has packed these already.
    void PackMultipliers();
    void ApplyPart(const ColumnRanges& ranges, std::size_t part, std::size_t parts, unsigned thread);
    // The multiply-adds of applying the panel's steps to the columns of `ranges`.
    double ApplyWork(const ColumnRanges& ranges) const;
    // The threads the updates may take.
    unsigned Threads() const { return static_cast<unsigned>(spaces.size()); }

    // Pivot rows as they stood right after their own steps, for a range of columns: the
    // row of step s at data + s * stride, from the range's first column on.
    struct StepRows {
        double* data;
        std::size_t stride;
        StepRows From(std::size_t step) const { return {data + step * stride, stride}; }
    };

private:
    // What a panel did to its own rows, to be done again to the others: one step on the
    // columns [begin, end), or the steps [s0, s1) at once on them.
    struct Operation {
        bool single;
        std::size_t s0;
        std::size_t s1;
        std::size_t pivotColumn;
        std::size_t begin;
        std::size_t end;
    };

    StepRows PanelRows(std::size_t column);
    void StepOnRows(const Operation& step, std::size_t i0, std::size_t i1);
    void StepsOnRows(ThreadSpace& space, const Operation& steps, StepRows stepRows, std::size_t i0, std::size_t i1);
    bool RepeatOnRows(ThreadSpace& space, std::size_t i0, std::size_t i1);
    // The rows outside the panel's own in strips of the packed multipliers: `before`
    // strips of the rows before them, then `after` strips of those after.
    struct OtherRowStrips {
        std::size_t height;
        std::size_t before;
        std::size_t after;
        std::size_t Total() const { return before + after; }
    };
    OtherRowStrips OtherStrips() const;
    bool AllOwnRowsStepped() const;
    bool MultipliersFinite(std::size_t i0, std::size_t i1) const;
    bool StepsFinite(std::size_t i0, std::size_t i1) const;

    void ApplyToGroups(ThreadSpace& space, const ColumnRanges& ranges, std::size_t g0, std::size_t g1);
    void ApplyToBlock(ThreadSpace& space, std::size_t begin, std::size_t width);
    // A halving of the steps among the pivot rows covers the steps [s0, s1); `index`
    // numbers it as in a heap, its halves 2 index + 1 and 2 index + 2.
    struct Node {
        std::size_t s0;
        std::size_t s1;
        std::size_t index;
    };
    // Whether the multipliers that halves add to each other were packed for the whole panel.
    enum class Multipliers { PackedBefore, PackedHere };
    static std::size_t Half(std::size_t s0, std::size_t s1);
    void ReducePivotRows(ThreadSpace& space, Node node, std::size_t end, std::size_t begin, std::size_t width,
                         StepRows stepRows, Multipliers multipliersAre);
    template <typename Visit>
    static void ForEachHalving(Node node, std::size_t end, Visit& visit);
    void ReservePivotBlocks();
    void PackPivotBlocks();
    static void PackPivotBlock(TiledMultiplyAdd::PackedRows& block, TiledMultiplyAdd::View factors, std::size_t m,
                               std::size_t k);
    void ReducePivotRowsPlainly(std::size_t s0, std::size_t s1, std::size_t begin, std::size_t width,
                                StepRows stepRows);
    void AddSteps(ThreadSpace& space, std::size_t s0, std::size_t s1, std::size_t t0, std::size_t t1, std::size_t begin,
                  const TiledMultiplyAdd::PackedRows* block);
    void UpdateOtherRows(const ThreadSpace& space, std::size_t begin);

    double* x;
    std::size_t rows;
    std::size_t cols;
    std::size_t capacity;
    std::size_t panelWidth;
    std::size_t first = 0;
    std::size_t end = 0;
    std::size_t last = 0;
    std::size_t count = 0;
    bool allFinite = true;
    // Whether the rows outside the panel's own took only finite multipliers, as the
    // replay's threads find.
    std::atomic<bool> otherRowsFinite = true;
    // Per step: whether the pivot row was scaled, and by what.
    std::vector<char> scaled;
    std::vector<double> reciprocals;
    // rows x capacity, column s: the factor -v each row's step-s addition used, or +0.0
    // where the row was left alone (its own pivot row, or v = +-0.0).
    std::vector<double> multipliers;
    // capacity x panelWidth, row s: the pivot row of step s on the panel's columns, as it
    // stood right after its step.
    std::vector<double> panelRows;
    std::vector<Operation> operations;
    // The multipliers of the steps being applied, for the rows before and after their
    // pivot rows.
    TiledMultiplyAdd::PackedRows rowsBefore;
    TiledMultiplyAdd::PackedRows rowsAfter;
    // Whether rowsBefore and rowsAfter hold the multipliers of every step taken.
    bool otherRowsPacked = false;
    // For halving `index` of the panel's steps: at 2 index the multipliers that its second
    // half's rows take from its first half, at 2 index + 1 the reverse. The calling
    // thread's, kept from one reduction to the next: one panel at a time uses them.
    std::vector<TiledMultiplyAdd::PackedRows>& pivotBlocks;
    bool pivotBlocksPacked = false;
    ThreadSpaces& spaces;
};
