/*
 * Supplies the current UTC time as calendar fields, either from a replaceable clock function or
 * from the system clock.
 */
#include "platform/core/WTime.hpp"

#include <chrono>

namespace {

// Shared by the whole program; null selects the system clock.
WTime::ClockSource clockSource = nullptr;

std::uint16_t Field(auto value)
{
    // Goes through unsigned because chrono's month and day convert explicitly to that type only.
    return static_cast<std::uint16_t>(static_cast<unsigned>(value));
}

} // namespace

WTime::WTime(std::uint16_t year, std::uint16_t month, std::uint16_t dayOfWeek, std::uint16_t day, std::uint16_t hour,
             std::uint16_t minute, std::uint16_t second, std::uint16_t milliseconds)
    : year(year), month(month), dayOfWeek(dayOfWeek), day(day), hour(hour), minute(minute), second(second),
      milliseconds(milliseconds)
{
}

WTime WTime::CurrentUTC()
{
    return clockSource ? clockSource() : SystemClock();
}

void WTime::SetClockSource(ClockSource source)
{
    clockSource = source;
}

WTime WTime::SystemClock()
{
    using namespace std::chrono;
    // Cutting to milliseconds first makes the subsecond count below run from 0 to 999.
    const auto now = time_point_cast<std::chrono::milliseconds>(system_clock::now());
    // The start of the UTC day; subtracting it from now leaves the time of day.
    const auto today = floor<days>(now);
    const year_month_day date{today};
    const hh_mm_ss time{now - today};
    return WTime(Field(int(date.year())), Field(date.month()), Field(weekday(today).c_encoding()), Field(date.day()),
                 Field(time.hours().count()), Field(time.minutes().count()), Field(time.seconds().count()),
                 Field(time.subseconds().count()));
}
