#include "engine/algorithms/GaussJordan.hpp"

#include <algorithm>

#include "engine/algorithms/PendingSteps.hpp"
#include "engine/algorithms/UnitColumns.hpp"

namespace {

// Steps recorded together in one panel, and steps taken together in a block of the panel.
constexpr std::size_t panelSteps = 128;
constexpr std::size_t blockSteps = 32;

bool IsZero(double v)
{
    return v == 0.0;
}

// The first column in [from, to) where row r is not +-0.0, else `to`.
std::size_t FindPivot(const double* x, std::size_t rows, std::size_t r, std::size_t from, std::size_t to)
{
    std::size_t c = from;
    while (c < to && IsZero(x[r + c * rows])) {
        ++c;
    }
    return c;
}

} // namespace

// Steps go panel by panel. A panel's steps apply at once to its own rows on its own
// columns and are recorded; the other rows take them on those columns when the panel's
// steps are known, and the other needed columns receive them after that, except the unit
// columns that are still deferred. A step whose pivot lies beyond the panel closes
// the panel early and runs plainly on every column.
std::uint32_t GaussJordan::Reduce(double* x, std::uint32_t rows, std::uint32_t cols, std::uint32_t firstNeededColumn)
{
    const std::size_t needed = firstNeededColumn == 0 ? 0 : firstNeededColumn - 1;
    const std::size_t steps = std::min(rows, cols);
    if (steps == 0) {
        return 0;
    }
    std::size_t diagonal = steps;
    PendingSteps pending(x, rows, cols, std::min(panelSteps, steps), std::min<std::size_t>(panelSteps, cols));
    UnitColumns units(x, rows, cols, needed);
    std::size_t r = 0;
    while (r < steps) {
        const Panel panel{std::min<std::size_t>(r + panelSteps, cols), std::min(r + panelSteps, steps)};
        units.CatchUp(panel.end, panel.last);
        pending.Begin(r, panel.end, panel.last);
        const std::size_t first = r;
        r = TakePanel(pending, x, rows, cols, needed, first, panel, diagonal);
        pending.CatchUpOtherRows();
        if (!pending.AllFinite()) {
            units.CatchUpAll();
        }
        pending.ApplyTo(0, pending.Count(), needed, first);
        pending.ApplyTo(0, pending.Count(), panel.end, units.DeferredBegin());
        if (units.Deferring()) {
            pending.ApplyTo(0, pending.Count(), cols - 1, cols);
        }
        if (r < panel.last) {
            units.CatchUpAll();
            PlainStep(x, rows, cols, r, needed);
            ++r;
        }
    }
    units.CatchUpAll();
    return static_cast<std::uint32_t>(diagonal);
}

// Takes the steps of the panel that starts at row `first` on the panel's own rows, block
// by block: a block's steps apply at once to the block's columns, and to the panel's
// other columns when the block closes. Returns the row after the last step taken: panel.last, or a row whose
// pivot lies beyond the panel's columns. The first row whose pivot is not on the
// diagonal, if it comes before `diagonal`, becomes `diagonal`.
std::size_t GaussJordan::TakePanel(PendingSteps& pending, double* x, std::size_t rows, std::size_t cols,
                                   std::size_t needed, std::size_t first, Panel panel, std::size_t& diagonal)
{
    std::size_t r = first;
    while (r < panel.last) {
        const std::size_t blockFirst = r;
        const std::size_t blockEnd = std::min(r + blockSteps, panel.end);
        const std::size_t blockLast = std::min(r + blockSteps, panel.last);
        for (; r < blockLast; ++r) {
            const std::size_t c = FindPivot(x, rows, r, r, blockEnd);
            if (c != r) {
                diagonal = std::min(diagonal, r);
            }
            if (c == blockEnd) {
                break;
            }
            pending.Take(c, std::max(blockFirst, std::min(r, needed)), blockEnd);
        }
        pending.CatchUpOwnRows(blockFirst - first, r - first, std::max(first, needed), blockFirst);
        pending.CatchUpOwnRows(blockFirst - first, r - first, blockEnd, panel.end);
        if (r < blockLast) {
            const std::size_t c = FindPivot(x, rows, r, blockEnd, panel.end);
            if (c < panel.end) {
                pending.Take(c, std::max(first, std::min(r, needed)), panel.end);
            } else if (panel.end == cols) {
                pending.TakeEmpty();
            } else {
                return r;
            }
            ++r;
        }
    }
    return r;
}

// One step on 0-based row r over every column that is still needed.
void GaussJordan::PlainStep(double* x, std::size_t rows, std::size_t cols, std::size_t r, std::size_t needed)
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
