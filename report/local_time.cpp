// Local dates and times of the answers for programs.
#include "report/local_time.h"

#include "place/place_find.h"

#include "calendar/time_units.h"
#include "report/line_format.h"
#include "report/sexagesimal.h"

#include <cmath>

namespace {

// An offset that ISO 8601's hh:mm cannot hold.
constexpr double mostOffsetMinutes = 100.0 * minutesPerHour;
constexpr int mostIsoYear = 9999;
constexpr double mostHours = 1e6;

}  // namespace

bool reportOffsetText(const DayZone& zone, char* text) { return reportOffsetOfMinutes(zone.minutes, text); }

bool reportOffsetOfMinutes(double minutes, char* text) {
    const double east = -minutes;
    if (!(std::fabs(east) < mostOffsetMinutes)) return false;
    // Written by hand: a table writes one for every time it holds.
    const long whole = std::lround(std::fabs(east));
    const long hours = whole / minutesPerHour;
    const long rest = whole % minutesPerHour;
    text[0] = east < 0 && whole != 0 ? '-' : '+';
    text[1] = static_cast<char>('0' + hours / 10);
    text[2] = static_cast<char>('0' + hours % 10);
    text[3] = ':';
    text[4] = static_cast<char>('0' + rest / 10);
    text[5] = static_cast<char>('0' + rest % 10);
    text[6] = '\0';
    return true;
}

long long reportWholeSeconds(double hours) {
    SexagesimalParts parts;
    splitSexagesimal(hours, parts);
    const long long seconds = static_cast<long long>(std::floor(parts.whole)) * secondsPerHour +
                              static_cast<long long>(std::floor(parts.minutes)) * secondsPerMinute +
                              static_cast<long long>(std::floor(parts.seconds));
    return parts.negative ? -seconds : seconds;
}

bool reportEventSeconds(double hours, long long& seconds) {
    if (!(std::fabs(hours) < mostHours)) return false;
    // The seconds of the hour of the day it falls on, floored as the clock
    // shows them, and the days before or after the date as whole days: so
    // an instant before the date is floored toward the past too.
    const double days = std::floor(hours / hoursPerDay);
    if (days == 0.0) {
        seconds = reportWholeSeconds(hours);
    } else {
        seconds = reportWholeSeconds(hours - hoursPerDay * days) + static_cast<long long>(days) * secondsPerDay;
    }
    return true;
}

namespace {

// `value` (below 10^width) as `width` digits, zero-filled, at `at`; the
// place after them. A year's table writes twenty of these times a day, and
// the formatter's reading of its format was a quarter of the table's work.
char* putDigits(char* at, unsigned value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        at[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return at + width;
}

}  // namespace

int reportLocalTime(char* text, const CivilDate& date, long long seconds, char separator,
                    bool withSeconds) {
    const long long days = calendarFloorDivide(seconds, secondsPerDay);
    const CivilDate on = calendarDateAfter(date, days);
    text[0] = '\0';
    if (on.year < 0 || on.year > mostIsoYear) return 0;
    const int ofDay = static_cast<int>(seconds - days * secondsPerDay);
    char* at = putDigits(text, static_cast<unsigned>(on.year), 4);
    *at++ = '-';
    at = putDigits(at, static_cast<unsigned>(on.month), 2);
    *at++ = '-';
    at = putDigits(at, static_cast<unsigned>(on.day), 2);
    *at++ = separator;
    at = putDigits(at, static_cast<unsigned>(ofDay / secondsPerHour), 2);
    *at++ = ':';
    at = putDigits(at, static_cast<unsigned>(ofDay % secondsPerHour / secondsPerMinute), 2);
    if (withSeconds) {
        *at++ = ':';
        at = putDigits(at, static_cast<unsigned>(ofDay % secondsPerMinute), 2);
    }
    *at = '\0';
    return static_cast<int>(at - text);
}

int reportDateText(char* text, const CivilDate& date) {
    return reportFormat(text, reportLineWidth, "%04u-%02u-%02u", static_cast<unsigned>(date.year),
                        static_cast<unsigned>(date.month), static_cast<unsigned>(date.day));
}

void reportPlaceText(const RunRequest& request, char* text, char between) {
    reportFormat(text, reportLineWidth, "%.4f%c%c%.4f%c", std::fabs(request.latitude),
                 request.latitude < 0 ? 'S' : 'N', between, std::fabs(request.longitude),
                 request.longitude < 0 ? 'W' : 'E');
}

void reportPlaceName(const RunRequest& request, char* text, bool forXml) {
    if (request.place == runNoPlace) {
        reportPlaceText(request, text, ' ');
        return;
    }
    char country[3];
    placeCountry(request.place, country);
    char name[reportLineWidth + 1];
    int length = 0;
    for (const char* at = placeName(request.place); *at != '\0' && length + 6 < reportLineWidth; ++at) {
        const char* entity = !forXml ? nullptr : *at == '&' ? "&amp;" : *at == '<' ? "&lt;" : *at == '>' ? "&gt;" : nullptr;
        if (entity != nullptr) {
            length += reportFormat(name + length, reportLineWidth - length, "%s", entity);
        } else {
            name[length++] = *at;
        }
    }
    name[length] = '\0';
    reportFormat(text, reportLineWidth, "%s, %s", name, country);
}

bool reportZoneLabel(const RunRequest& request, const DayZone& zone, char* text) {
    char offset[reportLineWidth + 1];
    if (request.zoneNamed) {
        reportFormat(text, reportLineWidth, "%s", request.named.name);
    } else if (reportOffsetText(zone, offset)) {
        reportFormat(text, reportLineWidth, "UTC%s", offset);
    } else {
        return false;
    }
    return true;
}
