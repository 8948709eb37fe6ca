#pragma once

#include <cstddef>

// The threads of the engine's bulk operations. Work is divided into whole columns, each
// column on one thread, so every element sees the same operations in the same order and
// the thread count changes no result. Work too small to pay for threads stays on the
// calling thread, and so does work that is already running on one of the threads.
class EngineThreads {
public:
    // The threads allowed: ZELKORA_THREADS when it holds a positive count, else the
    // machine's processors.
    static unsigned Limit();
    // The count a ZELKORA_THREADS value asks for: 0 unless it is a positive number.
    static unsigned Parse(const char* text);

    // Threads for `work` multiply-adds that divide into `parts` shares.
    static unsigned For(double work, std::size_t parts);
    // Work that divides uses `count` threads (at most one per share), however small it is;
    // 0 returns to the normal choice. For tests.
    static void Force(unsigned count);

    // Runs body(share) for share = 0 .. shares - 1, as many at once as the runtime gives
    // threads, at most `shares`. body must not throw.
    template <typename Body>
    static void Share(unsigned shares, Body body)
    {
        auto bodyOn = [](void* action, unsigned share) { (*static_cast<Body*>(action))(share); };
        ShareOut(shares, &body, bodyOn);
    }

    // The first of `parts` that share `share` of `shares` takes; its parts end where the
    // next share's begin.
    static std::size_t FirstPart(std::size_t parts, unsigned share, unsigned shares)
    {
        return parts * share / shares;
    }

private:
    static void ShareOut(unsigned shares, void* body, void (*bodyOn)(void*, unsigned));

    static unsigned forced;
};
