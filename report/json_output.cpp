// The JSON object of one day. Keys are snake_case and stable: those of the
// event table for the events, and the few of the place, the date and the
// zone.
#include "report/json_output.h"

#include "calendar/time_units.h"
#include "report/line_format.h"
#include "report/local_time.h"
#include "report/sexagesimal.h"

#include <cmath>

namespace {

constexpr char hexDigits[] = "0123456789abcdef";

void putKey(TextBlock& out, const char* key) {
    blockPutText(out, "\"");
    blockPutText(out, key);
    blockPutText(out, "\":");
}

// A member holding a number of the report's decimals, and its comma.
void putNumber(TextBlock& out, const char* key, double value) {
    putKey(out, key);
    blockPutFixed(out, value, reportDecimals);
    blockPutText(out, ",");
}

// A text of UTF-16 units as a JSON string in ASCII: quotes, backslashes,
// controls and every unit from 0x7F up escaped.
void putWideString(TextBlock& out, const WCHAR* text) {
    blockPutText(out, "\"");
    for (; *text != 0; ++text) {
        const unsigned unit = static_cast<unsigned>(*text);
        if (unit == '"' || unit == '\\') {
            const char pair[2] = {'\\', static_cast<char>(unit)};
            blockPut(out, pair, 2);
        } else if (unit >= 0x20 && unit < 0x7F) {
            const char c = static_cast<char>(unit);
            blockPut(out, &c, 1);
        } else {
            const char escape[6] = {'\\', 'u', hexDigits[(unit >> 12) & 0xF], hexDigits[(unit >> 8) & 0xF],
                                    hexDigits[(unit >> 4) & 0xF], hexDigits[unit & 0xF]};
            blockPut(out, escape, 6);
        }
    }
    blockPutText(out, "\"");
}

// A time `seconds` from the start of the day's date, as a local date-time
// with its offset, or null when ISO 8601's four-digit year cannot hold it.
void putTime(TextBlock& out, const CivilDate& date, long long seconds, const char* offset) {
    char text[reportLineWidth + 1];
    const int length = reportLocalTime(text, date, seconds, 'T', true);
    if (length == 0) {
        blockPutText(out, "null");
        return;
    }
    blockPutText(out, "\"");
    blockPut(out, text, length);
    blockPutText(out, offset);
    blockPutText(out, "\"");
}

// An event at `hours` from the start of the date, its seconds floored as
// the report's clock fields show them.
void putEventTime(TextBlock& out, const CivilDate& date, double hours, const char* offset) {
    long long seconds = 0;
    if (!reportEventSeconds(hours, seconds)) {
        blockPutText(out, "null");
        return;
    }
    putTime(out, date, seconds, offset);
}

const char* stateName(EventState state) {
    switch (state) {
    case StaysAbove: return "stays_above";
    case StaysBelow: return "stays_below";
    default: return "happens";
    }
}

// `id` is the database's name of a zone named on the command line, else
// null and left out.
void putZone(TextBlock& out, const DayZone& zone, const char* id, const char* offset, bool hasOffset) {
    putKey(out, "zone");
    blockPutText(out, "{");
    putKey(out, "offset");
    if (hasOffset) {
        blockPutText(out, "\"");
        blockPutText(out, offset);
        blockPutText(out, "\"");
    } else {
        blockPutText(out, "null");
    }
    blockPutText(out, ",");
    putKey(out, "minutes_east");
    blockPutGeneral(out, -zone.minutes + 0.0);
    blockPutText(out, ",");
    if (id != nullptr) {
        // Names of the database's shape need no escapes.
        putKey(out, "id");
        blockPutText(out, "\"");
        blockPutText(out, id);
        blockPutText(out, "\",");
    }
    putKey(out, "name");
    const bool named = zone.state == TIME_ZONE_ID_STANDARD || zone.state == TIME_ZONE_ID_DAYLIGHT;
    if (named) {
        putWideString(out, zone.name);
    } else {
        blockPutText(out, "null");
    }
    blockPutText(out, ",");
    putKey(out, "daylight");
    blockPutText(out, zone.state == TIME_ZONE_ID_DAYLIGHT   ? "true"
                      : zone.state == TIME_ZONE_ID_STANDARD ? "false"
                                                            : "null");
    blockPutText(out, "},");
}

}  // namespace

void printJsonDay(const RunRequest& request, const RunDay& run, TextBlock& out) {
    const SunDay& day = run.sun;
    const SunEvents& events = day.events;
    const CivilDate& date = run.date;
    char offset[reportLineWidth + 1] = "";
    const bool hasOffset = reportOffsetText(run.zone, offset);
    blockPutText(out, "{");
    putNumber(out, "latitude", request.latitude);
    putNumber(out, "longitude", request.longitude);
    if (request.elevationGiven) {
        putNumber(out, "elevation", request.elevation);
    }
    putKey(out, "date");
    blockPutText(out, "\"");
    blockPutDate(out, date);
    blockPutText(out, "\",");
    putZone(out, run.zone, request.zoneNamed ? request.named.name : nullptr, offset, hasOffset);
    putKey(out, "model");
    blockPutText(out, request.precise ? "\"precise\"," : "\"almanac\",");
    putNumber(out, "declination", events.declination);
    putKey(out, "day_length");
    blockPutText(out, "{");
    putKey(out, "hours");
    blockPutFixed(out, events.dayLength, reportDecimals);
    blockPutText(out, ",");
    putKey(out, "seconds");
    blockPutFixed(out,
                  std::isfinite(events.dayLength)
                      ? static_cast<double>(reportWholeSeconds(events.dayLength))
                      : events.dayLength,
                  0);
    blockPutText(out, "}");
    // The transit and the ten rise and set events, in the report's order,
    // and the chosen altitude's pair when asked for.
    for (const SunEventRow& row : sunEventRows) {
        if (!sunIsClockTime(row.index)) continue;
        if (!sunRuleAsked(row.rule, request.altitudeGiven != 0, request.momentGiven != 0)) continue;
        // One instant: the hours from 0:00 of the date, and its local time.
        const double hours = sunHoursFromDate(day, row.index);
        const bool happens = day.state[row.index] == Happens && std::isfinite(hours);
        blockPutText(out, ",");
        putKey(out, row.key);
        blockPutText(out, "{");
        putKey(out, "time");
        if (happens) {
            putEventTime(out, date, hours, offset);
        } else {
            blockPutText(out, "null");
        }
        blockPutText(out, ",");
        putKey(out, "hours");
        if (happens) {
            blockPutFixed(out, hours, reportDecimals);
        } else {
            blockPutText(out, "null");
        }
        blockPutText(out, ",");
        if (row.index == EventZenithHour || row.rule == PreciseChosen) {
            putKey(out, "altitude");
            blockPutFixed(out,
                          row.index == EventZenithHour ? events.zenithAngle : request.altitude,
                          reportDecimals);
            blockPutText(out, ",");
        }
        putKey(out, "state");
        blockPutText(out, "\"");
        blockPutText(out, stateName(day.state[row.index]));
        blockPutText(out, "\"}");
    }
    if (request.momentGiven) {
        blockPutText(out, ",");
        putKey(out, "moment");
        blockPutText(out, "{");
        putKey(out, "time");
        // The moment is the second asked for, not a floored one.
        putTime(out, date, std::llround(request.momentHours * secondsPerHour), offset);
        blockPutText(out, ",");
        putNumber(out, "altitude", events.sunAltitude);
        putNumber(out, "azimuth", events.sunAzimuth);
        putKey(out, "phase");
        blockPutText(out, "\"");
        blockPutText(out, sunPhaseName(day.phase));
        blockPutText(out, "\"}");
    }
    blockPutText(out, "}\r\n");
}
