#include "engine/algorithms/GaussJordan.hpp"

#include <algorithm>

#include "engine/algorithms/PendingSteps.hpp"
#include "engine/algorithms/UnitColumns.hpp"
#include "engine/threads/EngineThreads.hpp"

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
// the panel early and runs plainly on every column. On several threads the next panel
// is taken while the current one goes on to the columns beyond it.
std::uint32_t GaussJordan::Reduce(double* x, std::uint32_t rows, std::uint32_t cols, std::uint32_t firstNeededColumn)
{
    const std::size_t needed = firstNeededColumn == 0 ? 0 : firstNeededColumn - 1;
    const Block block{x, rows, cols, needed};
    const std::size_t steps = std::min(rows, cols);
    if (steps == 0) {
        return 0;
    }
    std::size_t diagonal = steps;
    const std::size_t capacity = std::min(panelSteps, steps);
    const std::size_t width = std::min<std::size_t>(panelSteps, cols);
    PendingSteps::ThreadSpaces spaces = PendingSteps::SpacesFor(rows, cols, capacity);
    PendingSteps even(x, rows, cols, capacity, width, spaces);
    PendingSteps odd(x, rows, cols, capacity, width, spaces);
    PendingSteps* current = &even;
    PendingSteps* next = &odd;
    UnitColumns units(x, rows, cols, needed);
    Panel panel = PanelFrom(block, 0);
    units.CatchUp(panel.end, panel.last);
    current->Begin(panel.first, panel.end, panel.last);
    std::size_t r = TakePanel(*current, block, panel, diagonal);
    current->CatchUpOtherRows();
    for (;;) {
        if (!current->AllFinite()) {
            units.CatchUpAll();
        }
        const Panel following = PanelFrom(block, r);
        const bool whole = r == panel.last && r < steps && following.end <= units.DeferredBegin();
        if (!whole || !TakeNextBesideUpdate(*current, *next, block, panel, following, units, r, diagonal)) {
            current->ApplyTo({{{needed, panel.first}, {panel.end, units.DeferredBegin()},
                               RepresentativeColumn(block, units)}});
            if (r < panel.last) {
                units.CatchUpAll();
                PlainStep(block, r);
                ++r;
            }
            if (r >= steps) {
                break;
            }
            panel = PanelFrom(block, r);
            units.CatchUp(panel.end, panel.last);
            next->Begin(panel.first, panel.end, panel.last);
            r = TakePanel(*next, block, panel, diagonal);
            next->CatchUpOtherRows();
        } else {
            panel = following;
            units.CatchUp(panel.end, panel.last);
        }
        std::swap(current, next);
    }
    units.CatchUpAll();
    return static_cast<std::uint32_t>(diagonal);
}

GaussJordan::Panel GaussJordan::PanelFrom(const Block& block, std::size_t first)
{
    const std::size_t steps = std::min(block.rows, block.cols);
    return {first, std::min(first + panelSteps, block.cols), std::min(first + panelSteps, steps)};
}

// The panel `following`, whose steps begin where those of `panel` (all taken) end: the
// threads bring its columns up to date with `panel`'s steps; then one thread takes its
// steps on its own rows while the others apply `panel`'s to the columns after it, and then
// its steps go to the other rows. No two threads work on one column at once, and no unit
// column waiting for its copy lies among `following`'s. Returns false, having done
// nothing, when there are not threads enough; otherwise r becomes the row after the last
// step taken in `following`.
bool GaussJordan::TakeNextBesideUpdate(PendingSteps& current, PendingSteps& next, const Block& block, Panel panel,
                                       Panel following, const UnitColumns& units, std::size_t& r,
                                       std::size_t& diagonal)
{
    const PendingSteps::ColumnRanges rest{
        {{block.needed, panel.first}, {following.end, units.DeferredBegin()}, RepresentativeColumn(block, units)}};
    const std::size_t groups = current.ApplyGroups(rest);
    const double work = current.ApplyWork(rest);
    const auto threads = std::min(EngineThreads::For(work, groups), current.Threads());
    if (threads < 2) {
        return false;
    }
    const PendingSteps::ColumnRanges followingColumns{{{panel.end, following.end}, {}, {}}};
    const std::size_t followingParts = std::min<std::size_t>(threads, current.ApplyGroups(followingColumns));
    const std::size_t parts = EngineThreads::PartsFor(threads, groups);
    current.PackMultipliers();
    next.Begin(following.first, following.end, following.last);
    const std::size_t replayParts = next.ReplayParts(threads);
    auto applyFollowing = [&](std::size_t part, unsigned thread) {
        current.ApplyPart(followingColumns, part, followingParts, thread);
    };
    auto applyRest = [&](std::size_t part, unsigned thread) { current.ApplyPart(rest, part, parts, thread); };
    auto replay = [&](std::size_t part, unsigned thread) { next.ReplayPart(part, replayParts, thread); };
    EngineThreads::ShareAroundLead(
        threads, EngineThreads::PartsOf(followingParts, applyFollowing),
        [&] { r = TakePanel(next, block, following, diagonal); }, EngineThreads::PartsOf(parts, applyRest),
        EngineThreads::PartsOf(replayParts, replay));
    next.FinishReplay();
    return true;
}

// The last column, which stands for the deferred unit columns, while they are deferred.
PendingSteps::Columns GaussJordan::RepresentativeColumn(const Block& block, const UnitColumns& units)
{
    return units.Deferring() ? PendingSteps::Columns{block.cols - 1, block.cols} : PendingSteps::Columns{};
}

// Takes the steps of the panel on the panel's own rows, block by block: a block's steps
// apply at once to the block's columns, and to the panel's other columns when the block
// closes. Returns the row after the last step taken: panel.last, or a row whose pivot
// lies beyond the panel's columns. The first row whose pivot is not on the diagonal, if
// it comes before `diagonal`, becomes `diagonal`.
std::size_t GaussJordan::TakePanel(PendingSteps& pending, const Block& block, Panel panel, std::size_t& diagonal)
{
    const double* x = block.x;
    const std::size_t rows = block.rows;
    const std::size_t first = panel.first;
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
            pending.Take(c, std::max(blockFirst, std::min(r, block.needed)), blockEnd);
        }
        pending.CatchUpOwnRows(blockFirst - first, r - first, std::max(first, block.needed), blockFirst);
        pending.CatchUpOwnRows(blockFirst - first, r - first, blockEnd, panel.end);
        if (r < blockLast) {
            const std::size_t c = FindPivot(x, rows, r, blockEnd, panel.end);
            if (c < panel.end) {
                pending.Take(c, std::max(first, std::min(r, block.needed)), panel.end);
            } else if (panel.end == block.cols) {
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
void GaussJordan::PlainStep(const Block& block, std::size_t r)
{
    double* x = block.x;
    const std::size_t rows = block.rows;
    const std::size_t cols = block.cols;
    const std::size_t c = FindPivot(x, rows, r, r, cols);
    if (c >= cols) {
        return;
    }
    const std::size_t from = std::min(block.needed, r);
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
