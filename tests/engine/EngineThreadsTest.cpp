#include "engine/EngineThreads.hpp"

#include <atomic>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(EngineThreadsTest, TheVariableAsksForAPositiveCountOrForNone)
{
    struct Case {
        const char* text;
        unsigned count;
    };
    const Case cases[] = {{nullptr, 0}, {"", 0},  {"1", 1},  {"4", 4},   {"15", 15},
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

TEST(EngineThreadsTest, AForcedCountTakesAtMostOneThreadPerShare)
{
    EngineThreads::Force(3);
    EXPECT_EQ(EngineThreads::For(8, 100), 3u);
    EXPECT_EQ(EngineThreads::For(8, 2), 2u);
    EngineThreads::Force(0);
    EXPECT_EQ(EngineThreads::For(8, 100), 1u);
}

TEST(EngineThreadsTest, EveryShareRunsOnceAndNestedWorkStaysOnItsThread)
{
    const unsigned shares = 7;
    EngineThreads::Force(shares);
    std::vector<std::atomic<int>> runs(shares);
    std::atomic<unsigned> nested{0};
    EngineThreads::Share(shares, [&](unsigned share) {
        ++runs[share];
        nested += EngineThreads::For(4000.0 * 4000 * 4000, 1000);
    });
    EngineThreads::Force(0);
    for (unsigned share = 0; share < shares; ++share) {
        EXPECT_EQ(runs[share], 1) << share;
    }
    EXPECT_EQ(nested, shares);
}

}
