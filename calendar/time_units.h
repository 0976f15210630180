// The units of the clock, named once for every layer.
#pragma once

#include <cmath>

constexpr int hoursPerDay = 24;
constexpr int minutesPerHour = 60;
constexpr int minutesPerDay = 1440;
constexpr int secondsPerMinute = 60;
constexpr int secondsPerHour = 3600;
constexpr int secondsPerDay = 86400;
constexpr long long millisecondsPerSecond = 1000;

// Hours brought into one day, [0, 24): 25.5 gives 1.5 and -0.5 gives 23.5.
// What is not a number stays so.
inline double calendarHoursOfDay(double hours) {
    double ofDay = std::fmod(hours, static_cast<double>(hoursPerDay));
    if (ofDay < 0.0) ofDay += hoursPerDay;
    return ofDay < hoursPerDay ? ofDay : 0.0;  // -1e-17 + 24 rounds to 24
}
