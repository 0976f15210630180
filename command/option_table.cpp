// The table of options, and the help lines made from it.
#include "command/option_table.h"

#include "report/value_kinds.h"
#include "present/event_shown.h"

#include "characters/characters.h"
#include "command/value_readers.h"
#include "command/place_option.h"
#include "command/zone_option.h"
#include "calendar/time_units.h"
#include "console/console.h"
#include "report/line_format.h"
#include "report/usage_text.h"
#include "report/value_kinds.h"

namespace {

// A hundred times 366, so a full century always fits: the longest hundred calendar years have
// 36525 days.
constexpr double mostDays = 36600;          // a century
constexpr double rightAngle = 90.0;         // degrees; the altitude lies strictly within
constexpr double mostElevation = 20000.0;   // metres
// Bounds two options: /Offset runs from minus this to plus this, and /Late from 0 to it, so a
// change here moves both.
constexpr double mostOffset = minutesPerDay;  // minutes, a day either way
// Waiting for a day further than a year ahead is no job for this program.
constexpr double mostWaitDays = 366;
// What the options of a time of day take; their range is 0 to 24 hours.
const char clockTakes[] = "takes a time of day from 00:00 to 23:59:59, as HH:MM or HH:MM:SS";

// The help text's column of names, and what the usage text leaves out that
// is not an option: the zone as a bare number, and the spellings after two
// dashes.
constexpr int helpColumn = 17;
// Written as it stands, not through writeHelpLine, so its blanks are counted by hand: 4 letters
// and 13 blanks reach helpColumn, 17. A change of helpColumn must be carried into this text,
// dashesHelp and statusHelp.
const char zoneHelp[] = "zone             Hours west of Greenwich (5, -5.5); else the system's zone.\r\n";
const char dashesHelp[] = "--Name[=VALUE]   Any option by its name after two dashes: --json, --days=7.\r\n";
const char statusHelp[] =
    "Status           0 done; 1 a write failed under /Strict; 2 an argument refused;\r\n"
    "                 /Wait: 3 its time had passed, 4 it does not come, 5 stopped;\r\n"
    "                 /Watch: 0 ended by Q or Esc, 5 stopped;\r\n"
    "                 /Is: 0 the phase is one named, 1 it is not.\r\n";

// A row that selects a value of the request. `event` keeps its default, runNoEvent, and `help`
// stays null, so the row has no help line unless withHelpName adds one.
constexpr OptionRow place(const char* name, RunValue value, ItemKind kind) {
    OptionRow row{name, OptionKind::Item};
    row.value = value;
    row.itemKind = kind;
    return row;
}

// A null `help` leaves the option working but without a help line of its own.
constexpr OptionRow flag(const char* name, OptionFlag what, const char* help = nullptr,
                         OptionKind kind = OptionKind::Flag) {
    OptionRow row{name, kind};
    row.flag = what;
    row.help = help;
    return row;
}

// `low` and `high` serve twice: the reader gets them as the range to enforce, and `takes` and
// `help` are formats given the same numbers, so a %g in the text follows the range. A null `takes`
// goes with a row wrapped in explained, whose function words the refusal instead.
constexpr OptionRow valued(const char* name, OptionReader read, double low, double high,
                           const char* valueName, const char* takes, const char* help) {
    OptionRow row{name, OptionKind::Value};
    row.read = read;
    row.low = low;
    row.high = high;
    row.valueName = valueName;
    row.takes = takes;
    row.help = help;
    return row;
}

// A flag with a limit of its own, which it sets in the request.
constexpr OptionRow ranged(OptionRow row, double high) {
    // Replaces the upper bound alone; the row stays a Flag and `low` stays 0.
    row.high = high;
    return row;
}

// Takes the row by value and returns the changed copy, as the other wrappers do, which lets them
// nest inside the table: asking(ranged(flag(...))).
constexpr OptionRow explained(OptionRow row, OptionExplain explain) {
    row.explain = explain;
    return row;
}

// An option that asks for an answer of the table of answers.
constexpr OptionRow asking(OptionRow row, unsigned asks) {
    // Assigned, not combined: were asking nested twice, the outer value would replace the inner
    // one.
    row.asks = asks;
    return row;
}

// Overwrites the help the inner builder set, which is why /Places passes null there. `helpName`
// replaces the whole left column, so one line can speak for several rows: "/Lat /Lon /Long" stands
// on the Lat row, and Lon and Long have no help.
constexpr OptionRow withHelpName(OptionRow row, const char* helpName, const char* help) {
    row.helpName = helpName;
    row.help = help;
    return row;
}

}  // namespace

// The options of the usage text first, then the others in the order of
// their help lines.
const OptionRow optionRows[] = {
    place("Latitude", RunValue::Latitude, ItemKind::Angle),
    place("Longitude", RunValue::Longitude, ItemKind::Angle),
    place("TimeZone", RunValue::Zone, ItemKind::ZoneHours),
    flag("Adjust", OptionFlag::Adjust),
    flag("DMS", OptionFlag::WithSeconds),
    flag("HMS", OptionFlag::WithSeconds),
    flag("DM", OptionFlag::NoSeconds),
    flag("HM", OptionFlag::NoSeconds),
    flag("DD", OptionFlag::DecimalForm),
    flag("Symbols", OptionFlag::SymbolsOn),
    flag("NoSymbols", OptionFlag::SymbolsOff),

    flag("Precise", OptionFlag::Precise,
         "Solves each event to the half minute, on the date's own clock."),
    withHelpName(place("Lat", RunValue::Latitude, ItemKind::Angle), "/Lat /Lon /Long",
                 "Short forms of /Latitude and /Longitude."),
    place("Lon", RunValue::Longitude, ItemKind::Angle),
    place("Long", RunValue::Longitude, ItemKind::Angle),
    asking(flag("Json", OptionFlag::Json, "Prints the day's answer, solved precisely, as one JSON object."), AskJson),
    asking(flag("Ics", OptionFlag::Ics, "Prints the days' sunrise and sunset, or a time, as iCalendar."), AskIcs),
    asking(flag("Svg", OptionFlag::Svg, "Draws the days' night, twilights and day as one SVG picture."), AskSvg),
    asking(valued("Days", readDays, 1, mostDays, "N", "takes a whole number of days from %g to %g",
                  "Prints N days from the date, %g to %g, as JSON Lines or CSV."),
           AskDays),
    asking(flag("Moon", OptionFlag::Moon, "Adds the Moon's times and phase to /Json, /Days and /Ics."), AskMoon),
    asking(flag("Seasons", OptionFlag::Seasons, "Adds the year's equinoxes, solstices, perihelion, aphelion."),
           AskSeasons),
    asking(flag("Eclipse", OptionFlag::Eclipse, "Adds the next solar eclipse seen here and the next lunar one."),
           AskEclipse),
    asking(flag("Eclipses", OptionFlag::Eclipses, "Lists the eclipses seen here in the days, or the date's year."),
           AskEclipses),
    asking(valued("Every", readEvery, 1, minutesPerDay, "MIN", "takes whole minutes from %g to %g",
                  "Prints the Sun's place every MIN minutes of the day, as CSV."),
           AskEvery),
    explained(valued("Altitude", readAltitude, -rightAngle, rightAngle, "DEG", nullptr,
                     "Adds the times the Sun's centre crosses DEG degrees."),
              explainAltitude),
    explained(valued("Azimuth", readAzimuth, 0, 360, "DEG", nullptr,
                     "Adds the times the Sun crosses azimuth DEG, east of north."),
              explainAzimuth),
    // The print options of the day's events, from the table of events.
    OptionRow{"", OptionKind::Events},
    valued("At", readMoment, 0, hoursPerDay, "HH:MM[:SS]",
           clockTakes,
           "The moment for the Sun's and Moon's items and /Is; else now."),
    valued("Elevation", readElevation, 0, mostElevation, "M", "takes metres from %g to %g",
           "The eye's height, %g to %g metres; moves sunrise and sunset."),
    valued("Offset", readOffset, -mostOffset, mostOffset, "MIN", "takes minutes from %g to %g",
           "Adds %g to %g minutes to a single time printed."),
    valued("UTC", readUtc, -runMostZoneHours, runMostZoneHours, "+HH:MM",
           "takes Z or an offset from %g:00 to +%g:00, as +HH or +HH:MM",
           "The zone as ISO 8601 writes it, east positive; /UTC:Z is UTC."),
    explained(valued("Zone", readZone, 0, 0, "NAME", nullptr,
                     "A zone by name, each date on its clock: /Zone:Europe/Paris."),
              explainZone),
    flag("Zones", OptionFlag::Zones, "Lists the names /Zone takes, one a line.", OptionKind::Request),
    explained(valued("Place", readPlace, 0, 0, "NAME", nullptr,
                     "A place by name and its zone: /Place:Paris, /Place:Paris,US."),
              explainPlace),
    withHelpName(flag("Places", OptionFlag::Places, nullptr, OptionKind::Request), "/Places:TEXT",
                 "Lists the places TEXT names, one a line, most populous first."),
    asking(valued("Is", readPhases, 0, 0, "PHASE",
                  "takes day, civil, nautical, astronomical or night, joined by commas",
                  "Status 0 if the phase now (/At) is one of PHASE,..., else 1."),
           AskIs),
    asking(flag("Watch", OptionFlag::Watch, "Shows the day and the Sun live on the console; Q ends it."), AskWatch),
    asking(ranged(flag("Wait", OptionFlag::Wait, "Waits for the time printed, then ends; statuses below."), mostWaitDays),
           AskWait),
    valued("NotBefore", readNotBefore, 0, hoursPerDay, "HH:MM",
           clockTakes,
           "With /Wait: no earlier than HH:MM of the day."),
    valued("NotAfter", readNotAfter, 0, hoursPerDay, "HH:MM",
           clockTakes,
           "With /Wait: no later than HH:MM of the day."),
    valued("Late", readLate, 0, mostOffset, "MIN", "takes minutes from %g to %g",
           "With /Wait: a time up to MIN minutes past still ends with 0."),
    flag("Next", OptionFlag::Next, "With /Wait: a time past waits for the next day it comes."),
    flag("Strict", OptionFlag::Strict, "Refuses, with status 2, an argument it cannot understand."),
    flag("Help", OptionFlag::Help, "Prints this text; so do -h, --help and -?.", OptionKind::Request),
    flag("Version", OptionFlag::Version, "Prints the program's name and version; so does --version.",
         OptionKind::Request),
};
// Includes the Events row, which is a place marker and no option; code that walks the table must
// treat that row apart.
const int optionRowCount = sizeof optionRows / sizeof optionRows[0];

namespace {

// The print option of each event that has one, as a row of options.
struct EventOptions {
    // Room for one option per event; makeEventOptions counts on eventShownRows naming no more
    // options than there are events.
    OptionRow rows[sunEventCount];
    int count;
};

// Gathers the options from eventShownRows, so an event gains its print option there and not in
// optionRows. The rows keep that table's order, which becomes the order of their help lines.
EventOptions makeEventOptions() {
    EventOptions options{};
    for (const EventShown& event : eventShownRows) {
        if (event.option == nullptr) continue;
        OptionRow& row = options.rows[options.count++];
        row.name = event.option;
        row.kind = OptionKind::Item;
        row.event = event.index;
        // Looked up through the event's own row, so the option's item kind follows the event's
        // value kind and is not stated twice.
        row.itemKind = reportValueKind(sunEventRow(event.index).kind).item;
        row.help = event.help;
    }
    return options;
}

// Built on the first call and kept to the end of the program, so the pointers optionNamed hands
// out stay valid. Waiting for the first call also avoids reading the event tables while static
// objects of other files may still be under construction.
const EventOptions& eventOptions() {
    static const EventOptions options = makeEventOptions();
    return options;
}

// `name` is measured by `length` and may run on, as in "days=7" with length 4; `rowName` ends at
// its zero byte.
bool sameName(const char* name, int length, const char* rowName) {
    int i = 0;
    while (i < length && rowName[i] != '\0' && upperAscii(name[i]) == upperAscii(rowName[i])) ++i;
    // Both must end together: "day" stops before the 's' of "Days" and fails, and "dayss" outruns
    // it and fails. Length 0 matches an empty row name.
    return i == length && rowName[i] == '\0';
}

// Uses one buffer twice: for the padded name, then for the help text. "/Days:N" is 7 characters
// and gets 10 blanks; "/NotBefore:HH:MM" is 16 and gets 1. The row's `help` must not be null.
void writeHelpLine(const OptionRow& row) {
    char line[runTextBufferSize];
    int length = row.helpName != nullptr
                     ? reportFormat(line, reportLineWidth, "%s", row.helpName)
                     : reportFormat(line, reportLineWidth, "/%s%s%s", row.name,
                                    row.valueName != nullptr ? ":" : "",
                                    row.valueName != nullptr ? row.valueName : "");
    // One blank at least after a name as long as the column.
    do {
        line[length++] = ' ';
    } while (length < helpColumn);
    line[length] = '\0';
    consoleWriteOutput(line);
    // The help text is itself the format: in the Days row "%g to %g" prints as "1 to 36600". A
    // help without %g leaves both numbers unused, and a literal percent sign would have to be
    // written as %%.
    reportFormat(line, reportLineWidth, row.help, row.low, row.high);
    consoleWriteOutput(line);
    consoleWriteOutput("\r\n");
}

}  // namespace

// Searches optionRows first and the events' options second, so a name in both would mean the
// table's row. The pointer returned refers to static storage, which the caller does not free.
const OptionRow* optionNamed(const char* name, int length) {
    for (const OptionRow& row : optionRows) {
        // The Events row is named "", which a name of length 0 would match, so it is passed over
        // by its kind.
        if (row.kind != OptionKind::Events && sameName(name, length, row.name)) return &row;
    }
    const EventOptions& events = eventOptions();
    for (int i = 0; i < events.count; ++i) {
        if (sameName(name, length, events.rows[i].name)) return &events.rows[i];
    }
    return nullptr;
}

void optionWriteHelp() {
    printUsage();
    consoleWriteOutput(zoneHelp);
    for (const OptionRow& row : optionRows) {
        if (row.kind == OptionKind::Events) {
            // The marker row is replaced by the events' own lines here, which puts them between
            // /Azimuth and /At.
            const EventOptions& events = eventOptions();
            for (int i = 0; i < events.count; ++i) {
                // An event option without help is still found by optionNamed; it just has no line
                // here.
                if (events.rows[i].help != nullptr) writeHelpLine(events.rows[i]);
            }
        } else if (row.help != nullptr) {
            writeHelpLine(row);
        }
    }
    consoleWriteOutput(dashesHelp);
    // Stands after the rows because the help of /Wait points to "statuses below".
    consoleWriteOutput(statusHelp);
}
