// The rows of a table of days. Each row carries its date and the offset in
// force at 12:00 of it, and each time is the local date and wall clock of
// its instant with that clock's offset ("2026-06-22 01:04:58+02:00", RFC
// 3339 with a blank): on the days the clock changes the times on either
// side of the change are on different clocks, and a reader that parses a
// field alone still gets the right instant (its first 19 characters are
// the wall clock). An angle is signed decimal degrees, and the whole
// table is ASCII.
#include "report/day_table.h"

#include "calendar/time_units.h"
#include "report/line_format.h"
#include "report/local_time.h"
#include "report/single_item.h"

#include <cstring>

namespace {

const char* valueKey(const RunRequest& request) {
    if (request.itemValue == RunValue::Latitude) return "latitude";
    if (request.itemValue == RunValue::Longitude) return "longitude";
    return "timezone";
}

// A field as RFC 4180 writes it: quoted, with its quotes doubled, when it
// holds a quote, a comma or a line break.
void putField(TextBlock& out, const char* text) {
    if (std::strpbrk(text, "\",\r\n") == nullptr) {
        blockPutText(out, text);
        return;
    }
    blockPutText(out, "\"");
    for (const char* at = text; *at != '\0'; ++at) {
        blockPut(out, at, 1);
        if (*at == '"') blockPut(out, at, 1);
    }
    blockPutText(out, "\"");
}

// A clock time `hours` from the start of the row's date on the clock of
// `minutes`: its local date and time, to the minute with "/hm", and that
// clock's offset; with "/dd" the hours themselves, counted from the start
// of the date on that clock. Empty when no calendar can hold it.
void putClockTime(TextBlock& out, const RunRequest& request, const CivilDate& date, double hours, double minutes) {
    long long seconds = 0;
    if (!reportEventSeconds(hours, seconds)) return;
    char text[reportLineWidth + 1];
    if (request.decimal != 0) {
        blockPut(out, text, reportFormat(text, reportLineWidth, "%g", hours));
        return;
    }
    const int length = reportLocalTime(text, date, seconds, ' ', request.showSeconds != 0);
    if (length == 0) return;
    blockPut(out, text, length);
    if (reportOffsetOfMinutes(minutes, text)) blockPutText(out, text);
}

// One event's field: empty when it does not happen; a time as a local date
// and time, the day's length as the format options give it, an angle in
// signed decimal degrees, a fraction as a decimal, a phase by its name.
void putEvent(TextBlock& out, const RunRequest& request, const RunDay& run, int index) {
    const SunDay& day = run.sun;
    if (day.state[index] != Happens) return;
    switch (sunEventRow(index).kind) {
    case SunWord: blockPutText(out, sunWordOf(day, index)); return;
    case SunDegrees:
    case SunFraction: blockPutFixed(out, day.value[index], reportDecimals); return;
    case SunTruth: blockPutText(out, day.value[index] != 0.0 ? "true" : "false"); return;
    case SunHours:
        putClockTime(out, request, run.date, sunHoursFromDate(day, index), runClockMinutes(run, index));
        return;
    case SunLength: break;
    }
    char text[reportLineWidth + 1];
    reportItemText(request, ItemKind::Time, day.value[index], text);
    putField(out, text);
}

// The selected item's field: an event as in the whole table, moved by
// "/offset" when it is a time; the place in signed decimal degrees; the
// zone in hours west, as the item alone gives it.
void putItem(TextBlock& out, const RunRequest& request, const RunDay& run) {
    if (!reportSelectedHappens(request, run)) return;
    if (runSelectsEvent(request)) {
        const int index = request.itemEvent;
        const bool moved = request.offsetGiven && sunIsClockTime(index);
        if (moved) {
            putClockTime(out, request, run.date, sunHoursFromDate(run.sun, index) + request.offsetMinutes / minutesPerHour,
                         runClockMinutes(run, index));
        } else {
            putEvent(out, request, run, index);
        }
        return;
    }
    if (request.itemKind == ItemKind::Angle) {
        blockPutFixed(out, reportSelectedValue(request, run), reportDecimals);
        return;
    }
    char text[reportLineWidth + 1];
    reportSelectedText(request, run, text);
    putField(out, text);
}

}  // namespace

void printTableHeader(const RunRequest& request, TextBlock& out) {
    blockPutText(out, "date,offset");
    if (request.itemKind != ItemKind::None) {
        blockPutText(out, ",");
        blockPutText(out, runSelectsEvent(request)
                              ? sunEventRow(request.itemEvent).key
                              : valueKey(request));
    } else {
        const SunAsked asked = runAsked(request);
        for (int i = 0; i < sunTableColumns.count; ++i) {
            const SunEventRow& row = sunEventRow(sunTableColumns.of[i]);
            if (!sunRowAsked(row, asked)) continue;
            blockPutText(out, ",");
            blockPutText(out, row.key);
        }
    }
    blockPutText(out, "\r\n");
}

void printTableRow(const RunRequest& request, const RunDay& day, TextBlock& out) {
    blockPutDate(out, day.date);
    blockPutText(out, ",");
    char offset[reportLineWidth + 1];
    if (reportOffsetText(day.zone, offset)) blockPutText(out, offset);
    if (request.itemKind != ItemKind::None) {
        blockPutText(out, ",");
        putItem(out, request, day);
    } else {
        const SunAsked asked = runAsked(request);
        for (int i = 0; i < sunTableColumns.count; ++i) {
            const int index = sunTableColumns.of[i];
            if (!sunRowAsked(sunEventRow(index), asked)) continue;
            blockPutText(out, ",");
            putEvent(out, request, day, index);
        }
    }
    blockPutText(out, "\r\n");
}
