// The table of the day's events.
#include "solar/sun_day.h"

namespace {

// Altitudes of the Sun's centre, degrees: civil, nautical and astronomical
// twilight, and first and last light as the default model has them.
constexpr double civilAltitude = -6.0;
constexpr double nauticalAltitude = -12.0;
constexpr double astronomicalAltitude = -18.0;
constexpr double lightAltitude = -24.0;

}  // namespace

const SunEventRow sunEventRows[sunEventCount] = {
    {EventDeclination, &SunEvents::declination, SunDegrees, "/declination", "declination", nullptr, PreciseOwn, 0.0, 0},
    {EventDayLength, &SunEvents::dayLength, SunHours, "/daylength", "day_length", "Daylength:              ", PreciseOwn, 0.0, 0},
    {EventFirstLight, &SunEvents::firstLight, SunHours, "/firstlight", "first_light", "First light:            ", PreciseCentre, lightAltitude, -1},
    {EventAstronomicalAm, &SunEvents::astronomicalAm, SunHours, "/astronomicalam", "astronomical_am", " Astronomical twilight: ", PreciseCentre, astronomicalAltitude, -1},
    {EventNauticalAm, &SunEvents::nauticalAm, SunHours, "/nauticalam", "nautical_am", "  Nautical twilight:    ", PreciseCentre, nauticalAltitude, -1},
    {EventCivilAm, &SunEvents::civilAm, SunHours, "/civilam", "civil_am", "   Civil twilight:      ", PreciseCentre, civilAltitude, -1},
    {EventSunrise, &SunEvents::sunrise, SunHours, "/sunrise", "sunrise", "    Sunrise:            ", PreciseHorizon, 0.0, -1},
    {EventZenithHour, &SunEvents::zenithHour, SunHours, "/zenithhour", "transit", "     Zenith (noon):     ", PreciseOwn, 0.0, 0},
    {EventSunset, &SunEvents::sunset, SunHours, "/sunset", "sunset", "    Sunset:             ", PreciseHorizon, 0.0, +1},
    {EventCivilPm, &SunEvents::civilPm, SunHours, "/civilpm", "civil_pm", "   Civil twilight:      ", PreciseCentre, civilAltitude, +1},
    {EventNauticalPm, &SunEvents::nauticalPm, SunHours, "/nauticalpm", "nautical_pm", "  Nautical twilight:    ", PreciseCentre, nauticalAltitude, +1},
    {EventAstronomicalPm, &SunEvents::astronomicalPm, SunHours, "/astronomicalpm", "astronomical_pm", " Astronomical twilight: ", PreciseCentre, astronomicalAltitude, +1},
    {EventLastLight, &SunEvents::lastLight, SunHours, "/lastlight", "last_light", "Last light:             ", PreciseCentre, lightAltitude, +1},
    {EventAltitudeAm, &SunEvents::altitudeAm, SunHours, "/altitudeam", "altitude_am", nullptr, PreciseCustom, 0.0, -1},
    {EventAltitudePm, &SunEvents::altitudePm, SunHours, "/altitudepm", "altitude_pm", nullptr, PreciseCustom, 0.0, +1},
    {EventZenithAngle, &SunEvents::zenithAngle, SunDegrees, "/zenithangle", "transit_altitude", nullptr, PreciseOwn, 0.0, 0},
    {EventSunAltitude, &SunEvents::sunAltitude, SunDegrees, "/sunaltitude", "sun_altitude", nullptr, PreciseMoment, 0.0, 0},
    {EventSunAzimuth, &SunEvents::sunAzimuth, SunDegrees, "/sunazimuth", "sun_azimuth", nullptr, PreciseMoment, 0.0, 0},
    {EventPhase, &SunEvents::sunAltitude, SunWord, "/phase", "phase", nullptr, PreciseMoment, 0.0, 0},
};

const SunEventRow& sunEventRow(SunEventIndex index) {
    for (const SunEventRow& row : sunEventRows) {
        if (row.index == index) return row;
    }
    return sunEventRows[0];  // every index has its row; see the test of the table
}

const char* sunPhaseName(SunPhase phase) {
    switch (phase) {
    case PhaseDay: return "day";
    case PhaseCivil: return "civil";
    case PhaseNautical: return "nautical";
    case PhaseAstronomical: return "astronomical";
    default: return "night";
    }
}
