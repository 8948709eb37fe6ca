#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// Ends the test executable when one stage runs longer than the limit: starting the toolkit, a
// test case, or stopping the toolkit and exiting. It first prints what hung and the stacks of
// every thread (through gdb, when it is installed), so a hang fails at once and shows where it
// is instead of running silently into the runner's timeout.
class TestWatchdog : public testing::EmptyTestEventListener {
public:
    explicit TestWatchdog(std::chrono::seconds limit);
    ~TestWatchdog() override;
    TestWatchdog(const TestWatchdog&) = delete;
    TestWatchdog& operator=(const TestWatchdog&) = delete;

    void OnEnvironmentsSetUpStart(const testing::UnitTest&) override { Arm("starting the toolkit"); }
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override { Disarm(); }
    void OnTestStart(const testing::TestInfo& test) override;
    void OnTestEnd(const testing::TestInfo&) override { Disarm(); }
    // The watch goes on until the executable has ended.
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override { Arm("stopping the toolkit and exiting"); }

private:
    void Arm(const std::string& stage);
    void Disarm();
    void Watch();
    [[noreturn]] void Expire(const std::string& stage) const;

    const std::chrono::seconds _limit;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::string _stage; // empty while nothing is watched
    std::chrono::steady_clock::time_point _deadline;
    bool _stopping = false;
    std::thread _thread;
};
