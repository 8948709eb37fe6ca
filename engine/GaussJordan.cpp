#include "engine/GaussJordan.hpp"

#include <algorithm>

#include "engine/PendingSteps.hpp"
#include "engine/UnitColumns.hpp"

namespace {

// Steps taken together in one panel.
constexpr std::size_t panelSteps = 64;

bool IsZero(double v)
{
    return v == 0.0;
}

// The first column in [from, to) where row r is not +-0.0, else `to`.
std::size_t FindPivot(const double* x, std::size_t rows, std::size_t r, std::size_t from,
                      std::size_t to)
{
    std::size_t c = from;
    while (c < to && IsZero(x[r + c * rows])) {
        ++c;
    }
    return c;
}

}

// Steps go panel by panel. A panel's steps apply at once to its own columns and are
// recorded; the other needed columns receive them when the panel closes, except the
// unit columns that are still deferred. A step whose pivot lies beyond the panel closes
// the panel early and runs plainly on every column.
void GaussJordan::Reduce(double* x, std::uint32_t rows, std::uint32_t cols,
                         std::uint32_t firstNeededColumn)
{
    const std::size_t needed = firstNeededColumn == 0 ? 0 : firstNeededColumn - 1;
    const std::size_t steps = std::min(rows, cols);
    if (steps == 0) {
        return;
    }
    PendingSteps pending(x, rows, cols, std::min(panelSteps, steps));
    UnitColumns units(x, rows, cols, needed);
    std::size_t r = 0;
    while (r < steps) {
        const std::size_t first = r;
        const std::size_t end = std::min<std::size_t>(first + panelSteps, cols);
        const std::size_t last = std::min(first + panelSteps, steps);
        units.CatchUp(end, last);
        pending.Begin(first, end);
        bool pivotBeyondPanel = false;
        for (; r < last && !pivotBeyondPanel; ++r) {
            const std::size_t c = FindPivot(x, rows, r, r, end);
            if (c < end) {
                pending.Take(c, std::max(first, std::min(r, needed)));
            } else if (end == cols) {
                pending.TakeEmpty();
            } else {
                pivotBeyondPanel = true;
            }
        }
        if (pivotBeyondPanel) {
            --r;
        }
        if (!pending.AllFinite()) {
            units.CatchUpAll();
        }
        if (needed < first) {
            pending.ApplyTo(needed, first);
        }
        pending.ApplyTo(end, units.DeferredBegin());
        if (units.Deferring()) {
            pending.ApplyTo(cols - 1, cols);
        }
        if (pivotBeyondPanel) {
            units.CatchUpAll();
            PlainStep(x, rows, cols, r, needed);
            ++r;
        }
    }
    units.CatchUpAll();
}

// One step on 0-based row r over every column that is still needed.
void GaussJordan::PlainStep(double* x, std::size_t rows, std::size_t cols, std::size_t r,
                            std::size_t needed)
{
    const std::size_t c = FindPivot(x, rows, r, r, cols);
    if (c >= cols) {
        return;
    }
    const std::size_t from = std::min(needed, r);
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
