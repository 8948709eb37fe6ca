#pragma once

#include <cstddef>

// Large matrix blocks are backed by huge pages where the system offers them: filling a fresh
// block then takes one page fault per 2 MiB instead of per 4 KiB, and the kernels, which walk
// a block's columns far apart, miss the address translation cache less often.
class HugePages {
public:
    // Asks for huge pages under the whole 2 MiB pages inside [block, block + bytes), before
    // the block is first written. Small blocks, and systems without the advice, are left as
    // they are; the block's contents never change.
    static void Advise(void* block, std::size_t bytes);
};
