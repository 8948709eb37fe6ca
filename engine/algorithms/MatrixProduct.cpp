/*
 * Computes a matrix product as one tiled multiply-add accumulated from zero.
 */
#include "engine/algorithms/MatrixProduct.hpp"

#include "engine/kernels/TiledMultiplyAdd.hpp"

void MatrixProduct::Multiply(const double* a, const double* b, double* c, std::uint32_t m, std::uint32_t k,
                             std::uint32_t n)
{
    // Strides 1 and m place a(i,p) at a[i + p * m]; zeros are multiplied too, so 0 times infinity
    // gives NaN.
    TiledMultiplyAdd::Run({a, 1, m}, {b, 1, k}, c, m, m, k, n, TiledMultiplyAdd::Start::Zero,
                          TiledMultiplyAdd::Zeros::Multiply);
}
