#include "solar/least_search.h"

#include <cmath>

double solarLeastWithin(double (*measure)(double julianDay, const void* context), const void* context, double low,
                        double high, double closeEnough) {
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
