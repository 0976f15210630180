// The table of the day's events.
#include "solar/sun_day.h"

#include <cmath>

namespace {

// Altitudes of the Sun's centre, degrees: civil, nautical and astronomical
// twilight, and first and last light as the default model has them.
constexpr double civilAltitude = -6.0;
constexpr double nauticalAltitude = -12.0;
constexpr double astronomicalAltitude = -18.0;
// First and last light are searched for at this altitude, below the -18 degrees that end
// astronomical twilight.
constexpr double lightAltitude = -24.0;
// Blue hour and golden hour as photographers take them, on the centre:
// blue from -6 to -4 degrees, golden from -4 to +6.
constexpr double blueAltitude = -6.0;
// Both hours use this edge: the blue one ends and the golden one starts here in the morning, and
// the other way round in the evening, so the two meet without a gap.
constexpr double goldenAltitude = -4.0;
// The golden hour runs on past sunrise to this altitude, and in the evening begins at it before
// sunset.
constexpr double goldenTopAltitude = 6.0;

}  // namespace

// One row for each event, and the loops below work from the rows alone. The member pointers
// (almanac, moon, season) and the eclipse field say where a row's value comes from. The fields
// angle, azimuth, again and seen name other rows by event index, not by position in the table. A
// field left out takes its default: a row without a kind is a time, SunHours. Designated fields
// must keep the order in which the struct declares them.
constexpr SunEventRow sunEventRows[sunEventCount] = {
    {.index = EventDeclination, .kind = SunDegrees, .almanac = &SunEvents::declination},
    {.index = EventDayLength, .kind = SunLength, .almanac = &SunEvents::dayLength},
    {.index = EventFirstLight, .rule = PreciseCentre, .altitude = lightAltitude, .side = -1,
     .almanac = &SunEvents::firstLight},
    {.index = EventAstronomicalAm, .rule = PreciseCentre, .altitude = astronomicalAltitude, .side = -1, .almanac = &SunEvents::astronomicalAm, .azimuth = EventAstronomicalAmAzimuth, .band = BandAstronomical},
    {.index = EventNauticalAm, .rule = PreciseCentre, .altitude = nauticalAltitude, .side = -1, .almanac = &SunEvents::nauticalAm, .azimuth = EventNauticalAmAzimuth, .band = BandNautical},
    {.index = EventCivilAm, .rule = PreciseCentre, .altitude = civilAltitude, .side = -1, .almanac = &SunEvents::civilAm, .azimuth = EventCivilAmAzimuth, .band = BandCivil},
    {.index = EventSunrise, .rule = PreciseHorizon, .side = -1, .almanac = &SunEvents::sunrise, .azimuth = EventSunriseAzimuth, .band = BandDay},
    {.index = EventZenithHour, .almanac = &SunEvents::zenithHour, .angle = EventZenithAngle},
    {.index = EventSunset, .rule = PreciseHorizon, .side = +1, .almanac = &SunEvents::sunset, .azimuth = EventSunsetAzimuth, .band = BandDay},
    {.index = EventCivilPm, .rule = PreciseCentre, .altitude = civilAltitude, .side = +1, .almanac = &SunEvents::civilPm, .azimuth = EventCivilPmAzimuth, .band = BandCivil},
    {.index = EventNauticalPm, .rule = PreciseCentre, .altitude = nauticalAltitude, .side = +1, .almanac = &SunEvents::nauticalPm, .azimuth = EventNauticalPmAzimuth, .band = BandNautical},
    {.index = EventAstronomicalPm, .rule = PreciseCentre, .altitude = astronomicalAltitude, .side = +1, .almanac = &SunEvents::astronomicalPm, .azimuth = EventAstronomicalPmAzimuth, .band = BandAstronomical},
    {.index = EventLastLight, .rule = PreciseCentre, .altitude = lightAltitude, .side = +1,
     .almanac = &SunEvents::lastLight},
    {.index = EventNadir, .rule = PreciseNadir, .angle = EventNadirAltitude},
    {.index = EventNadirAltitude, .kind = SunDegrees},
    {.index = EventBlueAmStart, .rule = PreciseCentre, .altitude = blueAltitude, .side = -1},
    {.index = EventBlueAmEnd, .rule = PreciseCentre, .altitude = goldenAltitude, .side = -1},
    {.index = EventGoldenAmStart, .rule = PreciseCentre, .altitude = goldenAltitude, .side = -1},
    {.index = EventGoldenAmEnd, .rule = PreciseCentre, .altitude = goldenTopAltitude, .side = -1},
    {.index = EventGoldenPmStart, .rule = PreciseCentre, .altitude = goldenTopAltitude, .side = +1},
    {.index = EventGoldenPmEnd, .rule = PreciseCentre, .altitude = goldenAltitude, .side = +1},
    {.index = EventBluePmStart, .rule = PreciseCentre, .altitude = goldenAltitude, .side = +1},
    {.index = EventBluePmEnd, .rule = PreciseCentre, .altitude = blueAltitude, .side = +1},
    {.index = EventAltitudeAm, .rule = PreciseChosen, .side = -1},
    {.index = EventAltitudePm, .rule = PreciseChosen, .side = +1},
    {.index = EventAltitude2Am, .rule = PreciseChosen, .side = -1, .slot = 1},
    {.index = EventAltitude2Pm, .rule = PreciseChosen, .side = +1, .slot = 1},
    {.index = EventAltitude3Am, .rule = PreciseChosen, .side = -1, .slot = 2},
    {.index = EventAltitude3Pm, .rule = PreciseChosen, .side = +1, .slot = 2},
    {.index = EventAltitude4Am, .rule = PreciseChosen, .side = -1, .slot = 3},
    {.index = EventAltitude4Pm, .rule = PreciseChosen, .side = +1, .slot = 3},
    {.index = EventAltitude5Am, .rule = PreciseChosen, .side = -1, .slot = 4},
    {.index = EventAltitude5Pm, .rule = PreciseChosen, .side = +1, .slot = 4},
    {.index = EventAltitude6Am, .rule = PreciseChosen, .side = -1, .slot = 5},
    {.index = EventAltitude6Pm, .rule = PreciseChosen, .side = +1, .slot = 5},
    {.index = EventAltitude7Am, .rule = PreciseChosen, .side = -1, .slot = 6},
    {.index = EventAltitude7Pm, .rule = PreciseChosen, .side = +1, .slot = 6},
    {.index = EventAltitude8Am, .rule = PreciseChosen, .side = -1, .slot = 7},
    {.index = EventAltitude8Pm, .rule = PreciseChosen, .side = +1, .slot = 7},
    // The Moon's, by its own solver, for a run that asks for the Moon.
    {.index = EventMoonRise, .azimuth = EventMoonRiseAzimuth, .body = BodyMoon, .moon = &MoonDay::rise, .moonState = &MoonDay::riseState, .again = EventMoonRiseAgain},
    {.index = EventMoonRiseAgain, .body = BodyMoon, .moon = &MoonDay::riseAgain,
     .moonState = &MoonDay::riseAgainState},
    {.index = EventMoonSet, .azimuth = EventMoonSetAzimuth, .body = BodyMoon, .moon = &MoonDay::set, .moonState = &MoonDay::setState, .again = EventMoonSetAgain},
    {.index = EventMoonSetAgain, .body = BodyMoon, .moon = &MoonDay::setAgain,
     .moonState = &MoonDay::setAgainState},
    {.index = EventMoonTransit, .angle = EventMoonTransitAltitude, .body = BodyMoon, .moon = &MoonDay::transit,
     .moonState = &MoonDay::transitState},
    {.index = EventMoonTransitAltitude, .kind = SunDegrees, .body = BodyMoon,
     .moon = &MoonDay::transitAltitude},
    {.index = EventMoonIllumination, .kind = SunFraction, .body = BodyMoon, .moon = &MoonDay::illumination},
    {.index = EventMoonPhaseAngle, .kind = SunDegrees, .body = BodyMoon, .moon = &MoonDay::phaseAngle},
    {.index = EventMoonWaxing, .kind = SunTruth, .body = BodyMoon, .moon = &MoonDay::waxing},
    {.index = EventMoonPhase, .kind = SunWord, .body = BodyMoon, .moon = &MoonDay::phaseName},
    {.index = EventMoonNextNew, .body = BodyMoon, .moon = &MoonDay::nextNew, .ahead = 1},
    {.index = EventMoonNextFirstQuarter, .body = BodyMoon, .moon = &MoonDay::nextFirstQuarter, .ahead = 1},
    {.index = EventMoonNextFull, .body = BodyMoon, .moon = &MoonDay::nextFull, .ahead = 1},
    {.index = EventMoonNextLastQuarter, .body = BodyMoon, .moon = &MoonDay::nextLastQuarter, .ahead = 1},
    {.index = EventMoonIlluminationMoment, .kind = SunFraction, .rule = PreciseMoment, .body = BodyMoon,
     .moon = &MoonDay::illuminationMoment},
    {.index = EventMoonPhaseMoment, .kind = SunWord, .rule = PreciseMoment, .body = BodyMoon,
     .moon = &MoonDay::phaseNameMoment},
    {.index = EventMoonAltitude, .kind = SunDegrees, .rule = PreciseMoment, .body = BodyMoon,
     .moon = &MoonDay::altitude},
    {.index = EventMoonAzimuth, .kind = SunDegrees, .rule = PreciseMoment, .body = BodyMoon,
     .moon = &MoonDay::azimuth},
    {.index = EventZenithAngle, .kind = SunDegrees, .almanac = &SunEvents::zenithAngle},
    {.index = EventSunAltitude, .kind = SunDegrees, .rule = PreciseMoment},
    {.index = EventSunAzimuth, .kind = SunDegrees, .rule = PreciseMoment},
    {.index = EventPhase, .kind = SunWord, .rule = PreciseMoment},
    // The azimuths of the crossings, found with them.
    {.index = EventSunriseAzimuth, .kind = SunDegrees},
    {.index = EventSunsetAzimuth, .kind = SunDegrees},
    {.index = EventCivilAmAzimuth, .kind = SunDegrees},
    {.index = EventCivilPmAzimuth, .kind = SunDegrees},
    {.index = EventNauticalAmAzimuth, .kind = SunDegrees},
    {.index = EventNauticalPmAzimuth, .kind = SunDegrees},
    {.index = EventAstronomicalAmAzimuth, .kind = SunDegrees},
    {.index = EventAstronomicalPmAzimuth, .kind = SunDegrees},
    {.index = EventMoonRiseAzimuth, .kind = SunDegrees, .body = BodyMoon, .moon = &MoonDay::riseAzimuth,
     .moonState = &MoonDay::riseState},
    {.index = EventMoonSetAzimuth, .kind = SunDegrees, .body = BodyMoon, .moon = &MoonDay::setAzimuth,
     .moonState = &MoonDay::setState},
    // The crossings of the run's azimuths, first and second of the date, with
    // the altitude at each.
    {.index = EventAzimuth1First, .rule = PreciseAzimuth, .side = -1, .slot = 0, .angle = EventAzimuth1FirstAltitude},
    {.index = EventAzimuth1FirstAltitude, .kind = SunDegrees, .rule = PreciseAzimuth, .slot = 0},
    {.index = EventAzimuth1Second, .rule = PreciseAzimuth, .side = +1, .slot = 0, .angle = EventAzimuth1SecondAltitude},
    {.index = EventAzimuth1SecondAltitude, .kind = SunDegrees, .rule = PreciseAzimuth, .slot = 0},
    {.index = EventAzimuth2First, .rule = PreciseAzimuth, .side = -1, .slot = 1, .angle = EventAzimuth2FirstAltitude},
    {.index = EventAzimuth2FirstAltitude, .kind = SunDegrees, .rule = PreciseAzimuth, .slot = 1},
    {.index = EventAzimuth2Second, .rule = PreciseAzimuth, .side = +1, .slot = 1, .angle = EventAzimuth2SecondAltitude},
    {.index = EventAzimuth2SecondAltitude, .kind = SunDegrees, .rule = PreciseAzimuth, .slot = 1},
    {.index = EventAzimuth3First, .rule = PreciseAzimuth, .side = -1, .slot = 2, .angle = EventAzimuth3FirstAltitude},
    {.index = EventAzimuth3FirstAltitude, .kind = SunDegrees, .rule = PreciseAzimuth, .slot = 2},
    {.index = EventAzimuth3Second, .rule = PreciseAzimuth, .side = +1, .slot = 2, .angle = EventAzimuth3SecondAltitude},
    {.index = EventAzimuth3SecondAltitude, .kind = SunDegrees, .rule = PreciseAzimuth, .slot = 2},
    {.index = EventAzimuth4First, .rule = PreciseAzimuth, .side = -1, .slot = 3, .angle = EventAzimuth4FirstAltitude},
    {.index = EventAzimuth4FirstAltitude, .kind = SunDegrees, .rule = PreciseAzimuth, .slot = 3},
    {.index = EventAzimuth4Second, .rule = PreciseAzimuth, .side = +1, .slot = 3, .angle = EventAzimuth4SecondAltitude},
    {.index = EventAzimuth4SecondAltitude, .kind = SunDegrees, .rule = PreciseAzimuth, .slot = 3},
    {.index = EventAzimuth5First, .rule = PreciseAzimuth, .side = -1, .slot = 4, .angle = EventAzimuth5FirstAltitude},
    {.index = EventAzimuth5FirstAltitude, .kind = SunDegrees, .rule = PreciseAzimuth, .slot = 4},
    {.index = EventAzimuth5Second, .rule = PreciseAzimuth, .side = +1, .slot = 4, .angle = EventAzimuth5SecondAltitude},
    {.index = EventAzimuth5SecondAltitude, .kind = SunDegrees, .rule = PreciseAzimuth, .slot = 4},
    {.index = EventAzimuth6First, .rule = PreciseAzimuth, .side = -1, .slot = 5, .angle = EventAzimuth6FirstAltitude},
    {.index = EventAzimuth6FirstAltitude, .kind = SunDegrees, .rule = PreciseAzimuth, .slot = 5},
    {.index = EventAzimuth6Second, .rule = PreciseAzimuth, .side = +1, .slot = 5, .angle = EventAzimuth6SecondAltitude},
    {.index = EventAzimuth6SecondAltitude, .kind = SunDegrees, .rule = PreciseAzimuth, .slot = 5},
    {.index = EventAzimuth7First, .rule = PreciseAzimuth, .side = -1, .slot = 6, .angle = EventAzimuth7FirstAltitude},
    {.index = EventAzimuth7FirstAltitude, .kind = SunDegrees, .rule = PreciseAzimuth, .slot = 6},
    {.index = EventAzimuth7Second, .rule = PreciseAzimuth, .side = +1, .slot = 6, .angle = EventAzimuth7SecondAltitude},
    {.index = EventAzimuth7SecondAltitude, .kind = SunDegrees, .rule = PreciseAzimuth, .slot = 6},
    {.index = EventAzimuth8First, .rule = PreciseAzimuth, .side = -1, .slot = 7, .angle = EventAzimuth8FirstAltitude},
    {.index = EventAzimuth8FirstAltitude, .kind = SunDegrees, .rule = PreciseAzimuth, .slot = 7},
    {.index = EventAzimuth8Second, .rule = PreciseAzimuth, .side = +1, .slot = 7, .angle = EventAzimuth8SecondAltitude},
    {.index = EventAzimuth8SecondAltitude, .kind = SunDegrees, .rule = PreciseAzimuth, .slot = 7},
    {.index = EventMoonDistance, .kind = SunKilometres, .body = BodyMoon, .moon = &MoonDay::distance},
    {.index = EventMoonObserverDistance, .kind = SunKilometres, .body = BodyMoon, .moon = &MoonDay::observerDistance},
    {.index = EventMoonNextPerigee, .body = BodyMoon, .moon = &MoonDay::nextPerigee, .ahead = 1},
    {.index = EventMoonPerigeeDistance, .kind = SunKilometres, .body = BodyMoon, .moon = &MoonDay::perigeeDistance},
    {.index = EventMoonNextApogee, .body = BodyMoon, .moon = &MoonDay::nextApogee, .ahead = 1},
    {.index = EventMoonApogeeDistance, .kind = SunKilometres, .body = BodyMoon, .moon = &MoonDay::apogeeDistance},
    {.index = EventMarchEquinox, .body = BodySeasons, .season = &SolarSeasons::marchEquinox, .ahead = 1},
    {.index = EventJuneSolstice, .body = BodySeasons, .season = &SolarSeasons::juneSolstice, .ahead = 1},
    {.index = EventSeptemberEquinox, .body = BodySeasons, .season = &SolarSeasons::septemberEquinox, .ahead = 1},
    {.index = EventDecemberSolstice, .body = BodySeasons, .season = &SolarSeasons::decemberSolstice, .ahead = 1},
    {.index = EventPerihelion, .body = BodySeasons, .season = &SolarSeasons::perihelion, .ahead = 1},
    {.index = EventPerihelionDistance, .kind = SunKilometres, .body = BodySeasons,
     .season = &SolarSeasons::perihelionDistance},
    {.index = EventAphelion, .body = BodySeasons, .season = &SolarSeasons::aphelion, .ahead = 1},
    {.index = EventAphelionDistance, .kind = SunKilometres, .body = BodySeasons,
     .season = &SolarSeasons::aphelionDistance},
    // The next solar eclipse seen from the place: each contact with the
    // Sun's altitude and azimuth and whether the Sun is up then.
    {.index = EventSolarEclipseStart, .slot = ContactFirst, .angle = EventSolarEclipseStartAltitude, .azimuth = EventSolarEclipseStartAzimuth, .body = BodySolarEclipse,
     .ahead = 1, .eclipse = EclipseAt, .seen = EventSolarEclipseStartSeen},
    {.index = EventSolarEclipseStartAltitude, .kind = SunDegrees, .slot = ContactFirst, .body = BodySolarEclipse, .eclipse = EclipseAltitude},
    {.index = EventSolarEclipseStartAzimuth, .kind = SunDegrees, .slot = ContactFirst, .body = BodySolarEclipse, .eclipse = EclipseAzimuth},
    {.index = EventSolarEclipseStartSeen, .kind = SunTruth, .slot = ContactFirst, .body = BodySolarEclipse, .eclipse = EclipseSeen},
    {.index = EventSolarEclipseCentralStart, .slot = ContactSecond, .angle = EventSolarEclipseCentralStartAltitude, .azimuth = EventSolarEclipseCentralStartAzimuth, .body = BodySolarEclipse,
     .ahead = 1, .eclipse = EclipseAt, .seen = EventSolarEclipseCentralStartSeen},
    {.index = EventSolarEclipseCentralStartAltitude, .kind = SunDegrees, .slot = ContactSecond, .body = BodySolarEclipse, .eclipse = EclipseAltitude},
    {.index = EventSolarEclipseCentralStartAzimuth, .kind = SunDegrees, .slot = ContactSecond, .body = BodySolarEclipse, .eclipse = EclipseAzimuth},
    {.index = EventSolarEclipseCentralStartSeen, .kind = SunTruth, .slot = ContactSecond, .body = BodySolarEclipse, .eclipse = EclipseSeen},
    {.index = EventSolarEclipseMaximum, .slot = ContactMaximum, .angle = EventSolarEclipseMaximumAltitude, .azimuth = EventSolarEclipseMaximumAzimuth, .body = BodySolarEclipse,
     .ahead = 1, .eclipse = EclipseAt, .seen = EventSolarEclipseMaximumSeen},
    {.index = EventSolarEclipseMaximumAltitude, .kind = SunDegrees, .slot = ContactMaximum, .body = BodySolarEclipse, .eclipse = EclipseAltitude},
    {.index = EventSolarEclipseMaximumAzimuth, .kind = SunDegrees, .slot = ContactMaximum, .body = BodySolarEclipse, .eclipse = EclipseAzimuth},
    {.index = EventSolarEclipseMaximumSeen, .kind = SunTruth, .slot = ContactMaximum, .body = BodySolarEclipse, .eclipse = EclipseSeen},
    {.index = EventSolarEclipseCentralEnd, .slot = ContactThird, .angle = EventSolarEclipseCentralEndAltitude, .azimuth = EventSolarEclipseCentralEndAzimuth, .body = BodySolarEclipse,
     .ahead = 1, .eclipse = EclipseAt, .seen = EventSolarEclipseCentralEndSeen},
    {.index = EventSolarEclipseCentralEndAltitude, .kind = SunDegrees, .slot = ContactThird, .body = BodySolarEclipse, .eclipse = EclipseAltitude},
    {.index = EventSolarEclipseCentralEndAzimuth, .kind = SunDegrees, .slot = ContactThird, .body = BodySolarEclipse, .eclipse = EclipseAzimuth},
    {.index = EventSolarEclipseCentralEndSeen, .kind = SunTruth, .slot = ContactThird, .body = BodySolarEclipse, .eclipse = EclipseSeen},
    {.index = EventSolarEclipseEnd, .slot = ContactLast, .angle = EventSolarEclipseEndAltitude, .azimuth = EventSolarEclipseEndAzimuth, .body = BodySolarEclipse,
     .ahead = 1, .eclipse = EclipseAt, .seen = EventSolarEclipseEndSeen},
    {.index = EventSolarEclipseEndAltitude, .kind = SunDegrees, .slot = ContactLast, .body = BodySolarEclipse, .eclipse = EclipseAltitude},
    {.index = EventSolarEclipseEndAzimuth, .kind = SunDegrees, .slot = ContactLast, .body = BodySolarEclipse, .eclipse = EclipseAzimuth},
    {.index = EventSolarEclipseEndSeen, .kind = SunTruth, .slot = ContactLast, .body = BodySolarEclipse, .eclipse = EclipseSeen},
    {.index = EventSolarEclipseKind, .kind = SunWord, .body = BodySolarEclipse, .eclipse = EclipseKindName},
    {.index = EventSolarEclipseMagnitude, .kind = SunNumber, .body = BodySolarEclipse, .eclipse = EclipseMagnitude},
    {.index = EventSolarEclipseObscuration, .kind = SunFraction, .body = BodySolarEclipse,
     .eclipse = EclipseObscuration},
    {.index = EventSolarEclipseCentralLength, .kind = SunLength, .body = BodySolarEclipse,
     .eclipse = EclipseCentralLength},
    // The next lunar eclipse: each contact with the Moon's altitude and
    // whether the Moon is up then.
    {.index = EventLunarEclipseStart, .slot = LunarPenumbralStart, .angle = EventLunarEclipseStartAltitude, .body = BodyLunarEclipse, .ahead = 1,
     .eclipse = EclipseAt, .seen = EventLunarEclipseStartSeen},
    {.index = EventLunarEclipseStartAltitude, .kind = SunDegrees, .slot = LunarPenumbralStart, .body = BodyLunarEclipse, .eclipse = EclipseAltitude},
    {.index = EventLunarEclipseStartSeen, .kind = SunTruth, .slot = LunarPenumbralStart, .body = BodyLunarEclipse, .eclipse = EclipseSeen},
    {.index = EventLunarEclipsePartialStart, .slot = LunarPartialStart, .angle = EventLunarEclipsePartialStartAltitude, .body = BodyLunarEclipse, .ahead = 1,
     .eclipse = EclipseAt, .seen = EventLunarEclipsePartialStartSeen},
    {.index = EventLunarEclipsePartialStartAltitude, .kind = SunDegrees, .slot = LunarPartialStart, .body = BodyLunarEclipse, .eclipse = EclipseAltitude},
    {.index = EventLunarEclipsePartialStartSeen, .kind = SunTruth, .slot = LunarPartialStart, .body = BodyLunarEclipse, .eclipse = EclipseSeen},
    {.index = EventLunarEclipseTotalStart, .slot = LunarTotalStart, .angle = EventLunarEclipseTotalStartAltitude, .body = BodyLunarEclipse, .ahead = 1,
     .eclipse = EclipseAt, .seen = EventLunarEclipseTotalStartSeen},
    {.index = EventLunarEclipseTotalStartAltitude, .kind = SunDegrees, .slot = LunarTotalStart, .body = BodyLunarEclipse, .eclipse = EclipseAltitude},
    {.index = EventLunarEclipseTotalStartSeen, .kind = SunTruth, .slot = LunarTotalStart, .body = BodyLunarEclipse, .eclipse = EclipseSeen},
    {.index = EventLunarEclipseGreatest, .slot = LunarGreatest, .angle = EventLunarEclipseGreatestAltitude, .body = BodyLunarEclipse, .ahead = 1,
     .eclipse = EclipseAt, .seen = EventLunarEclipseGreatestSeen},
    {.index = EventLunarEclipseGreatestAltitude, .kind = SunDegrees, .slot = LunarGreatest, .body = BodyLunarEclipse, .eclipse = EclipseAltitude},
    {.index = EventLunarEclipseGreatestSeen, .kind = SunTruth, .slot = LunarGreatest, .body = BodyLunarEclipse, .eclipse = EclipseSeen},
    {.index = EventLunarEclipseTotalEnd, .slot = LunarTotalEnd, .angle = EventLunarEclipseTotalEndAltitude, .body = BodyLunarEclipse, .ahead = 1,
     .eclipse = EclipseAt, .seen = EventLunarEclipseTotalEndSeen},
    {.index = EventLunarEclipseTotalEndAltitude, .kind = SunDegrees, .slot = LunarTotalEnd, .body = BodyLunarEclipse, .eclipse = EclipseAltitude},
    {.index = EventLunarEclipseTotalEndSeen, .kind = SunTruth, .slot = LunarTotalEnd, .body = BodyLunarEclipse, .eclipse = EclipseSeen},
    {.index = EventLunarEclipsePartialEnd, .slot = LunarPartialEnd, .angle = EventLunarEclipsePartialEndAltitude, .body = BodyLunarEclipse, .ahead = 1,
     .eclipse = EclipseAt, .seen = EventLunarEclipsePartialEndSeen},
    {.index = EventLunarEclipsePartialEndAltitude, .kind = SunDegrees, .slot = LunarPartialEnd, .body = BodyLunarEclipse, .eclipse = EclipseAltitude},
    {.index = EventLunarEclipsePartialEndSeen, .kind = SunTruth, .slot = LunarPartialEnd, .body = BodyLunarEclipse, .eclipse = EclipseSeen},
    {.index = EventLunarEclipseEnd, .slot = LunarPenumbralEnd, .angle = EventLunarEclipseEndAltitude, .body = BodyLunarEclipse, .ahead = 1,
     .eclipse = EclipseAt, .seen = EventLunarEclipseEndSeen},
    {.index = EventLunarEclipseEndAltitude, .kind = SunDegrees, .slot = LunarPenumbralEnd, .body = BodyLunarEclipse, .eclipse = EclipseAltitude},
    {.index = EventLunarEclipseEndSeen, .kind = SunTruth, .slot = LunarPenumbralEnd, .body = BodyLunarEclipse, .eclipse = EclipseSeen},
    {.index = EventLunarEclipseKind, .kind = SunWord, .body = BodyLunarEclipse, .eclipse = EclipseKindName},
    {.index = EventLunarEclipseUmbralMagnitude, .kind = SunNumber, .body = BodyLunarEclipse,
     .eclipse = EclipseMagnitude},
    {.index = EventLunarEclipsePenumbralMagnitude, .kind = SunNumber, .body = BodyLunarEclipse,
     .eclipse = EclipsePenumbralMagnitude},
};

namespace {

// Turns an event index into the position of its row, so the table may be in any order. It is
// worked out at compile time because the checks below look rows up through it.
constexpr SunRowPlaces rowPlaces = sunPlacesOf(sunEventRows);
// A new event index without a row, or a row entered twice, stops the build here, before any lookup
// could go astray.
static_assert(sunEveryIndexOnce(sunEventRows, rowPlaces), "each index of SunEventIndex has one row");

// A companion angle or azimuth is an angle, and a second time of an event is
// a time.
constexpr bool companionsHold() {
    // A negative companion field means that the row names none, so only values from 0 up are
    // followed. The lookup goes from the event index through rowPlaces to the row: EventSunset
    // names EventSunsetAzimuth, whose row must be SunDegrees.
    for (const SunEventRow& row : sunEventRows) {
        if (row.angle >= 0 && sunEventRows[rowPlaces.of[row.angle]].kind != SunDegrees) return false;
        // EventMoonRise names EventMoonRiseAgain, whose row leaves its kind out and so is a time.
        // A companion of any other kind would be read in the wrong unit.
        if (row.again >= 0 && sunEventRows[rowPlaces.of[row.again]].kind != SunHours) return false;
        if (row.azimuth >= 0 && sunEventRows[rowPlaces.of[row.azimuth]].kind != SunDegrees) return false;
    }
    return true;
}
static_assert(companionsHold(), "extremes and second times name rows of the right kind");

// The seasons' rows, and they alone, take the year's seasons, and each of
// their times lies on a date of its own.
constexpr bool seasonsHold() {
    for (const SunEventRow& row : sunEventRows) {
        // Two truths compared with != ask for "if and only if": a seasons' row without a member
        // pointer fails, and so does another body's row that has one.
        if ((row.body == BodySeasons) != (row.season != nullptr)) return false;
        // The same test of times against ahead: EventPerihelion is a time and sets ahead to 1,
        // while EventPerihelionDistance is in kilometres and must leave it 0.
        if (row.season != nullptr && (row.kind == SunHours) != (row.ahead != 0)) return false;
    }
    return true;
}
static_assert(seasonsHold(), "the seasons' rows name their field of the year");

// An eclipse's rows, and they alone, say what of it they hold; its
// contacts lie on dates of their own and name the truth of being seen.
constexpr bool eclipsesHold() {
    for (const SunEventRow& row : sunEventRows) {
        const bool eclipse = row.body == BodySolarEclipse || row.body == BodyLunarEclipse;
        // Holds in both directions, which sunDayTakeEclipses relies on: it picks rows by the
        // eclipse field alone and takes one that is not the Sun's for the Moon's.
        if (eclipse != (row.eclipse != EclipseNoField)) return false;
        // Other bodies' rows use ahead too, such as EventMoonNextNew, so it counts here only on an
        // eclipse's row. There the contact times must set it, and altitudes, kinds and magnitudes
        // must not.
        if ((row.eclipse == EclipseAt) != (row.ahead != 0 && eclipse)) return false;
        // The test for a negative index comes first, because it must not be used to look up a
        // place.
        if (row.eclipse == EclipseAt && (row.seen < 0 || sunEventRows[rowPlaces.of[row.seen]].kind != SunTruth)) {
            return false;
        }
    }
    return true;
}
static_assert(eclipsesHold(), "the eclipses' rows say what they hold");

// Every chosen slot has its morning and its evening row, from slot 0 up.
constexpr int chosenRows() {
    int count = 0;
    // Counts both sides together: eight slots with a morning and an evening row each make 16.
    for (const SunEventRow& row : sunEventRows) count += row.rule == PreciseChosen ? 1 : 0;
    return count;
}
constexpr bool chosenPairsHold() {
    // Half the count is the number of slots there should be. A gap in the numbering shows up as a
    // slot below that number with no rows at all.
    for (int slot = 0; slot < chosenRows() / 2; ++slot) {
        int sides = 0;
        for (const SunEventRow& row : sunEventRows) {
            // A morning row adds 1 and an evening row 2, so one of each makes 3. A missing side
            // leaves 1 or 2, and two rows of the same side make 2 or 4.
            if (row.rule == PreciseChosen && row.slot == slot) sides += row.side < 0 ? 1 : 2;
        }
        if (sides != 3) return false;
    }
    // An odd count would be rounded down by the halving above and hide a row without a partner, so
    // it is refused here. The slots must also fit in sunChosenRoom.
    return chosenRows() % 2 == 0 && chosenRows() / 2 <= sunChosenRoom;
}
static_assert(chosenPairsHold(), "each chosen altitude has a morning and an evening row");

// A function cannot return a bare array, so the struct carries it out of edgesOfBands. Its entries
// are event indices, not times, and so hold for every date.
struct BandEdges {
    SunBandEdges of[pictureBandCount];
};

constexpr BandEdges edgesOfBands() {
    // The whole array starts with set values, as a constant expression may not read an unset one.
    // The entry of a band that no row names stays as it is here.
    BandEdges edges{};
    // Gathers the edges from the table, so that they are written down only in the rows' band and
    // side. BandCivil gets EventCivilAm as its morning and EventCivilPm as its evening. If two
    // rows named the same band and side, the later one would win.
    for (const SunEventRow& row : sunEventRows) {
        // Skips rows that bound no band of light, such as the blue and golden hours, whose
        // altitudes partly coincide with the bands' own.
        if (row.band == BandNone) continue;
        (row.side < 0 ? edges.of[row.band].morning : edges.of[row.band].evening) = row.index;
    }
    return edges;
}
// Worked out at compile time, so the edges can be asked for at any point of the program's start.
constexpr BandEdges bandEdges = edgesOfBands();

}  // namespace

// The reference is to a constant that lasts as long as the program, so a caller may keep it. The
// edges are indices into the value and state arrays of a SunDay.
const SunBandEdges& sunBandEdges(PictureBand band) {
    // BandNone and anything outside the enumeration get the edges of the day, which keeps the
    // array index in range.
    return bandEdges.of[band > BandNone && band < pictureBandCount ? band : BandDay];
}

// The same lookup for use outside this file. It is a copy of a compile-time constant; the checks
// above use rowPlaces itself.
const SunRowPlaces sunEventPlaces = rowPlaces;

// The table decides this number: 16 chosen rows make 8 altitudes. Adding a pair of rows raises it,
// as long as chosenPairsHold still passes.
int sunMostChosen() { return chosenRows() / 2; }

// Writes the value of every row, with 0.0 where the almanac has none. It therefore has to run
// before the Moon's, the seasons' and the eclipses' values are taken, as it would wipe them out
// afterwards. States and day shifts are left as they were.
void sunDayTakeAlmanac(const SunEvents& events, SunDay& day) {
    for (const SunEventRow& row : sunEventRows) {
        // The row holds a pointer to a member of SunEvents, so a new almanac event needs a row and
        // no code here.
        day.value[row.index] = row.almanac != nullptr ? events.*row.almanac : 0.0;
    }
}

// Fills only the rows that name a member of MoonDay and leaves all others alone, so it can follow
// sunDayTakeAlmanac on the same day. Values are copied as MoonDay holds them, without any change
// of unit.
void sunDayTakeMoon(const MoonDay& moon, SunDay& day) {
    for (const SunEventRow& row : sunEventRows) {
        if (row.moon == nullptr) continue;
        day.value[row.index] = moon.*row.moon;
        // Cleared so that a shift left from an earlier use of the same SunDay cannot stay beside
        // the new value.
        day.dayShift[row.index] = 0;
        // An event that can fail to happen brings its own state. The azimuth of the rise shares
        // riseState with the time of the rise, so both are absent together. A row without a state,
        // such as the illumination, has a value on any date and counts as happening.
        day.state[row.index] = row.moonState != nullptr ? moon.*row.moonState : Happens;
    }
}

namespace {

// A value a solver of instants weeks from the date gives a row: a time (a
// Julian day of universal time) as hours from `start`, 0:00 of the date,
// with the whole days it lies from the date; any other value as it is; a
// value not reached as 0 and NotReached.
void takeValue(const SunEventRow& row, double value, bool reached, double start, SunDay& day) {
    // Only times are converted: with start at 2451544.5, the instant 2451547.25 is 2.75 days
    // later, or 66 hours. Degrees, kilometres, lengths and kinds pass through unchanged.
    const double hours = row.kind == SunHours ? (value - start) * hoursPerDay : value;
    // Converting a NaN or an infinity to int is undefined, so the shift is worked out only from a
    // finite time.
    const bool shifts = reached && row.kind == SunHours && std::isfinite(hours);
    day.state[row.index] = reached ? Happens : NotReached;
    // The hours are not reduced to one day: 66 stays 66 and the shift beside it says 2. A value
    // not reached may be a NaN, and the 0 keeps it out of the day.
    day.value[row.index] = reached ? hours : 0.0;
    // Floor and not truncation, so that instants before the date count backwards: -6 hours is
    // -0.25 day and gives -1, where truncation would give 0 and place it on the date itself.
    day.dayShift[row.index] = shifts ? static_cast<int>(std::floor(hours / hoursPerDay)) : 0;
}

}  // namespace

// Takes start as the Julian day of 0:00 of the date, in the same universal time as the instants,
// since the hours are their plain difference.
void sunDayTakeSeasons(const SolarSeasons& seasons, double start, SunDay& day) {
    for (const SunEventRow& row : sunEventRows) {
        // The seasons' values are passed as reached without a test, unlike an eclipse's. The
        // distances of perihelion and aphelion come the same way and keep their kilometres, as
        // takeValue converts times only.
        if (row.season != nullptr) takeValue(row, seasons.*row.season, true, start, day);
    }
}

namespace {

// An eclipse's value of a row, and whether it is reached.
struct EclipseValue {
    // To be used only when reached is true; otherwise it may be a NaN, which takeValue replaces
    // with 0.
    double value;
    bool reached;
};

// Picks one value of the eclipse for one row and says whether it exists. It does not convert
// times: they leave as Julian days, and takeValue makes hours of them.
EclipseValue solarValue(const SolarEclipse& eclipse, const SunEventRow& row) {
    // The row's slot is a SolarContact, the index into the arrays of the eclipse. The rows of the
    // kind, magnitude, obscuration and central length do not use it.
    const int contact = row.slot;
    const bool found = eclipse.kind != SolarNone;
    switch (row.eclipse) {
    // A partial eclipse is found, yet its second and third contacts are NaN, so those two rows are
    // not reached while the other three are.
    case EclipseAt: return {eclipse.at[contact], found && std::isfinite(eclipse.at[contact])};
    // The contact's time decides for its altitude too. The time is NaN at each contact when there
    // is no eclipse, so found need not be asked again here or in the two cases below.
    case EclipseAltitude: return {eclipse.altitude[contact], std::isfinite(eclipse.at[contact])};
    case EclipseAzimuth: return {eclipse.azimuth[contact], std::isfinite(eclipse.at[contact])};
    // A truth is stored as 1 or 0, since a day holds numbers only; sunWordOf turns it back into a
    // word.
    case EclipseSeen: return {eclipse.aboveHorizon[contact] ? 1.0 : 0.0, std::isfinite(eclipse.at[contact])};
    // Stored as the number of the enumeration, which sunWordOf uses as an index into its list of
    // words.
    case EclipseKindName: return {static_cast<double>(eclipse.kind), found};
    case EclipseMagnitude: return {eclipse.magnitude, found};
    case EclipseObscuration: return {eclipse.obscuration, found};
    case EclipseCentralLength: {
        // The length of the total or annular phase. Without one, both contacts are NaN and so is
        // their difference, which makes the row not reached with no test of the kind.
        const double hours = (eclipse.at[ContactThird] - eclipse.at[ContactSecond]) * hoursPerDay;
        return {hours, std::isfinite(hours)};
    }
    // A solar row has no such value and would come out as not reached. The cases are named in
    // place of a default, so that a compiler can warn when a new field is added and not handled.
    case EclipsePenumbralMagnitude:
    case EclipseNoField: break;
    }
    return {0.0, false};
}

// The lunar counterpart of solarValue. The eclipse's times are the same for the whole Earth, while
// the altitudes and the truth of being up depend on the place and so come separately in seen.
EclipseValue lunarValue(const LunarEclipse& eclipse, const LunarEclipseSeen& seen, const SunEventRow& row) {
    const int contact = row.slot;
    // The contact is asked for before the kind is looked at, and for every row, even one that is
    // not about a contact. Its value counts only in the three cases that test it.
    const double at = lunarEclipseContact(eclipse, contact);
    const bool found = eclipse.kind != LunarNone;
    switch (row.eclipse) {
    // Both tests are needed: found rules out the case of no eclipse whatever the time holds, and
    // the finite time rules out a phase that this eclipse does not have, such as totality in a
    // partial one.
    case EclipseAt: return {at, found && std::isfinite(at)};
    // The altitude array has the same order of contacts as the times, so one slot serves both.
    case EclipseAltitude: return {seen.altitude[contact], found && std::isfinite(at)};
    case EclipseSeen: return {seen.aboveHorizon[contact] ? 1.0 : 0.0, found && std::isfinite(at)};
    case EclipseKindName: return {static_cast<double>(eclipse.kind), found};
    // The row's field EclipseMagnitude means the umbral magnitude for the Moon. The penumbral one
    // has a field of its own, which only lunar rows use.
    case EclipseMagnitude: return {eclipse.umbralMagnitude, found};
    case EclipsePenumbralMagnitude: return {eclipse.penumbralMagnitude, found};
    // The table has no lunar row with these fields; one added by mistake would be shown as not
    // reached.
    case EclipseAzimuth:
    case EclipseObscuration:
    case EclipseCentralLength:
    case EclipseNoField: break;
    }
    return {0.0, false};
}

}  // namespace

// Fills the rows of both eclipses in one pass and touches no others. The value and whether it is
// reached come from the eclipse's own function, and the state, the hours and the day shift are
// then set in one place by takeValue.
void sunDayTakeEclipses(const SolarEclipse& solar, const LunarEclipse& lunar, const LunarEclipseSeen& seen,
                        double start, SunDay& day) {
    for (const SunEventRow& row : sunEventRows) {
        // Must come before the choice of body below, which sends everything that is not the solar
        // eclipse's to lunarValue, the Sun's daily rows included.
        if (row.eclipse == EclipseNoField) continue;
        const EclipseValue taken =
            row.body == BodySolarEclipse ? solarValue(solar, row) : lunarValue(lunar, seen, row);
        // Start matters only to contact times. A central length is already in hours and has the
        // kind SunLength, so it is not measured from the date.
        takeValue(row, taken.value, taken.reached, start, day);
    }
}

// Gives the word for a row whose number stands for one. The order of the tests matters: truths go
// first because the Moon and both eclipses have them, and the eclipses' kinds go before the test
// of the body, which would otherwise give them the Sun's phase.
const char* sunWordOf(const SunDay& day, int index) {
    if (sunEventRow(index).kind == SunTruth) return day.value[index] != 0.0 ? "true" : "false";
    if (sunEventRow(index).eclipse == EclipseKindName) {
        // The words stand in the order of SolarEclipseKind, from SolarNone = 0 to SolarTotal = 3,
        // and a change there must be made here too. The same number can differ between the lists:
        // 2 is "annular" for the Sun and "partial" for the Moon.
        static const char* const solarKinds[] = {"none", "partial", "annular", "total"};
        static const char* const lunarKinds[] = {"none", "penumbral", "partial", "total"};
        const int kind = static_cast<int>(day.value[index]);
        // Guards the index into lists of four words. A row not reached holds 0 and so reads "none"
        // as well.
        const bool known = kind >= 0 && kind <= 3;
        return known ? (sunEventRow(index).body == BodySolarEclipse ? solarKinds : lunarKinds)[kind] : "none";
    }
    // The Sun's phase is read from day.phase and not from the row's value, so that field must be
    // set before the word is asked for.
    if (sunEventRow(index).body != BodyMoon) return sunPhaseName(day.phase);
    const double name = day.value[index];
    // The range is tested on the double, before the cast to the enumeration. A NaN fails both
    // comparisons and is named as MoonNew, like any number outside the range.
    const bool known = name >= static_cast<double>(MoonNew) && name <= static_cast<double>(MoonWaningCrescent);
    return moonPhaseWord(known ? static_cast<MoonPhaseName>(static_cast<int>(name)) : MoonNew);
}

// Tries the bands from the brightest down and returns the first that holds the hour. The bands lie
// inside one another, so the order gives the answer: with civil dawn at 5.5, sunrise at 6 and
// civil dusk at 18.5, the hour 5.7 fails the day's band and falls in the civil one. The states and
// values of the eight edge rows must be filled in first.
SunPhase sunPhaseAtHours(const SunDay& day, double hours) {
    // The bands of light, brightest first, by the phase each makes.
    constexpr PictureBand brightest[] = {BandDay, BandCivil, BandNautical, BandAstronomical};
    // Matched to the bands by position, so the two lists must keep the same order and length, and
    // the loop below its count of 4.
    constexpr SunPhase phases[] = {PhaseDay, PhaseCivil, PhaseNautical, PhaseAstronomical};
    // Stands in for an edge that is missing on one side, so that the comparison with the hour
    // holds on that side without a case of its own.
    constexpr double never = 1e9;  // hours beyond any day
    for (int i = 0; i < 4; ++i) {
        // Gives the indices of the band's two events; their states and times are then read from
        // the day.
        const SunBandEdges& bound = sunBandEdges(brightest[i]);
        const EventState morning = day.state[bound.morning];
        const EventState evening = day.state[bound.evening];
        // The Sun does not go below this band's altitude all day, so the hour does not matter. On
        // a day of midnight sun the first band already returns "day".
        if (morning == StaysAbove && evening == StaysAbove) return phases[i];
        // The Sun does not climb to this band, so the next, darker one is tried. In polar night
        // the day's band is skipped, and the civil one may still hold around noon.
        if (morning == StaysBelow || evening == StaysBelow) continue;
        // When only one edge happens on the date, the band is open on the other side. With no
        // morning edge and an evening edge at 1.0, it holds for every hour before 1.0.
        const double from = morning == Happens ? day.value[bound.morning] : -never;
        const double to = evening == Happens ? day.value[bound.evening] : never;
        // The start belongs to the band and the end does not: the moment of sunrise is day, and
        // the moment of sunset is already civil twilight.
        if (hours >= from && hours < to) return phases[i];
    }
    // Reached when the hour lies outside even the astronomical band, the widest of the four.
    return PhaseNight;
}

const char* sunPhaseName(SunPhase phase) {
    switch (phase) {
    case PhaseDay: return "day";
    case PhaseCivil: return "civil";
    case PhaseNautical: return "nautical";
    case PhaseAstronomical: return "astronomical";
    // Serves PhaseNight and any number outside the enumeration, so a caller gets a word in every
    // case.
    default: return "night";
    }
}
