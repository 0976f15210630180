// The JSON object of one day. Keys are snake_case and stable: those of the
// event table for the events, and the few of the place, the date and the
// zone.
#include "report/json_output.h"

#include "calendar/time_units.h"
#include "report/sexagesimal.h"

#include <cmath>

namespace {

// Hours beyond this name no calendar day worth writing; such a time is
// null (only absurd longitudes or zones come near it).
constexpr double mostHours = 1e6;
// An offset that ISO 8601's hh:mm cannot hold.
constexpr double mostOffsetMinutes = 100.0 * minutesPerHour;
constexpr char hexDigits[] = "0123456789abcdef";

void putKey(TextBlock& out, const char* key) {
    blockPutText(out, "\"");
    blockPutText(out, key);
    blockPutText(out, "\":");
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

// The zone's offset east of Greenwich as ISO 8601 writes it ("-04:00"),
// into `text`; false when it has none to write.
bool offsetText(const RunSettings& settings, char* text) {
    const double east = -settings.zoneMinutes;
    if (!(std::fabs(east) < mostOffsetMinutes)) return false;
    const long minutes = std::lround(std::fabs(east));
    reportFormat(text, reportLineWidth, "%c%02u:%02u", east < 0 && minutes != 0 ? '-' : '+',
                 static_cast<unsigned>(minutes / minutesPerHour),
                 static_cast<unsigned>(minutes % minutesPerHour));
    return true;
}

// Whole seconds of a time or a length in hours, as the report's clock
// fields show them: floored from the magnitude, with the sign kept.
long long wholeSeconds(double hours) {
    SexagesimalParts parts;
    splitSexagesimal(hours, parts);
    const long long seconds = static_cast<long long>(std::floor(parts.whole)) * secondsPerHour +
                              static_cast<long long>(std::floor(parts.minutes)) * secondsPerMinute +
                              static_cast<long long>(std::floor(parts.seconds));
    return parts.negative ? -seconds : seconds;
}

// An event at `hours` from the start of `date`, as a local date-time.
void putTime(TextBlock& out, const CivilDate& date, double hours, const char* offset) {
    if (!(std::fabs(hours) < mostHours)) {
        blockPutText(out, "null");
        return;
    }
    const long long seconds = wholeSeconds(hours);
    const long long days = calendarFloorDivide(seconds, secondsPerDay);
    const long long ofDay = seconds - days * secondsPerDay;
    const CivilDate on = calendarDateAfter(date, days);
    char text[reportLineWidth + 1];
    blockPutText(out, "\"");
    blockPutDate(out, on);
    blockPut(out, text,
             reportFormat(text, reportLineWidth, "T%02u:%02u:%02u%s",
                          static_cast<unsigned>(ofDay / secondsPerHour),
                          static_cast<unsigned>(ofDay % secondsPerHour / secondsPerMinute),
                          static_cast<unsigned>(ofDay % secondsPerMinute), offset));
    blockPutText(out, "\"");
}

const char* stateName(EventState state) {
    switch (state) {
    case StaysAbove: return "stays_above";
    case StaysBelow: return "stays_below";
    default: return "happens";
    }
}

void putZone(TextBlock& out, const RunSettings& settings, const char* offset, bool hasOffset) {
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
    blockPutNumber(out, "%g", -settings.zoneMinutes + 0.0);
    blockPutText(out, ",");
    putKey(out, "name");
    if (settings.zoneState == TIME_ZONE_ID_STANDARD) {
        putWideString(out, settings.timeZone.StandardName);
    } else if (settings.zoneState == TIME_ZONE_ID_DAYLIGHT) {
        putWideString(out, settings.timeZone.DaylightName);
    } else {
        blockPutText(out, "null");
    }
    blockPutText(out, ",");
    putKey(out, "daylight");
    blockPutText(out, settings.zoneState == TIME_ZONE_ID_DAYLIGHT   ? "true"
                      : settings.zoneState == TIME_ZONE_ID_STANDARD ? "false"
                                                                    : "null");
    blockPutText(out, "},");
}

}  // namespace

void printJsonDay(const RunSettings& settings, const CivilDate& date, const SunDay& day,
                  TextBlock& out) {
    const SunEvents& events = day.events;
    char offset[reportLineWidth + 1] = "";
    const bool hasOffset = offsetText(settings, offset);
    blockPutText(out, "{");
    putKey(out, "latitude");
    blockPutNumber(out, "%f", settings.latitude);
    blockPutText(out, ",");
    putKey(out, "longitude");
    blockPutNumber(out, "%f", settings.longitude);
    blockPutText(out, ",");
    putKey(out, "date");
    blockPutText(out, "\"");
    blockPutDate(out, date);
    blockPutText(out, "\",");
    putZone(out, settings, offset, hasOffset);
    putKey(out, "model");
    blockPutText(out, settings.precise ? "\"precise\"," : "\"almanac\",");
    putKey(out, "declination");
    blockPutNumber(out, "%f", events.declination);
    blockPutText(out, ",");
    putKey(out, "day_length");
    blockPutText(out, "{");
    putKey(out, "hours");
    blockPutNumber(out, "%f", events.dayLength);
    blockPutText(out, ",");
    putKey(out, "seconds");
    blockPutNumber(out, "%.f", std::isfinite(events.dayLength)
                                   ? static_cast<double>(wholeSeconds(events.dayLength))
                                   : events.dayLength);
    blockPutText(out, "}");
    // The transit and the ten rise and set events, in the report's order.
    for (const SunEventRow& row : sunEventRows) {
        if (row.kind != SunHours || row.index == EventDayLength) continue;
        const double hours = events.*row.field;
        const bool happens = day.state[row.index] == Happens && std::isfinite(hours);
        blockPutText(out, ",");
        putKey(out, row.key);
        blockPutText(out, "{");
        putKey(out, "time");
        if (happens) {
            putTime(out, date, hours + hoursPerDay * day.dayShift[row.index], offset);
        } else {
            blockPutText(out, "null");
        }
        blockPutText(out, ",");
        putKey(out, "hours");
        if (happens) {
            blockPutNumber(out, "%f", hours);
        } else {
            blockPutText(out, "null");
        }
        blockPutText(out, ",");
        if (row.index == EventZenithHour) {
            putKey(out, "altitude");
            blockPutNumber(out, "%f", events.zenithAngle);
            blockPutText(out, ",");
        }
        putKey(out, "state");
        blockPutText(out, "\"");
        blockPutText(out, stateName(day.state[row.index]));
        blockPutText(out, "\"}");
    }
    blockPutText(out, "}\r\n");
}
