#pragma once

// What the machine allows: the rate of independent multiply-then-add chains, acc = acc +
// fl(x * y), with the widths of each kernel path, on one thread or on many at once. The
// fused rate, one rounding per multiply-add as BLAS computes, is probed beside it.
class PeakProbe {
public:
    enum class Chain { Portable, Avx2, Avx512, Avx2Fused, Avx512Fused };

    static const char* Name(Chain chain);
    // Whether this processor runs the chain.
    static bool Supported(Chain chain);
    // Floating-point operations per second (a multiply and an add count two) of `threads`
    // threads running the chain together; the best of a few runs.
    static double Rate(Chain chain, unsigned threads);
};
