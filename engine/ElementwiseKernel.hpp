#pragma once

#include <cstddef>

// Element-by-element arithmetic on raw blocks of n doubles.
class ElementwiseKernel {
public:
    static void Add(const double* a, const double* b, double* out, std::size_t n);
    // out = a - b
    static void Subtract(const double* a, const double* b, double* out, std::size_t n);
    // Flips every sign bit: +0.0 becomes -0.0.
    static void Negate(const double* a, double* out, std::size_t n);
};
