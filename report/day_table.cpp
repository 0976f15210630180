// The rows of a table of days.
#include "report/day_table.h"

#include "report/single_item.h"

#include <cstring>

namespace {

// The table's columns of events after the date, in their order.
const SunEventIndex wholeColumns[] = {
    EventFirstLight, EventAstronomicalAm, EventNauticalAm, EventCivilAm,    EventSunrise,
    EventSunset,     EventCivilPm,        EventNauticalPm, EventAstronomicalPm, EventLastLight,
    EventZenithHour, EventDayLength,      EventDeclination, EventZenithAngle,
};

const char* settingKey(const RunSettings& settings) {
    if (settings.itemSetting == &RunSettings::latitude) return "latitude";
    if (settings.itemSetting == &RunSettings::longitude) return "longitude";
    return "timezone";
}

bool selectsEvent(const RunSettings& settings) {
    return settings.itemEvent >= 0 && settings.itemEvent < sunEventCount;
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
    if (row.kind == SunDegrees) {
        blockPutNumber(out, "%f", value);
        return;
    }
    RunSettings asTime = settings;
    asTime.itemKind = Time;
    asTime.itemSetting = nullptr;
    char text[reportLineWidth + 1];
    reportItemText(asTime, value, text);
    putField(out, text);
}

}  // namespace

void printTableHeader(const RunSettings& settings, TextBlock& out) {
    blockPutText(out, "date");
    if (settings.itemKind != None) {
        blockPutText(out, ",");
        blockPutText(out, selectsEvent(settings)
                              ? sunEventRow(static_cast<SunEventIndex>(settings.itemEvent)).key
                              : settingKey(settings));
    } else {
        for (SunEventIndex index : wholeColumns) {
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
        if (selectsEvent(settings)) {
            const SunEventIndex index = static_cast<SunEventIndex>(settings.itemEvent);
            if (day.state[index] == Happens) {
                char text[reportLineWidth + 1];
                reportItemText(settings, sunEventValue(day.events, index), text);
                putField(out, text);
            }
        } else {
            char text[reportLineWidth + 1];
            reportItemText(settings, settings.*settings.itemSetting, text);
            putField(out, text);
        }
    } else {
        for (SunEventIndex index : wholeColumns) {
            blockPutText(out, ",");
            putEvent(out, settings, day, index);
        }
    }
    blockPutText(out, "\r\n");
}
