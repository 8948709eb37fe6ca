#pragma once

#include <cstdint>

// Matrix product on raw column-major blocks. Every element is the running sum
// s = fl(fl(a(i,p) * b(p,j)) + s), started at +0.0 and taken over p ascending.
class MatrixProduct {
public:
    // a is m x k, b is k x n; c (m x n) is written in full. Working space is obtained
    // before c is written: std::bad_alloc leaves c as it was.
    static void Multiply(const double* a, const double* b, double* c, std::uint32_t m, std::uint32_t k,
                         std::uint32_t n);
};
