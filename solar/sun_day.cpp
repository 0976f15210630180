// The table of the day's events.
#include "solar/sun_day.h"

namespace {

// Altitudes of the Sun's centre, degrees: civil, nautical and astronomical
// twilight, and first and last light as the default model has them.
constexpr double civilAltitude = -6.0;
constexpr double nauticalAltitude = -12.0;
constexpr double astronomicalAltitude = -18.0;
constexpr double lightAltitude = -24.0;
// Blue hour and golden hour as photographers take them, on the centre:
// blue from -6 to -4 degrees, golden from -4 to +6.
constexpr double blueAltitude = -6.0;
constexpr double goldenAltitude = -4.0;
constexpr double goldenTopAltitude = 6.0;

}  // namespace

// The report's labels are 24 characters, indented toward noon.
constexpr SunEventRow sunEventRows[sunEventCount] = {
    {.index = EventDeclination, .kind = SunDegrees, .key = "declination", .option = "Declination",
     .report = ReportAngle, .almanac = &SunEvents::declination, .column = 1300},
    {.index = EventDayLength, .kind = SunLength, .key = "day_length", .option = "DayLength",
     .report = ReportTime, .label = "Daylength:              ", .almanac = &SunEvents::dayLength, .column = 1200},
    {.index = EventFirstLight, .key = "first_light", .option = "FirstLight", .report = ReportTime,
     .label = "First light:            ", .word = "First light", .rule = PreciseCentre, .altitude = lightAltitude,
     .side = -1, .almanac = &SunEvents::firstLight, .column = 100},
    {.index = EventAstronomicalAm, .key = "astronomical_am", .option = "AstronomicalAM", .report = ReportTime,
     .label = " Astronomical twilight: ", .word = "Astronomical dawn", .rule = PreciseCentre,
     .altitude = astronomicalAltitude, .side = -1, .almanac = &SunEvents::astronomicalAm, .column = 200,
     .band = BandAstronomical},
    {.index = EventNauticalAm, .key = "nautical_am", .option = "NauticalAM", .report = ReportTime,
     .label = "  Nautical twilight:    ", .word = "Nautical dawn", .rule = PreciseCentre,
     .altitude = nauticalAltitude, .side = -1, .almanac = &SunEvents::nauticalAm, .column = 300,
     .band = BandNautical},
    {.index = EventCivilAm, .key = "civil_am", .option = "CivilAM", .report = ReportTime,
     .label = "   Civil twilight:      ", .word = "Civil dawn", .rule = PreciseCentre, .altitude = civilAltitude,
     .side = -1, .almanac = &SunEvents::civilAm, .column = 400, .band = BandCivil},
    {.index = EventSunrise, .key = "sunrise", .option = "Sunrise", .report = ReportTime,
     .label = "    Sunrise:            ", .word = "Sunrise", .rule = PreciseHorizon, .side = -1,
     .almanac = &SunEvents::sunrise, .column = 500, .calendar = 1, .band = BandDay, .line = LineSunrise},
    {.index = EventZenithHour, .key = "transit", .option = "ZenithHour", .report = ReportTimeAngle,
     .label = "     Zenith (noon):     ", .word = "Solar noon", .almanac = &SunEvents::zenithHour,
     .angle = EventZenithAngle, .column = 1100, .line = LineTransit},
    {.index = EventSunset, .key = "sunset", .option = "Sunset", .report = ReportTime,
     .label = "    Sunset:             ", .word = "Sunset", .rule = PreciseHorizon, .side = +1,
     .almanac = &SunEvents::sunset, .column = 600, .calendar = 1, .band = BandDay, .line = LineSunset},
    {.index = EventCivilPm, .key = "civil_pm", .option = "CivilPM", .report = ReportTime,
     .label = "   Civil twilight:      ", .word = "Civil dusk", .rule = PreciseCentre, .altitude = civilAltitude,
     .side = +1, .almanac = &SunEvents::civilPm, .column = 700, .band = BandCivil},
    {.index = EventNauticalPm, .key = "nautical_pm", .option = "NauticalPM", .report = ReportTime,
     .label = "  Nautical twilight:    ", .word = "Nautical dusk", .rule = PreciseCentre,
     .altitude = nauticalAltitude, .side = +1, .almanac = &SunEvents::nauticalPm, .column = 800,
     .band = BandNautical},
    {.index = EventAstronomicalPm, .key = "astronomical_pm", .option = "AstronomicalPM", .report = ReportTime,
     .label = " Astronomical twilight: ", .word = "Astronomical dusk", .rule = PreciseCentre,
     .altitude = astronomicalAltitude, .side = +1, .almanac = &SunEvents::astronomicalPm, .column = 900,
     .band = BandAstronomical},
    {.index = EventLastLight, .key = "last_light", .option = "LastLight", .report = ReportTime,
     .label = "Last light:             ", .word = "Last light", .rule = PreciseCentre, .altitude = lightAltitude,
     .side = +1, .almanac = &SunEvents::lastLight, .column = 1000},
    {.index = EventNadir, .key = "nadir", .option = "Nadir",
     .help = "Prints only solar midnight, the Sun's lowest before noon.", .word = "Solar midnight",
     .rule = PreciseNadir, .angle = EventNadirAltitude, .column = 1410},
    {.index = EventNadirAltitude, .kind = SunDegrees, .key = "nadir_altitude", .option = "NadirAltitude",
     .help = "Prints only the Sun's altitude at solar midnight.", .column = 1420, .signedAngle = 1},
    {.index = EventBlueAmStart, .key = "blue_hour_am_start", .option = "BlueAM",
     .help = "Prints only the start of the morning blue hour, -6 to -4 deg.", .word = "Morning blue hour",
     .rule = PreciseCentre, .altitude = blueAltitude, .side = -1, .period = "blue_hour_am",
     .ends = EventBlueAmEnd, .column = 1430},
    {.index = EventBlueAmEnd, .key = "blue_hour_am_end", .option = "BlueAMEnd",
     .help = "Prints only the end of the morning blue hour.", .word = "End of the morning blue hour",
     .rule = PreciseCentre, .altitude = goldenAltitude, .side = -1, .closes = 1, .column = 1440},
    {.index = EventGoldenAmStart, .key = "golden_hour_am_start", .option = "GoldenAM",
     .help = "Prints only the start of the morning golden hour, -4 to 6 deg.", .word = "Morning golden hour",
     .rule = PreciseCentre, .altitude = goldenAltitude, .side = -1, .period = "golden_hour_am",
     .ends = EventGoldenAmEnd, .column = 1450},
    {.index = EventGoldenAmEnd, .key = "golden_hour_am_end", .option = "GoldenAMEnd",
     .help = "Prints only the end of the morning golden hour.", .word = "End of the morning golden hour",
     .rule = PreciseCentre, .altitude = goldenTopAltitude, .side = -1, .closes = 1, .column = 1460},
    {.index = EventGoldenPmStart, .key = "golden_hour_pm_start", .option = "GoldenPM",
     .help = "Prints only the start of the evening golden hour, 6 to -4 deg.", .word = "Evening golden hour",
     .rule = PreciseCentre, .altitude = goldenTopAltitude, .side = +1, .period = "golden_hour_pm",
     .ends = EventGoldenPmEnd, .column = 1470},
    {.index = EventGoldenPmEnd, .key = "golden_hour_pm_end", .option = "GoldenPMEnd",
     .help = "Prints only the end of the evening golden hour.", .word = "End of the evening golden hour",
     .rule = PreciseCentre, .altitude = goldenAltitude, .side = +1, .closes = 1, .column = 1480},
    {.index = EventBluePmStart, .key = "blue_hour_pm_start", .option = "BluePM",
     .help = "Prints only the start of the evening blue hour, -4 to -6 deg.", .word = "Evening blue hour",
     .rule = PreciseCentre, .altitude = goldenAltitude, .side = +1, .period = "blue_hour_pm",
     .ends = EventBluePmEnd, .column = 1490},
    {.index = EventBluePmEnd, .key = "blue_hour_pm_end", .option = "BluePMEnd",
     .help = "Prints only the end of the evening blue hour.", .word = "End of the evening blue hour",
     .rule = PreciseCentre, .altitude = blueAltitude, .side = +1, .closes = 1, .column = 1495},
    {.index = EventAltitudeAm, .key = "altitude_am", .option = "AltitudeAM",
     .help = "Prints only the morning time of /Altitude:DEG.", .report = ReportChosen,
     .word = "Morning altitude", .rule = PreciseChosen, .side = -1, .column = 1500,
     .line = LineAltitudeMorning},
    {.index = EventAltitudePm, .key = "altitude_pm", .option = "AltitudePM",
     .help = "Prints only the evening time of /Altitude:DEG.", .report = ReportChosen,
     .word = "Evening altitude", .rule = PreciseChosen, .side = +1, .column = 1501,
     .line = LineAltitudeEvening},
    {.index = EventAltitude2Am, .key = "altitude_am_2", .report = ReportChosen, .word = "Morning altitude",
     .rule = PreciseChosen, .side = -1, .slot = 1, .column = 1502},
    {.index = EventAltitude2Pm, .key = "altitude_pm_2", .report = ReportChosen, .word = "Evening altitude",
     .rule = PreciseChosen, .side = +1, .slot = 1, .column = 1503},
    {.index = EventAltitude3Am, .key = "altitude_am_3", .report = ReportChosen, .word = "Morning altitude",
     .rule = PreciseChosen, .side = -1, .slot = 2, .column = 1504},
    {.index = EventAltitude3Pm, .key = "altitude_pm_3", .report = ReportChosen, .word = "Evening altitude",
     .rule = PreciseChosen, .side = +1, .slot = 2, .column = 1505},
    {.index = EventAltitude4Am, .key = "altitude_am_4", .report = ReportChosen, .word = "Morning altitude",
     .rule = PreciseChosen, .side = -1, .slot = 3, .column = 1506},
    {.index = EventAltitude4Pm, .key = "altitude_pm_4", .report = ReportChosen, .word = "Evening altitude",
     .rule = PreciseChosen, .side = +1, .slot = 3, .column = 1507},
    {.index = EventAltitude5Am, .key = "altitude_am_5", .report = ReportChosen, .word = "Morning altitude",
     .rule = PreciseChosen, .side = -1, .slot = 4, .column = 1508},
    {.index = EventAltitude5Pm, .key = "altitude_pm_5", .report = ReportChosen, .word = "Evening altitude",
     .rule = PreciseChosen, .side = +1, .slot = 4, .column = 1509},
    {.index = EventAltitude6Am, .key = "altitude_am_6", .report = ReportChosen, .word = "Morning altitude",
     .rule = PreciseChosen, .side = -1, .slot = 5, .column = 1510},
    {.index = EventAltitude6Pm, .key = "altitude_pm_6", .report = ReportChosen, .word = "Evening altitude",
     .rule = PreciseChosen, .side = +1, .slot = 5, .column = 1511},
    {.index = EventAltitude7Am, .key = "altitude_am_7", .report = ReportChosen, .word = "Morning altitude",
     .rule = PreciseChosen, .side = -1, .slot = 6, .column = 1512},
    {.index = EventAltitude7Pm, .key = "altitude_pm_7", .report = ReportChosen, .word = "Evening altitude",
     .rule = PreciseChosen, .side = +1, .slot = 6, .column = 1513},
    {.index = EventAltitude8Am, .key = "altitude_am_8", .report = ReportChosen, .word = "Morning altitude",
     .rule = PreciseChosen, .side = -1, .slot = 7, .column = 1514},
    {.index = EventAltitude8Pm, .key = "altitude_pm_8", .report = ReportChosen, .word = "Evening altitude",
     .rule = PreciseChosen, .side = +1, .slot = 7, .column = 1515},
    // The Moon's, by its own solver, for a run that asks for the Moon.
    {.index = EventMoonRise, .key = "moon_rise", .option = "MoonRise",
     .help = "Prints only the first moonrise of the date (upper limb).",
     .word = "Moonrise", .column = 2000, .calendar = 1, .body = BodyMoon, .moon = &MoonDay::rise,
     .moonState = &MoonDay::riseState, .member = "rise", .again = EventMoonRiseAgain, .list = "rises"},
    {.index = EventMoonRiseAgain, .key = "moon_rise_2", .word = "Moonrise", .calendar = 1, .body = BodyMoon,
     .moon = &MoonDay::riseAgain, .moonState = &MoonDay::riseAgainState},
    {.index = EventMoonSet, .key = "moon_set", .option = "MoonSet", .help = "Prints only the first moonset of the date.",
     .word = "Moonset", .column = 2100, .calendar = 1, .body = BodyMoon, .moon = &MoonDay::set,
     .moonState = &MoonDay::setState, .member = "set", .again = EventMoonSetAgain, .list = "sets"},
    {.index = EventMoonSetAgain, .key = "moon_set_2", .word = "Moonset", .calendar = 1, .body = BodyMoon,
     .moon = &MoonDay::setAgain, .moonState = &MoonDay::setAgainState},
    {.index = EventMoonTransit, .key = "moon_transit", .option = "MoonTransit",
     .help = "Prints only the Moon's transit, its crossing of the meridian.", .word = "Moon's transit",
     .angle = EventMoonTransitAltitude, .column = 2200, .body = BodyMoon, .moon = &MoonDay::transit,
     .moonState = &MoonDay::transitState, .member = "transit"},
    {.index = EventMoonTransitAltitude, .kind = SunDegrees, .key = "moon_transit_altitude", .body = BodyMoon,
     .moon = &MoonDay::transitAltitude, .member = "transit_altitude"},
    {.index = EventMoonIllumination, .kind = SunFraction, .key = "moon_illumination", .column = 2300,
     .body = BodyMoon, .moon = &MoonDay::illumination, .member = "illumination"},
    {.index = EventMoonPhaseAngle, .kind = SunDegrees, .key = "moon_phase_angle", .body = BodyMoon,
     .moon = &MoonDay::phaseAngle, .member = "phase_angle"},
    {.index = EventMoonWaxing, .kind = SunTruth, .key = "moon_waxing", .body = BodyMoon, .moon = &MoonDay::waxing,
     .member = "waxing"},
    {.index = EventMoonPhase, .kind = SunWord, .key = "moon_phase", .column = 2400, .body = BodyMoon,
     .moon = &MoonDay::phaseName, .member = "phase"},
    {.index = EventMoonNextNew, .key = "moon_next_new", .word = "New moon", .body = BodyMoon,
     .moon = &MoonDay::nextNew, .member = "new", .within = "next_phases"},
    {.index = EventMoonNextFirstQuarter, .key = "moon_next_first_quarter", .word = "First quarter",
     .body = BodyMoon, .moon = &MoonDay::nextFirstQuarter, .member = "first_quarter", .within = "next_phases"},
    {.index = EventMoonNextFull, .key = "moon_next_full", .word = "Full moon", .body = BodyMoon,
     .moon = &MoonDay::nextFull, .member = "full", .within = "next_phases"},
    {.index = EventMoonNextLastQuarter, .key = "moon_next_last_quarter", .word = "Last quarter",
     .body = BodyMoon, .moon = &MoonDay::nextLastQuarter, .member = "last_quarter", .within = "next_phases"},
    {.index = EventMoonIlluminationMoment, .kind = SunFraction, .key = "moon_illumination_moment",
     .option = "MoonIllumination", .help = "Prints only the Moon's lit part at the moment, in percent.",
     .rule = PreciseMoment, .body = BodyMoon, .moon = &MoonDay::illuminationMoment, .member = "moon_illumination"},
    {.index = EventMoonPhaseMoment, .kind = SunWord, .key = "moon_phase_moment", .option = "MoonPhase",
     .help = "Prints only the Moon's phase at the moment, such as full.", .rule = PreciseMoment,
     .body = BodyMoon, .moon = &MoonDay::phaseNameMoment, .member = "moon_phase"},
    {.index = EventMoonAltitude, .kind = SunDegrees, .key = "moon_altitude", .option = "MoonAltitude",
     .help = "Prints only the Moon's altitude at the moment (/At).", .rule = PreciseMoment,
     .body = BodyMoon, .signedAngle = 1, .moon = &MoonDay::altitude, .member = "moon_altitude"},
    {.index = EventMoonAzimuth, .kind = SunDegrees, .key = "moon_azimuth", .option = "MoonAzimuth",
     .help = "Prints only the Moon's azimuth at the moment, east of north.", .rule = PreciseMoment,
     .body = BodyMoon, .moon = &MoonDay::azimuth, .member = "moon_azimuth"},
    {.index = EventZenithAngle, .kind = SunDegrees, .key = "transit_altitude", .option = "ZenithAngle",
     .almanac = &SunEvents::zenithAngle, .column = 1400},
    {.index = EventSunAltitude, .kind = SunDegrees, .key = "sun_altitude", .option = "SunAltitude",
     .help = "Prints only the Sun's altitude at the moment.", .rule = PreciseMoment, .column = 1700,
     .signedAngle = 1, .member = "altitude"},
    {.index = EventSunAzimuth, .kind = SunDegrees, .key = "sun_azimuth", .option = "SunAzimuth",
     .help = "Prints only the Sun's azimuth at the moment, east of north.", .rule = PreciseMoment,
     .column = 1800, .member = "azimuth"},
    {.index = EventPhase, .kind = SunWord, .key = "phase", .option = "Phase",
     .help = "Prints only day, civil, nautical, astronomical or night.", .rule = PreciseMoment,
     .column = 1900},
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

// A period's start and end name each other, and a companion angle is an
// angle.
constexpr bool periodsAndAnglesHold() {
    for (const SunEventRow& row : sunEventRows) {
        if (row.ends >= 0 && (sunEventRows[rowPlaces.of[row.ends]].closes != 1 || row.period == nullptr)) {
            return false;
        }
        if (row.angle >= 0 && sunEventRows[rowPlaces.of[row.angle]].kind != SunDegrees) return false;
    }
    return true;
}
static_assert(periodsAndAnglesHold(), "periods and extremes name rows of the right kind");

// Every chosen slot has its morning and its evening row, from slot 0 up.
constexpr int chosenRows() {
    int count = 0;
    for (const SunEventRow& row : sunEventRows) count += row.rule == PreciseChosen ? 1 : 0;
    return count;
}
constexpr bool chosenPairsHold() {
    for (int slot = 0; slot < chosenRows() / 2; ++slot) {
        int sides = 0;
        for (const SunEventRow& row : sunEventRows) {
            if (row.rule == PreciseChosen && row.slot == slot) sides += row.side < 0 ? 1 : 2;
        }
        if (sides != 3) return false;
    }
    return chosenRows() % 2 == 0 && chosenRows() / 2 <= sunChosenRoom;
}
static_assert(chosenPairsHold(), "each chosen altitude has a morning and an evening row");

// The rows with a column, ordered by it.
constexpr SunColumns orderColumns() {
    SunColumns columns{};
    for (const SunEventRow& row : sunEventRows) {
        if (row.column <= 0) continue;
        int at = columns.count++;
        while (at > 0 && sunEventRows[rowPlaces.of[columns.of[at - 1]]].column > row.column) {
            columns.of[at] = columns.of[at - 1];
            --at;
        }
        columns.of[at] = row.index;
    }
    return columns;
}
struct BandEdges {
    SunBandEdges of[pictureBandCount];
};

constexpr BandEdges edgesOfBands() {
    BandEdges edges{};
    for (const SunEventRow& row : sunEventRows) {
        if (row.band == BandNone) continue;
        (row.side < 0 ? edges.of[row.band].morning : edges.of[row.band].evening) = row.index;
    }
    return edges;
}
constexpr BandEdges bandEdges = edgesOfBands();

}  // namespace

constexpr SunColumns sunTableColumns = orderColumns();

const SunBandEdges& sunBandEdges(PictureBand band) {
    return bandEdges.of[band > BandNone && band < pictureBandCount ? band : BandDay];
}

const SunEventRow& sunEventRow(int index) {
    const int at = index >= 0 && index < sunEventCount ? index : 0;
    return sunEventRows[rowPlaces.of[at]];
}

int sunMostChosen() { return chosenRows() / 2; }

void sunDayTakeAlmanac(const SunEvents& events, SunDay& day) {
    for (const SunEventRow& row : sunEventRows) {
        day.value[row.index] = row.almanac != nullptr ? events.*row.almanac : 0.0;
    }
}

void sunDayTakeMoon(const MoonDay& moon, SunDay& day) {
    for (const SunEventRow& row : sunEventRows) {
        if (row.moon == nullptr) continue;
        day.value[row.index] = moon.*row.moon;
        day.dayShift[row.index] = 0;
        day.state[row.index] = row.moonState != nullptr ? moon.*row.moonState : Happens;
    }
}

const char* sunWordOf(const SunDay& day, int index) {
    if (sunEventRow(index).kind == SunTruth) return day.value[index] != 0.0 ? "true" : "false";
    if (sunEventRow(index).body != BodyMoon) return sunPhaseName(day.phase);
    const double name = day.value[index];
    const bool known = name >= static_cast<double>(MoonNew) && name <= static_cast<double>(MoonWaningCrescent);
    return moonPhaseWord(known ? static_cast<MoonPhaseName>(static_cast<int>(name)) : MoonNew);
}

SunPhase sunPhaseAtHours(const SunDay& day, double hours) {
    // The bands of light, brightest first, by the phase each makes.
    constexpr PictureBand brightest[] = {BandDay, BandCivil, BandNautical, BandAstronomical};
    constexpr SunPhase phases[] = {PhaseDay, PhaseCivil, PhaseNautical, PhaseAstronomical};
    constexpr double never = 1e9;  // hours beyond any day
    for (int i = 0; i < 4; ++i) {
        const SunBandEdges& bound = sunBandEdges(brightest[i]);
        const EventState morning = day.state[bound.morning];
        const EventState evening = day.state[bound.evening];
        if (morning == StaysAbove && evening == StaysAbove) return phases[i];
        if (morning == StaysBelow || evening == StaysBelow) continue;
        const double from = morning == Happens ? day.value[bound.morning] : -never;
        const double to = evening == Happens ? day.value[bound.evening] : never;
        if (hours >= from && hours < to) return phases[i];
    }
    return PhaseNight;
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
