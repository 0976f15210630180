#include "solar/least_search.h"

#include <cmath>

double solarLeastWithin(double (*measure)(double julianDay, int which), int which, double low, double high,
                        double closeEnough) {
    const double goldenPart = (std::sqrt(5.0) - 1.0) / 2.0;
    double a = high - goldenPart * (high - low);
    double b = low + goldenPart * (high - low);
    double fa = measure(a, which);
    double fb = measure(b, which);
    while (high - low > closeEnough) {
        if (fa < fb) {
            high = b;
            b = a;
            fb = fa;
            a = high - goldenPart * (high - low);
            fa = measure(a, which);
        } else {
            low = a;
            a = b;
            fa = fb;
            b = low + goldenPart * (high - low);
            fb = measure(b, which);
        }
    }
    return (low + high) / 2.0;
}
