// How each event is named and shown in the answers, one row an event
// beside its row of the sky (solar/sun_day.h): its key in the answers for
// programs, its print option and help line, its line in the report, its
// word in a calendar or a message, the period it opens or closes, its
// column in a table of days, its part in the picture, and where it sits in
// JSON's objects. The rows stand in the order the answers write them, and
// writers ask this table by an event's name or role, never by place.
#pragma once

#include "solar/sun_day.h"

// How the full report prints a row.
enum ReportForm : int {
    ReportNone = 0,       // not in the report
    ReportAngle = 1,      // degrees, minutes, seconds, its letter and the decimal
    ReportTime = 2,       // a clock time and its decimal hours
    ReportTimeAngle = 3,  // a clock time continued by the angle of its `angle` row
    ReportChosen = 4,     // a clock time, labelled by the chosen altitude
};

// The picture's lines.
enum PictureLine : int {
    LineNone = 0,
    LineSunrise,
    LineSunset,
    LineTransit,
    LineAltitudeMorning,  // the first chosen altitude's
    LineAltitudeEvening,
    pictureLineKinds,
};

struct EventShown {
    SunEventIndex index;
    const char* key = nullptr;     // its name in JSON and in the tables of days
    // The print option that selects it alone ("Sunrise" for /Sunrise), and
    // that option's help line; the options of the usage text have none.
    const char* option = nullptr;
    const char* help = nullptr;
    ReportForm report = ReportNone;
    const char* label = nullptr;   // the report's 24-character label
    const char* word = nullptr;    // its name in a calendar's summary
    // A period (golden hour) is the time from its start row to its end
    // row: the start names the period and its end; the end says it closes
    // one, and is written with its start.
    const char* period = nullptr;
    int ends = -1;
    int closes = 0;
    int column = 0;                // its place among the table's columns; 0 none
    int calendar = 0;              // 1: in a calendar of days that selects no time
    PictureLine line = LineNone;
    // An altitude that may lie below the horizon: printed alone with its
    // minus sign (the almanac's own angles print their magnitude).
    int signedAngle = 0;
    // The key inside the answer's "moon" object, and the object within that
    // it sits in, or null; for a time that can come twice, the JSON list
    // that holds both.
    const char* member = nullptr;
    const char* within = nullptr;
    const char* list = nullptr;
};

// Every row, in the order of the report from the declination to last
// light, then the others in the order of the answers for programs, the
// Moon's before the Sun's at the moment (the order of the help lines).
extern const EventShown eventShownRows[sunEventCount];

// The row of an event, by its index.
extern const SunRowPlaces eventShownPlaces;
inline const EventShown& eventShown(int index) {
    const int at = index >= 0 && index < sunEventCount ? index : 0;
    return eventShownRows[eventShownPlaces.of[at]];
}

// The rows that are columns of a table of days, in the columns' order.
struct ShownColumns {
    int of[sunEventCount];  // indices
    int count;
};
extern const ShownColumns shownTableColumns;
