// Constants shared by the solar computation.
#pragma once

constexpr double solarPi = 3.141592653589793;
constexpr double solarTwoPi = 2.0 * solarPi;
constexpr double degreesToRadians = 0.017453292519943295;  // pi / 180
constexpr double radiansToDegrees = 57.29577951308232;     // 180 / pi

// The zone is kept in minutes and the events in hours.
constexpr double minutesPerHour = 60.0;
