/*
 * Probes the processor's vector support once and answers from the cached flags, while the limit
 * stays changeable at run time.
 */
#include "engine/kernels/KernelPath.hpp"

#include <initializer_list>

KernelPath::Path KernelPath::limit = KernelPath::Path::Avx512;

KernelPath::Path KernelPath::Widest()
{
    // Widest first, so the first supported path wins.
    for (Path path : {Path::Avx512, Path::Avx2}) {
        if (Supported(path)) {
            return path;
        }
    }
    return Path::Portable;
}

bool KernelPath::Supported(Path path)
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
    // Requiring AVX2 too means a limit of Avx2 on an AVX-512 processor still yields a supported
    // path.
    static const bool avx512 = avx2 && __builtin_cpu_supports("avx512f");
    switch (path) {
    case Path::Avx512:
        return avx512;
    case Path::Avx2:
        return avx2;
    case Path::Portable:
        break;
    }
    return true;
}

void KernelPath::Limit(Path widest)
{
    // Takes effect at the next Current(), which caches only the widest path.
    limit = widest;
}

const char* KernelPath::Name(Path path)
{
    switch (path) {
    case Path::Avx512:
        return "AVX-512";
    case Path::Avx2:
        return "AVX2";
    case Path::Portable:
        break;
    }
    return "portable";
}
