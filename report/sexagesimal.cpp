// Sexagesimal split of degrees or hours.
#include "report/sexagesimal.h"

#include <cmath>

namespace {

// Takes minutes and then seconds from what flooring leaves over, rounding nothing: -6.765625 gives
// negative 1, minutes 45.9375 and seconds 56.25.
constexpr double sixty = 60.0;

}  // namespace

int splitSexagesimal(double value, SexagesimalParts& parts) {
    parts.negative = value < 0.0 ? 1 : 0;
    const double magnitude = parts.negative ? -value : value;
    parts.whole = magnitude;
    parts.minutes = (magnitude - std::floor(magnitude)) * sixty;
    parts.seconds = (parts.minutes - std::floor(parts.minutes)) * sixty;
    return 1;
}
