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
        ShareOut(threads, PartsOf(parts, body));
    }

    // Runs body(first, end) over runs of `pieces` that together cover them once, on threads
    // chosen for reading or writing `elements` elements at the memory's pace, page faults on
    // fresh storage included. body must not throw.
    template <typename Body>
    static void ShareElements(std::size_t elements, std::size_t pieces, Body body)
    {
        const unsigned threads = ForElements(elements, pieces);
        const std::size_t parts = PartsFor(threads, pieces);
        Share(threads, parts, [&](std::size_t part, unsigned) {
            body(FirstPiece(pieces, part, parts), FirstPiece(pieces, part + 1, parts));
        });
    }

    // Work cut into `count` parts, body(part, thread) each; body must outlive the Parts.
    struct Parts {
        std::size_t count;
        void* action;
        void (*run)(void*, std::size_t, unsigned);
    };
    template <typename Body>
    static Parts PartsOf(std::size_t count, Body& body)
    {
        return {count, &body,
                [](void* action, std::size_t part, unsigned thread) { (*static_cast<Body*>(action))(part, thread); }};
    }

    // Work around a lead on `threads` threads: all of them take the parts of `first`; when
    // those are done, lead() runs on the calling thread (thread 0) while the others take
    // the parts of `beside`; once lead has returned, its thread joins them, and the parts
    // of `after`, which need lead's work, go before what is left of `beside`. Nothing may
    // throw.
    template <typename Lead>
    static void ShareAroundLead(unsigned threads, Parts first, Lead lead, Parts beside, Parts after)
    {
        auto leadOn = [](void* action) { (*static_cast<Lead*>(action))(); };
        ShareOutAroundLead(threads, first, {&lead, leadOn}, beside, after);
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
    // The same for parts that threads take one after the other as they come free: the parts
    // shrink from about 5/3 of the mean to 1/3 of it, so that the last ones, on which the
    // threads end, are short and the threads end close together.
    static std::size_t TaperedFirstPiece(std::size_t pieces, std::size_t part, std::size_t parts)
    {
        return pieces * (5 * part * parts - 2 * part * part) / (3 * parts * parts);
    }
    // The first piece of a part shared out among `threads` threads: tapered when there are
    // more parts than threads, evenly cut otherwise.
    static std::size_t SharedFirstPiece(std::size_t pieces, std::size_t part, std::size_t parts, unsigned threads)
    {
        return parts > threads ? TaperedFirstPiece(pieces, part, parts) : FirstPiece(pieces, part, parts);
    }
    // The most pieces that one of those parts takes.
    static std::size_t LargestShare(std::size_t pieces, std::size_t parts, unsigned threads);

private:
    static unsigned ForElements(std::size_t elements, std::size_t parts);
    static void ShareOut(unsigned threads, Parts parts);

    struct LeadWork {
        void* action;
        void (*run)(void*);
    };
    static void ShareOutAroundLead(unsigned threads, Parts first, LeadWork lead, Parts beside, Parts after);

    static unsigned forced;
};
