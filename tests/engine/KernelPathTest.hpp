/*
 * Runs parameterized tests once per kernel path, or once per pair of path and thread count. SetUp
 * sets the path limit and the forced count before the test body, and TearDown undoes them so that
 * later tests start unrestricted. A suite derives from one of the two fixtures and is registered
 * with the macro that matches its parameter type.
 */
#pragma once

#include <cctype>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/kernels/KernelPath.hpp"
#include "engine/threads/EngineThreads.hpp"

// Fixtures that run a test on one kernel path, and on one path at one thread count. A
// path this processor lacks is reported as skipped. Forced thread counts apply however
// small the work is, so that small cases divide their columns too.
class KernelPathTest : public ::testing::TestWithParam<KernelPath::Path> {
public:
    static std::vector<KernelPath::Path> Paths()
    {
        return {KernelPath::Path::Portable, KernelPath::Path::Avx2, KernelPath::Path::Avx512};
    }

    // GoogleTest takes only letters, digits and underscores in a parameter's name, so other
    // characters are dropped.
    static std::string Name(KernelPath::Path path)
    {
        std::string name;
        for (const char* c = KernelPath::Name(path); *c != '\0'; ++c) {
            // isalnum is undefined for negative values, which a plain char can hold.
            if (std::isalnum(static_cast<unsigned char>(*c))) {
                name += *c;
            }
        }
        return name;
    }

    // Public and static because KernelPathThreadsTest calls it without deriving from this class.
    // GTEST_SKIP returns from this function alone; GoogleTest then leaves out the test body but
    // still runs TearDown.
    static void Use(KernelPath::Path path)
    {
        if (!KernelPath::Supported(path)) {
            GTEST_SKIP() << "this processor has no " << KernelPath::Name(path);
        }
        KernelPath::Limit(path);
    }

protected:
    void SetUp() override { Use(GetParam()); }
    void TearDown() override { KernelPath::Limit(KernelPath::Path::Avx512); }
};

class KernelPathThreadsTest : public ::testing::TestWithParam<std::tuple<KernelPath::Path, unsigned>> {
public:
    // 1, 2, 3 and the count the engine takes on this machine.
    static std::vector<unsigned> ThreadCounts()
    {
        std::vector<unsigned> counts = {1, 2, 3};
        // A limit of 3 or less is in the list already, and a repeated count would give two tests
        // the same name. A limit of 8 gives 1, 2, 3, 8.
        if (EngineThreads::Limit() > 3) {
            counts.push_back(EngineThreads::Limit());
        }
        return counts;
    }

    static std::string Name(const ::testing::TestParamInfo<ParamType>& info)
    {
        return KernelPathTest::Name(std::get<0>(info.param)) + "_" + std::to_string(std::get<1>(info.param)) +
               "threads";
    }

protected:
    void SetUp() override
    {
        // When this skips, the count below is still forced, and TearDown clears it.
        KernelPathTest::Use(std::get<0>(GetParam()));
        EngineThreads::Force(std::get<1>(GetParam()));
    }
    void TearDown() override
    {
        KernelPath::Limit(KernelPath::Path::Avx512);
        // Zero ends the forcing and hands the choice of count back to the engine.
        EngineThreads::Force(0);
    }
};

#define INSTANTIATE_ON_EACH_KERNEL_PATH(Suite)                                                                         \
    INSTANTIATE_TEST_SUITE_P(                                                                                          \
        Paths, Suite, ::testing::ValuesIn(KernelPathTest::Paths()),                                                    \
        [](const ::testing::TestParamInfo<KernelPath::Path>& info) { return KernelPathTest::Name(info.param); })

// Three paths with three or four counts make 9 or 12 runs of each test in the suite.
#define INSTANTIATE_ON_EACH_KERNEL_PATH_AND_THREAD_COUNT(Suite)                                                        \
    INSTANTIATE_TEST_SUITE_P(PathsAndThreads, Suite,                                                                   \
                             ::testing::Combine(::testing::ValuesIn(KernelPathTest::Paths()),                          \
                                                ::testing::ValuesIn(KernelPathThreadsTest::ThreadCounts())),           \
                             KernelPathThreadsTest::Name)
