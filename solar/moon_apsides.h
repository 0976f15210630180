// The Moon's apsides: the instants its distance from the Earth's centre is
// least (perigee) and greatest (apogee), some 27.55 days apart each.
#pragma once

struct MoonApsis {
    double julianDay;  // universal time
    double distance;   // kilometres from the Earth's centre
};

// The last perigee and apogee found, each from the instant it was asked
// for; zero-filled, none. Kept in the Moon's memory of a span.
struct MoonApsisMemory {
    double from[2];
    MoonApsis at[2];
    bool known[2];
};

// The first perigee, or with `apogee` the first apogee, after a Julian day
// of universal time, from the distance of the lunar theory the Moon's
// places take. The last answer is kept in `memory` and holds for every
// instant up to it.
MoonApsis moonNextApsis(double julianDay, bool apogee, MoonApsisMemory& memory);
