// The single-item print. The sexagesimal form shows magnitudes: a negative
// latitude or longitude shows in its letter, any other sign not at all.
#include "report/single_item.h"

#include "console/console.h"
#include "report/line_format.h"
#include "report/sexagesimal.h"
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
const char* hemisphere(const RunSettings& settings, int negative) {
    if (settings.itemSetting == &RunSettings::latitude) return negative ? " S" : " N";
    if (settings.itemSetting == &RunSettings::longitude) return negative ? " W" : " E";
    return "";
}

// The item's text of `value` into `text`. With `writeFirst`, the whole
// units and minutes are written out as soon as they are formatted and the
// seconds take their place in `text`, in what is left of the line; the
// caller writes what `text` then holds. Returns the length in `text`.
int formatItem(const RunSettings& settings, double value, char* text, bool writeFirst) {
    if (settings.decimal != 0 || settings.itemKind == ZoneHours) {
        if (settings.itemKind == ZoneHours) value = value / minutesPerHour;
        return reportFormat(text, reportLineWidth, "%g", value);
    }
    const Pieces& pieces =
        (settings.itemKind == Time ? timePieces : anglePieces)[settings.symbols != 0 ? 1 : 0];
    SexagesimalParts parts;
    splitSexagesimal(value, parts);
    int length = reportFormat(text, reportLineWidth, "%0*.f%s%02.f%s", pieces.width,
                              std::floor(parts.whole), pieces.afterWhole,
                              std::floor(parts.minutes), pieces.afterMinutes);
    int written = 0;  // characters of the line already written
    if (settings.showSeconds != 0) {
        if (writeFirst) {
            consoleWriteOutput(text);
            written = length;
            length = 0;
        }
        length += reportFormat(text + length, reportLineWidth - written - length, "%s%02.f%s",
                               pieces.beforeSeconds, std::floor(parts.seconds), pieces.afterSeconds);
    }
    // The letter joins the text, cut where the line ends.
    const char* suffix = hemisphere(settings, parts.negative);
    std::size_t suffixLength = std::strlen(suffix);
    const std::size_t room = static_cast<std::size_t>(reportLineWidth - written - length);
    if (suffixLength > room) suffixLength = room;
    std::memcpy(text + length, suffix, suffixLength);
    text[static_cast<std::size_t>(length) + suffixLength] = '\0';
    return length + static_cast<int>(suffixLength);
}

}  // namespace

int reportItemText(const RunSettings& settings, double value, char* text) {
    return formatItem(settings, value, text, false);
}

void printSingleItem(const RunSettings& settings, const SunDay& day, char* buffer) {
    const bool isEvent = settings.itemEvent >= 0 && settings.itemEvent < sunEventCount;
    if (isEvent && day.state[settings.itemEvent] != Happens) {
        consoleWriteOutput(noEvent);
        return;
    }
    const double value = isEvent
                             ? sunEventValue(day.events, static_cast<SunEventIndex>(settings.itemEvent))
                             : settings.*settings.itemSetting;
    // The seconds go out as a second write.
    formatItem(settings, value, buffer, true);
    consoleWriteOutput(buffer);
}
