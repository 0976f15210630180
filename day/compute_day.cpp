// One day's answer: the zone of the date, then the default model or the
// precise solver.
#include "day/compute_day.h"

#include "zone/zone_of_date.h"
#include "calendar/time_units.h"
#include "solar/almanac_day.h"
#include "solar/moon_events.h"
#include "solar/precise_events.h"

// Settles the zone first, because both sun models take its offset in hours, then fills the day's
// sun events and, when the request asks for the moon, merges the moon's answer into that same
// record. A named zone takes precedence over the others.
RunDay runComputeDay(const RunRequest& request, const CivilDate& date) {
    RunDay day{};  // every event happens until the solver says otherwise
    day.date = date;
    if (request.zoneNamed) {
        day.zone = zoneOfDate(date, &request.named);
    } else {
        day.zone = request.precise && !request.zoneGiven ? zoneOfDate(date) : request.zone;
    }
    // The sign is turned round for the models: zone minutes of -120 become 2 hours.
    const double zoneHours = -day.zone.minutes / minutesPerHour;
    if (request.precise) {
        PreciseAsk ask{};
        ask.chosen = request.chosen;
        // Only the first `chosen` altitudes are copied; the rest stay zero.
        for (int i = 0; i < request.chosen; ++i) ask.altitudes[i] = request.altitudes[i];
        ask.horizonDip = preciseHorizonDip(request.elevation);
        ask.momentGiven = request.momentGiven;
        ask.momentHours = request.momentHours;
        computePreciseSunEvents(request.latitude, request.longitude, zoneHours, date, ask, day.sun);
    } else {
        computeAlmanacSunDay(request.latitude, request.longitude, zoneHours, date, day.sun);
    }
    // This step follows either model, so the moon can accompany the default one too.
    if (runAsked(request).moon) {
        MoonDay moon;
        computeMoonAnswer(request.latitude, request.longitude, zoneHours, date, preciseHorizonDip(request.elevation),
                          request.momentGiven, request.momentHours, moon);
        sunDayTakeMoon(moon, day.sun);
    }
    return day;
}
