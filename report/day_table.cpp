// The rows of a table of days.
#include "report/day_table.h"

#include "report/line_format.h"
#include "report/single_item.h"

#include <cstring>

namespace {

// The table's columns of events after the date, in their order.
const SunEventIndex wholeColumns[] = {
    EventFirstLight, EventAstronomicalAm, EventNauticalAm, EventCivilAm,    EventSunrise,
    EventSunset,     EventCivilPm,        EventNauticalPm, EventAstronomicalPm, EventLastLight,
    EventZenithHour, EventDayLength,      EventDeclination, EventZenithAngle,
    // Only when the run asks: the chosen altitude's pair, then the moment.
    EventAltitudeAm, EventAltitudePm,     EventSunAltitude, EventSunAzimuth, EventPhase,
};

// Whether the run asked for a column's value.
bool asked(const RunRequest& request, SunEventIndex index) {
    return sunRuleAsked(sunEventRow(index).rule, request.altitudeGiven != 0, request.momentGiven != 0);
}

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

// One event's field: empty when it does not happen; a time in the format
// the options give, an angle in decimal degrees.
void putEvent(TextBlock& out, const RunRequest& request, const SunDay& day, SunEventIndex index) {
    if (day.state[index] != Happens) return;
    const SunEventRow& row = sunEventRow(index);
    const double value = day.events.*row.field;
    if (row.kind == SunWord) {
        blockPutText(out, sunPhaseName(day.phase));
        return;
    }
    if (row.kind == SunDegrees) {
        blockPutFixed(out, value, reportDecimals);
        return;
    }
    char text[reportLineWidth + 1];
    reportItemText(request, ItemKind::Time, value, text);
    putField(out, text);
}

}  // namespace

void printTableHeader(const RunRequest& request, TextBlock& out) {
    blockPutText(out, "date");
    if (request.itemKind != ItemKind::None) {
        blockPutText(out, ",");
        blockPutText(out, runSelectsEvent(request)
                              ? sunEventRow(static_cast<SunEventIndex>(request.itemEvent)).key
                              : valueKey(request));
    } else {
        for (SunEventIndex index : wholeColumns) {
            if (!asked(request, index)) continue;
            blockPutText(out, ",");
            blockPutText(out, sunEventRow(index).key);
        }
    }
    blockPutText(out, "\r\n");
}

void printTableRow(const RunRequest& request, const RunDay& day, TextBlock& out) {
    blockPutDate(out, day.date);
    if (request.itemKind != ItemKind::None) {
        blockPutText(out, ",");
        if (reportSelectedHappens(request, day)) {
            char text[reportLineWidth + 1];
            reportSelectedText(request, day, text);
            putField(out, text);
        }
    } else {
        for (SunEventIndex index : wholeColumns) {
            if (!asked(request, index)) continue;
            blockPutText(out, ",");
            putEvent(out, request, day.sun, index);
        }
    }
    blockPutText(out, "\r\n");
}
