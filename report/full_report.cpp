// The full report, row by row. Every label is 24 characters wide so that
// every value starts in column 25; the events run in time order from first
// light to last light, indented toward noon and out again.
#include "report/full_report.h"

#include "console/console.h"
#include "present/event_shown.h"
#include "report/line_format.h"
#include "report/sexagesimal.h"
#include "solar/solar_constants.h"

#include <cmath>

namespace {

const char title[] = "\r\nDaymarks\r\n=========\r\n";
const char latitudeRow[] = "Latitude:               %3.f%c %02.f' %02g\" %c (%f%c)\r\n";
const char longitudeRow[] = "Longitude:              %3.f%c %02.f' %02g\" %c (%f%c)\r\n";
const char dateRow[] = "Date:                   %04u-%02u-%02u\r\n";
const char zoneRow[] = "Time zone:              %g(%c) ";
const char declinationRow[] = "Declination:            %.f%c %02.f' %02g\" %c (%f%c)\r\n";
const char zenithAngleTail[] = " %.f%c %02.f' %02g\" %c (%f%c%c)\r\n";

// The time rows: a 24-character label and the time. The zenith row alone
// has no line end, since the zenith angle continues it.
const char timeRow[] = "%s%02.f:%02.f:%02.f (%fh)\r\n";
const char zenithRow[] = "%s%02.f:%02.f:%02.f (%fh)";
// An event that does not happen that day (precise mode only).
const char missingEventRow[] = "%s--:--:-- (Sun stays %s)\r\n";

// The label of a crossing of the chosen altitude: "Altitude 6° morning:".
const char chosenLabelText[] = "Altitude %g%c %s:";
constexpr int labelWidth = 24;

constexpr char unknownZoneLetter = 'J';
constexpr int greenwichIndex = 12;     // Z
// Whole minutes outside this span cannot give a quotient within -12..14;
// testing it first keeps the conversion to int within range.
constexpr double zoneMinutesSpan = 1e6;

// Angle rows: degrees, minutes, seconds with their fraction, a letter, and
// the signed value.
void printAngleRow(char* buffer, const char* format, double value, char positive,
                   char negative) {
    SexagesimalParts parts;
    splitSexagesimal(value, parts);
    reportFormat(buffer, reportLineWidth, format, std::floor(parts.whole), reportDegreeSign,
                 std::floor(parts.minutes), parts.seconds, parts.negative ? negative : positive,
                 value, reportDegreeSign);
    consoleWriteOutput(buffer);
}

// Time rows show the clock fields of the magnitude, so a negative time's
// sign shows only in the decimal hours. An event that does not happen says
// which side of its altitude the Sun stays on.
void printTimeRow(char* buffer, const SunEventRow& row, const char* label, const SunDay& day,
                  const char* format) {
    const EventState state = day.state[row.index];
    if (state != Happens) {
        reportFormat(buffer, reportLineWidth, missingEventRow, label,
                     state == StaysAbove ? "above" : "below");
    } else {
        // The clock fields are those of the hour of the day; the decimal
        // hours count from 0:00 of the date (the same under the default
        // model, whose times are never moved to another day).
        SexagesimalParts parts;
        splitSexagesimal(sunClockHours(day, row.index), parts);
        reportFormat(buffer, reportLineWidth, format, label, std::floor(parts.whole),
                     std::floor(parts.minutes), std::floor(parts.seconds), sunHoursFromDate(day, row.index));
    }
    consoleWriteOutput(buffer);
}

// The label of a crossing of the chosen altitude, as wide as the others
// (or wider, for an altitude of many digits, with one blank after it).
void chosenLabel(const RunRequest& request, const SunEventRow& row, char* label) {
    int length = reportFormat(label, reportLineWidth - 1, chosenLabelText, request.altitudes[row.slot],
                              reportDegreeSign, row.side < 0 ? "morning" : "evening");
    do {
        label[length++] = ' ';
    } while (length < labelWidth);
    label[length] = '\0';
}

// The zone name in force, converted to the ANSI code page in a block of its
// own, or nothing.
void printZoneName(const DayZone& zone) {
    if (zone.state != TIME_ZONE_ID_STANDARD && zone.state != TIME_ZONE_ID_DAYLIGHT) return;
    const WCHAR* name = zone.name;
    const UINT codePage = GetACP();
    const int needed = WideCharToMultiByte(codePage, 0, name, -1, nullptr, 0, nullptr, nullptr);
    if (needed <= 0) return;
    char* converted = static_cast<char*>(LocalAlloc(LMEM_ZEROINIT, static_cast<SIZE_T>(needed)));
    if (converted == nullptr) return;
    const int capacity = static_cast<int>(LocalSize(converted));
    WideCharToMultiByte(codePage, 0, name, -1, converted, capacity, nullptr, nullptr);
    converted[capacity - 1] = '\0';  // the block ends the text, whatever the conversion did
    // A name is the system's or a zone file's: a control byte in it (CR LF,
    // an escape sequence, a C1 control) would break the report's lines or
    // steer a terminal, so it shows as '?'.
    for (char* at = converted; *at != '\0'; ++at) {
        const unsigned char byte = static_cast<unsigned char>(*at);
        if (byte < 0x20 || (byte >= 0x7F && byte < 0xA0)) *at = '?';
    }
    consoleWriteOutput(converted);
    LocalFree(converted);
}

// The zone letter shown for `zoneMinutes`: the military letter of its
// whole-hour quotient, or J (the observer's local time, which no zone
// owns) for a quotient outside -12..14 or a value that is not a number.
char reportZoneLetter(const DayZone& zone) {
    const double minutes = zone.minutes;
    if (!(std::fabs(minutes) < zoneMinutesSpan)) return unknownZoneLetter;
    const int index = static_cast<int>(minutes) / 60 + greenwichIndex;
    if (index < 0 || index >= runZoneLetterCount) return unknownZoneLetter;
    return runZoneLetters[index];
}

void printZoneRow(const DayZone& zone, char* buffer) {
    reportFormat(buffer, reportLineWidth, zoneRow, zone.minutes / minutesPerHour,
                 reportZoneLetter(zone));
    consoleWriteOutput(buffer);
    printZoneName(zone);
    consoleWriteChar(consoleState.outputHandle, '\r');
    consoleWriteChar(consoleState.outputHandle, '\n');
}

// The zenith angle continues the zenith row on the same printed line, but
// is a row of its own: it is bounded by the text buffer, like every row, so
// the printed line is as long as its two rows make it. Its letter is the
// side of the sky the Sun stands on at noon.
void printZenithAngle(const RunRequest& request, const SunDay& day, double angle, char* buffer) {
    const char side = request.latitude >= sunDeclination(day) ? 'S' : 'N';
    SexagesimalParts parts;
    splitSexagesimal(angle, parts);
    reportFormat(buffer, reportLineWidth, zenithAngleTail, std::floor(parts.whole),
                 reportDegreeSign, std::floor(parts.minutes), parts.seconds, side,
                 angle, reportDegreeSign, side);
    consoleWriteOutput(buffer);
}

}  // namespace

void printFullReport(const RunRequest& request, const RunDay& day, char* buffer) {
    consoleWriteOutput(title);
    printAngleRow(buffer, latitudeRow, request.latitude, 'N', 'S');
    printAngleRow(buffer, longitudeRow, request.longitude, 'E', 'W');
    reportFormat(buffer, reportLineWidth, dateRow, static_cast<unsigned>(day.date.year),
                 static_cast<unsigned>(day.date.month), static_cast<unsigned>(day.date.day));
    consoleWriteOutput(buffer);
    printZoneRow(day.zone, buffer);
    // The rows in the table's order: the declination's angle, then the
    // labelled times, the transit's continued by its altitude, and the
    // crossings of a chosen altitude.
    const SunAsked asked = runAsked(request);
    for (const EventShown& shown : eventShownRows) {
        const SunEventRow& row = sunEventRow(shown.index);
        switch (shown.report) {
        case ReportNone: break;
        case ReportAngle:
            printAngleRow(buffer, declinationRow, day.sun.value[row.index], 'N', 'S');
            break;
        case ReportTime: printTimeRow(buffer, row, shown.label, day.sun, timeRow); break;
        case ReportTimeAngle:
            printTimeRow(buffer, row, shown.label, day.sun, zenithRow);
            printZenithAngle(request, day.sun, day.sun.value[row.angle], buffer);
            break;
        case ReportChosen:
            if (sunRowAsked(row, asked)) {
                char label[reportLineWidth + 1];
                chosenLabel(request, row, label);
                printTimeRow(buffer, row, label, day.sun, timeRow);
            }
            break;
        }
    }
}
