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
#include "present/event_shown.h"
#include "report/line_format.h"
#include "report/local_time.h"
#include "report/csv_fields.h"
#include "report/single_item.h"
#include "report/value_kinds.h"

#include <cstring>

namespace {

const char* valueKey(const RunRequest& request) {
    if (request.itemValue == RunValue::Latitude) return "latitude";
    if (request.itemValue == RunValue::Longitude) return "longitude";
    return "timezone";
}

// One event's field: empty when it does not happen, else in the form of
// its kind of value.
void putEvent(TextBlock& out, const RunRequest& request, const RunDay& run, int index) {
    if (run.sun.state[index] != Happens) return;
    reportValueKind(sunEventRow(index).kind).field(out, request, run, index);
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
            reportPutClockField(out, request, run.date,
                                sunHoursFromDate(run.sun, index) + request.offsetMinutes / minutesPerHour,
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
    reportPutCsvField(out, text);
}

}  // namespace

void printTableHeader(const RunRequest& request, TextBlock& out) {
    blockPutText(out, "date,offset");
    if (request.itemKind != ItemKind::None) {
        blockPutText(out, ",");
        blockPutText(out, runSelectsEvent(request)
                              ? eventShown(request.itemEvent).key
                              : valueKey(request));
    } else {
        const SunAsked asked = runAsked(request);
        for (int i = 0; i < shownTableColumns.count; ++i) {
            const int index = shownTableColumns.of[i];
            const SunEventRow& row = sunEventRow(index);
            if (!sunRowAsked(row, asked)) continue;
            blockPutText(out, ",");
            blockPutText(out, eventShown(index).key);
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
        for (int i = 0; i < shownTableColumns.count; ++i) {
            const int index = shownTableColumns.of[i];
            if (!sunRowAsked(sunEventRow(index), asked)) continue;
            blockPutText(out, ",");
            putEvent(out, request, day, index);
        }
    }
    blockPutText(out, "\r\n");
}
