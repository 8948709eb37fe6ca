#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/KernelPath.hpp"

// Runs a check on every kernel path this machine has: the vector path it picks by
// itself and the portable path, forced.
class EachKernelPath {
public:
    template <typename Check>
    static void Run(Check check)
    {
        {
            SCOPED_TRACE(KernelPath::UseAvx2() ? "AVX2 path" : "portable path (no AVX2 here)");
            check();
        }
        KernelPath::ForcePortable(true);
        {
            SCOPED_TRACE("portable path, forced");
            check();
        }
        KernelPath::ForcePortable(false);
    }
};
