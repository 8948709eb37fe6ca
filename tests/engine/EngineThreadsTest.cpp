#include "engine/threads/EngineThreads.hpp"

#include <atomic>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(EngineThreadsTest, TheVariableAsksForAPositiveCountOrForNone)
{
    struct Case {
        const char* text;
        unsigned count;
    };
    const Case cases[] = {{nullptr, 0}, {"", 0},   {"1", 1},  {"4", 4},   {"15", 15},
                          {"0", 0},     {"-2", 0}, {"3x", 0}, {"two", 0}, {" ", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(EngineThreads::Parse(c.text), c.count) << (c.text ? c.text : "unset");
    }
}

TEST(EngineThreadsTest, SmallWorkStaysOnOneThreadAndLargeWorkTakesTheLimit)
{
    EXPECT_GE(EngineThreads::Limit(), 1u);
    EXPECT_EQ(EngineThreads::For(64.0 * 64 * 64, 1000), 1u);
    EXPECT_EQ(EngineThreads::For(4000.0 * 4000 * 4000, 1), 1u);
    EXPECT_EQ(EngineThreads::For(4000.0 * 4000 * 4000, 1000), EngineThreads::Limit());
}

TEST(EngineThreadsTest, AForcedCountTakesAtMostOneThreadPerPiece)
{
    EngineThreads::Force(3);
    EXPECT_EQ(EngineThreads::For(8, 100), 3u);
    EXPECT_EQ(EngineThreads::For(8, 2), 2u);
    EngineThreads::Force(0);
    EXPECT_EQ(EngineThreads::For(8, 100), 1u);
}

// More parts than threads: each part runs once, on a thread of the given count, and work
// started inside a part stays on its thread. A share of fewer threads after a larger one
// runs on the larger team, whose other threads must take nothing.
TEST(EngineThreadsTest, EveryPartRunsOnceAndNestedWorkStaysOnItsThread)
{
    for (const unsigned threads : {8u, 3u}) {
        const std::size_t parts = EngineThreads::PartsFor(threads, 1000);
        ASSERT_GT(parts, threads);
        EngineThreads::Force(threads);
        std::vector<std::atomic<int>> runs(parts);
        std::atomic<unsigned> nested{0};
        std::atomic<bool> threadInRange{true};
        EngineThreads::Share(threads, parts, [&](std::size_t part, unsigned thread) {
            ++runs[part];
            nested += EngineThreads::For(4000.0 * 4000 * 4000, 1000);
            threadInRange = threadInRange && thread < threads;
        });
        EngineThreads::Force(0);
        for (std::size_t part = 0; part < parts; ++part) {
            EXPECT_EQ(runs[part], 1) << part << ", " << threads << " threads";
        }
        EXPECT_EQ(nested, parts) << threads << " threads";
        EXPECT_TRUE(threadInRange) << threads << " threads";
    }
}

// Tapered parts still take every piece once, in order, each part no longer than the one
// before but for rounding nor than the largest share, and the last parts are the short ones.
TEST(EngineThreadsTest, TaperedPartsCoverEveryPieceAndShrink)
{
    const std::pair<std::size_t, std::size_t> cases[] = {{234, 60}, {100000, 4096}, {60, 60}, {7, 3}, {5, 40}, {1, 2}};
    for (const auto& [pieces, parts] : cases) {
        EXPECT_EQ(EngineThreads::TaperedFirstPiece(pieces, 0, parts), 0u) << pieces << " in " << parts;
        EXPECT_EQ(EngineThreads::TaperedFirstPiece(pieces, parts, parts), pieces) << pieces << " in " << parts;
        std::size_t before = pieces;
        for (std::size_t part = 0; part < parts; ++part) {
            const std::size_t begin = EngineThreads::TaperedFirstPiece(pieces, part, parts);
            const std::size_t end = EngineThreads::TaperedFirstPiece(pieces, part + 1, parts);
            ASSERT_LE(begin, end) << pieces << " in " << parts << ", part " << part;
            ASSERT_LE(end - begin, before + 1) << pieces << " in " << parts << ", part " << part;
            ASSERT_LE(end - begin, EngineThreads::LargestShare(pieces, parts, 1)) << pieces << " in " << parts;
            before = end - begin;
        }
        if (pieces >= 4 * parts) {
            const std::size_t first = EngineThreads::TaperedFirstPiece(pieces, 1, parts);
            const std::size_t last = pieces - EngineThreads::TaperedFirstPiece(pieces, parts - 1, parts);
            EXPECT_GE(first, 3 * last) << pieces << " in " << parts;
        }
    }
}

// The first parts all end before the lead starts, on the calling thread; the after parts
// all start once it has ended; every part runs once, on a thread of the given count.
TEST(EngineThreadsTest, WorkAroundALeadKeepsItsOrder)
{
    for (const unsigned threads : {1u, 3u}) {
        std::vector<std::atomic<int>> firstRuns(5);
        std::vector<std::atomic<int>> besideRuns(40);
        std::vector<std::atomic<int>> afterRuns(7);
        std::atomic<int> firstDone{0};
        std::atomic<bool> leadDone{false};
        std::atomic<bool> inOrder{true};
        std::atomic<bool> threadInRange{true};
        const std::thread::id caller = std::this_thread::get_id();
        auto count = [&](std::vector<std::atomic<int>>& runs, std::size_t part, unsigned thread) {
            ++runs[part];
            threadInRange = threadInRange && thread < threads;
        };
        auto first = [&](std::size_t part, unsigned thread) {
            inOrder = inOrder && !leadDone;
            count(firstRuns, part, thread);
            ++firstDone;
        };
        auto beside = [&](std::size_t part, unsigned thread) { count(besideRuns, part, thread); };
        auto after = [&](std::size_t part, unsigned thread) {
            inOrder = inOrder && leadDone;
            count(afterRuns, part, thread);
        };
        auto lead = [&] {
            inOrder = inOrder && firstDone == 5 && std::this_thread::get_id() == caller;
            leadDone = true;
        };
        EngineThreads::ShareAroundLead(threads, EngineThreads::PartsOf(firstRuns.size(), first), lead,
                                       EngineThreads::PartsOf(besideRuns.size(), beside),
                                       EngineThreads::PartsOf(afterRuns.size(), after));
        EXPECT_TRUE(leadDone) << threads;
        EXPECT_TRUE(inOrder) << threads;
        EXPECT_TRUE(threadInRange) << threads;
        for (const auto* runs : {&firstRuns, &besideRuns, &afterRuns}) {
            for (const std::atomic<int>& run : *runs) {
                EXPECT_EQ(run, 1) << threads;
            }
        }
    }
}

} // namespace
