/*
 * Combines a CPU check made once with a switch read on every call.
 */
#include "engine/KernelPath.hpp"

bool KernelPath::portableForced = false;

bool KernelPath::UseAvx2()
{
    static const bool supported = __builtin_cpu_supports("avx2");
    return supported && !portableForced;
}

void KernelPath::ForcePortable(bool portable)
{
    portableForced = portable;
}
