#pragma once

// Chooses among the vector kernels: 512-bit AVX-512, 256-bit AVX2, or the portable ones.
// Every path gives the same bits. The widest path the processor has is taken, unless a
// narrower one is set as the limit, so that tests can compare every path.
class KernelPath {
public:
    enum class Path { Portable, Avx2, Avx512 };

    // Inline and without a search: the kernels ask for every short run of elements.
    static Path Current()
    {
        static const Path widest = Widest();
        return widest < limit ? widest : limit;
    }
    static bool Supported(Path path);
    // Paths wider than `widest` are not taken; Path::Avx512 lifts the limit.
    static void Limit(Path widest);
    static const char* Name(Path path);

private:
    // The widest path the processor has.
    static Path Widest();

    static Path limit;
};
