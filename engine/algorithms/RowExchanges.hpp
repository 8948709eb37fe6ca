#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The row exchanges under which the Gauss-Jordan reduction of a square block finds every
// pivot on the diagonal: at each step whose diagonal entry is +-0.0, the row is exchanged
// with the first row below it whose entry in that column is not. Rows that have not yet been
// pivot rows are all treated alike by the earlier steps, so exchanging two of them at a step
// gives the same bits as exchanging them before the reduction starts. Whether a row is
// exchanged depends only on the rows below the pivots, so only they are reduced here, with
// the reduction's own operations in its own order.
class RowExchanges {
public:
    // For the n x n column-major block x, which is used as working space and left
    // unspecified: the order in which the rows are to be reduced (place i takes row order[i],
    // both 0-based), or nothing when a step finds +-0.0 on and below the diagonal of its
    // column, so that the matrix is singular.
    static std::optional<std::vector<std::uint32_t>> Find(double* x, std::size_t n);

private:
    RowExchanges(double* x, std::size_t n);

    bool TakeStep(std::size_t s);
    void ApplySteps(std::size_t s0, std::size_t s1, std::size_t column);
    void ApplyPanel(std::size_t s0, std::size_t s1);
    void ExchangeRows(std::size_t a, std::size_t b);

    double* x;
    std::size_t n;
    std::vector<std::uint32_t> order;
    // Per step: whether the pivot row was scaled, and by what. The step's factors -v stand
    // below its pivot, in its own column.
    std::vector<char> scaled;
    std::vector<double> reciprocals;
};
