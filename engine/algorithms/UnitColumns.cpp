#include "engine/algorithms/UnitColumns.hpp"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>

#include "engine/threads/EngineThreads.hpp"

// The first column alone first: a block that has no unit columns is told at once. The
// others are read by threads.
UnitColumns::UnitColumns(double* x, std::size_t rows, std::size_t cols, std::size_t needed)
    : x(x), rows(rows), cols(cols), begin(needed), deferredBegin(cols)
{
    if (needed >= cols || cols - needed < 2 || cols - needed > rows || !IsUnitColumn(x + needed * rows, rows, 0)) {
        return;
    }
    std::atomic<bool> all{true};
    const std::size_t from = needed + 1;
    EngineThreads::ShareElements((cols - from) * rows, cols - from, [&](std::size_t first, std::size_t end) {
        for (std::size_t k = from + first; k < from + end; ++k) {
            if (!IsUnitColumn(x + k * rows, rows, k - needed)) {
                all.store(false, std::memory_order_relaxed);
            }
        }
    });
    if (all.load(std::memory_order_relaxed)) {
        deferredBegin = needed;
    }
}

void UnitColumns::CatchUp(std::size_t column, std::size_t row)
{
    if (!Deferring()) {
        return;
    }
    const std::size_t last = cols - 1;
    const std::size_t stop = std::min(std::max(column, begin + row), last);
    const double* representative = x + last * rows;
    for (std::size_t k = deferredBegin; k < stop; ++k) {
        double* target = x + k * rows;
        std::copy(representative, representative + rows, target);
        target[k - begin] = 1.0;
        target[last - begin] = 0.0;
    }
    deferredBegin = std::max(deferredBegin, stop);
    if (deferredBegin == last) {
        deferredBegin = cols;
    }
}

// Bit by bit, so that -0.0 does not pass for +0.0: the other entries, ored together, must
// have no bit set.
bool UnitColumns::IsUnitColumn(const double* column, std::size_t rows, std::size_t one)
{
    std::uint64_t others = 0;
    for (std::size_t i = 0; i < rows; ++i) {
        others |= i == one ? 0 : std::bit_cast<std::uint64_t>(column[i]);
    }
    return others == 0 && std::bit_cast<std::uint64_t>(column[one]) == std::bit_cast<std::uint64_t>(1.0);
}
