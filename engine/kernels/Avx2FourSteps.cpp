/*
 * Carries four pivot steps through their own four rows, holding four columns at a time in
 * registers. Each step scales its row, saves it to stepRows and adds its multiples to the rows, so
 * later steps see what earlier ones did. The finished rows are then transposed back into the
 * columns.
 */
#include "engine/kernels/Avx2FourSteps.hpp"

#include <immintrin.h>

namespace {

// The 4 x 4 transpose of the rows a, b, c, d.
__attribute__((target("avx2"))) void Transpose(__m256d a, __m256d b, __m256d c, __m256d d, __m256d out[4])
{
    // Unpacking pairs within 128-bit halves: ab0 is a0 b0 a2 b2, so joining low halves gives a0 b0
    // c0 d0.
    const __m256d ab0 = _mm256_unpacklo_pd(a, b);
    const __m256d ab1 = _mm256_unpackhi_pd(a, b);
    const __m256d cd0 = _mm256_unpacklo_pd(c, d);
    const __m256d cd1 = _mm256_unpackhi_pd(c, d);
    out[0] = _mm256_permute2f128_pd(ab0, cd0, 0x20);
    out[1] = _mm256_permute2f128_pd(ab1, cd1, 0x20);
    out[2] = _mm256_permute2f128_pd(ab0, cd0, 0x31);
    out[3] = _mm256_permute2f128_pd(ab1, cd1, 0x31);
}

} // namespace

__attribute__((target("avx2"))) std::size_t Avx2FourSteps::Reduce(const PivotStepGroup& group)
{
    std::size_t j = 0;
    // A width of 10 handles columns 0 to 7 and returns 8.
    for (; j + 4 <= group.width; j += 4) {
        double* column = group.top + j * group.stride;
        const __m256d c0 = _mm256_loadu_pd(column);
        const __m256d c1 = _mm256_loadu_pd(column + group.stride);
        const __m256d c2 = _mm256_loadu_pd(column + 2 * group.stride);
        const __m256d c3 = _mm256_loadu_pd(column + 3 * group.stride);
        __m256d row[4];
        Transpose(c0, c1, c2, c3, row);
        for (std::size_t s = 0; s < 4; ++s) {
            if (group.scaled[s]) {
                row[s] = _mm256_mul_pd(_mm256_set1_pd(group.reciprocals[s]), row[s]);
            }
            // Saved now, because later steps may still change this row.
            _mm256_storeu_pd(group.stepRows + s * group.stepRowStride + j, row[s]);
            const double* factors = group.factors + s * group.stride;
            // t passes s too, so the pivot row keeps its scaled values only while factors[s] is
            // +-0.0.
            for (std::size_t t = 0; t < 4; ++t) {
                if (factors[t] != 0.0) {
                    const __m256d term = _mm256_mul_pd(_mm256_set1_pd(factors[t]), row[s]);
                    row[t] = _mm256_add_pd(row[t], term);
                }
            }
        }
        __m256d back[4];
        Transpose(row[0], row[1], row[2], row[3], back);
        for (std::size_t k = 0; k < 4; ++k) {
            _mm256_storeu_pd(column + k * group.stride, back[k]);
        }
    }
    return j;
}
