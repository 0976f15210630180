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

constexpr SunEventRow sunEventRows[sunEventCount] = {
    {EventDeclination, &SunEvents::declination, SunDegrees, "declination", nullptr, PreciseOwn, 0.0, 0},
    {EventDayLength, &SunEvents::dayLength, SunHours, "day_length", "Daylength:              ", PreciseOwn, 0.0, 0},
    {EventFirstLight, &SunEvents::firstLight, SunHours, "first_light", "First light:            ", PreciseCentre, lightAltitude, -1},
    {EventAstronomicalAm, &SunEvents::astronomicalAm, SunHours, "astronomical_am", " Astronomical twilight: ", PreciseCentre, astronomicalAltitude, -1},
    {EventNauticalAm, &SunEvents::nauticalAm, SunHours, "nautical_am", "  Nautical twilight:    ", PreciseCentre, nauticalAltitude, -1},
    {EventCivilAm, &SunEvents::civilAm, SunHours, "civil_am", "   Civil twilight:      ", PreciseCentre, civilAltitude, -1},
    {EventSunrise, &SunEvents::sunrise, SunHours, "sunrise", "    Sunrise:            ", PreciseHorizon, 0.0, -1},
    {EventZenithHour, &SunEvents::zenithHour, SunHours, "transit", "     Zenith (noon):     ", PreciseOwn, 0.0, 0},
    {EventSunset, &SunEvents::sunset, SunHours, "sunset", "    Sunset:             ", PreciseHorizon, 0.0, +1},
    {EventCivilPm, &SunEvents::civilPm, SunHours, "civil_pm", "   Civil twilight:      ", PreciseCentre, civilAltitude, +1},
    {EventNauticalPm, &SunEvents::nauticalPm, SunHours, "nautical_pm", "  Nautical twilight:    ", PreciseCentre, nauticalAltitude, +1},
    {EventAstronomicalPm, &SunEvents::astronomicalPm, SunHours, "astronomical_pm", " Astronomical twilight: ", PreciseCentre, astronomicalAltitude, +1},
    {EventLastLight, &SunEvents::lastLight, SunHours, "last_light", "Last light:             ", PreciseCentre, lightAltitude, +1},
    {EventAltitudeAm, &SunEvents::altitudeAm, SunHours, "altitude_am", nullptr, PreciseChosen, 0.0, -1},
    {EventAltitudePm, &SunEvents::altitudePm, SunHours, "altitude_pm", nullptr, PreciseChosen, 0.0, +1},
    {EventZenithAngle, &SunEvents::zenithAngle, SunDegrees, "transit_altitude", nullptr, PreciseOwn, 0.0, 0},
    {EventSunAltitude, &SunEvents::sunAltitude, SunDegrees, "sun_altitude", nullptr, PreciseMoment, 0.0, 0},
    {EventSunAzimuth, &SunEvents::sunAzimuth, SunDegrees, "sun_azimuth", nullptr, PreciseMoment, 0.0, 0},
    {EventPhase, &SunEvents::sunAltitude, SunWord, "phase", nullptr, PreciseMoment, 0.0, 0},
};

namespace {

// Where each index's row stands in the table.
struct RowPlaces {
    int of[sunEventCount];
};

constexpr RowPlaces placesOfRows() {
    RowPlaces places{};
    for (int i = 0; i < sunEventCount; ++i) places.of[sunEventRows[i].index] = i;
    return places;
}

constexpr RowPlaces rowPlaces = placesOfRows();

constexpr bool everyIndexHasItsRow() {
    for (int i = 0; i < sunEventCount; ++i) {
        if (sunEventRows[rowPlaces.of[i]].index != i) return false;
    }
    return true;
}
static_assert(everyIndexHasItsRow(), "each index of SunEventIndex has one row");

}  // namespace

const SunEventRow& sunEventRow(SunEventIndex index) {
    const int at = index >= 0 && index < sunEventCount ? index : 0;
    return sunEventRows[rowPlaces.of[at]];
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
