// The JSON object of one day. Keys are snake_case and stable: those of the
// event table for the events, and the few of the place, the date and the
// zone.
#include "report/json_output.h"

#include "characters/utf8.h"
#include "place/place_find.h"

#include "calendar/time_units.h"
#include "report/line_format.h"
#include "report/local_time.h"
#include "present/event_shown.h"
#include "report/json_values.h"
#include "report/sexagesimal.h"
#include "report/value_kinds.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

namespace {

constexpr char hexDigits[] = "0123456789abcdef";
// A member's key and its colon, put as one piece: a year of days writes
// some eighty thousand of them.
void putKey(TextBlock& out, const char* key) {
    constexpr std::size_t room = 48;
    const std::size_t length = std::strlen(key);
    if (length + 3 > room) {
        blockPutText(out, "\"");
        blockPutText(out, key);
        blockPutText(out, "\":");
        return;
    }
    char piece[room];
    piece[0] = '"';
    std::memcpy(piece + 1, key, length);
    piece[length + 1] = '"';
    piece[length + 2] = ':';
    blockPut(out, piece, static_cast<int>(length + 3));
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

const char* stateName(EventState state) {
    switch (state) {
    case StaysAbove: return "stays_above";
    case StaysBelow: return "stays_below";
    case NoneThatDay: return "none_that_day";
    case NotReached: return "not_reached";
    default: return "happens";
    }
}

// `id` is the database's name of a zone named on the command line, else
// null and left out.
// A text of UTF-8 (the gazetteer's) as a JSON string in ASCII, as
// putWideString writes one.
void putUtf8String(TextBlock& out, const char* text) {
    blockPutText(out, "\"");
    const unsigned char* at = reinterpret_cast<const unsigned char*>(text);
    while (*at != '\0') {
        unsigned point = 0;
        const int length = charactersUtf8(at, point);
        at += length > 0 ? length : 1;
        if (length == 0) point = '?';
        if (point >= 0x20 && point < 0x7F && point != '"' && point != '\\') {
            const char one[2] = {static_cast<char>(point), '\0'};
            blockPutText(out, one);
            continue;
        }
        const unsigned units[2] = {point >= 0x10000 ? 0xD800 + ((point - 0x10000) >> 10) : point,
                                   point >= 0x10000 ? 0xDC00 + ((point - 0x10000) & 0x3FF) : 0};
        for (unsigned unit : units) {
            if (unit == 0) continue;
            const char escaped[7] = {'\\', 'u', hexDigits[(unit >> 12) & 0xF], hexDigits[(unit >> 8) & 0xF],
                                     hexDigits[(unit >> 4) & 0xF], hexDigits[unit & 0xF], '\0'};
            blockPutText(out, escaped);
        }
    }
    blockPutText(out, "\"");
}

// The place "/place:" named: its name, region and country.
void putPlace(TextBlock& out, int row) {
    putKey(out, "place");
    blockPutText(out, "{");
    putKey(out, "name");
    putUtf8String(out, placeName(row));
    blockPutText(out, ",");
    putKey(out, "region");
    putUtf8String(out, placeRegion(row));
    blockPutText(out, ",");
    putKey(out, "country");
    char country[3];
    placeCountry(row, country);
    putUtf8String(out, country);
    blockPutText(out, "},");
}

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

// One event: its instant as the hours from 0:00 of the date and its local
// time, the altitude of an extreme or a chosen crossing, and its state.
void putEvent(TextBlock& out, const RunRequest& request, const RunDay& run, const SunEventRow& row,
              const char* offset) {
    const SunDay& day = run.sun;
    const double hours = sunHoursFromDate(day, row.index);
    const bool happens = day.state[row.index] == Happens && std::isfinite(hours);
    blockPutText(out, "{");
    putKey(out, "time");
    if (happens) {
        reportPutJsonOwnTime(out, run, row.index, offset);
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
    if (row.angle >= 0 || (row.rule == PreciseChosen && request.chosen == 1)) {
        // An extreme's altitude is its own, so null with its time; a chosen
        // altitude is the question's.
        putKey(out, "altitude");
        if (row.angle >= 0 && !happens) {
            blockPutText(out, "null");
        } else {
            blockPutFixed(out, row.angle >= 0 ? day.value[row.angle] : request.altitudes[row.slot], reportDecimals);
        }
        blockPutText(out, ",");
    }
    if (row.azimuth >= 0) {
        putKey(out, "azimuth");
        if (happens) {
            blockPutFixed(out, day.value[row.azimuth], reportDecimals);
        } else {
            blockPutText(out, "null");
        }
        blockPutText(out, ",");
    }
    if (row.seen >= 0) {
        putKey(out, "visible");
        blockPutText(out, happens ? sunWordOf(day, row.seen) : "null");
        blockPutText(out, ",");
    }
    putKey(out, "state");
    blockPutText(out, "\"");
    blockPutText(out, stateName(day.state[row.index]));
    blockPutText(out, "\"}");
}

// A period from its start row to its end row.
void putPeriod(TextBlock& out, const RunRequest& request, const RunDay& run, const SunEventRow& row,
               const char* offset) {
    blockPutText(out, "{");
    putKey(out, "start");
    putEvent(out, request, run, row, offset);
    blockPutText(out, ",");
    putKey(out, "end");
    putEvent(out, request, run, sunEventRow(eventShown(row.index).ends), offset);
    blockPutText(out, "}");
}

// The object of one chosen value of a list, opened with its degrees.
void openSlot(TextBlock& out, int slot, double degrees) {
    if (slot > 0) blockPutText(out, ",");
    blockPutText(out, "{");
    putNumber(out, "degrees", degrees);
}

// Several chosen altitudes: a list of each altitude with its morning and
// evening crossing, in the order given.
void putAltitudes(TextBlock& out, const RunRequest& request, const RunDay& run, const char* offset) {
    blockPutText(out, ",");
    putKey(out, "altitudes");
    blockPutText(out, "[");
    for (int slot = 0; slot < request.chosen; ++slot) {
        openSlot(out, slot, request.altitudes[slot]);
        for (const SunEventRow& row : sunEventRows) {
            if (row.rule != PreciseChosen || row.slot != slot) continue;
            if (row.side > 0) blockPutText(out, ",");
            putKey(out, row.side < 0 ? "am" : "pm");
            putEvent(out, request, run, row, offset);
        }
        blockPutText(out, "}");
    }
    blockPutText(out, "]");
}

// The chosen azimuths: a list of each azimuth with the moments of the date
// the Sun's centre crosses it, none, one or two, each with its altitude.
void putAzimuths(TextBlock& out, const RunRequest& request, const RunDay& run, const char* offset) {
    const SunDay& day = run.sun;
    blockPutText(out, ",");
    putKey(out, "azimuths");
    blockPutText(out, "[");
    for (int slot = 0; slot < request.azimuthCount; ++slot) {
        openSlot(out, slot, request.azimuths[slot]);
        putKey(out, "crossings");
        blockPutText(out, "[");
        const char* between = "";
        for (const SunEventRow& row : sunEventRows) {
            if (row.rule != PreciseAzimuth || row.kind != SunHours || row.slot != slot ||
                day.state[row.index] != Happens) {
                continue;
            }
            blockPutText(out, between);
            between = ",";
            blockPutText(out, "{");
            putKey(out, "time");
            reportPutJsonOwnTime(out, run, row.index, offset);
            blockPutText(out, ",");
            putNumber(out, "hours", day.value[row.index]);
            putKey(out, "altitude");
            blockPutFixed(out, day.value[row.angle], reportDecimals);
            blockPutText(out, "}");
        }
        blockPutText(out, "]}");
    }
    blockPutText(out, "]");
}

// Whether a row is the companion angle of another, written inside it.
bool isCompanion(const SunEventRow& companion) {
    for (const SunEventRow& row : sunEventRows) {
        if (row.angle == companion.index) return true;
    }
    return false;
}

// The Moon's object: its times as events and its phase at noon, then the
// rows that sit within an object of their own (the principal phases to
// come), as the instants they fall on.
void putMoon(TextBlock& out, const RunRequest& request, const RunDay& run, const char* offset) {
    const SunDay& day = run.sun;
    blockPutText(out, ",");
    putKey(out, "moon");
    blockPutText(out, "{");
    // The objects within, in the order the rows first name them.
    constexpr int mostInner = 4;
    const char* inner[mostInner] = {};
    int innerCount = 0;
    const char* comma = "";
    for (const EventShown& shown : eventShownRows) {
        const SunEventRow& row = sunEventRow(shown.index);
        if (row.body != BodyMoon || row.rule == PreciseMoment || isCompanion(row) || shown.member == nullptr) continue;
        if (shown.within != nullptr) {
            bool known = false;
            for (int i = 0; i < innerCount; ++i) known = known || std::strcmp(inner[i], shown.within) == 0;
            if (!known && innerCount < mostInner) inner[innerCount++] = shown.within;
            continue;
        }
        blockPutText(out, comma);
        comma = ",";
        putKey(out, shown.member);
        if (row.kind == SunHours) {
            putEvent(out, request, run, row, offset);
        } else {
            reportValueKind(row.kind).json(out, run, row.index);
        }
    }
    // Every time of an event that can come twice in the date, as a list
    // of its times: none, one, or the first and the second.
    for (const EventShown& shown : eventShownRows) {
        const SunEventRow& row = sunEventRow(shown.index);
        if (row.body != BodyMoon || shown.list == nullptr) continue;
        blockPutText(out, ",");
        putKey(out, shown.list);
        blockPutText(out, "[");
        const char* between = "";
        for (const int index : {static_cast<int>(row.index), row.again}) {
            if (day.state[index] != Happens || !std::isfinite(day.value[index])) continue;
            blockPutText(out, between);
            between = ",";
            reportPutJsonOwnTime(out, run, index, offset);
        }
        blockPutText(out, "]");
    }
    for (int i = 0; i < innerCount; ++i) {
        blockPutText(out, ",");
        putKey(out, inner[i]);
        comma = "{";
        for (const EventShown& shown : eventShownRows) {
            const SunEventRow& row = sunEventRow(shown.index);
            if (row.body != BodyMoon || shown.within == nullptr || std::strcmp(shown.within, inner[i]) != 0) continue;
            blockPutText(out, comma);
            comma = ",";
            putKey(out, shown.member);
            reportPutJsonOwnTime(out, run, row.index, offset);
        }
        blockPutText(out, "}");
    }
    blockPutText(out, "}");
}

// A length of time as its hours and whole seconds.
void putLengthObject(TextBlock& out, double length) {
    blockPutText(out, "{");
    putKey(out, "hours");
    blockPutFixed(out, length, reportDecimals);
    blockPutText(out, ",");
    putKey(out, "seconds");
    blockPutFixed(out, std::isfinite(length) ? static_cast<double>(reportWholeSeconds(length)) : length, 0);
    blockPutText(out, "}");
}

// The same of a row, or null when it does not come.
void putLength(TextBlock& out, const SunDay& day, int index) {
    if (day.state[index] != Happens) {
        blockPutText(out, "null");
        return;
    }
    putLengthObject(out, day.value[index]);
}

void putEclipseMembers(TextBlock& out, const RunRequest& request, const RunDay& run, SunBody body, const char* offset,
                       const char* comma);

// An eclipse's object: its kind and measures, then each contact as an
// event with the body's altitude (and the Sun's azimuth) and whether it is
// seen; null when none was found.
void putEclipse(TextBlock& out, const RunRequest& request, const RunDay& run, SunBody body, const char* name,
                const char* offset) {
    const SunDay& day = run.sun;
    blockPutText(out, ",");
    putKey(out, name);
    if (day.state[sunEclipseKind(body)] != Happens) {
        blockPutText(out, "null");
        return;
    }
    putEclipseMembers(out, request, run, body, offset, "{");
    blockPutText(out, "}");
}

}  // namespace

void printJsonEclipse(const RunRequest& request, const RunDay& run, SunBody body, TextBlock& out) {
    char offset[reportLineWidth + 1] = "";
    reportOffsetText(run.zone, offset);
    blockPutText(out, "{");
    putNumber(out, "latitude", request.latitude);
    putNumber(out, "longitude", request.longitude);
    if (request.place != runNoPlace) putPlace(out, request.place);
    putKey(out, "eclipse");
    blockPutText(out, body == BodySolarEclipse ? "\"solar\"" : "\"lunar\"");
    putEclipseMembers(out, request, run, body, offset, ",");
    blockPutText(out, "}\r\n");
}

namespace {

// The members of an eclipse's object, each after `comma`.
void putEclipseMembers(TextBlock& out, const RunRequest& request, const RunDay& run, SunBody body, const char* offset,
                       const char* comma) {
    const SunDay& day = run.sun;
    for (const EventShown& shown : eventShownRows) {
        const SunEventRow& row = sunEventRow(shown.index);
        if (row.body != body || shown.member == nullptr) continue;
        blockPutText(out, comma);
        comma = ",";
        putKey(out, shown.member);
        if (row.kind == SunHours) {
            putEvent(out, request, run, row, offset);
        } else if (row.kind == SunLength) {
            putLength(out, day, row.index);
        } else {
            reportValueKind(row.kind).json(out, run, row.index);
        }
    }
}

// The year's seasons: the year, then each instant on its own clock and each
// distance, in the year's order.
void putSeasons(TextBlock& out, const RunDay& run, const char* offset) {
    blockPutText(out, ",");
    putKey(out, "seasons");
    blockPutText(out, "{");
    putKey(out, "year");
    blockPutFixed(out, run.date.year, 0);
    for (const EventShown& shown : eventShownRows) {
        const SunEventRow& row = sunEventRow(shown.index);
        if (row.body != BodySeasons || shown.member == nullptr) continue;
        blockPutText(out, ",");
        putKey(out, shown.member);
        if (row.kind == SunHours) {
            reportPutJsonOwnTime(out, run, row.index, offset);
        } else {
            reportValueKind(row.kind).json(out, run, row.index);
        }
    }
    blockPutText(out, "}");
}

}  // namespace

void printJsonDay(const RunRequest& request, const RunDay& run, TextBlock& out) {
    const SunDay& day = run.sun;
    const CivilDate& date = run.date;
    char offset[reportLineWidth + 1] = "";
    const bool hasOffset = reportOffsetText(run.zone, offset);
    blockPutText(out, "{");
    putNumber(out, "latitude", request.latitude);
    putNumber(out, "longitude", request.longitude);
    if (request.place != runNoPlace) putPlace(out, request.place);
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
    putNumber(out, "declination", sunDeclination(day));
    // The day's length in hours and seconds, then every time of the day in
    // the table's order: a period as its start and end, several chosen
    // altitudes as their list.
    for (const EventShown& shown : eventShownRows) {
        const SunEventRow& row = sunEventRow(shown.index);
        if (row.kind != SunLength || row.body != BodySun) continue;
        putKey(out, shown.key);
        putLengthObject(out, day.value[row.index]);
    }
    const SunAsked asked = runAsked(request);
    for (const EventShown& shown : eventShownRows) {
        const SunEventRow& row = sunEventRow(shown.index);
        if (row.kind != SunHours || shown.closes || row.body != BodySun || !sunRowAsked(row, asked)) continue;
        if (row.rule == PreciseAzimuth) continue;
        if (row.rule == PreciseChosen && request.chosen > 1) continue;
        blockPutText(out, ",");
        if (shown.period != nullptr) {
            putKey(out, shown.period);
            putPeriod(out, request, run, row, offset);
        } else {
            putKey(out, shown.key);
            putEvent(out, request, run, row, offset);
        }
    }
    if (request.chosen > 1) putAltitudes(out, request, run, offset);
    if (request.azimuthCount > 0) putAzimuths(out, request, run, offset);
    if (asked.moon) putMoon(out, request, run, offset);
    if (asked.seasons) putSeasons(out, run, offset);
    if (asked.eclipses) {
        putEclipse(out, request, run, BodySolarEclipse, "solar_eclipse", offset);
        putEclipse(out, request, run, BodyLunarEclipse, "lunar_eclipse", offset);
    }
    if (request.momentGiven) {
        blockPutText(out, ",");
        putKey(out, "moment");
        blockPutText(out, "{");
        putKey(out, "time");
        // The moment is the second asked for, not a floored one.
        char own[reportLineWidth + 1];
        reportPutJsonLocalTime(out, date, std::llround(run.momentHours * secondsPerHour), reportJsonOffset(run, run.momentMinutes, offset, own));
        blockPutText(out, ",");
        // The Sun's place and phase, then the Moon's place when it is asked.
        for (const EventShown& shown : eventShownRows) {
            const SunEventRow& row = sunEventRow(shown.index);
            if (row.body == BodySun && row.rule == PreciseMoment && row.kind == SunDegrees) {
                putNumber(out, shown.member, day.value[row.index]);
            }
        }
        putKey(out, "phase");
        blockPutText(out, "\"");
        blockPutText(out, sunPhaseName(day.phase));
        blockPutText(out, "\"");
        for (const EventShown& shown : eventShownRows) {
            const SunEventRow& row = sunEventRow(shown.index);
            if (row.body == BodyMoon && row.rule == PreciseMoment && sunRowAsked(row, asked)) {
                blockPutText(out, ",");
                putKey(out, shown.member);
                reportValueKind(row.kind).json(out, run, row.index);
            }
        }
        blockPutText(out, "}");
    }
    blockPutText(out, "}\r\n");
}

