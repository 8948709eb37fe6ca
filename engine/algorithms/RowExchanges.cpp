#include "engine/algorithms/RowExchanges.hpp"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/kernels/ElementwiseKernel.hpp"
#include "engine/threads/EngineThreads.hpp"

namespace {

// Steps taken column by column before the columns to their right receive them together.
constexpr std::size_t panelSteps = 32;

} // namespace

RowExchanges::RowExchanges(double* x, std::size_t n) : x(x), n(n), order(n), scaled(n), reciprocals(n)
{
    std::iota(order.begin(), order.end(), 0u);
}

// Panel by panel: each column of the panel receives the panel's earlier steps and then
// gives its own, and the columns right of the panel receive all of its steps at once.
std::optional<std::vector<std::uint32_t>> RowExchanges::Find(double* x, std::size_t n)
{
    RowExchanges exchanges(x, n);
    for (std::size_t first = 0; first < n; first += panelSteps) {
        const std::size_t end = std::min(first + panelSteps, n);
        for (std::size_t s = first; s < end; ++s) {
            exchanges.ApplySteps(first, s, s);
            if (!exchanges.TakeStep(s)) {
                return std::nullopt;
            }
        }
        exchanges.ApplyPanel(first, end);
    }
    return std::move(exchanges.order);
}

// Step s on its column, which has received every earlier step: the pivot, after an exchange
// when the diagonal holds +-0.0, and the step's scaling and factors. False when there is no
// pivot to be had.
bool RowExchanges::TakeStep(std::size_t s)
{
    double* column = x + s * n;
    if (column[s] == 0.0) {
        const auto below = std::find_if(column + s + 1, column + n, [](double v) { return v != 0.0; });
        if (below == column + n) {
            return false;
        }
        ExchangeRows(s, static_cast<std::size_t>(below - column));
    }
    const double pivot = column[s];
    scaled[s] = !(pivot == 1.0);
    reciprocals[s] = 1.0 / pivot;
    for (std::size_t i = s + 1; i < n; ++i) {
        column[i] = -column[i];
    }
    return true;
}

// Steps [s0, s1) on one column, rows from each step's pivot row down.
void RowExchanges::ApplySteps(std::size_t s0, std::size_t s1, std::size_t c)
{
    double* column = x + c * n;
    for (std::size_t s = s0; s < s1; ++s) {
        if (scaled[s]) {
            column[s] = reciprocals[s] * column[s];
        }
        ElementwiseKernel::AddMultiples(x + s * n + s + 1, column[s], column + s + 1, n - s - 1);
    }
}

// Steps [s0, s1) on every column from s1 on, the columns shared out among the threads.
void RowExchanges::ApplyPanel(std::size_t s0, std::size_t s1)
{
    const std::size_t columns = n - s1;
    if (columns == 0) {
        return;
    }
    const double work = static_cast<double>(s1 - s0) * static_cast<double>(n - s0) * static_cast<double>(columns);
    const unsigned threads = EngineThreads::For(work, columns);
    const std::size_t parts = EngineThreads::PartsFor(threads, columns);
    EngineThreads::Share(threads, parts, [&](std::size_t part, unsigned) {
        const std::size_t from = s1 + EngineThreads::FirstPiece(columns, part, parts);
        const std::size_t to = s1 + EngineThreads::FirstPiece(columns, part + 1, parts);
        for (std::size_t c = from; c < to; ++c) {
            ApplySteps(s0, s1, c);
        }
    });
}

// Both rows have had the same steps so far, so they change places in every column.
void RowExchanges::ExchangeRows(std::size_t a, std::size_t b)
{
    for (std::size_t c = 0; c < n; ++c) {
        std::swap(x[a + c * n], x[b + c * n]);
    }
    std::swap(order[a], order[b]);
}
