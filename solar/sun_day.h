// The day's events as the sky has them. A row says what the solvers know
// of an event: its kind of value, where the default model has it, how the
// precise solver finds it (the rule, its altitude and side), the extreme's
// altitude beside it, the band of light it bounds and whose body it is.
// How each event is named and shown in the answers is the presentation's
// table (present/event_shown.h), one row of it for each row here.
#pragma once

#include "calendar/time_units.h"
#include "solar/event_state.h"
#include "solar/moon_events.h"
#include "solar/lunar_eclipse.h"
#include "solar/seasons.h"
#include "solar/solar_eclipse.h"
#include "solar/sun_events.h"

// The place of each value in a day, in the order the rows were added.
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
    EventNadir,
    EventNadirAltitude,
    EventBlueAmStart,
    EventBlueAmEnd,
    EventGoldenAmStart,
    EventGoldenAmEnd,
    EventGoldenPmStart,
    EventGoldenPmEnd,
    EventBluePmStart,
    EventBluePmEnd,
    EventAltitude2Am,
    EventAltitude2Pm,
    EventAltitude3Am,
    EventAltitude3Pm,
    EventAltitude4Am,
    EventAltitude4Pm,
    EventAltitude5Am,
    EventAltitude5Pm,
    EventAltitude6Am,
    EventAltitude6Pm,
    EventAltitude7Am,
    EventAltitude7Pm,
    EventAltitude8Am,
    EventAltitude8Pm,
    EventMoonRise,
    EventMoonSet,
    EventMoonTransit,
    EventMoonTransitAltitude,
    EventMoonIllumination,
    EventMoonPhaseAngle,
    EventMoonWaxing,
    EventMoonPhase,
    EventMoonNextNew,
    EventMoonNextFirstQuarter,
    EventMoonNextFull,
    EventMoonNextLastQuarter,
    EventMoonAltitude,
    EventMoonAzimuth,
    EventMoonIlluminationMoment,
    EventMoonPhaseMoment,
    EventMoonRiseAgain,
    EventMoonSetAgain,
    EventSunriseAzimuth,
    EventSunsetAzimuth,
    EventCivilAmAzimuth,
    EventCivilPmAzimuth,
    EventNauticalAmAzimuth,
    EventNauticalPmAzimuth,
    EventAstronomicalAmAzimuth,
    EventAstronomicalPmAzimuth,
    EventMoonRiseAzimuth,
    EventMoonSetAzimuth,
    EventAzimuth1First,
    EventAzimuth1FirstAltitude,
    EventAzimuth1Second,
    EventAzimuth1SecondAltitude,
    EventAzimuth2First,
    EventAzimuth2FirstAltitude,
    EventAzimuth2Second,
    EventAzimuth2SecondAltitude,
    EventAzimuth3First,
    EventAzimuth3FirstAltitude,
    EventAzimuth3Second,
    EventAzimuth3SecondAltitude,
    EventAzimuth4First,
    EventAzimuth4FirstAltitude,
    EventAzimuth4Second,
    EventAzimuth4SecondAltitude,
    EventAzimuth5First,
    EventAzimuth5FirstAltitude,
    EventAzimuth5Second,
    EventAzimuth5SecondAltitude,
    EventAzimuth6First,
    EventAzimuth6FirstAltitude,
    EventAzimuth6Second,
    EventAzimuth6SecondAltitude,
    EventAzimuth7First,
    EventAzimuth7FirstAltitude,
    EventAzimuth7Second,
    EventAzimuth7SecondAltitude,
    EventAzimuth8First,
    EventAzimuth8FirstAltitude,
    EventAzimuth8Second,
    EventAzimuth8SecondAltitude,
    EventMoonDistance,
    EventMoonObserverDistance,
    EventMoonNextPerigee,
    EventMoonPerigeeDistance,
    EventMoonNextApogee,
    EventMoonApogeeDistance,
    EventMarchEquinox,
    EventJuneSolstice,
    EventSeptemberEquinox,
    EventDecemberSolstice,
    EventPerihelion,
    EventPerihelionDistance,
    EventAphelion,
    EventAphelionDistance,
    EventSolarEclipseStart,
    EventSolarEclipseStartAltitude,
    EventSolarEclipseStartAzimuth,
    EventSolarEclipseStartSeen,
    EventSolarEclipseCentralStart,
    EventSolarEclipseCentralStartAltitude,
    EventSolarEclipseCentralStartAzimuth,
    EventSolarEclipseCentralStartSeen,
    EventSolarEclipseMaximum,
    EventSolarEclipseMaximumAltitude,
    EventSolarEclipseMaximumAzimuth,
    EventSolarEclipseMaximumSeen,
    EventSolarEclipseCentralEnd,
    EventSolarEclipseCentralEndAltitude,
    EventSolarEclipseCentralEndAzimuth,
    EventSolarEclipseCentralEndSeen,
    EventSolarEclipseEnd,
    EventSolarEclipseEndAltitude,
    EventSolarEclipseEndAzimuth,
    EventSolarEclipseEndSeen,
    EventSolarEclipseKind,
    EventSolarEclipseMagnitude,
    EventSolarEclipseObscuration,
    EventSolarEclipseCentralLength,
    EventLunarEclipseStart,
    EventLunarEclipseStartAltitude,
    EventLunarEclipseStartSeen,
    EventLunarEclipsePartialStart,
    EventLunarEclipsePartialStartAltitude,
    EventLunarEclipsePartialStartSeen,
    EventLunarEclipseTotalStart,
    EventLunarEclipseTotalStartAltitude,
    EventLunarEclipseTotalStartSeen,
    EventLunarEclipseGreatest,
    EventLunarEclipseGreatestAltitude,
    EventLunarEclipseGreatestSeen,
    EventLunarEclipseTotalEnd,
    EventLunarEclipseTotalEndAltitude,
    EventLunarEclipseTotalEndSeen,
    EventLunarEclipsePartialEnd,
    EventLunarEclipsePartialEndAltitude,
    EventLunarEclipsePartialEndSeen,
    EventLunarEclipseEnd,
    EventLunarEclipseEndAltitude,
    EventLunarEclipseEndSeen,
    EventLunarEclipseKind,
    EventLunarEclipseUmbralMagnitude,
    EventLunarEclipsePenumbralMagnitude,
    sunEventCount,
};

// The part of the day the Sun's altitude makes, from the brightest down.
enum SunPhase : int {
    PhaseDay = 0,           // above the horizon's altitude of sunrise and sunset
    PhaseCivil = 1,         // down to civil twilight's altitude
    PhaseNautical = 2,
    PhaseAstronomical = 3,
    PhaseNight = 4,         // below astronomical twilight's
};

// The day's answer: each row's value and, beside it, whether it happens.
// Zero-filled, every event happens.
struct SunDay {
    double value[sunEventCount];      // by SunEventIndex
    SunPhase phase;                   // at the moment of the Sun's altitude
    EventState state[sunEventCount];
    // The whole days from the requested date to the day an event falls on:
    // +1 for an evening after midnight, -1 for a morning of the day before,
    // as the precise solver finds them. Its events are hours from 0:00 of
    // the date, so the hour of the day is the hours less 24 for each day.
    // The default model's reduced hours are of the date itself (negative
    // before the day began, printed as their magnitude): 0.
    int dayShift[sunEventCount];
};

// What a value is.
enum SunValueKind : int {
    SunHours = 0,    // a clock time, hours from 0:00 of the date
    SunLength = 1,   // a length of time, hours
    SunDegrees = 2,  // an angle, degrees
    SunWord = 3,     // a phase, printed as its name
    SunFraction = 4, // a part of a whole, 0 to 1; printed alone as a percent
    SunTruth = 5,    // yes (1) or no (0)
    SunKilometres = 6,  // a distance
    SunNumber = 7,      // a plain number, such as an eclipse's magnitude
    sunValueKindCount,
};

// Whose value a row is.
enum SunBody : int {
    BodySun = 0,
    BodyMoon = 1,  // the Moon's solver fills it, for a run that asks for the Moon
    BodySeasons = 2,  // the year's great days of the Sun, for a run that asks for them
    // The next solar eclipse seen from the place and the next lunar eclipse,
    // for a run that asks for them.
    BodySolarEclipse = 3,
    BodyLunarEclipse = 4,
};

// What of an eclipse a row holds.
enum EclipseField : int {
    EclipseNoField = 0,
    EclipseAt,           // a contact's instant, the contact in `slot`
    EclipseAltitude,     // the Sun's (or the Moon's) altitude then
    EclipseAzimuth,
    EclipseSeen,         // whether it is above the horizon then
    EclipseKindName,     // partial, annular, total; penumbral, partial, total
    EclipseMagnitude,    // the solar magnitude, or the lunar umbral one
    EclipseObscuration,
    EclipseCentralLength,
    EclipsePenumbralMagnitude,
};

// How the precise solver finds a value.
enum PreciseRule : int {
    PreciseOwn = 0,      // worked out with the transit: declination, day length, the transit, its altitude
    PreciseHorizon = 1,  // the upper limb at the horizon, refracted: sunrise and sunset
    PreciseCentre = 2,   // the centre at `altitude`, geometric: the twilights, first and last light
    PreciseChosen = 3,   // the centre at the run's altitude of `slot` in its list
    PreciseMoment = 4,   // the Sun at the moment the run names
    PreciseNadir = 5,    // the lower culmination before the transit, its altitude in its `angle` row
    // The centre crossing the run's azimuth of `slot`: its first crossing of
    // the date (`side` -1) or its second (+1), its altitude in its `angle` row
    // (which has the rule and the slot too, so it is asked with it).
    PreciseAzimuth = 6,
};

// The bands of light, darkest first, each from its morning row to its
// evening row.
enum PictureBand : int {
    BandNone = 0,
    BandAstronomical,
    BandNautical,
    BandCivil,
    BandDay,
    pictureBandCount,
};

struct SunEventRow {
    SunEventIndex index;
    SunValueKind kind = SunHours;
    PreciseRule rule = PreciseOwn;
    double altitude = 0.0;         // degrees, the centre's, for PreciseCentre
    int side = 0;                  // -1 before the transit, +1 after it, 0 neither
    int slot = 0;                  // PreciseChosen: the place of its altitude in the list
    // Where the default model has it, or null: the precise solver alone
    // finds it, and a run that asks for it takes that solver.
    double SunEvents::*almanac = nullptr;
    // An extreme's altitude, found with it: the index of that row, or -1.
    int angle = -1;
    // A crossing's azimuth, found with it: the index of that row, or -1.
    int azimuth = -1;
    PictureBand band = BandNone;   // the band it opens (side -1) or closes (+1)
    SunBody body = BodySun;
    // The Moon's rows: their field of the Moon's day and the state beside
    // it (null: it always happens).
    double MoonDay::*moon = nullptr;
    EventState MoonDay::*moonState = nullptr;
    // The seasons' rows: their field of the year's seasons, an instant as a
    // Julian day or a distance.
    double SolarSeasons::*season = nullptr;
    // A time that can come twice in a date (the Moon rises again near the
    // poles): the row of the second.
    int again = -1;
    // 1: it lies days or weeks from the date (the principal phases to come,
    // the year's seasons), on a date of its own.
    int ahead = 0;
    // An eclipse's rows: what each holds, and for a contact the row that
    // says whether it is seen.
    EclipseField eclipse = EclipseNoField;
    int seen = -1;
};

// Every row, in the order of SunEventIndex's places in the answers (the
// presentation's table keeps the order the answers write them in).
extern const SunEventRow sunEventRows[sunEventCount];

// Where each index's row stands in a table of rows by SunEventIndex (the
// sky's, or how the events are shown), and whether each index has exactly
// one row there: for the tables to check themselves as they compile.
struct SunRowPlaces {
    int of[sunEventCount];
};
template <typename Row>
constexpr SunRowPlaces sunPlacesOf(const Row (&rows)[sunEventCount]) {
    SunRowPlaces places{};
    for (int i = 0; i < sunEventCount; ++i) places.of[rows[i].index] = i;
    return places;
}
template <typename Row>
constexpr bool sunEveryIndexOnce(const Row (&rows)[sunEventCount], const SunRowPlaces& places) {
    for (int i = 0; i < sunEventCount; ++i) {
        if (rows[places.of[i]].index != i) return false;
    }
    return true;
}

// Where each index's row stands in sunEventRows.
extern const SunRowPlaces sunEventPlaces;

// The row of an event, by its index: asked for in every loop over a day's
// values, so written where the loops can have it inline.
inline const SunEventRow& sunEventRow(int index) {
    const int at = index >= 0 && index < sunEventCount ? index : 0;
    return sunEventRows[sunEventPlaces.of[at]];
}

// The rows that open a band of light in the morning and close it in the
// evening (sunrise and sunset for the day, civil twilight's pair for it).
struct SunBandEdges {
    int morning;
    int evening;
};
const SunBandEdges& sunBandEdges(PictureBand band);

// How many altitudes a run may choose: one for each pair of chosen rows,
// within the room a request keeps for them.
int sunMostChosen();
constexpr int sunChosenRoom = 8;

// Whether a value needs the precise solver: the default model has no
// field for it.
// The Moon's rows have their own solver, whichever model the Sun's take.
inline bool sunRowNeedsSolver(const SunEventRow& row) { return row.almanac == nullptr && row.body == BodySun; }

// What a run asks beyond the fixed events: how many altitudes it chose,
// whether it names a moment and whether it asks for the Moon, and how many
// azimuths it chose.
struct SunAsked {
    int chosen;
    bool moment;
    bool moon;
    int azimuths = 0;
    bool seasons = false;
    bool eclipses = false;
};

// Whether a run computes and shows a row: a chosen altitude's pair only
// for the altitudes chosen, the Sun at the moment only when there is one.
inline bool sunRowAsked(const SunEventRow& row, const SunAsked& asked) {
    if (row.body == BodyMoon && !asked.moon) return false;
    if (row.body == BodySeasons && !asked.seasons) return false;
    if ((row.body == BodySolarEclipse || row.body == BodyLunarEclipse) && !asked.eclipses) return false;
    if (row.rule == PreciseChosen) return row.slot < asked.chosen;
    if (row.rule == PreciseAzimuth) return row.slot < asked.azimuths;
    if (row.rule == PreciseMoment) return asked.moment;
    return true;
}

// The rows of an eclipse's kind and of its maximum (the greatest lunar
// eclipse), by its body.
inline int sunEclipseKind(SunBody body) {
    return body == BodySolarEclipse ? EventSolarEclipseKind : EventLunarEclipseKind;
}
inline int sunEclipseMaximum(SunBody body) {
    return body == BodySolarEclipse ? EventSolarEclipseMaximum : EventLunarEclipseGreatest;
}

// An event's hours from 0:00 of the requested date (negative before it, 24
// or more after it): the one number every answer gives for the event's
// instant.
inline double sunHoursFromDate(const SunDay& day, int index) { return day.value[index]; }

// An event's hour on the clock of the day it falls on: the hours from the
// date less a day for each day moved (the very sum reportEventSeconds
// makes, so that a clock printed and an instant written agree to the
// second).
inline double sunClockHours(const SunDay& day, int index) {
    const double hours = day.value[index];
    const int days = day.dayShift[index];
    return days == 0 ? hours : hours - static_cast<double>(hoursPerDay) * days;
}

// Whether an event is a time of the day's clock.
inline bool sunIsClockTime(int index) { return sunEventRow(index).kind == SunHours; }

// The Sun's declination on the day, degrees.
inline double sunDeclination(const SunDay& day) { return day.value[EventDeclination]; }

// Fills the values the default model has from its record; the others are 0.
void sunDayTakeAlmanac(const SunEvents& events, SunDay& day);

// The phase of light at `hours` from 0:00 of the date, by the day's
// events that bound each band: the brightest band whose morning edge is
// past and whose evening edge is not.
SunPhase sunPhaseAtHours(const SunDay& day, double hours);

// The phase's name: "day", "civil", "nautical", "astronomical", "night".
const char* sunPhaseName(SunPhase phase);

// The name a row of words gives: the Sun's phase at the moment, or the
// Moon's phase of the day; a truth's "true" or "false".
const char* sunWordOf(const SunDay& day, int index);

// Fills the Moon's rows from its day.
void sunDayTakeMoon(const MoonDay& moon, SunDay& day);

// Fills the seasons' rows from the year's: each instant as hours from
// `start`, 0:00 of the date as a Julian day of universal time.
void sunDayTakeSeasons(const SolarSeasons& seasons, double start, SunDay& day);

// Fills the eclipses' rows: the next solar eclipse seen from the place and
// the next lunar eclipse, each instant as hours from `start`.
void sunDayTakeEclipses(const SolarEclipse& solar, const LunarEclipse& lunar, const LunarEclipseSeen& seen,
                        double start, SunDay& day);
