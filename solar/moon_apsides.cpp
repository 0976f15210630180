// The apsides found on the distance itself: the Moon's distance sampled
// every day until it turns, then the turn narrowed by golden sections to
// seconds. The distance is flat at a turn (a minute changes it by less
// than a metre), so the instant is the uncertain part.
#include "solar/moon_apsides.h"

#include "solar/apparent_moon.h"
#include "solar/least_search.h"

#include <cmath>

namespace {

constexpr double stepDays = 1.0;
// The shortest time from one perigee to the next, or one apogee to the
// next: the anomalistic month less its greatest shortening.
constexpr double leastApartDays = 23.0;
constexpr double searchDays = 40.0;      // longer than an anomalistic month and its wobble
constexpr double closeEnoughDays = 1e-4;  // under nine seconds

// The distance, negated for an apogee, so that both are a least value.
double measure(double julianDay, bool apogee) {
    const double distance = apparentMoon(julianDay).distance;
    return apogee ? -distance : distance;
}
double measureOf(double julianDay, const void* apogee) { return measure(julianDay, *static_cast<const bool*>(apogee)); }

MoonApsis solveApsis(double from, bool apogee) {
    // From a step before `from`, so that a turn in the first step is
    // bracketed too.
    double before = measure(from - stepDays, apogee);
    double now = measure(from, apogee);
    for (double t = from; t < from + searchDays; t += stepDays) {
        const double after = measure(t + stepDays, apogee);
        if (now <= before && now <= after) {
            const double at = solarLeastWithin(measureOf, &apogee, t - stepDays, t + stepDays, closeEnoughDays);
            // A turn just before `from` (the first samples may bracket
            // it) is not the next one.
            if (at > from) return {at, apparentMoon(at).distance};
        }
        before = now;
        now = after;
    }
    // Not reached for a finite date: every 40 days hold a turn.
    return {from + searchDays, apparentMoon(from + searchDays).distance};
}

}  // namespace

MoonApsis moonNextApsis(double julianDay, bool apogee, MoonApsisMemory& memory) {
    const int which = apogee ? 1 : 0;
    if (memory.known[which] && julianDay >= memory.from[which] && julianDay < memory.at[which].julianDay) {
        return memory.at[which];
    }
    // Just after the one kept, the next is weeks on: the search starts
    // there.
    double from = julianDay;
    if (memory.known[which] && julianDay >= memory.at[which].julianDay &&
        julianDay < memory.at[which].julianDay + leastApartDays) {
        from = memory.at[which].julianDay + leastApartDays;
    }
    const MoonApsis found = solveApsis(from, apogee);
    memory.known[which] = true;
    memory.from[which] = julianDay;
    memory.at[which] = found;
    return found;
}
