// The single-item print. The sexagesimal form shows magnitudes: a negative
// latitude or longitude shows in its letter, an altitude that may lie below
// the horizon its minus sign, any other sign not at all.
#include "report/single_item.h"

#include "console/console.h"
#include "report/line_format.h"
#include "report/local_time.h"
#include "report/sexagesimal.h"
#include "calendar/time_units.h"
#include "present/event_shown.h"
#include "solar/solar_constants.h"

#include <cmath>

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

constexpr double percent = 100.0;

// What an event that does not happen that day prints (precise mode only).
const char noEvent[] = "none";

// The hemisphere letter of a latitude or longitude, or none.
const char* hemisphere(const RunRequest& request, ItemKind kind, int negative) {
    if (kind != ItemKind::Angle) return "";
    if (request.itemValue == RunValue::Latitude) return negative ? " S" : " N";
    if (request.itemValue == RunValue::Longitude) return negative ? " W" : " E";
    return "";
}

// How each kind of item is written: in hours or degrees with their minutes
// and seconds, as a decimal count, as a percent, or as a word. A switch with
// no default: a kind added to ItemKind does not compile until it says its
// form here.
enum class ItemForm { Sexagesimal, Decimal, Percent, Word, Whole };

ItemForm formOf(ItemKind kind) {
    switch (kind) {
    case ItemKind::None:
    case ItemKind::Time:
    case ItemKind::Angle: return ItemForm::Sexagesimal;
    case ItemKind::ZoneHours: return ItemForm::Decimal;
    case ItemKind::Percent: return ItemForm::Percent;
    case ItemKind::Word: return ItemForm::Word;
    case ItemKind::Distance: return ItemForm::Whole;
    case ItemKind::Number: return ItemForm::Decimal;
    }
    return ItemForm::Sexagesimal;
}

// The text of `value` as a value of `kind` into `text`. With `writeFirst`,
// the whole units and minutes are written out as soon as they are formatted
// and the seconds take their place in `text`, in what is left of the line;
// the caller writes what `text` then holds. Returns the length in `text`.
int formatItem(const RunRequest& request, ItemKind kind, double value, char* text,
               bool writeFirst) {
    const ItemForm form = formOf(kind);
    if (form == ItemForm::Percent && request.decimal == 0) {
        return reportFormat(text, reportLineWidth, "%.f%s", value, request.symbols != 0 ? "%" : "");
    }
    // A distance to the kilometre, or to the tenth as a decimal.
    if (form == ItemForm::Whole) return reportFormat(text, reportLineWidth, request.decimal != 0 ? "%.1f" : "%.f", value);
    if (request.decimal != 0 || form != ItemForm::Sexagesimal) {
        if (kind == ItemKind::ZoneHours) value = value / minutesPerHour;
        return reportFormat(text, reportLineWidth, "%g", value);
    }
    constexpr int fieldDigits = 2;  // of the minutes and the seconds
    const Pieces& pieces =
        (kind == ItemKind::Time ? timePieces : anglePieces)[request.symbols != 0 ? 1 : 0];
    SexagesimalParts parts;
    splitSexagesimal(value, parts);
    const bool minus = parts.negative && kind == ItemKind::Angle && runSelectsEvent(request) &&
                       eventShown(request.itemEvent).signedAngle != 0;
    int room = reportLineWidth;
    int length = reportFormat(text, room, "%s%0*.f%s%0*.f%s", minus ? "-" : "", pieces.width, std::floor(parts.whole),
                              pieces.afterWhole, fieldDigits, std::floor(parts.minutes), pieces.afterMinutes);
    if (request.showSeconds != 0) {
        if (writeFirst) {
            consoleWriteOutput(text);
            room -= length;
            length = 0;
        }
        length += reportFormat(text + length, room - length, "%s%0*.f%s", pieces.beforeSeconds,
                               fieldDigits, std::floor(parts.seconds), pieces.afterSeconds);
    }
    // The letter joins the text, cut where the line ends.
    length += reportFormat(text + length, room - length, "%s", hemisphere(request, kind, parts.negative));
    return length;
}

// A time of day moved by "/offset" is brought into the day's 24 hours: a
// sunset at 23:50 half an hour later is 00:20. A length moves, no more.
double withOffset(const RunRequest& request, double hours) {
    if (!request.offsetGiven || !runSelectsEvent(request) || request.itemKind != ItemKind::Time) {
        return hours;
    }
    const double moved = hours + request.offsetMinutes / minutesPerHour;
    if (!sunIsClockTime(request.itemEvent)) return moved;
    if (!std::isfinite(moved)) return moved;
    return calendarHoursOfDay(moved);
}

// A time weeks from the date (a season) is printed on a date of its own:
// its hours from the date, moved by "/offset", as that date and the hour
// of its day. False for every other item.
bool datedItem(const RunRequest& request, const RunDay& day, CivilDate& on, double& hoursOfDay) {
    if (!runSelectsEvent(request) || request.itemKind != ItemKind::Time || !sunEventRow(request.itemEvent).ahead) {
        return false;
    }
    double hours = sunHoursFromDate(day.sun, request.itemEvent);
    if (request.offsetGiven) hours += request.offsetMinutes / minutesPerHour;
    if (!std::isfinite(hours)) return false;
    const double days = std::floor(hours / hoursPerDay);
    on = calendarDateAfter(day.date, static_cast<long long>(days));
    hoursOfDay = hours - days * hoursPerDay;
    return true;
}


}  // namespace

double reportSelectedValue(const RunRequest& request, const RunDay& day) {
    switch (request.itemValue) {
    case RunValue::Latitude: return request.latitude;
    case RunValue::Longitude: return request.longitude;
    case RunValue::Zone: return day.zone.minutes;
    case RunValue::None: break;
    }
    if (!runSelectsEvent(request)) return 0.0;
    // A clock time shows its hour of the day; in decimal hours it counts
    // from 0:00 of the date, as every answer counts it.
    const int index = request.itemEvent;
    if (request.itemKind == ItemKind::Percent) return day.sun.value[index] * percent;
    return withOffset(request, request.decimal != 0 ? sunHoursFromDate(day.sun, index)
                                                    : sunClockHours(day.sun, index));
}

bool reportSelectedHappens(const RunRequest& request, const RunDay& day) {
    return !runSelectsEvent(request) || day.sun.state[request.itemEvent] == Happens;
}

int reportSelectedText(const RunRequest& request, const RunDay& day, char* text) {
    if (request.itemKind == ItemKind::Word) {
        return reportFormat(text, reportLineWidth, "%s", sunWordOf(day.sun, request.itemEvent));
    }
    CivilDate on{};
    double hours = 0.0;
    if (datedItem(request, day, on, hours)) {
        const int length = reportDatePrefix(on, text);
        return length + formatItem(request, ItemKind::Time, hours, text + length, false);
    }
    return formatItem(request, request.itemKind, reportSelectedValue(request, day), text, false);
}

int reportDatePrefix(const CivilDate& on, char* text) {
    const int length = reportDateText(text, on);
    text[length] = ' ';
    text[length + 1] = '\0';
    return length + 1;
}

int reportItemText(const RunRequest& request, ItemKind kind, double value, char* text) {
    return formatItem(request, kind, value, text, false);
}

void printSingleItem(const RunRequest& request, const RunDay& day, char* buffer) {
    if (!reportSelectedHappens(request, day)) {
        consoleWriteOutput(noEvent);
        return;
    }
    if (request.itemKind == ItemKind::Word) {
        consoleWriteOutput(sunWordOf(day.sun, request.itemEvent));
        return;
    }
    CivilDate on{};
    double hours = 0.0;
    if (datedItem(request, day, on, hours)) {
        reportDatePrefix(on, buffer);
        consoleWriteOutput(buffer);
        formatItem(request, ItemKind::Time, hours, buffer, true);
        consoleWriteOutput(buffer);
        return;
    }
    // The seconds go out as a second write.
    formatItem(request, request.itemKind, reportSelectedValue(request, day), buffer, true);
    consoleWriteOutput(buffer);
}
