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
bool asked(const RunSettings& settings, SunEventIndex index) {
    const PreciseRule rule = sunEventRow(index).rule;
    if (rule == PreciseCustom) return settings.customGiven != 0;
    if (rule == PreciseMoment) return settings.momentGiven != 0;
    return true;
}

const char* settingKey(const RunSettings& settings) {
    if (settings.itemSetting == &RunSettings::latitude) return "latitude";
    if (settings.itemSetting == &RunSettings::longitude) return "longitude";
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
void putEvent(TextBlock& out, const RunSettings& settings, const SunDay& day, SunEventIndex index) {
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
    reportItemText(settings, Time, value, text);
    putField(out, text);
}

}  // namespace

void printTableHeader(const RunSettings& settings, TextBlock& out) {
    blockPutText(out, "date");
    if (settings.itemKind != None) {
        blockPutText(out, ",");
        blockPutText(out, runSelectsEvent(settings)
                              ? sunEventRow(static_cast<SunEventIndex>(settings.itemEvent)).key
                              : settingKey(settings));
    } else {
        for (SunEventIndex index : wholeColumns) {
            if (!asked(settings, index)) continue;
            blockPutText(out, ",");
            blockPutText(out, sunEventRow(index).key);
        }
    }
    blockPutText(out, "\r\n");
}

void printTableRow(const RunSettings& settings, const CivilDate& date, const SunDay& day,
                   TextBlock& out) {
    blockPutDate(out, date);
    if (settings.itemKind != None) {
        blockPutText(out, ",");
        if (reportSelectedHappens(settings, day)) {
            char text[reportLineWidth + 1];
            reportSelectedText(settings, day, text);
            putField(out, text);
        }
    } else {
        for (SunEventIndex index : wholeColumns) {
            if (!asked(settings, index)) continue;
            blockPutText(out, ",");
            putEvent(out, settings, day, index);
        }
    }
    blockPutText(out, "\r\n");
}
