#pragma once

#include <cstddef>

// The trailing columns of an augmented block that hold the unit vectors e_1, e_2, ...,
// as the identity an inverse appends. Until a step reaches row j, column e_j holds
// +-0.0 in every row but its own 1.0, with the same signs as every other such column, as
// long as the steps' reciprocals and multipliers are finite. So one column, the last,
// is reduced for all of them, and each of the others is copied from it just before the
// step that first gives it values of its own.
class UnitColumns {
public:
    // Looks for the unit columns in [needed, cols) of the rows x cols block x: all of
    // them, e_1 first, and at least two. Without them nothing is ever deferred.
    UnitColumns(double* x, std::size_t rows, std::size_t cols, std::size_t needed);

    // Columns [DeferredBegin(), cols - 1) are not reduced for the time being; cols when
    // none are.
    std::size_t DeferredBegin() const { return deferredBegin; }
    bool Deferring() const { return deferredBegin < cols; }

    // Brings up to date every deferred column before `column` and every one whose row
    // of 1.0 lies before `row`.
    void CatchUp(std::size_t column, std::size_t row);
    void CatchUpAll() { CatchUp(cols, cols); }

private:
    static bool IsUnitColumn(const double* column, std::size_t rows, std::size_t one);

    double* x;
    std::size_t rows;
    std::size_t cols;
    std::size_t begin;
    std::size_t deferredBegin;
};
