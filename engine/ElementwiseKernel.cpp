/*
 * Applies one arithmetic operation to n doubles, four at a time with AVX2 or singly. The public
 * methods hand Map an operation object whose Scalar and Vector forms must agree, because the AVX2
 * loop finishes its leftovers with Scalar. The output may be an operand itself, since inputs are
 * loaded before their results are stored.
 */
#include "engine/ElementwiseKernel.hpp"

#include <immintrin.h>

#include "engine/KernelPath.hpp"

namespace {

struct Sum {
    double Scalar(double a, double b) const { return a + b; }
    __attribute__((target("avx2"))) __m256d Vector(__m256d a, __m256d b) const
    {
        return _mm256_add_pd(a, b);
    }
};

struct Difference {
    double Scalar(double a, double b) const { return a - b; }
    __attribute__((target("avx2"))) __m256d Vector(__m256d a, __m256d b) const
    {
        return _mm256_sub_pd(a, b);
    }
};

struct Negation {
    double Scalar(double a, double) const { return -a; }
    __attribute__((target("avx2"))) __m256d Vector(__m256d a, __m256d) const
    {
        // -0.0 has only the sign bit set, so the xor flips signs, zeros included; 0 - a would turn
        // +0.0 into +0.0.
        return _mm256_xor_pd(a, _mm256_set1_pd(-0.0));
    }
};

// a holds the factors, b the elements they are added to.
struct MultiplesAdded {
    double u;
    double Scalar(double a, double b) const
    {
        // A zero factor leaves b untouched: adding 0 * u would give NaN for an infinite u and
        // could turn -0.0 into +0.0.
        if (a == 0.0) {
            return b;
        }
        const double term = a * u;
        return b + term;
    }
    __attribute__((target("avx2"))) __m256d Vector(__m256d a, __m256d b) const
    {
        const __m256d sum = _mm256_add_pd(b, _mm256_mul_pd(a, _mm256_set1_pd(u)));
        // The unordered compare is true for NaN, so a NaN factor takes the sum, as in Scalar.
        return _mm256_blendv_pd(b, sum, _mm256_cmp_pd(a, _mm256_setzero_pd(), _CMP_NEQ_UQ));
    }
};

template <typename Operation>
void PortableMap(Operation operation, const double* a, const double* b, double* out, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = operation.Scalar(a[i], b[i]);
    }
}

template <typename Operation>
__attribute__((target("avx2"))) void Avx2Map(Operation operation, const double* a,
                                              const double* b, double* out, std::size_t n)
{
    std::size_t i = 0;
    // With n = 10, blocks start at 0 and 4, and the scalar loop handles 8 and 9.
    for (; i + 4 <= n; i += 4) {
        _mm256_storeu_pd(out + i, operation.Vector(_mm256_loadu_pd(a + i), _mm256_loadu_pd(b + i)));
    }
    for (; i < n; ++i) {
        out[i] = operation.Scalar(a[i], b[i]);
    }
}

template <typename Operation>
void Map(Operation operation, const double* a, const double* b, double* out, std::size_t n)
{
    if (KernelPath::UseAvx2()) {
        Avx2Map(operation, a, b, out, n);
    } else {
        PortableMap(operation, a, b, out, n);
    }
}

}

void ElementwiseKernel::Add(const double* a, const double* b, double* out, std::size_t n)
{
    Map(Sum{}, a, b, out, n);
}

void ElementwiseKernel::Subtract(const double* a, const double* b, double* out, std::size_t n)
{
    Map(Difference{}, a, b, out, n);
}

void ElementwiseKernel::Negate(const double* a, double* out, std::size_t n)
{
    // Negation ignores its second operand, but the loops still read it, so a is passed twice.
    Map(Negation{}, a, a, out, n);
}

void ElementwiseKernel::AddMultiples(const double* factors, double u, double* dst, std::size_t n)
{
    Map(MultiplesAdded{u}, factors, dst, dst, n);
}
