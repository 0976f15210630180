// The calendar of days. Times are in UTC ("...Z"), so every calendar puts
// them where they belong whatever its own zone; the summary gives the wall
// clock at the event's instant. Lines end with CR LF and are folded at 75 octets.
#include "report/calendar_file.h"

#include "characters/characters.h"

#include "calendar/time_units.h"
#include "present/event_shown.h"
#include "report/line_format.h"
#include "report/local_time.h"
#include "report/single_item.h"
#include "report/usage_text.h"

#include <cmath>
#include <cstring>

namespace {

constexpr int foldAt = 75;  // octets of a line before its fold
constexpr int lineRoom = 4 * reportLineWidth;

// A content line, folded: after 75 octets a CR LF and a blank, never inside
// a UTF-8 character.
void putLine(TextBlock& out, const char* text) {
    const int length = static_cast<int>(std::strlen(text));
    int start = 0;
    int room = foldAt;
    while (length - start > room) {
        int cut = start + room;
        while (cut > start && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        blockPut(out, text + start, cut - start);
        blockPutText(out, "\r\n ");
        start = cut;
        room = foldAt - 1;  // the blank counts
    }
    blockPut(out, text + start, length - start);
    blockPutText(out, "\r\n");
}

// "YYYYMMDDTHHMMSS" of the date-time `seconds` from the start of `date`;
// false when a four-digit year cannot hold it.
bool basicDateTime(const CivilDate& date, long long seconds, char (&text)[reportLineWidth + 1]) {
    char extended[reportLineWidth + 1];
    if (reportLocalTime(extended, date, seconds, 'T', true) == 0) return false;
    int length = 0;
    for (const char* at = extended; *at != '\0'; ++at) {
        if (*at != '-' && *at != ':') text[length++] = *at;
    }
    text[length] = '\0';
    return true;
}

// "YYYYMMDDTHHMMSSZ" of an event's instant in UTC, and its local clock
// time "HH:MM"; false when it does not happen or no calendar can hold it.
bool eventStamp(const RunDay& day, int index, char (&utc)[reportLineWidth + 1],
                char (&local)[reportLineWidth + 1]) {
    const double hours = sunHoursFromDate(day.sun, index);
    const double minutes = runClockMinutes(day, index);
    long long seconds = 0;
    if (day.sun.state[index] != Happens || !std::isfinite(minutes) || !reportEventSeconds(hours, seconds)) {
        return false;
    }
    const long long utcSeconds = seconds + static_cast<long long>(std::llround(minutes * secondsPerMinute));
    return basicDateTime(day.date, utcSeconds, utc) && reportLocalTime(local, day.date, seconds, ' ', false) != 0;
}

bool seasonsDue(const RunRequest& request, const RunDay& day);

bool isEclipse(const SunEventRow& row) { return row.body == BodySolarEclipse || row.body == BodyLunarEclipse; }

// What a calendar's text holds as its own: a backslash before each comma,
// semicolon and backslash.
int putEscaped(char* text, int room, const char* plain) {
    int length = 0;
    for (const char* at = plain; *at != '\0' && length + 2 < room; ++at) {
        if (*at == ',' || *at == ';' || *at == '\\') text[length++] = '\\';
        text[length++] = *at;
    }
    text[length] = '\0';
    return length;
}

// An eclipse's description: its kind and measures, then each contact it
// reaches on the clock of its instant, marked when its body is below the
// horizon then ("Total solar eclipse, magnitude 1.0348, obscuration 100%,
// central duration 00:06:19. First contact 10:40:04, ...").
void putEclipseDescription(const RunRequest& request, const RunDay& day, const SunEventRow& start, TextBlock& out) {
    const SunDay& sun = day.sun;
    char plain[lineRoom + 1];
    int length = 0;
    const char* body = start.body == BodySolarEclipse ? "solar" : "lunar";
    const char* below = start.body == BodySolarEclipse ? " (the Sun below the horizon)" : " (the Moon below the horizon)";
    RunRequest clock = request;
    clock.decimal = 0;
    clock.showSeconds = 1;
    clock.symbols = 1;
    char value[reportLineWidth + 1];
    for (const EventShown& shown : eventShownRows) {
        const SunEventRow& row = sunEventRow(shown.index);
        if (row.body != start.body || shown.member == nullptr || sun.state[row.index] != Happens) continue;
        if (row.eclipse == EclipseKindName) {
            char kind[reportLineWidth + 1];
            reportFormat(kind, reportLineWidth, "%s", sunWordOf(sun, row.index));
            kind[0] = upperAscii(kind[0]);
            length += reportFormat(plain + length, lineRoom - length, "%s %s eclipse", kind, body);
        } else if (row.kind == SunNumber) {
            length += reportFormat(plain + length, lineRoom - length, ", %s %.4f", shown.member, sun.value[row.index]);
        } else if (row.kind == SunFraction) {
            length += reportFormat(plain + length, lineRoom - length, ", %s %.f%%", shown.member,
                                   sun.value[row.index] * 100.0);
        } else if (row.kind == SunLength) {
            reportItemText(clock, ItemKind::Time, sun.value[row.index], value);
            length += reportFormat(plain + length, lineRoom - length, ", %s %s", shown.member, value);
        }
    }
    const char* between = ". ";
    for (const EventShown& shown : eventShownRows) {
        const SunEventRow& row = sunEventRow(shown.index);
        if (row.body != start.body || row.eclipse != EclipseAt || sun.state[row.index] != Happens) continue;
        reportItemText(clock, ItemKind::Time, sunClockHours(sun, row.index), value);
        const int at = length + static_cast<int>(std::strlen(between));
        length += reportFormat(plain + length, lineRoom - length, "%s%s %s%s", between, shown.member, value,
                               sun.value[row.seen] != 0.0 ? "" : below);
        // The sentence of the contacts begins with a capital.
        if (between[0] == '.' && at < length) plain[at] = upperAscii(plain[at]);
        between = ", ";
    }
    reportFormat(plain + length, lineRoom - length, ".");
    for (char* at = plain; *at != '\0'; ++at) {
        if (*at == '_') *at = ' ';
    }
    char line[2 * lineRoom + 1];
    const int head = reportFormat(line, 2 * lineRoom, "DESCRIPTION:");
    putEscaped(line + head, 2 * lineRoom - head, plain);
    putLine(out, line);
}

// One event of the calendar: an instant, or a period from its start to its
// end when both happen.
void putEvent(const RunRequest& request, const RunDay& day, int index, TextBlock& out) {
    const SunEventRow& sky = sunEventRow(index);
    const EventShown& row = eventShown(index);
    char start[reportLineWidth + 1];
    char local[reportLineWidth + 1];
    char end[reportLineWidth + 1];
    char endLocal[reportLineWidth + 1];
    char stamp[reportLineWidth + 1];
    if (!eventStamp(day, index, start, local) || !basicDateTime(day.date, 0, stamp)) return;
    if (row.ends >= 0 && !eventStamp(day, row.ends, end, endLocal)) return;
    // An event is known by its date: the day's, or for a season, written
    // once for its year, the date it falls on.
    char date[reportLineWidth + 1];
    std::memcpy(date, stamp, 8);
    date[8] = '\0';
    if (sky.body == BodySeasons) {
        int length = 0;
        for (const char* at = local; *at != ' ' && *at != '\0' && length < 8; ++at) {
            if (*at != '-') date[length++] = *at;
        }
    }
    char line[lineRoom + 1];
    putLine(out, "BEGIN:VEVENT");
    char place[reportLineWidth + 1];
    reportPlaceText(request, place, '-');
    reportFormat(line, lineRoom, "UID:%s-%s-%s@daymarks", date, row.period != nullptr ? row.period : row.key, place);
    putLine(out, line);
    reportFormat(line, lineRoom, "DTSTAMP:%sZ", stamp);
    putLine(out, line);
    reportFormat(line, lineRoom, "DTSTART:%sZ", start);
    putLine(out, line);
    if (row.ends >= 0) {
        reportFormat(line, lineRoom, "DTEND:%sZ", end);
        putLine(out, line);
    }
    const char* clock = std::strchr(local, ' ') + 1;
    const char* word = row.word != nullptr ? row.word : row.key;
    if (sky.rule == PreciseChosen || sky.rule == PreciseAzimuth) {
        const double degrees = sky.rule == PreciseChosen ? request.altitudes[sky.slot] : request.azimuths[sky.slot];
        reportFormat(line, lineRoom, "SUMMARY:%s %g\xC2\xB0 %s", word, degrees, clock);
    } else if (row.ends >= 0) {
        reportFormat(line, lineRoom, "SUMMARY:%s %s-%s", word, clock, std::strchr(endLocal, ' ') + 1);
    } else {
        reportFormat(line, lineRoom, "SUMMARY:%s %s", word, clock);
    }
    putLine(out, line);
    if (isEclipse(sky)) putEclipseDescription(request, day, sky, out);
    putLine(out, "TRANSP:TRANSPARENT");
    putLine(out, "END:VEVENT");
}

// Whether the day writes a time weeks from it: the seasons once a year, an
// eclipse and a principal phase on the day it falls on.
bool aheadDue(const RunRequest& request, const RunDay& day, int index) {
    if (sunEventRow(index).body == BodySeasons) return seasonsDue(request, day);
    const double hours = day.sun.value[index];
    return hours >= 0.0 && hours < hoursPerDay;
}

// The seasons go into a calendar once for each year its days touch: on its
// first day, and on the first of January after it.
bool seasonsDue(const RunRequest& request, const RunDay& day) {
    const CivilDate& date = day.date;
    const CivilDate& first = request.date;
    const bool firstDay = date.year == first.year && date.month == first.month && date.day == first.day;
    return firstDay || (date.month == 1 && date.day == 1);
}

}  // namespace

void printCalendarStart(const RunRequest& request, TextBlock& out) {
    char line[lineRoom + 1];
    putLine(out, "BEGIN:VCALENDAR");
    putLine(out, "VERSION:2.0");
    reportFormat(line, lineRoom, "PRODID:-//DAYMARKS//DAYMARKS %s//EN", reportVersion());
    putLine(out, line);
    putLine(out, "CALSCALE:GREGORIAN");
    char place[reportLineWidth + 1];
    reportPlaceName(request, place, false);
    // Named for what it holds.
    const char* holds = request.eclipses ? "Eclipses"
                        : runItemIsMoons(request) ? "The Moon"
                        : request.moon ? "The Sun and the Moon"
                                       : "The Sun";
    reportFormat(line, lineRoom, "X-WR-CALNAME:%s at %s", holds, place);
    putLine(out, line);
}

void printCalendarDay(const RunRequest& request, const RunDay& day, TextBlock& out) {
    const bool phases = runItemIsMoons(request) && sunEventRow(request.itemEvent).kind == SunWord;
    if (runSelectsEvent(request) && !phases) {
        if (sunEventRow(request.itemEvent).ahead && !aheadDue(request, day, request.itemEvent)) return;
        putEvent(request, day, request.itemEvent, out);
        const int again = sunEventRow(request.itemEvent).again;
        if (again >= 0) putEvent(request, day, again, out);
        return;
    }
    // The rows a calendar holds of itself, and with several chosen
    // altitudes every crossing of each; with the Moon, each principal phase
    // on the day it falls on. The Moon's phase alone is its principal
    // phases.
    const SunAsked asked = runAsked(request);
    for (const EventShown& row : eventShownRows) {
        const SunEventRow& sky = sunEventRow(row.index);
        if (!sunRowAsked(sky, asked) || (phases && row.within == nullptr)) continue;
        if (row.within != nullptr) {
            // The apsides stay out of a calendar of days.
            if (row.calendar && aheadDue(request, day, row.index)) putEvent(request, day, row.index, out);
        } else if (row.calendar || (sky.rule == PreciseChosen && sky.slot < request.chosen && request.chosen > 1)) {
            putEvent(request, day, row.index, out);
        }
    }
}

void printCalendarEclipse(const RunRequest& request, const RunDay& day, SunBody body, TextBlock& out) {
    putEvent(request, day, body == BodySolarEclipse ? EventSolarEclipseStart : EventLunarEclipseStart, out);
}

void printCalendarEnd(TextBlock& out) { putLine(out, "END:VCALENDAR"); }
