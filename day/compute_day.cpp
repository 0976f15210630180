// One day's answer: the zone of the date, then the default model or the
// precise solver, and each time on the clock in force at its instant.
#include "day/compute_day.h"

#include "zone/zone_of_date.h"
#include "calendar/time_units.h"
#include "solar/almanac_day.h"
#include "solar/moon_events.h"
#include "solar/precise_events.h"
#include "solar/sky_frame.h"

#include <cmath>

namespace {

// The zone whose rules a day follows: a named zone, or the system's under
// the precise solver when the command line gave none. A zone given as an
// offset has one clock, and the default model keeps the date's for every
// time (its report is the almanac's, one offset a day).
bool followsRules(const RunRequest& request) {
    return request.precise && (request.zoneNamed || !request.zoneGiven);
}

const NamedZone* rulesOf(const RunRequest& request) { return request.zoneNamed ? &request.named : nullptr; }

double minutesAt(const RunRequest& request, ZoneMemory& memory, double utcSeconds, double otherwise) {
    // Past any year the system's calls take (absurd longitudes and zones
    // put a time there), and before the cast could overflow.
    constexpr double farthestSeconds = 1e15;
    if (!(std::fabs(utcSeconds) < farthestSeconds)) return otherwise;
    return zoneMinutesAt(static_cast<long long>(std::floor(utcSeconds)), rulesOf(request), otherwise, memory);
}

// The offset of `hours` of the date's wall clock: one whose instant reads
// back as that offset. Where the clocks pass a time twice (the hour they go
// back) the first reading is taken; where they skip it (02:30 of the night
// they go forward) the offset before the change, so that it names the
// instant an hour on in the new clock, as Python's zoneinfo does.
double wallOffset(const RunRequest& request, ZoneMemory& memory, const RunDay& day, double hours) {
    constexpr double halfDaySeconds = secondsPerDay / 2;
    const double dateMinutes = day.zone.minutes;
    const double guess = runUtcSeconds(day, hours, dateMinutes);
    const double before = minutesAt(request, memory, guess - halfDaySeconds, dateMinutes);
    const double candidates[3] = {before, dateMinutes, minutesAt(request, memory, guess + halfDaySeconds, dateMinutes)};
    bool found = false;
    double minutes = before;
    for (const double candidate : candidates) {
        if (minutesAt(request, memory, runUtcSeconds(day, hours, candidate), candidate) != candidate) continue;
        // The smaller bias puts the same clock at the earlier instant.
        if (!found || candidate < minutes) minutes = candidate;
        found = true;
    }
    return minutes;
}

// The zone in force on a date (`days` since 1970), from the memory when a
// day before asked for it.
DayZone zoneOnDay(const RunRequest& request, long long days, DayMemory& memory) {
    for (const DayMemory::KeptZone& kept : memory.zones) {
        if (kept.known && kept.days == days) return kept.zone;
    }
    long long year = 0;
    long long month = 0;
    long long dayOfMonth = 0;
    calendarCivilFromDays(days, year, month, dayOfMonth);
    const CivilDate date = {static_cast<int>(year), static_cast<int>(month), static_cast<int>(dayOfMonth)};
    const DayZone zone = zoneOfDate(date, rulesOf(request), memory.zone);
    memory.zones[memory.nextZone] = {true, days, zone};
    memory.nextZone = (memory.nextZone + 1) % dayZonesKept;
    return zone;
}

long long daysOf(const CivilDate& date) {
    if (calendarIsDate(date.year, date.month, date.day)) return calendarDaysFromCivil(date.year, date.month, date.day);
    const CivilDate on = calendarDateAfter(date, 0);  // "2001-0-15" brought into the calendar
    return calendarDaysFromCivil(on.year, on.month, on.day);
}

// Whether the date's neighbours, asked for at their noons, show that no
// change of clock falls between the first and the last of the day's times:
// in a span the day before is known already, and the day after is asked
// for ahead, to be the next date's own zone. A first day asks its times'
// clocks instead.
bool neighboursSteady(const RunRequest& request, DayMemory& memory, const RunDay& day, double first, double last) {
    constexpr double earliest = -11.0;  // hours of the date's clock: past the noon before
    constexpr double latest = 35.0;     // before the noon after
    if (!(first >= earliest && last <= latest)) return false;
    const long long days = daysOf(day.date);
    bool before = false;
    for (const DayMemory::KeptZone& kept : memory.zones) {
        if (kept.known && kept.days == days - 1) before = kept.zone.minutes == day.zone.minutes;
    }
    // No zone changes its clock twice in the two days between those noons.
    return before && zoneOnDay(request, days + 1, memory).minutes == day.zone.minutes;
}

// Whether the answer shows the selected item alone (a single item, a
// table's or a calendar's one column; JSON ignores print options): then
// only its time needs its clock, and the crossings' azimuths need no
// solving unless it is one.
bool showsItemAlone(const RunRequest& request) { return runSelectsEvent(request) && request.json == 0; }

// The moment, `hours` of the date's wall clock, on the clock in force at
// its instant.
void placeMoment(const RunRequest& request, ZoneMemory& memory, RunDay& day, double hours) {
    day.momentMinutes = day.zone.minutes;
    day.momentHours = hours;
    if (!request.momentGiven || !followsRules(request)) return;
    const double minutes = wallOffset(request, memory, day, hours);
    day.momentMinutes = minutesAt(request, memory, runUtcSeconds(day, hours, minutes), minutes);
    day.momentHours = hours + (minutes - day.momentMinutes) / minutesPerHour;
}

// Whether the clock keeps the date's offset across the day's times: the
// Sun's, which lie within a day or so of the date, and with the Moon the
// whole of the date. When the offset at the first and the last of them is
// the date's, no change falls between (no zone changes its clock twice in
// two days).
bool clockSteady(const RunRequest& request, DayMemory& days, const RunDay& day, bool withDate) {
    ZoneMemory& memory = days.zone;
    if (!followsRules(request)) return true;
    const SunDay& sun = day.sun;
    const SunAsked asked = runAsked(request);
    double first = withDate ? 0.0 : hoursPerDay;
    double last = withDate ? static_cast<double>(hoursPerDay) : 0.0;
    bool any = withDate;
    auto take = [&](const SunEventRow& row) {
        if (row.kind != SunHours || row.body != BodySun || !sunRowAsked(row, asked)) return;
        const double hours = sun.value[row.index];
        if (sun.state[row.index] != Happens || !std::isfinite(hours)) return;
        first = any ? std::fmin(first, hours) : hours;
        last = any ? std::fmax(last, hours) : hours;
        any = true;
    };
    if (showsItemAlone(request)) {
        const SunEventRow& item = sunEventRow(request.itemEvent);
        take(item);
        if (item.again >= 0) take(sunEventRow(item.again));
    } else {
        for (const SunEventRow& row : sunEventRows) take(row);
    }
    const double dateMinutes = day.zone.minutes;
    if (!any) return true;
    if (neighboursSteady(request, days, day, first, last)) return true;
    if (minutesAt(request, memory, runUtcSeconds(day, first, dateMinutes), dateMinutes) != dateMinutes) return false;
    return last == first || minutesAt(request, memory, runUtcSeconds(day, last, dateMinutes), dateMinutes) == dateMinutes;
}

// The wall clock's day in hours of the date's clock, for the Moon's search:
// 0 to 24, but 1 to 24 the night the clocks go forward an hour and -1 to
// 24 the night they go back, so that no rise is lost or taken twice.
MoonSpan wallDay(const RunRequest& request, ZoneMemory& memory, const RunDay& day, bool steady) {
    MoonSpan span;
    if (steady) return span;
    const double dateMinutes = day.zone.minutes;
    span.from = (wallOffset(request, memory, day, 0.0) - dateMinutes) / minutesPerHour;
    span.to = hoursPerDay + (wallOffset(request, memory, day, hoursPerDay) - dateMinutes) / minutesPerHour;
    return span;
}

// Puts each time of the day on the clock in force at its instant: where the
// clock changes among the day's times, each is asked for; the Moon's
// principal phases, weeks ahead, always are.
void placeOnClocks(const RunRequest& request, ZoneMemory& memory, RunDay& day, bool steady) {
    SunDay& sun = day.sun;
    for (int i = 0; i < sunEventCount; ++i) day.clock[i] = day.zone.minutes;
    if (!followsRules(request)) return;
    const SunAsked asked = runAsked(request);
    // On a steady day only the times ahead, the Moon's principal phases
    // and the seasons, can be on another clock.
    if (steady && !asked.moon && !asked.seasons && !asked.eclipses) return;
    const double dateMinutes = day.zone.minutes;
    for (const SunEventRow& row : sunEventRows) {
        if (row.kind != SunHours || !sunRowAsked(row, asked) || (!row.ahead && steady)) continue;
        const double hours = sun.value[row.index];
        if (sun.state[row.index] != Happens || !std::isfinite(hours)) continue;
        const double minutes = minutesAt(request, memory, runUtcSeconds(day, hours, dateMinutes), dateMinutes);
        if (minutes == dateMinutes) continue;
        day.clock[row.index] = minutes;
        sun.value[row.index] = hours + (dateMinutes - minutes) / minutesPerHour;
        sun.dayShift[row.index] = static_cast<int>(std::floor(sun.value[row.index] / hoursPerDay));
    }
}

// A none found answers a year from where it was asked.
constexpr double noneHoldsDays = 365.0;

bool holds(bool known, double from, double end, double at) {
    return known && at >= from && (std::isfinite(end) ? at <= end : at < from + noneHoldsDays);
}

// The next solar eclipse seen from the place and the next lunar eclipse,
// not over at 0:00 of the date.
void takeEclipses(const RunRequest& request, double start, EclipseMemory& memory, SunDay& sun) {
    runSolarEclipseFrom(request, start, memory);
    runLunarEclipseFrom(request, start, memory);
    sunDayTakeEclipses(memory.solar, memory.lunar, memory.seen, start, sun);
}

}  // namespace

const SolarEclipse& runSolarEclipseFrom(const RunRequest& request, double julianDay, EclipseMemory& memory) {
    if (!holds(memory.solarKnown, memory.solarFrom, memory.solar.at[ContactLast], julianDay)) {
        memory.solar = solarEclipseFrom(request.latitude, request.longitude, julianDay, memory.moons);
        memory.solarKnown = true;
        memory.solarFrom = julianDay;
    }
    return memory.solar;
}

const LunarEclipse& runLunarEclipseFrom(const RunRequest& request, double julianDay, EclipseMemory& memory) {
    const double end = memory.lunar.kind != LunarNone ? memory.lunar.penumbralEnd : std::nan("");
    if (!holds(memory.lunarKnown, memory.lunarFrom, end, julianDay)) {
        memory.lunar = lunarEclipseFrom(julianDay, memory.moons);
        memory.seen = lunarEclipseSeenFrom(memory.lunar, request.latitude, request.longitude);
        memory.lunarKnown = true;
        memory.lunarFrom = julianDay;
    }
    return memory.lunar;
}

void runComputePath(const RunRequest& request, const RunDay& day, DayMemory& memory, RunPath& path) {
    MoonSpan span;
    bool steady = true;
    if (followsRules(request)) {
        steady = clockSteady(request, memory, day, true);
        span = wallDay(request, memory.zone, day, steady);
    }
    path.count = 0;
    const double step = static_cast<double>(request.everyMinutes) / minutesPerHour;
    if (!(step > 0.0)) return;
    const double dateMinutes = day.zone.minutes;
    constexpr double closeEnough = 1e-9;  // hours: the next date's 0:00 is not the date's
    for (int k = 0; path.count < runPathRoom; ++k) {
        const double hours = span.from + k * step;
        if (!(hours < span.to - closeEnough)) break;
        path.hours[path.count] = hours;
        path.minutes[path.count] =
            steady ? dateMinutes : minutesAt(request, memory.zone, runUtcSeconds(day, hours, dateMinutes), dateMinutes);
        ++path.count;
    }
    const double zoneHours = -dateMinutes / minutesPerHour;
    preciseSunPath(request.latitude, request.longitude, zoneHours, day.date, preciseHorizonDip(request.elevation),
                   path.hours, path.count, path.sun);
    if (request.moon) {
        moonPath(request.latitude, request.longitude, zoneHours, day.date, path.hours, path.count, memory.moon,
                 path.moon);
    }
}

void runComputeMoment(const RunRequest& request, RunDay& day, DayMemory& memory) {
    placeMoment(request, memory.zone, day, request.momentHours);
    const double zoneHours = -day.zone.minutes / minutesPerHour;
    const double hours = day.momentHours + (day.momentMinutes - day.zone.minutes) / minutesPerHour;
    SunPathPoint sun;
    preciseSunPath(request.latitude, request.longitude, zoneHours, day.date, preciseHorizonDip(request.elevation),
                   &hours, 1, &sun);
    day.sun.value[EventSunAltitude] = sun.altitude;
    day.sun.value[EventSunAzimuth] = sun.azimuth;
    day.sun.value[EventPhase] = sun.altitude;
    day.sun.phase = sun.phase;
    if (!runAsked(request).moon) return;
    MoonPathPoint moon;
    moonPath(request.latitude, request.longitude, zoneHours, day.date, &hours, 1, memory.moon, &moon);
    day.sun.value[EventMoonAltitude] = moon.altitude;
    day.sun.value[EventMoonAzimuth] = moon.azimuth;
    day.sun.value[EventMoonIlluminationMoment] = moon.illumination;
}

double runMinutesAt(const RunRequest& request, const RunDay& day, double utcSeconds, DayMemory& memory) {
    return followsRules(request) ? minutesAt(request, memory.zone, utcSeconds, day.zone.minutes) : day.zone.minutes;
}

RunDay runComputeDay(const RunRequest& request, const CivilDate& date, DayMemory& memory) {
    RunDay day{};  // every event happens until the solver says otherwise
    day.date = date;
    day.zone = request.zoneNamed || (request.precise && !request.zoneGiven) ? zoneOnDay(request, daysOf(date), memory)
                                                                              : request.zone;
    const double zoneHours = -day.zone.minutes / minutesPerHour;
    placeMoment(request, memory.zone, day, request.momentHours);
    // The moment as hours of the date's one clock, which the solvers take.
    const double momentHours = day.momentHours + (day.momentMinutes - day.zone.minutes) / minutesPerHour;
    if (request.precise) {
        PreciseAsk ask{};
        ask.chosen = request.chosen;
        for (int i = 0; i < request.chosen; ++i) ask.altitudes[i] = request.altitudes[i];
        ask.azimuthCount = request.azimuthCount;
        ask.crossingAzimuths = 1;
        if (showsItemAlone(request)) {
            ask.crossingAzimuths = 0;
            for (const SunEventRow& row : sunEventRows) ask.crossingAzimuths |= row.azimuth == request.itemEvent ? 1 : 0;
        }
        for (int i = 0; i < request.azimuthCount; ++i) ask.azimuths[i] = request.azimuths[i];
        ask.horizonDip = preciseHorizonDip(request.elevation);
        ask.momentGiven = request.momentGiven;
        ask.momentHours = momentHours;
        computePreciseSunEvents(request.latitude, request.longitude, zoneHours, date, ask, day.sun);
    } else {
        computeAlmanacSunDay(request.latitude, request.longitude, zoneHours, date, day.sun);
    }
    const bool moon = runAsked(request).moon;
    const bool steady = clockSteady(request, memory, day, moon);
    if (moon) {
        MoonDay moonDay;
        computeMoonAnswer(request.latitude, request.longitude, zoneHours, date, preciseHorizonDip(request.elevation),
                          request.momentGiven, momentHours, memory.moon, moonDay,
                          wallDay(request, memory.zone, day, steady));
        sunDayTakeMoon(moonDay, day.sun);
    }
    const double start = julianDayOfDate(date.year, date.month, date.day) - zoneHours / hoursPerDay;
    if (runAsked(request).seasons) sunDayTakeSeasons(solarSeasonsKept(date.year, memory.seasons), start, day.sun);
    if (runAsked(request).eclipses) takeEclipses(request, start, memory.eclipses, day.sun);
    placeOnClocks(request, memory.zone, day, steady);
    return day;
}
