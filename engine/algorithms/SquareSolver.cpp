/*
 * Runs the plain reduction first and searches for row exchanges only when that one does not count
 * n pivots on the diagonal. The rows of a and b are then put in the order found and reduced again.
 * An inverse is the same division with the identity as b.
 */
#include "engine/algorithms/SquareSolver.hpp"

#include "engine/MatrixStorageError.hpp"
#include "engine/algorithms/RowExchanges.hpp"

#include <new>
#include <optional>

SquareSolver::Solution SquareSolver::Inverse(const Korvane& a)
{
    return LeftDivide(a, a.IdentityOfShape());
}

SquareSolver::Solution SquareSolver::LeftDivide(const Korvane& a, const Korvane& b)
{
    const std::uint32_t n = a.rows;
    if (a.cols != n || b.rows != n)
        return {Outcome::Unfit, Korvane()};
    std::uint32_t diagonal = 0;
    Korvane plain = a.ReducedBeside(b, diagonal);
    if (diagonal == n || plain.ElementCount() == 0)
        return {Outcome::Regular, plain};
    // Find overwrites its block, while a is needed again for the last reduction, so the search
    // gets a copy.
    Korvane work = a;
    double* block = work.WritableBlock();
    std::optional<std::vector<std::uint32_t>> order;
    try {
        order = RowExchanges::Find(block, n);
    } catch (const std::bad_alloc&) {
        throw MatrixStorageError::OutOfMemory(n, n);
    }
    if (!order)
        return {Outcome::Singular, Korvane()};
    // Reordering the equations of a and b alike leaves the solution as it was, so nothing is put
    // back afterwards.
    return {Outcome::Exchanged, InOrder(a, *order).ReducedBeside(InOrder(b, *order), diagonal)};
}

Korvane SquareSolver::InOrder(const Korvane& m, const std::vector<std::uint32_t>& order)
{
    Korvane result(m.rows, m.cols);
    if (result.ElementCount() == 0)
        return result;
    const double* from = m.ReadBlock();
    double* to = result.WritableBlock();
    for (std::size_t j = 0; j < m.cols; ++j)
        for (std::size_t i = 0; i < m.rows; ++i)
            to[i + j * m.rows] = from[order[i] + j * m.rows];
    return result;
}
