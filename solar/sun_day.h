// The day's events named once: where each stands in SunEvents, its key in
// the answers for programs, how the report labels it and the altitude the
// precise solver finds it at. The report and the solver read this table,
// and the command line's table of options names its print option.
#pragma once

#include "calendar/time_units.h"
#include "solar/sun_events.h"

// The place of each value in SunEvents, in the record's order.
enum SunEventIndex : int {
    EventDeclination = 0,
    EventDayLength,
    EventSunrise,
    EventSunset,
    EventZenithHour,
    EventZenithAngle,
    EventCivilAm,
    EventCivilPm,
    EventNauticalAm,
    EventNauticalPm,
    EventAstronomicalAm,
    EventAstronomicalPm,
    EventFirstLight,
    EventLastLight,
    EventAltitudeAm,
    EventAltitudePm,
    EventSunAltitude,
    EventSunAzimuth,
    EventPhase,
};
constexpr int sunEventCount = 19;

// Whether an event happens on the day, or on which side of its altitude
// the Sun stays.
enum EventState : int {
    Happens = 0,
    StaysAbove = 1,
    StaysBelow = 2,
};

// The part of the day the Sun's altitude makes, from the brightest down.
enum SunPhase : int {
    PhaseDay = 0,           // above the horizon's altitude of sunrise and sunset
    PhaseCivil = 1,         // down to civil twilight's altitude
    PhaseNautical = 2,
    PhaseAstronomical = 3,
    PhaseNight = 4,         // below astronomical twilight's
};

// The day's answer: the values and, beside them, whether each happens.
// Zero-filled, every event happens.
struct SunDay {
    SunEvents events;
    SunPhase phase;  // at the moment of sunAltitude
    EventState state[sunEventCount];  // by SunEventIndex
    // The whole days from the requested date to the day an event falls on:
    // +1 for an evening after midnight, -1 for a morning of the day before,
    // as the precise solver finds them. Its events are hours from 0:00 of
    // the date, so the hour of the day is the hours less 24 for each day.
    // The default model's reduced hours are of the date itself (negative
    // before the day began, printed as their magnitude): 0.
    int dayShift[sunEventCount];
};

// What a value is, for printing it alone.
enum SunValueKind : int {
    SunHours = 0,    // a clock time or a length of time, hours
    SunDegrees = 1,  // an angle, degrees
    SunWord = 2,     // the phase, printed as its name
};

// How the precise solver finds a value.
enum PreciseRule : int {
    PreciseOwn = 0,      // worked out with the transit: declination, day length, the transit, its altitude
    PreciseHorizon = 1,  // the upper limb at the horizon, refracted: sunrise and sunset
    PreciseCentre = 2,   // the centre at `altitude`: the twilights, first and last light
    PreciseChosen = 3,   // the centre at the altitude the run asks for
    PreciseMoment = 4,   // the Sun at the moment the run names
};

// Whether a value needs the precise solver: the default model has none of
// these.
inline bool sunRowNeedsSolver(PreciseRule rule) {
    return rule == PreciseChosen || rule == PreciseMoment;
}

// Whether a run computes and shows a value: the chosen altitude's pair only
// when an altitude is chosen, the Sun at the moment only when there is one.
inline bool sunRuleAsked(PreciseRule rule, bool altitudeGiven, bool momentGiven) {
    if (rule == PreciseChosen) return altitudeGiven;
    if (rule == PreciseMoment) return momentGiven;
    return true;
}

struct SunEventRow {
    SunEventIndex index;
    double SunEvents::*field;
    SunValueKind kind;
    const char* key;     // its name in JSON and in the tables of days
    const char* label;   // the report's 24-character label; null for the angles
    PreciseRule rule;
    double altitude;     // degrees, the centre's, for PreciseCentre
    int side;            // -1 before the transit, +1 after it, 0 neither
};

// Every row, in the order of the report from the declination to last
// light and the chosen altitude's pair (the transit's altitude next, since
// it continues the transit's line), then the Sun at the moment.
extern const SunEventRow sunEventRows[sunEventCount];

// The row of an event, by its index.
const SunEventRow& sunEventRow(SunEventIndex index);

// The value of an event in the record (the phase's is the Sun's altitude).
inline double sunEventValue(const SunEvents& events, SunEventIndex index) {
    return events.*sunEventRow(index).field;
}

// An event's hours from 0:00 of the requested date (negative before it, 24
// or more after it): the one number every answer gives for the event's
// instant.
inline double sunHoursFromDate(const SunDay& day, SunEventIndex index) {
    return sunEventValue(day.events, index);
}

// An event's hour on the clock of the day it falls on: the hours from the
// date less a day for each day moved (the very sum reportEventSeconds
// makes, so that a clock printed and an instant written agree to the
// second).
inline double sunClockHours(const SunDay& day, SunEventIndex index) {
    const double hours = sunEventValue(day.events, index);
    const int days = day.dayShift[index];
    return days == 0 ? hours : hours - static_cast<double>(hoursPerDay) * days;
}

// Whether an event is a time of the day's clock (the day's length is hours
// too, but of no clock).
inline bool sunIsClockTime(SunEventIndex index) {
    return sunEventRow(index).kind == SunHours && index != EventDayLength;
}

// The phase's name: "day", "civil", "nautical", "astronomical", "night".
const char* sunPhaseName(SunPhase phase);
