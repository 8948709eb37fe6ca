#pragma once

#include <cstddef>

// Element-by-element arithmetic on raw blocks of n doubles, each result rounded on its
// own. The output may be one of the operands.
class ElementwiseKernel {
public:
    static void Add(const double* a, const double* b, double* out, std::size_t n);
    // out = a - b
    static void Subtract(const double* a, const double* b, double* out, std::size_t n);
    // Flips every sign bit: +0.0 becomes -0.0.
    static void Negate(const double* a, double* out, std::size_t n);
    // out = f * a
    static void Scale(double f, const double* a, double* out, std::size_t n);
    // dst = dst + fl(f * src), the row step's addition of a multiple of the pivot row.
    static void AddMultiple(double f, const double* src, double* dst, std::size_t n);
};
