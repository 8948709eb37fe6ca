#include "engine/algorithms/PendingSteps.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/kernels/Avx2FourSteps.hpp"
#include "engine/kernels/ElementwiseKernel.hpp"
#include "engine/kernels/KernelPath.hpp"
#include "engine/threads/EngineThreads.hpp"

namespace {

// Outside columns are brought up to date this many at a time, so that the working rows
// stay in cache.
constexpr std::size_t blockWidth = 504;
// Below this many steps the pivot rows take their steps one by one.
constexpr std::size_t plainSteps = 4;
// Halves are cut at multiples of this many steps where they can be.
constexpr std::size_t alignedSteps = 8;
// Threads take the columns in groups of this many.
constexpr std::size_t groupColumns = 8;
// The rows outside a panel catch up on its columns in blocks of at most this many rows,
// which stay in cache, cut at multiples of the multiply-add's tile height.
constexpr std::size_t rowBlock = 192;
// Replaying a panel's steps, many of them one by one on short columns, costs about this many
// multiply-adds of a large multiply-add per element.
constexpr double replayCost = 8;

thread_local std::vector<TiledMultiplyAdd::PackedRows> pivotBlockSpace;

std::size_t ColumnGroups(std::size_t width)
{
    return (width + groupColumns - 1) / groupColumns;
}

// The columns of a range, none when it is empty or reversed.
std::size_t Width(const PendingSteps::Columns& range)
{
    return range.begin < range.end ? range.end - range.begin : 0;
}

} // namespace

PendingSteps::ThreadSpaces PendingSteps::SpacesFor(std::size_t rows, std::size_t cols, std::size_t capacity)
{
    ThreadSpaces spaces(EngineThreads::For(static_cast<double>(rows) * capacity * cols, ColumnGroups(cols)));
    const std::size_t width = std::min(blockWidth, cols);
    for (ThreadSpace& space : spaces) {
        space.multiplyAdd.Reserve(rows, capacity, width);
        space.stepRows.resize(capacity * width);
        space.packedSteps.Reserve(capacity, width);
    }
    return spaces;
}

PendingSteps::PendingSteps(double* x, std::size_t rows, std::size_t cols, std::size_t capacity, std::size_t panelWidth,
                           ThreadSpaces& spaces)
    : x(x), rows(rows), cols(cols), capacity(capacity), panelWidth(panelWidth), scaled(capacity), reciprocals(capacity),
      multipliers(rows * capacity), panelRows(capacity * panelWidth), pivotBlocks(pivotBlockSpace), spaces(spaces)
{
    // A panel's operations: a step each, and at most two catch-ups per block of steps.
    operations.reserve(3 * capacity);
    rowsBefore.Reserve(rows, capacity);
    rowsAfter.Reserve(rows, capacity);
    ReservePivotBlocks();
}

void PendingSteps::Begin(std::size_t firstRow, std::size_t panelEnd, std::size_t lastRow)
{
    first = firstRow;
    end = panelEnd;
    last = lastRow;
    count = 0;
    allFinite = true;
    otherRowsFinite = true;
    operations.clear();
    otherRowsPacked = false;
    pivotBlocksPacked = false;
    // The shapes of the packed multipliers once every own row has taken its step.
    rowsBefore.Shape(first, last - first);
    rowsAfter.Shape(rows - last, last - first);
}

void PendingSteps::Take(std::size_t pivotColumn, std::size_t fromColumn, std::size_t toColumn)
{
    const std::size_t s = count++;
    double* row = x + first + s;
    const double pivot = row[pivotColumn * rows];
    scaled[s] = !(pivot == 1.0);
    reciprocals[s] = 1.0 / pivot;
    if (scaled[s]) {
        for (std::size_t k = fromColumn; k < toColumn; ++k) {
            row[k * rows] = reciprocals[s] * row[k * rows];
        }
    }
    const StepRows record = PanelRows(fromColumn).From(s);
    for (std::size_t k = fromColumn; k < toColumn; ++k) {
        record.data[k - fromColumn] = row[k * rows];
    }
    operations.push_back({true, s, s + 1, pivotColumn, fromColumn, toColumn});
    StepOnRows(operations.back(), first, last);
}

void PendingSteps::TakeEmpty()
{
    const std::size_t s = count++;
    scaled[s] = false;
    std::fill_n(multipliers.data() + s * rows, rows, 0.0);
}

void PendingSteps::CatchUpOwnRows(std::size_t s0, std::size_t s1, std::size_t begin, std::size_t stop)
{
    if (s0 == s1 || begin >= stop) {
        return;
    }
    operations.push_back({false, s0, s1, 0, begin, stop});
    const StepRows record = PanelRows(begin);
    spaces[0].packedSteps.Shape(s1, stop - begin);
    ReducePivotRows(spaces[0], {s0, s1, 0}, s1, begin, stop - begin, record, Multipliers::PackedHere);
    StepsOnRows(spaces[0], operations.back(), record, first, first + s0);
    StepsOnRows(spaces[0], operations.back(), record, first + s1, last);
}

void PendingSteps::CatchUpOtherRows()
{
    const double work =
        replayCost * static_cast<double>(first + (rows - last)) * static_cast<double>(end - first) * count / 2;
    const auto threads =
        static_cast<unsigned>(std::min<std::size_t>(EngineThreads::For(work, OtherStrips().Total()), spaces.size()));
    const std::size_t parts = ReplayParts(threads);
    EngineThreads::Share(threads, parts, [&](std::size_t part, unsigned thread) { ReplayPart(part, parts, thread); });
    FinishReplay();
}

// Each part packs the panel's pivot rows for itself, so there are no more parts than
// threads unless the rows need more blocks to stay in cache.
std::size_t PendingSteps::ReplayParts(unsigned threads) const
{
    const std::size_t outside = first + (rows - last);
    return std::min(OtherStrips().Total(), std::max<std::size_t>(threads, (outside + rowBlock - 1) / rowBlock));
}

// A part takes whole strips of the rows before the panel's own and of those after. When
// every own row has taken its step, the part packs its rows' multipliers too, while they
// are in its cache, as the updates of the other columns will read them.
void PendingSteps::ReplayPart(std::size_t part, std::size_t parts, unsigned thread)
{
    const OtherRowStrips strips = OtherStrips();
    const std::size_t s0 = EngineThreads::FirstPiece(strips.Total(), part, parts);
    const std::size_t s1 = EngineThreads::FirstPiece(strips.Total(), part + 1, parts);
    const std::size_t b0 = std::min(s0, strips.before);
    const std::size_t b1 = std::min(s1, strips.before);
    const std::size_t a0 = std::max(s0, strips.before) - strips.before;
    const std::size_t a1 = std::max(s1, strips.before) - strips.before;
    const std::size_t afterRows = rows - last;
    const bool before = RepeatOnRows(spaces[thread], b0 * strips.height, std::min(b1 * strips.height, first));
    const bool after =
        RepeatOnRows(spaces[thread], last + a0 * strips.height, last + std::min(a1 * strips.height, afterRows));
    if (!before || !after) {
        otherRowsFinite.store(false, std::memory_order_relaxed);
    }
    if (AllOwnRowsStepped()) {
        rowsBefore.PackStrips({multipliers.data(), 1, rows}, b0, b1, TiledMultiplyAdd::Zeros::Skip);
        rowsAfter.PackStrips({multipliers.data() + last, 1, rows}, a0, a1, TiledMultiplyAdd::Zeros::Skip);
    }
}

void PendingSteps::FinishReplay()
{
    allFinite = otherRowsFinite.load(std::memory_order_relaxed) && StepsFinite(first, last);
    otherRowsPacked = AllOwnRowsStepped();
}

PendingSteps::OtherRowStrips PendingSteps::OtherStrips() const
{
    const std::size_t height = TiledMultiplyAdd::PackedRows::StripRows();
    return {height, (first + height - 1) / height, (rows - last + height - 1) / height};
}

bool PendingSteps::AllOwnRowsStepped() const
{
    return count == last - first;
}

PendingSteps::StepRows PendingSteps::PanelRows(std::size_t column)
{
    return {panelRows.data() + (column - first), panelWidth};
}

// The rows [i0, i1) take one step on its columns: each row's multiplier from its own
// entry in the pivot column, then the additions column by column.
void PendingSteps::StepOnRows(const Operation& step, std::size_t i0, std::size_t i1)
{
    const std::size_t s = step.s0;
    const std::size_t r = first + s;
    double* factors = multipliers.data() + s * rows;
    const double* pivotColumnValues = x + step.pivotColumn * rows;
    for (std::size_t i = i0; i < i1; ++i) {
        factors[i] = -pivotColumnValues[i];
    }
    if (r >= i0 && r < i1) {
        factors[r] = 0.0;
    }
    const StepRows record = PanelRows(step.begin).From(s);
    for (std::size_t k = step.begin; k < step.end; ++k) {
        ElementwiseKernel::AddMultiples(factors + i0, record.data[k - step.begin], x + k * rows + i0, i1 - i0);
    }
}

// The rows [i0, i1), none of them a pivot row of the steps, take the steps at once on
// their columns, as a multiply-add with the recorded pivot rows.
void PendingSteps::StepsOnRows(ThreadSpace& space, const Operation& steps, StepRows stepRows, std::size_t i0,
                               std::size_t i1)
{
    if (i1 <= i0) {
        return;
    }
    const StepRows from = stepRows.From(steps.s0);
    TiledMultiplyAdd::Run(space.multiplyAdd, {multipliers.data() + steps.s0 * rows + i0, 1, rows},
                          {from.data, from.stride, 1}, x + i0 + steps.begin * rows, rows, i1 - i0, steps.s1 - steps.s0,
                          steps.end - steps.begin, TiledMultiplyAdd::Start::Existing, TiledMultiplyAdd::Zeros::Skip);
}

// The rows [i0, i1), outside the panel's own, take what the panel's own rows took.
// Returns whether all their multipliers are finite.
bool PendingSteps::RepeatOnRows(ThreadSpace& space, std::size_t i0, std::size_t i1)
{
    for (const Operation& operation : operations) {
        if (i1 <= i0) {
            break;
        }
        if (operation.single) {
            StepOnRows(operation, i0, i1);
        } else {
            StepsOnRows(space, operation, PanelRows(operation.begin), i0, i1);
        }
    }
    return MultipliersFinite(i0, i1);
}

// Whether the rows [i0, i1) took only finite multiples of the pivot rows so far.
bool PendingSteps::MultipliersFinite(std::size_t i0, std::size_t i1) const
{
    bool finite = true;
    for (std::size_t s = 0; s < count; ++s) {
        const double* factors = multipliers.data() + s * rows;
        for (std::size_t i = i0; i < i1; ++i) {
            finite = finite && std::isfinite(factors[i]);
        }
    }
    return finite;
}

// Whether every reciprocal so far and the multipliers of the rows [i0, i1) are finite.
bool PendingSteps::StepsFinite(std::size_t i0, std::size_t i1) const
{
    bool finite = true;
    for (std::size_t s = 0; s < count; ++s) {
        finite = finite && (!scaled[s] || std::isfinite(reciprocals[s]));
    }
    return finite && MultipliersFinite(i0, i1);
}

void PendingSteps::ApplyTo(const ColumnRanges& ranges)
{
    const std::size_t groups = ApplyGroups(ranges);
    if (count == 0 || groups == 0) {
        return;
    }
    const double work = ApplyWork(ranges);
    const auto threads = static_cast<unsigned>(std::min<std::size_t>(EngineThreads::For(work, groups), spaces.size()));
    const std::size_t parts = EngineThreads::PartsFor(threads, groups);
    PackMultipliers();
    EngineThreads::Share(threads, parts,
                         [&](std::size_t part, unsigned thread) { ApplyPart(ranges, part, parts, thread); });
}

std::size_t PendingSteps::ApplyGroups(const ColumnRanges& ranges) const
{
    std::size_t groups = 0;
    for (const Columns& range : ranges) {
        groups += ColumnGroups(Width(range));
    }
    return groups;
}

double PendingSteps::ApplyWork(const ColumnRanges& ranges) const
{
    std::size_t columns = 0;
    for (const Columns& range : ranges) {
        columns += Width(range);
    }
    return static_cast<double>(count) * static_cast<double>(rows) * static_cast<double>(columns);
}

void PendingSteps::ApplyPart(const ColumnRanges& ranges, std::size_t part, std::size_t parts, unsigned thread)
{
    const std::size_t groups = ApplyGroups(ranges);
    ApplyToGroups(spaces[thread], ranges, EngineThreads::SharedFirstPiece(groups, part, parts, Threads()),
                  EngineThreads::SharedFirstPiece(groups, part + 1, parts, Threads()));
}

// The column groups [g0, g1), counted through the ranges one after the other.
void PendingSteps::ApplyToGroups(ThreadSpace& space, const ColumnRanges& ranges, std::size_t g0, std::size_t g1)
{
    std::size_t offset = 0;
    for (const Columns& range : ranges) {
        const std::size_t groups = ColumnGroups(Width(range));
        const std::size_t from = std::clamp(g0, offset, offset + groups) - offset;
        const std::size_t to = std::clamp(g1, offset, offset + groups) - offset;
        const std::size_t stop = std::min(range.end, range.begin + to * groupColumns);
        for (std::size_t block = range.begin + from * groupColumns; block < stop; block += blockWidth) {
            ApplyToBlock(space, block, std::min(blockWidth, stop - block));
        }
        offset += groups;
    }
}

// The halving covers the capacity's steps, cut at the panel's last step, as the
// multipliers between its halves were packed for it.
void PendingSteps::ApplyToBlock(ThreadSpace& space, std::size_t begin, std::size_t width)
{
    space.packedSteps.Shape(count, width);
    ReducePivotRows(space, {0, capacity, 0}, count, begin, width, {space.stepRows.data(), width},
                    Multipliers::PackedBefore);
    UpdateOtherRows(space, begin);
}

// Where the steps [s0, s1) are halved: alignedSteps apart from s0 where they can be.
std::size_t PendingSteps::Half(std::size_t s0, std::size_t s1)
{
    const std::size_t aligned = (s1 - s0) / 2 / alignedSteps * alignedSteps;
    return s0 + std::max(plainSteps, aligned);
}

// The steps of `node` before `end` among their own pivot rows, which have already received
// every earlier step. Halving keeps each row's steps in order: the first half's rows take
// the second half's steps after their own, the second half's rows take the first half's
// before. Each pivot row is recorded, and packed among the space's steps, right after its
// own step.
void PendingSteps::ReducePivotRows(ThreadSpace& space, Node node, std::size_t end, std::size_t begin, std::size_t width,
                                   StepRows stepRows, Multipliers multipliersAre)
{
    const std::size_t s1 = std::min(node.s1, end);
    if (node.s0 >= s1) {
        return;
    }
    if (node.s1 - node.s0 <= plainSteps) {
        ReducePivotRowsPlainly(node.s0, s1, begin, width, stepRows);
        space.packedSteps.PackTerms({stepRows.data, stepRows.stride, 1}, node.s0, s1);
        return;
    }
    const std::size_t half = Half(node.s0, node.s1);
    ReducePivotRows(space, {node.s0, half, 2 * node.index + 1}, end, begin, width, stepRows, multipliersAre);
    if (half >= s1) {
        return;
    }
    const bool packed = multipliersAre == Multipliers::PackedBefore;
    AddSteps(space, node.s0, half, half, s1, begin, packed ? &pivotBlocks[2 * node.index] : nullptr);
    ReducePivotRows(space, {half, node.s1, 2 * node.index + 2}, end, begin, width, stepRows, multipliersAre);
    AddSteps(space, half, s1, node.s0, half, begin, packed ? &pivotBlocks[2 * node.index + 1] : nullptr);
}

// Calls visit(node, half, s1) for every halving under `node` that the steps before `end`
// reach and split: s1 is the halving's end cut at `end`, and its second half [half, s1) is
// not empty.
template <typename Visit>
void PendingSteps::ForEachHalving(Node node, std::size_t end, Visit& visit)
{
    const std::size_t s1 = std::min(node.s1, end);
    if (node.s1 - node.s0 <= plainSteps || node.s0 >= s1) {
        return;
    }
    const std::size_t half = Half(node.s0, node.s1);
    ForEachHalving({node.s0, half, 2 * node.index + 1}, end, visit);
    if (half >= s1) {
        return;
    }
    visit(node, half, s1);
    ForEachHalving({half, node.s1, 2 * node.index + 2}, end, visit);
}

// For every halving of the panel's steps, room for the multipliers that each half's rows
// take from the other half.
void PendingSteps::ReservePivotBlocks()
{
    auto reserve = [&](Node node, std::size_t half, std::size_t s1) {
        pivotBlocks.resize(std::max(pivotBlocks.size(), 2 * node.index + 2));
        pivotBlocks[2 * node.index].Reserve(s1 - half, half - node.s0);
        pivotBlocks[2 * node.index + 1].Reserve(half - node.s0, s1 - half);
    };
    ForEachHalving({0, capacity, 0}, capacity, reserve);
}

// The multipliers that ReducePivotRows over the steps taken adds between halves.
void PendingSteps::PackPivotBlocks()
{
    auto pack = [&](Node node, std::size_t half, std::size_t s1) {
        PackPivotBlock(pivotBlocks[2 * node.index], {multipliers.data() + node.s0 * rows + first + half, 1, rows},
                       s1 - half, half - node.s0);
        PackPivotBlock(pivotBlocks[2 * node.index + 1], {multipliers.data() + half * rows + first + node.s0, 1, rows},
                       half - node.s0, s1 - half);
    };
    ForEachHalving({0, capacity, 0}, count, pack);
}

// Column by column, each pivot row is scaled at its own step, recorded as it then stands,
// and added to the other pivot rows of [s0, s1).
void PendingSteps::ReducePivotRowsPlainly(std::size_t s0, std::size_t s1, std::size_t begin, std::size_t width,
                                          StepRows stepRows)
{
    const PivotStepGroup group{x + first + s0 + begin * rows,
                               rows,
                               scaled.data() + s0,
                               reciprocals.data() + s0,
                               multipliers.data() + s0 * rows + first + s0,
                               stepRows.From(s0).data,
                               stepRows.stride,
                               width};
    const bool vector = KernelPath::Current() != KernelPath::Path::Portable;
    const std::size_t done = s1 - s0 == plainSteps && vector ? Avx2FourSteps::Reduce(group) : 0;
    for (std::size_t j = done; j < width; ++j) {
        double* column = group.top + j * rows;
        for (std::size_t s = 0; s < s1 - s0; ++s) {
            const double own = group.scaled[s] ? group.reciprocals[s] * column[s] : column[s];
            column[s] = own;
            group.stepRows[s * group.stepRowStride + j] = own;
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

// On the calling thread: a block this small is packed sooner than threads would start.
void PendingSteps::PackPivotBlock(TiledMultiplyAdd::PackedRows& block, TiledMultiplyAdd::View factors, std::size_t m,
                                  std::size_t k)
{
    const std::size_t height = TiledMultiplyAdd::PackedRows::StripRows();
    block.Shape(m, k);
    block.PackStrips(factors, 0, (m + height - 1) / height, TiledMultiplyAdd::Zeros::Skip);
}

// Pivot rows [t0, t1) take steps [s0, s1) in order, as a multiply-add with the packed
// pivot rows: their multipliers packed already in `block`, or here.
void PendingSteps::AddSteps(ThreadSpace& space, std::size_t s0, std::size_t s1, std::size_t t0, std::size_t t1,
                            std::size_t begin, const TiledMultiplyAdd::PackedRows* block)
{
    double* c = x + first + t0 + begin * rows;
    if (block != nullptr) {
        TiledMultiplyAdd::Run(*block, space.packedSteps, s0, c, rows, TiledMultiplyAdd::Start::Existing);
        return;
    }
    TiledMultiplyAdd::Run(space.multiplyAdd, {multipliers.data() + s0 * rows + first + t0, 1, rows}, space.packedSteps,
                          s0, s1, c, rows, t1 - t0, TiledMultiplyAdd::Start::Existing, TiledMultiplyAdd::Zeros::Skip);
}

// Packed once for every range of columns the steps are applied to.
void PendingSteps::PackMultipliers()
{
    if (!pivotBlocksPacked) {
        pivotBlocksPacked = true;
        PackPivotBlocks();
    }
    if (otherRowsPacked) {
        return;
    }
    otherRowsPacked = true;
    const std::size_t after = first + count;
    rowsBefore.Pack({multipliers.data(), 1, rows}, first, count, TiledMultiplyAdd::Zeros::Skip);
    rowsAfter.Pack({multipliers.data() + after, 1, rows}, rows - after, count, TiledMultiplyAdd::Zeros::Skip);
}

// Every row but the pivot rows gets the steps' additions in order, a multiply-add over the
// steps with the packed pivot rows.
void PendingSteps::UpdateOtherRows(const ThreadSpace& space, std::size_t begin)
{
    TiledMultiplyAdd::Run(rowsBefore, space.packedSteps, 0, x + begin * rows, rows, TiledMultiplyAdd::Start::Existing);
    TiledMultiplyAdd::Run(rowsAfter, space.packedSteps, 0, x + first + count + begin * rows, rows,
                          TiledMultiplyAdd::Start::Existing);
}
