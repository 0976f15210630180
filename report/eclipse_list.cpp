/*
 * Writes solar and lunar eclipses as rows of one CSV table under a shared header. One array of
 * columns drives both the header and the rows, so names and fields stay in step when a column is
 * added or moved. The row printer does not check that the day holds an eclipse;
 * reportEclipseListHolds answers that separately.
 */
#include "report/eclipse_list.h"

#include "report/csv_fields.h"
#include "report/line_format.h"
#include "report/local_time.h"
#include "report/value_kinds.h"

#include <cmath>

namespace {

constexpr int none = -1;

// A column of the list and the row of each kind of eclipse it takes:
// the lunar eclipse's partial phase has no solar column, the solar
// eclipse's obscuration no lunar one.
struct ListColumn {
    const char* name;
    int solar;
    int lunar;
};

// The order here is the order of the fields in the file. A row takes its event from the solar or
// the lunar member, and the other kind's member is ignored.
constexpr ListColumn listColumns[] = {
    {"kind", EventSolarEclipseKind, EventLunarEclipseKind},
    {"start", EventSolarEclipseStart, EventLunarEclipseStart},
    {"partial_start", none, EventLunarEclipsePartialStart},
    {"central_start", EventSolarEclipseCentralStart, EventLunarEclipseTotalStart},
    {"maximum", EventSolarEclipseMaximum, EventLunarEclipseGreatest},
    {"central_end", EventSolarEclipseCentralEnd, EventLunarEclipseTotalEnd},
    {"partial_end", none, EventLunarEclipsePartialEnd},
    {"end", EventSolarEclipseEnd, EventLunarEclipseEnd},
    {"magnitude", EventSolarEclipseMagnitude, EventLunarEclipseUmbralMagnitude},
    {"obscuration", EventSolarEclipseObscuration, none},
    {"penumbral_magnitude", none, EventLunarEclipsePenumbralMagnitude},
    {"altitude_at_maximum", EventSolarEclipseMaximumAltitude, EventLunarEclipseGreatestAltitude},
};

}  // namespace

void printEclipseListHeader(TextBlock& out) {
    blockPutText(out, "date,offset,eclipse");
    for (const ListColumn& column : listColumns) {
        blockPutText(out, ",");
        blockPutText(out, column.name);
    }
    blockPutText(out, "\r\n");
}

// The day must hold the maximum itself, not just a part of the eclipse. The range is half open: a
// maximum at 0.0 hours counts, while one at 24.0 or at -0.5 does not.
bool reportEclipseListHolds(const RunDay& day, SunBody body) {
    const int maximum = sunEclipseMaximum(body);
    if (day.sun.state[maximum] != Happens) return false;
    const double hours = day.sun.value[maximum];
    return hours >= 0.0 && hours < hoursPerDay;
}

void printEclipseListRow(const RunRequest& request, const RunDay& day, SunBody body, TextBlock& out) {
    blockPutDate(out, day.date);
    blockPutText(out, ",");
    char offset[reportLineWidth + 1];
    if (reportOffsetText(day.zone, offset)) blockPutText(out, offset);
    blockPutText(out, body == BodySolarEclipse ? ",solar" : ",lunar");
    for (const ListColumn& column : listColumns) {
        blockPutText(out, ",");
        const int index = body == BodySolarEclipse ? column.solar : column.lunar;
        // The comma is already out, so a skipped column stays as an empty field and later ones
        // keep their place. The test for none must come first, since -1 would index before the
        // start of the state array.
        if (index == none || day.sun.state[index] != Happens) continue;
        reportValueKind(sunEventRow(index).kind).field(out, request, day, index);
    }
    blockPutText(out, "\r\n");
}
