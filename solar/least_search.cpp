/*
 * Narrows a bracket of days around a least value by golden sections, or around a change of sign by
 * halving, and returns the middle of the last bracket.
 */
#include "solar/least_search.h"

#include <cmath>

double solarLeastWithin(double (*measure)(double julianDay, const void* context), const void* context, double low,
                        double high, double closeEnough) {
    // The square of this part, about 0.618, equals 1 less the part, so the inner point kept serves
    // again: [0, 1] has 0.382 and 0.618, and [0, 0.618] has 0.236 and 0.382.
    const double goldenPart = (std::sqrt(5.0) - 1.0) / 2.0;
    double a = high - goldenPart * (high - low);
    double b = low + goldenPart * (high - low);
    double fa = measure(a, context);
    double fb = measure(b, context);
    while (high - low > closeEnough) {
        if (fa < fb) {
            high = b;
            b = a;
            fb = fa;
            a = high - goldenPart * (high - low);
            fa = measure(a, context);
        } else {
            low = a;
            a = b;
            fa = fb;
            b = low + goldenPart * (high - low);
            fb = measure(b, context);
        }
    }
    return (low + high) / 2.0;
}

double solarCrossingWithin(double (*gap)(double julianDay, const void* context), const void* context, double inside,
                           double away, double closeEnough) {
    // Far more halvings than any bracket of days needs to come within a
    // tenth of a second: a bound against a bracket that is not finite.
    constexpr int mostHalvings = 64;
    // `inside` may be the later end, hence the absolute width. A gap of exactly 0 moves `away`.
    for (int i = 0; i < mostHalvings && std::fabs(away - inside) > closeEnough; ++i) {
        const double middle = (inside + away) / 2.0;
        (gap(middle, context) < 0.0 ? inside : away) = middle;
    }
    return (inside + away) / 2.0;
}
