// The table of how each event is shown.
#include "present/event_shown.h"

// The report's labels are 24 characters, indented toward noon.
constexpr EventShown eventShownRows[sunEventCount] = {
    {.index = EventDeclination, .key = "declination", .option = "Declination", .report = ReportAngle,
     .column = 1300},
    {.index = EventDayLength, .key = "day_length", .option = "DayLength", .report = ReportTime,
     .label = "Daylength:              ", .column = 1200},
    {.index = EventFirstLight, .key = "first_light", .option = "FirstLight", .report = ReportTime,
     .label = "First light:            ", .word = "First light", .column = 100},
    {.index = EventAstronomicalAm, .key = "astronomical_am", .option = "AstronomicalAM", .report = ReportTime,
     .label = " Astronomical twilight: ", .word = "Astronomical dawn", .column = 200},
    {.index = EventNauticalAm, .key = "nautical_am", .option = "NauticalAM", .report = ReportTime,
     .label = "  Nautical twilight:    ", .word = "Nautical dawn", .column = 300},
    {.index = EventCivilAm, .key = "civil_am", .option = "CivilAM", .report = ReportTime,
     .label = "   Civil twilight:      ", .word = "Civil dawn", .column = 400},
    {.index = EventSunrise, .key = "sunrise", .option = "Sunrise", .report = ReportTime,
     .label = "    Sunrise:            ", .word = "Sunrise", .column = 500, .calendar = 1, .line = LineSunrise},
    {.index = EventZenithHour, .key = "transit", .option = "ZenithHour", .report = ReportTimeAngle,
     .label = "     Zenith (noon):     ", .word = "Solar noon", .column = 1100, .line = LineTransit},
    {.index = EventSunset, .key = "sunset", .option = "Sunset", .report = ReportTime,
     .label = "    Sunset:             ", .word = "Sunset", .column = 600, .calendar = 1, .line = LineSunset},
    {.index = EventCivilPm, .key = "civil_pm", .option = "CivilPM", .report = ReportTime,
     .label = "   Civil twilight:      ", .word = "Civil dusk", .column = 700},
    {.index = EventNauticalPm, .key = "nautical_pm", .option = "NauticalPM", .report = ReportTime,
     .label = "  Nautical twilight:    ", .word = "Nautical dusk", .column = 800},
    {.index = EventAstronomicalPm, .key = "astronomical_pm", .option = "AstronomicalPM", .report = ReportTime,
     .label = " Astronomical twilight: ", .word = "Astronomical dusk", .column = 900},
    {.index = EventLastLight, .key = "last_light", .option = "LastLight", .report = ReportTime,
     .label = "Last light:             ", .word = "Last light", .column = 1000},
    {.index = EventNadir, .key = "nadir", .option = "Nadir",
     .help = "Prints only solar midnight, the Sun's lowest before noon.", .word = "Solar midnight",
     .column = 1410},
    {.index = EventNadirAltitude, .key = "nadir_altitude", .option = "NadirAltitude",
     .help = "Prints only the Sun's altitude at solar midnight.", .column = 1420, .signedAngle = 1},
    {.index = EventBlueAmStart, .key = "blue_hour_am_start", .option = "BlueAM",
     .help = "Prints only the start of the morning blue hour, -6 to -4 deg.", .word = "Morning blue hour",
     .period = "blue_hour_am", .ends = EventBlueAmEnd, .column = 1430},
    {.index = EventBlueAmEnd, .key = "blue_hour_am_end", .option = "BlueAMEnd",
     .help = "Prints only the end of the morning blue hour.", .word = "End of the morning blue hour",
     .closes = 1, .column = 1440},
    {.index = EventGoldenAmStart, .key = "golden_hour_am_start", .option = "GoldenAM",
     .help = "Prints only the start of the morning golden hour, -4 to 6 deg.", .word = "Morning golden hour",
     .period = "golden_hour_am", .ends = EventGoldenAmEnd, .column = 1450},
    {.index = EventGoldenAmEnd, .key = "golden_hour_am_end", .option = "GoldenAMEnd",
     .help = "Prints only the end of the morning golden hour.", .word = "End of the morning golden hour",
     .closes = 1, .column = 1460},
    {.index = EventGoldenPmStart, .key = "golden_hour_pm_start", .option = "GoldenPM",
     .help = "Prints only the start of the evening golden hour, 6 to -4 deg.", .word = "Evening golden hour",
     .period = "golden_hour_pm", .ends = EventGoldenPmEnd, .column = 1470},
    {.index = EventGoldenPmEnd, .key = "golden_hour_pm_end", .option = "GoldenPMEnd",
     .help = "Prints only the end of the evening golden hour.", .word = "End of the evening golden hour",
     .closes = 1, .column = 1480},
    {.index = EventBluePmStart, .key = "blue_hour_pm_start", .option = "BluePM",
     .help = "Prints only the start of the evening blue hour, -4 to -6 deg.", .word = "Evening blue hour",
     .period = "blue_hour_pm", .ends = EventBluePmEnd, .column = 1490},
    {.index = EventBluePmEnd, .key = "blue_hour_pm_end", .option = "BluePMEnd",
     .help = "Prints only the end of the evening blue hour.", .word = "End of the evening blue hour",
     .closes = 1, .column = 1495},
    {.index = EventAltitudeAm, .key = "altitude_am", .option = "AltitudeAM",
     .help = "Prints only the morning time of /Altitude:DEG.", .report = ReportChosen,
     .word = "Morning altitude", .column = 1500, .line = LineAltitudeMorning},
    {.index = EventAltitudePm, .key = "altitude_pm", .option = "AltitudePM",
     .help = "Prints only the evening time of /Altitude:DEG.", .report = ReportChosen,
     .word = "Evening altitude", .column = 1501, .line = LineAltitudeEvening},
    {.index = EventAltitude2Am, .key = "altitude_am_2", .report = ReportChosen, .word = "Morning altitude",
     .column = 1502},
    {.index = EventAltitude2Pm, .key = "altitude_pm_2", .report = ReportChosen, .word = "Evening altitude",
     .column = 1503},
    {.index = EventAltitude3Am, .key = "altitude_am_3", .report = ReportChosen, .word = "Morning altitude",
     .column = 1504},
    {.index = EventAltitude3Pm, .key = "altitude_pm_3", .report = ReportChosen, .word = "Evening altitude",
     .column = 1505},
    {.index = EventAltitude4Am, .key = "altitude_am_4", .report = ReportChosen, .word = "Morning altitude",
     .column = 1506},
    {.index = EventAltitude4Pm, .key = "altitude_pm_4", .report = ReportChosen, .word = "Evening altitude",
     .column = 1507},
    {.index = EventAltitude5Am, .key = "altitude_am_5", .report = ReportChosen, .word = "Morning altitude",
     .column = 1508},
    {.index = EventAltitude5Pm, .key = "altitude_pm_5", .report = ReportChosen, .word = "Evening altitude",
     .column = 1509},
    {.index = EventAltitude6Am, .key = "altitude_am_6", .report = ReportChosen, .word = "Morning altitude",
     .column = 1510},
    {.index = EventAltitude6Pm, .key = "altitude_pm_6", .report = ReportChosen, .word = "Evening altitude",
     .column = 1511},
    {.index = EventAltitude7Am, .key = "altitude_am_7", .report = ReportChosen, .word = "Morning altitude",
     .column = 1512},
    {.index = EventAltitude7Pm, .key = "altitude_pm_7", .report = ReportChosen, .word = "Evening altitude",
     .column = 1513},
    {.index = EventAltitude8Am, .key = "altitude_am_8", .report = ReportChosen, .word = "Morning altitude",
     .column = 1514},
    {.index = EventAltitude8Pm, .key = "altitude_pm_8", .report = ReportChosen, .word = "Evening altitude",
     .column = 1515},
    // The Moon's, by its own solver, for a run that asks for the Moon.
    {.index = EventMoonRise, .key = "moon_rise", .option = "MoonRise",
     .help = "Prints only the first moonrise of the date (upper limb).", .word = "Moonrise", .column = 2000,
     .calendar = 1, .member = "rise", .list = "rises"},
    {.index = EventMoonRiseAgain, .key = "moon_rise_2", .word = "Moonrise", .calendar = 1},
    {.index = EventMoonSet, .key = "moon_set", .option = "MoonSet",
     .help = "Prints only the first moonset of the date.", .word = "Moonset", .column = 2100, .calendar = 1,
     .member = "set", .list = "sets"},
    {.index = EventMoonSetAgain, .key = "moon_set_2", .word = "Moonset", .calendar = 1},
    {.index = EventMoonTransit, .key = "moon_transit", .option = "MoonTransit",
     .help = "Prints only the Moon's transit, its crossing of the meridian.", .word = "Moon's transit",
     .column = 2200, .member = "transit"},
    {.index = EventMoonTransitAltitude, .key = "moon_transit_altitude", .member = "transit_altitude"},
    {.index = EventMoonIllumination, .key = "moon_illumination", .column = 2300, .member = "illumination"},
    {.index = EventMoonPhaseAngle, .key = "moon_phase_angle", .member = "phase_angle"},
    {.index = EventMoonWaxing, .key = "moon_waxing", .member = "waxing"},
    {.index = EventMoonPhase, .key = "moon_phase", .column = 2400, .member = "phase"},
    {.index = EventMoonDistance, .key = "moon_distance", .option = "MoonDistance",
     .help = "Prints only the Moon's distance from the Earth's centre, km.", .column = 4100,
     .member = "distance"},
    {.index = EventMoonObserverDistance, .key = "moon_observer_distance", .column = 4101,
     .member = "observer_distance"},
    {.index = EventMoonPerigeeDistance, .key = "moon_perigee_distance", .member = "perigee_distance"},
    {.index = EventMoonApogeeDistance, .key = "moon_apogee_distance", .member = "apogee_distance"},
    {.index = EventMoonNextNew, .key = "moon_next_new", .word = "New moon", .calendar = 1, .member = "new",
     .within = "next_phases"},
    {.index = EventMoonNextFirstQuarter, .key = "moon_next_first_quarter", .word = "First quarter",
     .calendar = 1, .member = "first_quarter", .within = "next_phases"},
    {.index = EventMoonNextFull, .key = "moon_next_full", .word = "Full moon", .calendar = 1, .member = "full",
     .within = "next_phases"},
    {.index = EventMoonNextLastQuarter, .key = "moon_next_last_quarter", .word = "Last quarter",
     .calendar = 1, .member = "last_quarter", .within = "next_phases"},
    {.index = EventMoonNextPerigee, .key = "moon_next_perigee", .member = "perigee", .within = "apsides"},
    {.index = EventMoonNextApogee, .key = "moon_next_apogee", .member = "apogee", .within = "apsides"},
    {.index = EventMoonIlluminationMoment, .key = "moon_illumination_moment", .option = "MoonIllumination",
     .help = "Prints only the Moon's lit part at the moment, in percent.", .member = "moon_illumination"},
    {.index = EventMoonPhaseMoment, .key = "moon_phase_moment", .option = "MoonPhase",
     .help = "Prints only the Moon's phase at the moment, such as full.", .member = "moon_phase"},
    {.index = EventMoonAltitude, .key = "moon_altitude", .option = "MoonAltitude",
     .help = "Prints only the Moon's altitude at the moment (/At).", .signedAngle = 1,
     .member = "moon_altitude"},
    {.index = EventMoonAzimuth, .key = "moon_azimuth", .option = "MoonAzimuth",
     .help = "Prints only the Moon's azimuth at the moment, east of north.", .member = "moon_azimuth"},
    {.index = EventZenithAngle, .key = "transit_altitude", .option = "ZenithAngle", .column = 1400},
    {.index = EventSunAltitude, .key = "sun_altitude", .option = "SunAltitude",
     .help = "Prints only the Sun's altitude at the moment.", .column = 1700, .signedAngle = 1,
     .member = "altitude"},
    {.index = EventSunAzimuth, .key = "sun_azimuth", .option = "SunAzimuth",
     .help = "Prints only the Sun's azimuth at the moment, east of north.", .column = 1800,
     .member = "azimuth"},
    {.index = EventPhase, .key = "phase", .option = "Phase",
     .help = "Prints only day, civil, nautical, astronomical or night.", .column = 1900},
    // The azimuths of the crossings, east of north, after every other
    // column.
    {.index = EventSunriseAzimuth, .key = "sunrise_azimuth", .option = "SunriseAzimuth",
     .help = "Prints only the Sun's azimuth at sunrise, east of north.", .column = 3000},
    {.index = EventSunsetAzimuth, .key = "sunset_azimuth", .option = "SunsetAzimuth",
     .help = "Prints only the Sun's azimuth at sunset.", .column = 3010},
    {.index = EventCivilAmAzimuth, .key = "civil_am_azimuth", .column = 3020},
    {.index = EventCivilPmAzimuth, .key = "civil_pm_azimuth", .column = 3030},
    {.index = EventNauticalAmAzimuth, .key = "nautical_am_azimuth", .column = 3040},
    {.index = EventNauticalPmAzimuth, .key = "nautical_pm_azimuth", .column = 3050},
    {.index = EventAstronomicalAmAzimuth, .key = "astronomical_am_azimuth", .column = 3060},
    {.index = EventAstronomicalPmAzimuth, .key = "astronomical_pm_azimuth", .column = 3070},
    {.index = EventMoonRiseAzimuth, .key = "moon_rise_azimuth", .option = "MoonRiseAzimuth",
     .help = "Prints only the Moon's azimuth at its first rise of the date.", .column = 3100},
    {.index = EventMoonSetAzimuth, .key = "moon_set_azimuth", .option = "MoonSetAzimuth",
     .help = "Prints only the Moon's azimuth at its first set of the date.", .column = 3110},
    // The crossings of the run's azimuths, after every other column.
    {.index = EventAzimuth1First, .key = "azimuth_first", .option = "AzimuthTime",
     .help = "Prints only the first time the Sun crosses /Azimuth:DEG.", .word = "Sun at azimuth", .column = 4000,
     .calendar = 1},
    {.index = EventAzimuth1FirstAltitude, .key = "azimuth_first_altitude", .column = 4001},
    {.index = EventAzimuth1Second, .key = "azimuth_second", .word = "Sun at azimuth", .column = 4002,
     .calendar = 1},
    {.index = EventAzimuth1SecondAltitude, .key = "azimuth_second_altitude", .column = 4003},
    {.index = EventAzimuth2First, .key = "azimuth_first_2", .word = "Sun at azimuth", .column = 4004,
     .calendar = 1},
    {.index = EventAzimuth2FirstAltitude, .key = "azimuth_first_altitude_2", .column = 4005},
    {.index = EventAzimuth2Second, .key = "azimuth_second_2", .word = "Sun at azimuth", .column = 4006,
     .calendar = 1},
    {.index = EventAzimuth2SecondAltitude, .key = "azimuth_second_altitude_2", .column = 4007},
    {.index = EventAzimuth3First, .key = "azimuth_first_3", .word = "Sun at azimuth", .column = 4008,
     .calendar = 1},
    {.index = EventAzimuth3FirstAltitude, .key = "azimuth_first_altitude_3", .column = 4009},
    {.index = EventAzimuth3Second, .key = "azimuth_second_3", .word = "Sun at azimuth", .column = 4010,
     .calendar = 1},
    {.index = EventAzimuth3SecondAltitude, .key = "azimuth_second_altitude_3", .column = 4011},
    {.index = EventAzimuth4First, .key = "azimuth_first_4", .word = "Sun at azimuth", .column = 4012,
     .calendar = 1},
    {.index = EventAzimuth4FirstAltitude, .key = "azimuth_first_altitude_4", .column = 4013},
    {.index = EventAzimuth4Second, .key = "azimuth_second_4", .word = "Sun at azimuth", .column = 4014,
     .calendar = 1},
    {.index = EventAzimuth4SecondAltitude, .key = "azimuth_second_altitude_4", .column = 4015},
    {.index = EventAzimuth5First, .key = "azimuth_first_5", .word = "Sun at azimuth", .column = 4016,
     .calendar = 1},
    {.index = EventAzimuth5FirstAltitude, .key = "azimuth_first_altitude_5", .column = 4017},
    {.index = EventAzimuth5Second, .key = "azimuth_second_5", .word = "Sun at azimuth", .column = 4018,
     .calendar = 1},
    {.index = EventAzimuth5SecondAltitude, .key = "azimuth_second_altitude_5", .column = 4019},
    {.index = EventAzimuth6First, .key = "azimuth_first_6", .word = "Sun at azimuth", .column = 4020,
     .calendar = 1},
    {.index = EventAzimuth6FirstAltitude, .key = "azimuth_first_altitude_6", .column = 4021},
    {.index = EventAzimuth6Second, .key = "azimuth_second_6", .word = "Sun at azimuth", .column = 4022,
     .calendar = 1},
    {.index = EventAzimuth6SecondAltitude, .key = "azimuth_second_altitude_6", .column = 4023},
    {.index = EventAzimuth7First, .key = "azimuth_first_7", .word = "Sun at azimuth", .column = 4024,
     .calendar = 1},
    {.index = EventAzimuth7FirstAltitude, .key = "azimuth_first_altitude_7", .column = 4025},
    {.index = EventAzimuth7Second, .key = "azimuth_second_7", .word = "Sun at azimuth", .column = 4026,
     .calendar = 1},
    {.index = EventAzimuth7SecondAltitude, .key = "azimuth_second_altitude_7", .column = 4027},
    {.index = EventAzimuth8First, .key = "azimuth_first_8", .word = "Sun at azimuth", .column = 4028,
     .calendar = 1},
    {.index = EventAzimuth8FirstAltitude, .key = "azimuth_first_altitude_8", .column = 4029},
    {.index = EventAzimuth8Second, .key = "azimuth_second_8", .word = "Sun at azimuth", .column = 4030,
     .calendar = 1},
    {.index = EventAzimuth8SecondAltitude, .key = "azimuth_second_altitude_8", .column = 4031},
};

namespace {

// Maps an event's index to the position of its row, so a lookup is two array reads and no search.
// The rows stand in the order the answers write them, and nothing here relies on that matching the
// order of the indices: code that holds an index goes through this map, as in
// eventShownRows[rowPlaces.of[index]]. Being constexpr, it can serve the checks and the sorting
// below while compiling.
constexpr SunRowPlaces rowPlaces = sunPlacesOf(eventShownRows);
// The lookups below use a place from the map without asking whether a row was found, so they lean
// on this check. The array has sunEventCount rows whatever the initialisers say: a row left out
// leaves a zeroed one at the end, whose index is 0 and whose key is null, and index 0 then stands
// twice. An event added to SunEventIndex therefore needs its row in the table before the program
// builds.
static_assert(sunEveryIndexOnce(eventShownRows, rowPlaces), "each index of SunEventIndex has one row of how it is shown");

// A period's start and end name each other.
constexpr bool periodsHold() {
    // The walk goes from the starts, since only a start holds the other row's index; an end
    // carries just the flag `closes`. A row that closes a period but is named by no start is not
    // looked for here.
    for (const EventShown& row : eventShownRows) {
        // The test of `ends` must come first: it is -1 in a row that opens no period, and the
        // short circuit keeps that from being used as an array index. As 0 is itself an event's
        // index, the mark for none has to be negative. For the morning blue hour, `ends` is
        // EventBlueAmEnd, whose row has closes = 1, and the start's own period is "blue_hour_am",
        // so the row passes.
        if (row.ends >= 0 && (eventShownRows[rowPlaces.of[row.ends]].closes != 1 || row.period == nullptr)) {
            // One bad row settles it: either the row it names as its end does not say that it
            // closes a period, or the start gives the period no name. The calendar, for one,
            // builds a period's UID from that name, and would fall back on the key of the start
            // alone.
            return false;
        }
    }
    // Reached when no start failed, which would include a table without periods.
    return true;
}
// Checked while compiling, so a period edited on one side alone stops the build and does not reach
// the writers, which follow `ends` without checking the row they arrive at.
static_assert(periodsHold(), "each period's start names its end");

// The rows with a column, ordered by it.
constexpr ShownColumns orderColumns() {
    // The braces zero the whole struct: the count has to start at 0, as it is also the next free
    // place. The places past the final count stay 0, which is a valid event index and no end mark,
    // so a reader must stop at `count`.
    ShownColumns columns{};
    // An insertion sort, written out so that it can run at compile time. Before each row the first
    // `count` entries are already in order, and the row is slid into its place among them. The
    // table's order and the columns' order do differ: solar noon stands between sunrise (500) and
    // sunset (600) in the table, but its column 1100 puts it after last light (1000).
    for (const EventShown& row : eventShownRows) {
        // A row that gives no column keeps the default 0 and is left out of the tables of days, as
        // the second moonrise is. Column numbers have to be positive for a row to appear; their
        // gaps mean nothing, as only their order is used.
        if (row.column <= 0) continue;
        // Opens a free place at the end and counts it at once. Each row adds at most one entry and
        // `of` has room for one per row, so the place is within the array.
        int at = columns.count++;
        // What is stored is an event's index, not its position in the table, so each comparison
        // goes back through rowPlaces to find the column. The test at > 0 comes first, as at - 1
        // would otherwise fall before the array. Since the comparison is strict, two rows with the
        // same column number would keep the order they have in the table.
        while (at > 0 && eventShownRows[rowPlaces.of[columns.of[at - 1]]].column > row.column) {
            // Moves the larger neighbour up into the open place, which leaves its old place open.
            // For example, declination (1300) comes first and takes place 0; day length (1200)
            // then moves it to place 1 and takes 0 itself; first light (100) moves both up by one,
            // giving 100, 1200, 1300. Astronomical dawn (200) next passes 1300 and 1200, stops at
            // 100 and lands in place 1.
            columns.of[at] = columns.of[at - 1];
            --at;
        }
        // Here the entry to the left, if there is one, has a column no larger than this row's, and
        // those to the right have larger ones, so the entries are in order again for the next row.
        columns.of[at] = row.index;
    }
    return columns;
}

}  // namespace

// The sorting is done by the compiler, so the table is ready before any code runs and no other
// file's start-up can see it unfilled. The header's extern declaration gives it external linkage,
// which a constexpr variable at namespace scope would not have by itself; that is why it stands
// outside the unnamed namespace.
constexpr ShownColumns shownTableColumns = orderColumns();

// Takes an event's index, not a position in the table, and returns a reference into the constant
// table, which lasts as long as the program and needs no release.
const EventShown& eventShown(int index) {
    // An index out of range, such as the -1 that stands for none in `ends`, or sunEventCount
    // itself, gives the row of index 0. The caller gets a real row and no sign of the mistake, so
    // one whose index may be none must test it first, as the calendar does with row.ends >= 0.
    const int at = index >= 0 && index < sunEventCount ? index : 0;
    // The index goes through the map and not straight into the table, so rows may be moved to
    // change the order of the answers without changing which row an event gets.
    return eventShownRows[rowPlaces.of[at]];
}
