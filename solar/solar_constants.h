// Constants shared by the solar computation.
#pragma once

#include "calendar/time_units.h"

constexpr double solarPi = 3.141592653589793;
constexpr double solarTwoPi = 2.0 * solarPi;
constexpr double degreesToRadians = 0.017453292519943295;  // pi / 180
constexpr double radiansToDegrees = 57.29577951308232;     // 180 / pi
