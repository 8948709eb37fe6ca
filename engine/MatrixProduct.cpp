/*
 * Computes the m x n product of column-major blocks by plain dot products, overwriting c.
 */
#include "engine/MatrixProduct.hpp"

#include <cstddef>

void MatrixProduct::Multiply(const double* a, const double* b, double* c,
                             std::uint32_t m, std::uint32_t k, std::uint32_t n)
{
    for (std::size_t j = 0; j < n; ++j) {
        for (std::size_t i = 0; i < m; ++i) {
            double sum = 0.0;
            for (std::size_t p = 0; p < k; ++p) {
                const double product = a[i + p * m] * b[p + j * k];
                sum = product + sum;
            }
            // Later elements still read a and b, so c must overlap neither.
            c[i + j * m] = sum;
        }
    }
}
