/*
 * Applies one operation to whole arrays, element by element, at the vector width KernelPath
 * selects. Each public method wraps its operation in a small struct, and Map hands that struct to
 * the loop for the current path. The loops take full vectors first and finish the remainder with
 * Scalar, so an operation's Scalar and Vector forms have to agree to the bit, or a result would
 * depend on its position in the array.
 */
#include "engine/kernels/ElementwiseKernel.hpp"

#include <immintrin.h>

#include "engine/kernels/KernelPath.hpp"

namespace {

// Each operation in three widths: one element, four (AVX2) and eight (AVX-512).
struct Sum {
    double Scalar(double a, double b) const { return a + b; }
    __attribute__((target("avx2"))) __m256d Vector(__m256d a, __m256d b) const { return _mm256_add_pd(a, b); }
    __attribute__((target("avx512f"))) __m512d Vector(__m512d a, __m512d b) const { return _mm512_add_pd(a, b); }
};

struct Difference {
    double Scalar(double a, double b) const { return a - b; }
    __attribute__((target("avx2"))) __m256d Vector(__m256d a, __m256d b) const { return _mm256_sub_pd(a, b); }
    __attribute__((target("avx512f"))) __m512d Vector(__m512d a, __m512d b) const { return _mm512_sub_pd(a, b); }
};

struct Negation {
    double Scalar(double a, double) const { return -a; }
    __attribute__((target("avx2"))) __m256d Vector(__m256d a, __m256d) const
    {
        // Flipping the sign bit turns +0.0 into -0.0, which subtracting from +0.0 would not do.
        return _mm256_xor_pd(a, _mm256_set1_pd(-0.0));
    }
    __attribute__((target("avx512f"))) __m512d Vector(__m512d a, __m512d) const
    {
        // The xor goes through integers because AVX-512F has no floating-point one; that came with
        // AVX-512DQ.
        const __m512i sign = _mm512_set1_epi64(static_cast<long long>(1ull << 63));
        return _mm512_castsi512_pd(_mm512_xor_si512(_mm512_castpd_si512(a), sign));
    }
};

// a holds the factors, b the elements they are added to.
struct MultiplesAdded {
    double u;
    double Scalar(double a, double b) const
    {
        // A zero factor leaves b untouched. Multiplying anyway would give NaN for an infinite u,
        // and adding +0.0 would turn a b of -0.0 into +0.0.
        if (a == 0.0) {
            return b;
        }
        const double term = a * u;
        return b + term;
    }
    __attribute__((target("avx2"))) __m256d Vector(__m256d a, __m256d b) const
    {
        const __m256d sum = _mm256_add_pd(b, _mm256_mul_pd(a, _mm256_set1_pd(u)));
        // The unordered comparison is true for NaN as well, so a NaN factor reaches the sum just
        // as it does in Scalar, and only +-0.0 keeps b.
        return _mm256_blendv_pd(b, sum, _mm256_cmp_pd(a, _mm256_setzero_pd(), _CMP_NEQ_UQ));
    }
    __attribute__((target("avx512f"))) __m512d Vector(__m512d a, __m512d b) const
    {
        const __mmask8 keep = _mm512_cmp_pd_mask(a, _mm512_setzero_pd(), _CMP_NEQ_UQ);
        return _mm512_mask_add_pd(b, keep, b, _mm512_mul_pd(a, _mm512_set1_pd(u)));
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
__attribute__((target("avx2"))) void Avx2Map(Operation operation, const double* a, const double* b, double* out,
                                             std::size_t n)
{
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        _mm256_storeu_pd(out + i, operation.Vector(_mm256_loadu_pd(a + i), _mm256_loadu_pd(b + i)));
    }
    for (; i < n; ++i) {
        out[i] = operation.Scalar(a[i], b[i]);
    }
}

template <typename Operation>
__attribute__((target("avx512f"))) void Avx512Map(Operation operation, const double* a, const double* b, double* out,
                                                  std::size_t n)
{
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        _mm512_storeu_pd(out + i, operation.Vector(_mm512_loadu_pd(a + i), _mm512_loadu_pd(b + i)));
    }
    // With n = 19, vectors cover elements 0 to 15 and this loop takes 16 to 18.
    for (; i < n; ++i) {
        out[i] = operation.Scalar(a[i], b[i]);
    }
}

template <typename Operation>
void Map(Operation operation, const double* a, const double* b, double* out, std::size_t n)
{
    // The path must be one the processor supports, since the wider loops execute AVX2 or AVX-512
    // instructions without checking again.
    switch (KernelPath::Current()) {
    case KernelPath::Path::Avx512:
        Avx512Map(operation, a, b, out, n);
        break;
    case KernelPath::Path::Avx2:
        Avx2Map(operation, a, b, out, n);
        break;
    case KernelPath::Path::Portable:
        PortableMap(operation, a, b, out, n);
        break;
    }
}

} // namespace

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
    // Negation ignores its second operand, but the loops still load it, so a is passed twice to
    // give them readable memory.
    Map(Negation{}, a, a, out, n);
}

void ElementwiseKernel::AddMultiples(const double* factors, double u, double* dst, std::size_t n)
{
    // dst is both input and output. This works in place because each element or vector is loaded
    // before the same positions are stored.
    Map(MultiplesAdded{u}, factors, dst, dst, n);
}
