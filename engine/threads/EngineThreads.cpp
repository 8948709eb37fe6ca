#include "engine/threads/EngineThreads.hpp"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>

#include <omp.h>

namespace {

// Multiply-adds one thread must have before another one starts: waking a thread costs a
// few microseconds, this much work some hundred.
constexpr double workPerThread = 4.0 * 1024 * 1024;

} // namespace

unsigned EngineThreads::forced = 0;

unsigned EngineThreads::Limit()
{
    static const unsigned limit = [] {
        const unsigned asked = Parse(std::getenv("ZELKORA_THREADS"));
        return asked > 0 ? asked : static_cast<unsigned>(std::max(1, omp_get_num_procs()));
    }();
    return limit;
}

unsigned EngineThreads::Parse(const char* text)
{
    if (text == nullptr || *text == '\0') {
        return 0;
    }
    char* end = nullptr;
    const long count = std::strtol(text, &end, 10);
    if (*end != '\0' || count <= 0) {
        return 0;
    }
    return static_cast<unsigned>(std::min<long>(count, 1024));
}

unsigned EngineThreads::For(double work, std::size_t parts)
{
    if (omp_in_parallel() || parts < 2) {
        return 1;
    }
    const double wanted = forced > 0 ? forced : std::min<double>(Limit(), work / workPerThread);
    return static_cast<unsigned>(std::clamp<double>(wanted, 1, static_cast<double>(parts)));
}

// An element read or written costs about as much as this many multiply-adds.
unsigned EngineThreads::ForElements(std::size_t elements, std::size_t parts)
{
    constexpr double elementCost = 64;
    return For(elementCost * static_cast<double>(elements), parts);
}

void EngineThreads::Force(unsigned count)
{
    forced = count;
}

std::size_t EngineThreads::PartsFor(unsigned threads, std::size_t available)
{
    return threads <= 1 ? 1 : std::min<std::size_t>(available, std::size_t{threads} * 4);
}

std::size_t EngineThreads::LargestShare(std::size_t pieces, std::size_t parts, unsigned threads)
{
    std::size_t largest = 0;
    for (std::size_t part = 0; part < parts; ++part) {
        largest = std::max(largest, SharedFirstPiece(pieces, part + 1, parts, threads) -
                                        SharedFirstPiece(pieces, part, parts, threads));
    }
    return largest;
}

namespace {

// Parts handed out one at a time to whichever thread asks.
class PartQueue {
public:
    explicit PartQueue(const EngineThreads::Parts& parts) : parts(parts) {}

    // Runs the next part, if any is left; returns whether one was.
    bool RunNext(unsigned thread)
    {
        if (next.load(std::memory_order_relaxed) >= parts.count) {
            return false;
        }
        const std::size_t part = next.fetch_add(1, std::memory_order_relaxed);
        if (part >= parts.count) {
            return false;
        }
        parts.run(parts.action, part, thread);
        done.fetch_add(1, std::memory_order_acq_rel);
        return true;
    }

    bool AllDone() const { return done.load(std::memory_order_acquire) == parts.count; }

private:
    const EngineThreads::Parts& parts;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
};

// The largest team a region has had.
std::atomic<unsigned> largestTeam{1};

// Teams never shrink: a region of fewer threads runs on a team of the largest size so far,
// the threads beyond `threads` finding nothing to do. The OpenMP runtime ends the threads
// that a smaller team leaves out, and starting them again for a larger one costs up to
// milliseconds, far more than waking idle threads.
template <typename Work>
void InTeam(unsigned threads, Work work)
{
    unsigned team = largestTeam.load(std::memory_order_relaxed);
    while (team < threads && !largestTeam.compare_exchange_weak(team, threads, std::memory_order_relaxed)) {
    }
#pragma omp parallel num_threads(std::max(threads, team))
    {
        const auto thread = static_cast<unsigned>(omp_get_thread_num());
        if (thread < threads) {
            work(thread);
        }
    }
}

} // namespace

void EngineThreads::ShareOut(unsigned threads, Parts parts)
{
    if (threads <= 1 || parts.count <= 1) {
        for (std::size_t part = 0; part < parts.count; ++part) {
            parts.run(parts.action, part, 0);
        }
        return;
    }
    PartQueue queue(parts);
    InTeam(threads, [&](unsigned thread) {
        while (queue.RunNext(thread)) {
        }
    });
}

// A thread with nothing to take waits, rather than leave later work to fewer threads.
void EngineThreads::ShareOutAroundLead(unsigned threads, Parts first, LeadWork lead, Parts beside, Parts after)
{
    PartQueue firstQueue(first);
    PartQueue besideQueue(beside);
    PartQueue afterQueue(after);
    std::atomic<bool> leadDone{false};
    auto work = [&](unsigned thread) {
        while (firstQueue.RunNext(thread)) {
        }
        if (thread == 0) {
            while (!firstQueue.AllDone()) {
                std::this_thread::yield();
            }
            lead.run(lead.action);
            leadDone.store(true, std::memory_order_release);
        }
        for (;;) {
            const bool afterOpen = leadDone.load(std::memory_order_acquire);
            if ((afterOpen && afterQueue.RunNext(thread)) || besideQueue.RunNext(thread)) {
                continue;
            }
            if (afterOpen) {
                return;
            }
            std::this_thread::yield();
        }
    };
    if (threads <= 1) {
        work(0);
        return;
    }
    InTeam(threads, work);
}
