/*
 * Measures the peak double-precision rate of the processor by timing loops of independent
 * multiply-add chains. Rate gets a loop and its operation count from RunOf, runs it on several
 * threads at once and keeps the best of three attempts. The loops share their round count and
 * shape, and differ in vector width, number of chains and fusing. Supported must be asked before
 * Rate, because the wider loops use instructions that not every processor has.
 */
#include "bench/PeakProbe.hpp"

#include <algorithm>
#include <chrono>
#include <cstddef>

#include <benchmark/benchmark.h>
#include <immintrin.h>
#include <omp.h>

namespace {

// Rounds of every chain per run: long enough to dwarf the start, short enough to repeat.
constexpr long rounds = 4 * 1000 * 1000;

// Each chain's sum starts at 1 and takes products of 2^-30: no denormal, no overflow. The
// sums are returned so that no chain is dropped, and the empty asm makes the factor x look
// new in every round, so that no product is taken out of the loop. Chains: enough to hide the add latency on
// both adders, and no more than the registers hold.
double PortableChains()
{
    // Twelve sums, x, y and one product take 15 of the 16 vector registers.
    constexpr int chains = 12;
    __m128d sum[chains];
    for (__m128d& s : sum) {
        s = _mm_set1_pd(1.0);
    }
    // 2^-15 times 2^-15 is 2^-30, so 4,000,000 rounds add only about 0.004 to each sum.
    __m128d x = _mm_set1_pd(1.0 / (1 << 15));
    const __m128d y = _mm_set1_pd(1.0 / (1 << 15));
    for (long r = 0; r < rounds; ++r) {
        asm volatile("" : "+x"(x));
#pragma GCC unroll 12
        for (__m128d& s : sum) {
            s = _mm_add_pd(s, _mm_mul_pd(x, y));
        }
    }
    __m128d total = _mm_setzero_pd();
    for (const __m128d& s : sum) {
        total = _mm_add_pd(total, s);
    }
    // All lanes hold equal values, so the low one stands for the rest.
    return _mm_cvtsd_f64(total);
}

// The target attribute allows these instructions in this function alone. The choice on fused is
// settled at compile time and costs nothing in the loop.
template <bool fused>
__attribute__((target("avx2,fma"))) double Avx2Chains()
{
    constexpr int chains = 12;
    __m256d sum[chains];
    for (__m256d& s : sum) {
        s = _mm256_set1_pd(1.0);
    }
    __m256d x = _mm256_set1_pd(1.0 / (1 << 15));
    const __m256d y = _mm256_set1_pd(1.0 / (1 << 15));
    for (long r = 0; r < rounds; ++r) {
        asm volatile("" : "+x"(x));
#pragma GCC unroll 12
        for (__m256d& s : sum) {
            s = fused ? _mm256_fmadd_pd(x, y, s) : _mm256_add_pd(s, _mm256_mul_pd(x, y));
        }
    }
    __m256d total = _mm256_setzero_pd();
    for (const __m256d& s : sum) {
        total = _mm256_add_pd(total, s);
    }
    return _mm256_cvtsd_f64(total);
}

template <bool fused>
__attribute__((target("avx512f"))) double Avx512Chains()
{
    // With 32 registers there is room for 24 sums, x, y and a product.
    constexpr int chains = 24;
    __m512d sum[chains];
    for (__m512d& s : sum) {
        s = _mm512_set1_pd(1.0);
    }
    __m512d x = _mm512_set1_pd(1.0 / (1 << 15));
    const __m512d y = _mm512_set1_pd(1.0 / (1 << 15));
    for (long r = 0; r < rounds; ++r) {
        // The v constraint lets x sit in any of the 32 registers; the x constraint would keep it
        // to the first 16.
        asm volatile("" : "+v"(x));
#pragma GCC unroll 24
        for (__m512d& s : sum) {
            s = fused ? _mm512_fmadd_pd(x, y, s) : _mm512_add_pd(s, _mm512_mul_pd(x, y));
        }
    }
    __m512d total = _mm512_setzero_pd();
    for (const __m512d& s : sum) {
        total = _mm512_add_pd(total, s);
    }
    double lanes[8];
    _mm512_storeu_pd(lanes, total);
    return lanes[0] + lanes[1] + lanes[2] + lanes[3] + lanes[4] + lanes[5] + lanes[6] + lanes[7];
}

struct ChainRun {
    double (*run)();
    // Floating-point operations of one run.
    double operations;
};

ChainRun RunOf(PeakProbe::Chain chain)
{
    // A multiply and an add per round make 8,000,000 operations per lane; AVX2 with 12 chains of 4
    // lanes comes to 384,000,000. The factors 12 and 24 below must follow the chains constants in
    // the loops, or the rate is wrong.
    const double perLane = 2.0 * rounds;
    switch (chain) {
    case PeakProbe::Chain::Portable:
        return {PortableChains, perLane * 12 * 2};
    case PeakProbe::Chain::Avx2:
        return {Avx2Chains<false>, perLane * 12 * 4};
    case PeakProbe::Chain::Avx2Fused:
        return {Avx2Chains<true>, perLane * 12 * 4};
    case PeakProbe::Chain::Avx512:
        return {Avx512Chains<false>, perLane * 24 * 8};
    case PeakProbe::Chain::Avx512Fused:
        break;
    }
    return {Avx512Chains<true>, perLane * 24 * 8};
}

} // namespace

const char* PeakProbe::Name(Chain chain)
{
    switch (chain) {
    case Chain::Portable:
        return "SSE2 multiply, add";
    case Chain::Avx2:
        return "AVX2 multiply, add";
    case Chain::Avx512:
        return "AVX-512 multiply, add";
    case Chain::Avx2Fused:
        return "AVX2 fused (BLAS)";
    case Chain::Avx512Fused:
        break;
    }
    return "AVX-512 fused (BLAS)";
}

bool PeakProbe::Supported(Chain chain)
{
    switch (chain) {
    case Chain::Portable:
        return true;
    case Chain::Avx2:
        return __builtin_cpu_supports("avx2");
    case Chain::Avx2Fused:
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    case Chain::Avx512:
    case Chain::Avx512Fused:
        break;
    }
    // The 512-bit fused multiply-add is part of AVX-512F, so one test serves both chains.
    return __builtin_cpu_supports("avx512f");
}

double PeakProbe::Rate(Chain chain, unsigned threads)
{
    const ChainRun run = RunOf(chain);
    double best = 0.0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        double sums = 0.0;
        // Counts the threads that really ran, as OpenMP may supply fewer than requested. The
        // reduction gives each thread its own zeroed copies and adds them up at the end.
        unsigned ran = 0;
        const auto start = std::chrono::steady_clock::now();
#pragma omp parallel num_threads(threads) reduction(+ : sums, ran)
        {
            sums += run.run();
            ++ran;
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        benchmark::DoNotOptimize(sums);
        // The time covers the whole parallel region, thread start included, so a later attempt
        // with the threads already waiting can come out faster.
        best = std::max(best, run.operations * ran / took.count());
    }
    return best;
}
