// The calendar of days. Times are in UTC ("...Z"), so every calendar puts
// them where they belong whatever its own zone; the summary gives the wall
// clock at the event's instant. Lines end with CR LF and are folded at 75 octets.
#include "report/calendar_file.h"

#include "calendar/time_units.h"
#include "present/event_shown.h"
#include "report/line_format.h"
#include "report/local_time.h"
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
    putLine(out, "TRANSP:TRANSPARENT");
    putLine(out, "END:VEVENT");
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
    const char* holds = runItemIsMoons(request) ? "The Moon" : request.moon ? "The Sun and the Moon" : "The Sun";
    reportFormat(line, lineRoom, "X-WR-CALNAME:%s at %s", holds, place);
    putLine(out, line);
}

void printCalendarDay(const RunRequest& request, const RunDay& day, TextBlock& out) {
    const bool phases = runItemIsMoons(request) && sunEventRow(request.itemEvent).kind == SunWord;
    if (runSelectsEvent(request) && !phases) {
        if (runItemIsSeasons(request) && !seasonsDue(request, day)) return;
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
        if (sky.body == BodySeasons) {
            if (row.calendar && seasonsDue(request, day)) putEvent(request, day, row.index, out);
        } else if (row.within != nullptr) {
            if (!row.calendar) continue;  // the apsides stay out of a calendar of days
            const double hours = day.sun.value[row.index];
            if (hours >= 0.0 && hours < hoursPerDay) putEvent(request, day, row.index, out);
        } else if (row.calendar || (sky.rule == PreciseChosen && sky.slot < request.chosen && request.chosen > 1)) {
            putEvent(request, day, row.index, out);
        }
    }
}

void printCalendarEnd(TextBlock& out) { putLine(out, "END:VCALENDAR"); }
