#pragma once

// Chooses between the AVX2 kernels and the portable ones. Both give the same bits;
// the portable path can be forced so that tests compare the two.
class KernelPath {
public:
    static bool UseAvx2();
    static void ForcePortable(bool portable);

private:
    static bool portableForced;
};
