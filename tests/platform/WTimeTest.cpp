/*
 * Checks that the current time follows the system clock in UTC, and that a replacement clock
 * source is used until a null source restores the system clock. The source outlives the test that
 * sets it, so it must be reset before other code asks for the time.
 */
#include "platform/core/WTime.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

namespace {

// Read from the same clock as WTime: std::time may lag it by a clock tick.
std::tm UtcNow()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm fields{};
    gmtime_r(&now, &fields);
    return fields;
}

TEST(WTimeTest, CurrentTimeIsTheSystemClockInUtc)
{
    const std::tm before = UtcNow();
    const WTime now = WTime::CurrentUTC();
    const std::tm after = UtcNow();
    // With both readings in the same minute, the fields down to the minute must match exactly and
    // only the seconds need a range.
    if (before.tm_min != after.tm_min)
        GTEST_SKIP() << "the minute changed while reading the clock";
    EXPECT_EQ(now.Year(), after.tm_year + 1900);
    EXPECT_EQ(now.Month(), after.tm_mon + 1);
    EXPECT_EQ(now.Day(), after.tm_mday);
    EXPECT_EQ(now.DayOfWeek(), after.tm_wday);
    EXPECT_EQ(now.Hour(), after.tm_hour);
    EXPECT_EQ(now.Minute(), after.tm_min);
    EXPECT_GE(now.Second(), before.tm_sec);
    EXPECT_LE(now.Second(), after.tm_sec);
    EXPECT_LT(now.Milliseconds(), 1000);
}

TEST(WTimeTest, ReplacedClockSourceGivesItsTimeUntilRestored)
{
    // The day of the week comes before the day: 3 is the weekday and 4 the day. 4 February 2001
    // was a Sunday, so the weekday must be passed through, not worked out.
    WTime::SetClockSource([] { return WTime(2001, 2, 3, 4, 5, 6, 7, 8); });
    const WTime fixed = WTime::CurrentUTC();
    WTime::SetClockSource(nullptr);
    EXPECT_EQ(fixed.Year(), 2001);
    EXPECT_EQ(fixed.Month(), 2);
    EXPECT_EQ(fixed.DayOfWeek(), 3);
    EXPECT_EQ(fixed.Day(), 4);
    EXPECT_EQ(fixed.Hour(), 5);
    EXPECT_EQ(fixed.Minute(), 6);
    EXPECT_EQ(fixed.Second(), 7);
    EXPECT_EQ(fixed.Milliseconds(), 8);
    EXPECT_NE(WTime::CurrentUTC().Year(), 2001);
}

} // namespace
