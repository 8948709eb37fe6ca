#pragma once

#include <cstddef>

// A few consecutive Gauss-Jordan steps seen from their own pivot rows, for one block of
// columns: top is their first pivot row in the block's first column, stride the leading
// dimension; per step its scaling, its multipliers from the first pivot row on (stride
// apart from one step to the next), and where its pivot row is recorded as it stands right
// after the step (stepRowStride apart from one step to the next).
struct PivotStepGroup {
    double* top;
    std::size_t stride;
    const char* scaled;
    const double* reciprocals;
    const double* factors;
    double* stepRows;
    std::size_t stepRowStride;
    std::size_t width;
};
