#include "engine/ElementwiseKernel.hpp"

void ElementwiseKernel::Add(const double* a, const double* b, double* out, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = a[i] + b[i];
    }
}

void ElementwiseKernel::Subtract(const double* a, const double* b, double* out, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = a[i] - b[i];
    }
}

void ElementwiseKernel::Negate(const double* a, double* out, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = -a[i];
    }
}
