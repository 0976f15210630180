// Lunar eclipses: the Moon in the Earth's shadow, as the Earth's centre
// sees it. The shadow's radii are Danjon's: the Earth's radius enlarged by
// 1/85 for its air, so the umbra's radius is 1.0118 times the Moon's
// parallax, plus the Sun's parallax, less the Sun's radius, and the
// penumbra's the same with the Sun's radius added.
#pragma once

#include "solar/moon_events.h"

enum LunarEclipseKind : int {
    LunarNone = 0,
    LunarPenumbral = 1,
    LunarPartial = 2,
    LunarTotal = 3,
};

// One eclipse. Each instant is a Julian day of universal time, NaN for a
// phase the eclipse does not reach (a penumbral eclipse has no partial
// phase).
struct LunarEclipse {
    LunarEclipseKind kind;
    double penumbralStart;
    double partialStart;
    double totalStart;
    double greatest;
    double totalEnd;
    double partialEnd;
    double penumbralEnd;
    // At the greatest eclipse: the parts of the Moon's diameter within the
    // umbra and within the penumbra (negative when it stays out).
    double umbralMagnitude;
    double penumbralMagnitude;
};

// The contacts in their order, as lunarEclipseContact gives them.
enum LunarContact : int {
    LunarPenumbralStart = 0,
    LunarPartialStart,
    LunarTotalStart,
    LunarGreatest,
    LunarTotalEnd,
    LunarPartialEnd,
    LunarPenumbralEnd,
    lunarContactCount,
};
double lunarEclipseContact(const LunarEclipse& eclipse, int contact);

// The eclipse from a place: the Moon's altitude at each contact (seen from
// the place, without refraction; NaN for a contact not reached), whether
// its refracted centre is above the horizon then, and whether it is at
// some moment of the eclipse.
struct LunarEclipseSeen {
    double altitude[lunarContactCount];
    bool aboveHorizon[lunarContactCount];
    bool seen;
};
LunarEclipseSeen lunarEclipseSeenFrom(const LunarEclipse& eclipse, double latitude, double longitude);

// The first lunar eclipse not over at `julianDay`: its penumbral end at or
// after it. `moons` serves the search for full moons, and holds its own.
LunarEclipse lunarEclipseFrom(double julianDay, MoonMemory& moons);

// The eclipse of the full moon at `fullMoon` (Julian day, universal time),
// or one of kind LunarNone.
LunarEclipse lunarEclipseAt(double fullMoon);
