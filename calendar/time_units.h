// The units of the clock, named once for every layer.
#pragma once

constexpr int hoursPerDay = 24;
constexpr int minutesPerHour = 60;
constexpr int minutesPerDay = 1440;
constexpr int secondsPerMinute = 60;
constexpr int secondsPerHour = 3600;
constexpr int secondsPerDay = 86400;
