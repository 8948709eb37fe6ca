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
    // dst[i] = dst[i] + fl(factors[i] * u), except where factors[i] is +-0.0: there dst[i]
    // is left alone. One pivot row element's share of a row step, down a column.
    static void AddMultiples(const double* factors, double u, double* dst, std::size_t n);
};
