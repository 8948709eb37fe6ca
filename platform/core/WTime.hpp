#pragma once

#include <cstdint>

// A point in time as calendar fields in UTC. The current time comes from a clock source that
// tests may replace.
class WTime {
public:
    using ClockSource = WTime (*)();

    WTime() = default;
    WTime(std::uint16_t year, std::uint16_t month, std::uint16_t dayOfWeek, std::uint16_t day, std::uint16_t hour,
          std::uint16_t minute, std::uint16_t second, std::uint16_t milliseconds);

    // The current time in UTC, read from the clock source.
    static WTime CurrentUTC();
    // Replaces the clock source; null restores the system clock.
    static void SetClockSource(ClockSource source);

    std::uint16_t Year() const { return year; }
    std::uint16_t Month() const { return month; }
    // 0 is Sunday.
    std::uint16_t DayOfWeek() const { return dayOfWeek; }
    std::uint16_t Day() const { return day; }
    std::uint16_t Hour() const { return hour; }
    std::uint16_t Minute() const { return minute; }
    std::uint16_t Second() const { return second; }
    std::uint16_t Milliseconds() const { return milliseconds; }

private:
    static WTime SystemClock();

    std::uint16_t year = 0;
    std::uint16_t month = 0;
    std::uint16_t dayOfWeek = 0;
    std::uint16_t day = 0;
    std::uint16_t hour = 0;
    std::uint16_t minute = 0;
    std::uint16_t second = 0;
    std::uint16_t milliseconds = 0;
};
