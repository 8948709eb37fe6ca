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

    // Runs body(part, thread) for part = 0 .. parts - 1 on at most `threads` threads, where
    // thread (0 .. threads - 1) names the thread, for its own working space. A thread takes
    // the next part when it has finished one, so a thread that the machine holds back
    // takes fewer. body must not throw.
    template <typename Body>
    static void Share(unsigned threads, std::size_t parts, Body body)
    {
        auto bodyOn = [](void* action, std::size_t part, unsigned thread) {
            (*static_cast<Body*>(action))(part, thread);
        };
        ShareOut(threads, parts, &body, bodyOn);
    }

    // The parts to cut work of `available` pieces into for `threads` threads: a few per
    // thread, so that the others can make up for one that is held back.
    static std::size_t PartsFor(unsigned threads, std::size_t available);

    // The first of `pieces` that part `part` of `parts` takes; its pieces end where the
    // next part's begin.
    static std::size_t FirstPiece(std::size_t pieces, std::size_t part, std::size_t parts)
    {
        return pieces * part / parts;
    }

private:
    static void ShareOut(unsigned threads, std::size_t parts, void* body, void (*bodyOn)(void*, std::size_t, unsigned));

    static unsigned forced;
};
