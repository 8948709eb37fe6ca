#pragma once

#include "engine/Korvane.hpp"

#include <cstdint>
#include <vector>

// The inverse of a square matrix and the left division by one, as the reduction of [a | I]
// or [a | b] gives them, but true: when a step finds +-0.0 on the diagonal, its row is
// exchanged with the first row below whose entry in that column is not +-0.0, and a matrix
// that leaves a step no such row is singular. When every pivot lies on the diagonal, no row
// is exchanged and the result has the bits of Inverted and LeftDivide; the cost of telling
// is the reduction's own record of its pivots.
class SquareSolver {
public:
    enum class Outcome {
        // Every pivot lay on the diagonal: the result of Inverted or LeftDivide.
        Regular,
        // Rows were exchanged where a step found +-0.0 on the diagonal.
        Exchanged,
        // A step found no pivot in its column; there is no result.
        Singular,
        // a is not square, or b's row count is not a's; there is no result.
        Unfit,
    };

    struct Solution {
        Outcome outcome;
        Korvane value;
    };

    static Solution Inverse(const Korvane& a);
    static Solution LeftDivide(const Korvane& a, const Korvane& b);

private:
    // m's rows, place i taking row order[i] (0-based).
    static Korvane InOrder(const Korvane& m, const std::vector<std::uint32_t>& order);
};
