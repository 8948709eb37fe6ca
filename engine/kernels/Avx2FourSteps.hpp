#pragma once

#include <cstddef>

#include "engine/kernels/PivotStepGroup.hpp"

// Four steps among their own four pivot rows in 256-bit vectors, four columns at a time:
// the rows of four neighbouring columns are transposed into one vector per row, and each
// step scales and adds those vectors in the order of the plain steps.
class Avx2FourSteps {
public:
    // Returns the columns done: the group's columns but fewer than four at its end.
    static std::size_t Reduce(const PivotStepGroup& group);
};
