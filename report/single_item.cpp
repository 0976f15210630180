// The single-item print. The sexagesimal form shows magnitudes: a negative
// latitude or longitude shows in its letter, any other sign not at all.
#include "report/single_item.h"

#include "console/console.h"
#include "report/line_format.h"
#include "report/sexagesimal.h"
#include "calendar/time_units.h"
#include "solar/solar_constants.h"

#include <cmath>
#include <cstring>

namespace {

// The separators of the sexagesimal form for one kind of value, with the
// symbols on or off.
struct Pieces {
    int width;                  // digits of the whole units, zero-filled
    const char* afterWhole;
    const char* afterMinutes;
    const char* beforeSeconds;
    const char* afterSeconds;
};

// By kind (Time, Angle) and symbols (off, on).
const Pieces timePieces[] = {{2, "", "", "", ""}, {2, ":", "", ":", ""}};
const Pieces anglePieces[] = {{3, " ", "", " ", ""}, {3, "\xF8 ", "'", " ", "\""}};

// What an event that does not happen that day prints (precise mode only).
const char noEvent[] = "none";

// The hemisphere letter of a latitude or longitude, or none.
const char* hemisphere(const RunSettings& settings, ItemKind kind, int negative) {
    if (kind != Angle) return "";
    if (settings.itemSetting == &RunSettings::latitude) return negative ? " S" : " N";
    if (settings.itemSetting == &RunSettings::longitude) return negative ? " W" : " E";
    return "";
}

// The text of `value` as a value of `kind` into `text`. With `writeFirst`,
// the whole units and minutes are written out as soon as they are formatted
// and the seconds take their place in `text`, in what is left of the line;
// the caller writes what `text` then holds. Returns the length in `text`.
int formatItem(const RunSettings& settings, ItemKind kind, double value, char* text,
               bool writeFirst) {
    if (settings.decimal != 0 || kind == ZoneHours) {
        if (kind == ZoneHours) value = value / minutesPerHour;
        return reportFormat(text, reportLineWidth, "%g", value);
    }
    constexpr int fieldDigits = 2;  // of the minutes and the seconds
    const Pieces& pieces =
        (kind == Time ? timePieces : anglePieces)[settings.symbols != 0 ? 1 : 0];
    SexagesimalParts parts;
    splitSexagesimal(value, parts);
    int room = reportLineWidth;
    int length = reportFormat(text, room, "%0*.f%s%0*.f%s", pieces.width, std::floor(parts.whole),
                              pieces.afterWhole, fieldDigits, std::floor(parts.minutes),
                              pieces.afterMinutes);
    if (settings.showSeconds != 0) {
        if (writeFirst) {
            consoleWriteOutput(text);
            room -= length;
            length = 0;
        }
        length += reportFormat(text + length, room - length, "%s%0*.f%s", pieces.beforeSeconds,
                               fieldDigits, std::floor(parts.seconds), pieces.afterSeconds);
    }
    // The letter joins the text, cut where the line ends.
    length += reportFormat(text + length, room - length, "%s", hemisphere(settings, kind, parts.negative));
    return length;
}

// A time of day moved by "/offset" is brought into the day's 24 hours: a
// sunset at 23:50 half an hour later is 00:20. A length moves, no more.
double withOffset(const RunSettings& settings, double hours) {
    if (!settings.offsetGiven || !runSelectsEvent(settings) || settings.itemKind != Time) return hours;
    const double moved = hours + settings.offsetMinutes / minutesPerHour;
    if (settings.itemEvent == EventDayLength) return moved;
    if (!std::isfinite(moved)) return moved;
    double clock = std::fmod(moved, static_cast<double>(hoursPerDay));
    if (clock < 0.0) clock += hoursPerDay;
    return clock < hoursPerDay ? clock : 0.0;
}

}  // namespace

double reportSelectedValue(const RunSettings& settings, const SunDay& day) {
    if (!runSelectsEvent(settings)) return settings.*settings.itemSetting;
    return withOffset(settings,
                      sunEventValue(day.events, static_cast<SunEventIndex>(settings.itemEvent)));
}

bool reportSelectedHappens(const RunSettings& settings, const SunDay& day) {
    return !runSelectsEvent(settings) || day.state[settings.itemEvent] == Happens;
}

int reportSelectedText(const RunSettings& settings, const SunDay& day, char* text) {
    if (settings.itemKind == Word) {
        const char* name = sunPhaseName(day.phase);
        const std::size_t length = std::strlen(name);
        std::memcpy(text, name, length + 1);
        return static_cast<int>(length);
    }
    return formatItem(settings, settings.itemKind, reportSelectedValue(settings, day), text, false);
}

int reportItemText(const RunSettings& settings, ItemKind kind, double value, char* text) {
    return formatItem(settings, kind, value, text, false);
}

void printSingleItem(const RunSettings& settings, const SunDay& day, char* buffer) {
    if (!reportSelectedHappens(settings, day)) {
        consoleWriteOutput(noEvent);
        return;
    }
    if (settings.itemKind == Word) {
        consoleWriteOutput(sunPhaseName(day.phase));
        return;
    }
    // The seconds go out as a second write.
    formatItem(settings, settings.itemKind, reportSelectedValue(settings, day), buffer, true);
    consoleWriteOutput(buffer);
}
