// The layout of a frame of "/watch", from the top: the title with the
// clock, the Sun now, the Sun's altitude through the day on a tall
// console, the band of the day's light with its hours and now under it,
// the notes of the day (another day than today, polar day or night, the
// day's length, the Moon), the events in time order, and the keys. A short
// console keeps the title, the Sun now, the band, the next event and the
// keys; the notes take the rows left after the least list of events.
#include "watch/watch_frame.h"

#include "calendar/time_units.h"
#include "characters/characters.h"
#include "characters/utf8.h"
#include "platform/code_page_437.h"
#include "present/event_shown.h"
#include "report/eclipse_list.h"
#include "report/line_format.h"
#include "report/local_time.h"
#include "solar/sun_day.h"

#include <cmath>
#include <cstring>

namespace {

// The view's colours: the console's 16, lightness telling the bands apart.
constexpr WORD plainText = 0x07;
constexpr WORD titleText = 0x1F;   // white on blue
constexpr WORD pastText = 0x08;    // dark grey
constexpr WORD nextText = 0x0E;    // yellow
constexpr WORD keysText = 0x70;    // black on grey
constexpr WORD markerText = 0x0F;
constexpr WORD curveDay = 0x0E;
constexpr WORD curveNight = 0x03;
constexpr WORD horizonText = 0x08;

constexpr char degreeSign = '\xF8';
constexpr char middleDot[] = " \xFA ";
constexpr char nowMarker = '\x1E';   // a triangle pointing up
constexpr char curveGlyph = '\xFA';  // a middle dot
constexpr char curveNow = '\xFE';    // a small square
constexpr char horizonGlyph = '\xC4';  // a thin line

// The band's cells by phase, brightest first: a character that reads
// without colour and an attribute that reads in 16 colours.
struct BandCell {
    char glyph;
    WORD attribute;
};
const BandCell bandCells[] = {
    {'\xDB', 0x0E},  // day: full block, yellow
    {'\xB2', 0x0B},  // civil: dark shade, light cyan
    {'\xB1', 0x03},  // nautical: medium shade, cyan
    {'\xB0', 0x01},  // astronomical: light shade, blue
    {' ', 0x00},     // night
};

// The keys, the longest that fits the row with its last cell free.
const char* const keyLines[] = {
    " Left/Right day before/after   T today   Q or Esc end",
    " Left/Right day  T today  Q or Esc end",
};

const char* const monthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};

constexpr int lineRoom = 2 * watchMostColumns;  // a row's text before it is cut
constexpr int leastListRows = 5;
constexpr int mostCurveRows = 16;
constexpr int tallForCurve = 34;  // rows from which the curve is drawn
constexpr int mostEntries = 2 * sunEventCount;  // the day's and the next day's
constexpr int mostNamesShown = 160;
constexpr int narrowCountdown = 60;
constexpr int hoursMinutesLength = 5;  // "hh:mm" of "hh:mm:ss"  // columns below which the countdown is h:mm:ss

struct Canvas {
    WatchFrame& frame;
    int columns;
    int rows;
};

CHAR_INFO& cellAt(Canvas& canvas, int column, int row) {
    return canvas.frame.cells[static_cast<std::size_t>(row) * canvas.columns + column];
}

void fillRow(Canvas& canvas, int row, WORD attribute) {
    for (int x = 0; x < canvas.columns; ++x) {
        CHAR_INFO& cell = cellAt(canvas, x, row);
        cell.Char.UnicodeChar = 0;
        cell.Char.AsciiChar = ' ';
        cell.Attributes = attribute;
    }
}

// Text from `column`, cut at the row's end; returns the column after it.
int putText(Canvas& canvas, int row, int column, const char* text, WORD attribute) {
    for (const char* at = text; *at != '\0' && column < canvas.columns; ++at, ++column) {
        CHAR_INFO& cell = cellAt(canvas, column, row);
        cell.Char.UnicodeChar = 0;
        cell.Char.AsciiChar = *at;
        cell.Attributes = attribute;
    }
    return column;
}

int textLength(const char* text) { return static_cast<int>(std::strlen(text)); }

// "2 h 13 min 05 s", "13 min 05 s", "5 s".
void spanText(long long seconds, char* text, int room) {
    const long long hours = seconds / secondsPerHour;
    const unsigned minutes = static_cast<unsigned>(seconds % secondsPerHour / secondsPerMinute);
    const unsigned rest = static_cast<unsigned>(seconds % secondsPerMinute);
    if (hours > 0) {
        reportFormat(text, room, "%u h %02u min %02u s", static_cast<unsigned>(hours), minutes, rest);
    } else if (minutes > 0) {
        reportFormat(text, room, "%u min %02u s", minutes, rest);
    } else {
        reportFormat(text, room, "%u s", rest);
    }
}

// "3:35:15".
void shortSpanText(long long seconds, char* text, int room) {
    reportFormat(text, room, "%u:%02u:%02u", static_cast<unsigned>(seconds / secondsPerHour),
                 static_cast<unsigned>(seconds % secondsPerHour / secondsPerMinute),
                 static_cast<unsigned>(seconds % secondsPerMinute));
}

void clockText(long long secondsOfDay, char* text, int room) {
    reportFormat(text, room, "%02u:%02u:%02u", static_cast<unsigned>(secondsOfDay / secondsPerHour),
                 static_cast<unsigned>(secondsOfDay % secondsPerHour / secondsPerMinute),
                 static_cast<unsigned>(secondsOfDay % secondsPerMinute));
}

void dayMonthText(const CivilDate& date, char* text, int room) {
    const int month = date.month >= 1 && date.month <= 12 ? date.month : 1;
    reportFormat(text, room, "%u %s", static_cast<unsigned>(date.day), monthNames[month - 1]);
}

// One row of the list: the events of one instant.
struct Entry {
    long long instant;     // UTC seconds
    long long clock;       // seconds from 0:00 of the date it falls on, on its clock
    int daysAway;          // from the shown date: -1 the evening before, +1 the next day
    CivilDate date;        // the date it falls on
    char names[mostNamesShown + 1];
};

struct EntryList {
    Entry entries[mostEntries];
    int count;
};

// The day's events of the Sun that happen, and an eclipse's contacts on
// the day they fall on, each in the list by its instant; events of the
// same second share a row.
void addEvents(const RunRequest& request, const RunDay& day, const CivilDate& shown, EntryList& list,
               long long after) {
    const long long dayDays = calendarDaysFromCivil(day.date.year, day.date.month, day.date.day);
    const long long shownDays = calendarDaysFromCivil(shown.year, shown.month, shown.day);
    for (const SunEventRow& row : sunEventRows) {
        const bool contact = row.eclipse == EclipseAt;
        if (row.kind != SunHours || (row.body != BodySun && !contact) || (row.ahead != 0 && !contact)) continue;
        if (!sunRowAsked(row, runAsked(request)) || day.sun.state[row.index] != Happens) continue;
        if (contact && !(day.sun.value[row.index] >= 0.0 && day.sun.value[row.index] < hoursPerDay)) continue;
        long long seconds = 0;
        if (!reportEventSeconds(day.sun.value[row.index], seconds)) continue;
        const long long instant = static_cast<long long>(std::floor(runEventUtcSeconds(day, row.index)));
        if (instant <= after) continue;
        const EventShown& event = eventShown(row.index);
        const char* name = event.word != nullptr ? event.word : event.key;
        int at = 0;
        while (at < list.count && list.entries[at].instant < instant) ++at;
        if (at < list.count && list.entries[at].instant == instant) {
            Entry& same = list.entries[at];
            const int length = textLength(same.names);
            reportFormat(same.names + length, mostNamesShown - length, "%s%s", middleDot, name);
            continue;
        }
        if (list.count == mostEntries) continue;
        for (int i = list.count; i > at; --i) list.entries[i] = list.entries[i - 1];
        ++list.count;
        Entry& entry = list.entries[at];
        entry.instant = instant;
        const long long fromDay = calendarFloorDivide(seconds, secondsPerDay);
        entry.clock = seconds - fromDay * secondsPerDay;
        entry.daysAway = static_cast<int>(dayDays + fromDay - shownDays);
        entry.date = calendarDateAfter(day.date, fromDay);
        reportFormat(entry.names, mostNamesShown, "%s", name);
    }
}

// The place as the title names it ("Paris, FR", or its coordinates) in
// code page 437's bytes, '?' for a letter the code page lacks.
void placeIn437(const RunRequest& request, char* text) {
    char utf8[reportLineWidth + 1];
    reportPlaceName(request, utf8, false);
    int length = 0;
    const unsigned char* at = reinterpret_cast<const unsigned char*>(utf8);
    while (*at != 0 && length < reportLineWidth) {
        unsigned point = 0;
        const int size = charactersUtf8(at, point);
        at += size > 0 ? size : 1;
        if (size == 0) point = '?';
        const int byte = codePage437Byte(point);
        text[length++] = static_cast<char>(byte >= 0x20 ? byte : '?');
    }
    text[length] = '\0';
}

// The title: the place, the date and the zone on the left as far as they
// fit, the clock now always whole on the right.
void drawTitle(Canvas& canvas, const WatchScene& scene) {
    const RunRequest& request = *scene.request;
    const RunDay& day = *scene.day;
    fillRow(canvas, 0, titleText);
    char clock[reportLineWidth + 1];
    char now[reportLineWidth + 1];
    const long long moment = std::llround(scene.momentHours * secondsPerHour) % secondsPerDay;
    clockText(moment, clock, reportLineWidth);
    reportFormat(now, reportLineWidth, "now %s ", clock);
    char place[reportLineWidth + 1];
    char date[reportLineWidth + 1];
    placeIn437(request, place);
    reportDateText(date, day.date);
    char zone[reportLineWidth + 1] = "";
    char offset[reportLineWidth + 1] = "";
    const char* zoneName = request.zoneNamed ? request.named.name : "the system's zone";
    if (reportOffsetText(day.zone, offset)) {
        if (request.zoneGiven && !request.zoneNamed) {
            reportFormat(zone, reportLineWidth, "UTC%s", offset);
        } else {
            reportFormat(zone, reportLineWidth, "%s UTC%s", zoneName, offset);
        }
    } else {
        reportFormat(zone, reportLineWidth, "%s", zoneName);
    }
    char left[lineRoom + 1];
    const int room = canvas.columns - textLength(now) - 1;
    reportFormat(left, lineRoom, " %s  %s  %s", place, date, zone);
    if (textLength(left) > room) reportFormat(left, lineRoom, " %s  %s", place, date);
    if (textLength(left) > room) reportFormat(left, lineRoom, " %s", date);
    if (textLength(left) > room) left[0] = '\0';
    putText(canvas, 0, 0, left, titleText);
    putText(canvas, 0, canvas.columns - textLength(now), now, titleText);
}

// The Sun now: altitude, azimuth, the phase of light, and whether it
// climbs (from the lower culmination to the transit) or sinks.
void drawSunNow(Canvas& canvas, int row, const WatchScene& scene) {
    const SunDay& sun = scene.day->sun;
    const double hours = scene.momentHours;
    const bool rising = hours >= sun.value[EventNadir] && hours < sun.value[EventZenithHour];
    char text[lineRoom + 1];
    reportFormat(text, lineRoom, " Sun  altitude %.1f%c  azimuth %.1f%c  %s, %s", sun.value[EventSunAltitude],
                 degreeSign, sun.value[EventSunAzimuth], degreeSign, sunPhaseName(sun.phase),
                 rising ? "rising" : "setting");
    if (textLength(text) >= canvas.columns) {
        reportFormat(text, lineRoom, " Sun %.1f%c az %.1f%c  %s, %s", sun.value[EventSunAltitude], degreeSign,
                     sun.value[EventSunAzimuth], degreeSign, sunPhaseName(sun.phase), rising ? "rising" : "setting");
    }
    fillRow(canvas, row, plainText);
    putText(canvas, row, 0, text, plainText);
}

// A cell's hours from 0:00 of the date: its middle.
double hoursOfColumn(int column, int columns) { return (column + 0.5) * hoursPerDay / columns; }

int columnOfHours(double hours, int columns) {
    int column = static_cast<int>(std::floor(hours * columns / hoursPerDay));
    if (column < 0) column = 0;
    if (column >= columns) column = columns - 1;
    return column;
}

void drawBand(Canvas& canvas, int row, const WatchScene& scene) {
    for (int x = 0; x < canvas.columns; ++x) {
        const BandCell& band = bandCells[sunPhaseAtHours(scene.day->sun, hoursOfColumn(x, canvas.columns))];
        CHAR_INFO& cell = cellAt(canvas, x, row);
        cell.Char.UnicodeChar = 0;
        cell.Char.AsciiChar = band.glyph;
        cell.Attributes = band.attribute;
    }
}

// The hours under the band, and now's marker on a day that is today; a
// label the marker would cut is left out.
void drawHours(Canvas& canvas, int row, const WatchScene& scene) {
    fillRow(canvas, row, plainText);
    const int marker = scene.isToday ? columnOfHours(scene.momentHours, canvas.columns) : -10;
    constexpr int labelEvery = 6;
    for (int hour = 0; hour <= hoursPerDay; hour += labelEvery) {
        int at = hour * canvas.columns / hoursPerDay;
        if (hour == hoursPerDay) at = canvas.columns - 2;
        if (marker == at || marker == at + 1) continue;
        char label[4];
        reportFormat(label, 3, "%02u", static_cast<unsigned>(hour));
        putText(canvas, row, at, label, plainText);
    }
    if (scene.isToday) {
        const char text[] = {nowMarker, '\0'};
        putText(canvas, row, marker, text, markerText);
    }
}

// The Sun's altitude through the day across the band's hours: the
// horizon as a line, the curve as dots above and below it, now on it.
void drawCurve(Canvas& canvas, int top, int height, const WatchScene& scene) {
    const WatchPath& path = *scene.path;
    double highest = -90.0;
    double lowest = 90.0;
    for (int i = 0; i < path.count; ++i) {
        if (path.altitude[i] > highest) highest = path.altitude[i];
        if (path.altitude[i] < lowest) lowest = path.altitude[i];
    }
    // The horizon always in the picture.
    if (highest < 1.0) highest = 1.0;
    if (lowest > -1.0) lowest = -1.0;
    for (int r = 0; r < height; ++r) fillRow(canvas, top + r, plainText);
    auto rowOf = [&](double altitude) {
        const double share = (highest - altitude) / (highest - lowest);
        int r = static_cast<int>(std::floor(share * (height - 1) + 0.5));
        if (r < 0) r = 0;
        if (r >= height) r = height - 1;
        return top + r;
    };
    const int horizon = rowOf(0.0);
    for (int x = 0; x < canvas.columns; ++x) {
        CHAR_INFO& line = cellAt(canvas, x, horizon);
        line.Char.AsciiChar = horizonGlyph;
        line.Attributes = horizonText;
    }
    auto altitudeAt = [&](double hours) {
        int i = 0;
        while (i + 1 < path.count && path.hours[i + 1] < hours) ++i;
        if (i + 1 >= path.count) return path.altitude[path.count - 1];
        const double span = path.hours[i + 1] - path.hours[i];
        const double part = span > 0.0 ? (hours - path.hours[i]) / span : 0.0;
        return path.altitude[i] + (path.altitude[i + 1] - path.altitude[i]) * (part < 0.0 ? 0.0 : part);
    };
    if (path.count < 2) return;
    for (int x = 0; x < canvas.columns; ++x) {
        const double altitude = altitudeAt(hoursOfColumn(x, canvas.columns));
        CHAR_INFO& cell = cellAt(canvas, x, rowOf(altitude));
        cell.Char.AsciiChar = curveGlyph;
        cell.Attributes = altitude >= 0.0 ? curveDay : curveNight;
    }
    if (scene.isToday) {
        const int x = columnOfHours(scene.momentHours, canvas.columns);
        CHAR_INFO& cell = cellAt(canvas, x, rowOf(altitudeAt(scene.momentHours)));
        cell.Char.AsciiChar = curveNow;
        cell.Attributes = markerText;
    }
}

// The notes of the day, most wanted first; returns how many there are:
// another day's, an eclipse's (no two fall on one date), polar day or
// night, the day's length and the Moon's two.
constexpr int mostNotes = 6;
int dayNotes(const WatchScene& scene, int columns, char (&notes)[mostNotes][lineRoom + 1]) {
    const RunDay& day = *scene.day;
    const SunDay& sun = day.sun;
    int count = 0;
    char date[reportLineWidth + 1];
    if (!scene.isToday) {
        reportDateText(date, day.date);
        reportFormat(notes[count++], lineRoom, " Not today: the Sun \"now\" is at this time of %s", date);
    }
    // An eclipse whose greatest phase falls on the date.
    constexpr SunBody eclipses[] = {BodySolarEclipse, BodyLunarEclipse};
    for (const SunBody body : eclipses) {
        long long seconds = 0;
        if (count == mostNotes || !reportEclipseListHolds(day, body) ||
            !reportEventSeconds(sun.value[sunEclipseMaximum(body)], seconds)) {
            continue;
        }
        char clock[reportLineWidth + 1];
        clockText(seconds, clock, reportLineWidth);
        clock[hoursMinutesLength] = '\0';
        char kind[reportLineWidth + 1];
        reportFormat(kind, reportLineWidth, "%s", sunWordOf(sun, sunEclipseKind(body)));
        kind[0] = upperAscii(kind[0]);
        if (body == BodySolarEclipse) {
            const unsigned covered = static_cast<unsigned>(std::llround(sun.value[EventSolarEclipseObscuration] * 100.0));
            reportFormat(notes[count++], lineRoom, " %s solar eclipse: %u%% of the Sun covered at %s", kind, covered,
                         clock);
        } else {
            reportFormat(notes[count++], lineRoom, " %s lunar eclipse: greatest at %s", kind, clock);
        }
    }
    const bool polar = sun.state[EventSunrise] != Happens && sun.state[EventSunset] != Happens;
    char span[reportLineWidth + 1];
    if (polar) {
        const bool below = sun.state[EventSunrise] == StaysBelow;
        const char* when = scene.isToday ? "today" : "all day";
        if (scene.polarAgainKnown) {
            dayMonthText(scene.polarAgain, date, reportLineWidth);
            reportFormat(notes[count++], lineRoom, " The Sun stays %s the horizon %s; it %s again on %s",
                         below ? "below" : "above", when, below ? "rises" : "sets", date);
        } else {
            reportFormat(notes[count++], lineRoom, " The Sun stays %s the horizon %s", below ? "below" : "above",
                         when);
        }
    } else {
        const double length = sun.value[EventDayLength];
        spanText(std::llround(length * secondsPerHour), span, reportLineWidth);
        if (scene.yesterdayKnown) {
            const long long change = std::llround((length - scene.yesterdayLength) * secondsPerHour);
            char changeText[reportLineWidth + 1];
            spanText(change < 0 ? -change : change, changeText, reportLineWidth);
            reportFormat(notes[count], lineRoom, " Day length %s, %c%s on yesterday", span, change < 0 ? '-' : '+',
                         changeText);
            if (textLength(notes[count]) >= columns) {
                reportFormat(notes[count], lineRoom, " Day %s, %c%s", span, change < 0 ? '-' : '+', changeText);
            }
            ++count;
        } else {
            reportFormat(notes[count++], lineRoom, " Day length %s", span);
        }
    }
    if (runAsked(*scene.request).moon || sunRowAsked(sunEventRow(EventMoonRise), runAsked(*scene.request))) {
        char rise[reportLineWidth + 1] = "no rise";
        char set[reportLineWidth + 1] = "no set";
        if (sun.state[EventMoonRise] == StaysBelow) reportFormat(rise, reportLineWidth, "below all day");
        if (sun.state[EventMoonRise] == StaysAbove) reportFormat(rise, reportLineWidth, "up all day");
        if (sun.state[EventMoonRise] == StaysBelow || sun.state[EventMoonRise] == StaysAbove) set[0] = '\0';
        long long seconds = 0;
        char clock[reportLineWidth + 1];
        if (sun.state[EventMoonRise] == Happens && reportEventSeconds(sun.value[EventMoonRise], seconds)) {
            clockText(seconds - calendarFloorDivide(seconds, secondsPerDay) * secondsPerDay, clock, reportLineWidth);
            clock[hoursMinutesLength] = '\0';
            reportFormat(rise, reportLineWidth, "rise %s", clock);
        }
        if (sun.state[EventMoonSet] == Happens && reportEventSeconds(sun.value[EventMoonSet], seconds)) {
            clockText(seconds - calendarFloorDivide(seconds, secondsPerDay) * secondsPerDay, clock, reportLineWidth);
            clock[hoursMinutesLength] = '\0';
            reportFormat(set, reportLineWidth, "set %s", clock);
        }
        const unsigned lit = static_cast<unsigned>(std::llround(sun.value[EventMoonIllumination] * 100.0));
        char now[lineRoom + 1];
        reportFormat(now, lineRoom, "altitude %.1f%c  azimuth %.1f%c", sun.value[EventMoonAltitude], degreeSign,
                     sun.value[EventMoonAzimuth], degreeSign);
        // The phase's word as a person writes it: "waxing crescent".
        char phase[reportLineWidth + 1];
        reportFormat(phase, reportLineWidth, "%s", sunWordOf(sun, EventMoonPhase));
        for (char* at = phase; *at != '\0'; ++at) {
            if (*at == '_') *at = ' ';
        }
        char first[lineRoom + 1];
        reportFormat(first, lineRoom, " Moon  %s%s%s  %s %u%%", rise, set[0] != '\0' ? "  " : "", set, phase, lit);
        if (textLength(first) + 2 + textLength(now) < columns) {
            reportFormat(notes[count++], lineRoom, "%s  %s", first, now);
        } else {
            reportFormat(notes[count++], lineRoom, "%s", first);
            reportFormat(notes[count++], lineRoom, "       %s", now);
        }
    }
    return count;
}

void drawList(Canvas& canvas, int top, int height, const WatchScene& scene) {
    static EntryList list;
    list.count = 0;
    const CivilDate& shown = scene.day->date;
    addEvents(*scene.request, *scene.day, shown, list, -(1LL << 62));
    // After the day's last event, the next day's first ones.
    const bool allPast = list.count == 0 || list.entries[list.count - 1].instant <= scene.now;
    if (scene.isToday && allPast && scene.tomorrow != nullptr) {
        addEvents(*scene.request, *scene.tomorrow, shown, list,
                  list.count > 0 ? list.entries[list.count - 1].instant : -(1LL << 62));
    }
    int next = -1;
    for (int i = 0; i < list.count && scene.isToday; ++i) {
        if (list.entries[i].instant > scene.now) {
            next = i;
            break;
        }
    }
    for (int r = 0; r < height; ++r) fillRow(canvas, top + r, plainText);
    if (list.count == 0) {
        putText(canvas, top, 0, " No event of the Sun on this date", plainText);
        return;
    }
    // The rows shown, around the next event; a cut list says how many rows
    // it leaves out above and below.
    int first = 0;
    if (list.count > height) {
        first = (next >= 0 ? next : 0) - height / 2;
        if (first > list.count - height) first = list.count - height;
        if (first < 0) first = 0;
    }
    const int end = first + height < list.count ? first + height : list.count;
    const bool cutAbove = first > 0;
    const bool cutBelow = end < list.count;
    char text[lineRoom + 1];
    for (int r = 0; r < end - first; ++r) {
        const int row = top + r;
        const int i = first + r;
        if (cutAbove && r == 0) {
            reportFormat(text, lineRoom, "   ... %u earlier", static_cast<unsigned>(first + 1));
            putText(canvas, row, 0, text, pastText);
            continue;
        }
        if (cutBelow && r == end - first - 1) {
            reportFormat(text, lineRoom, "   ... %u later", static_cast<unsigned>(list.count - i));
            putText(canvas, row, 0, text, plainText);
            continue;
        }
        const Entry& entry = list.entries[i];
        char clock[reportLineWidth + 1];
        clockText(entry.clock, clock, reportLineWidth);
        char when[reportLineWidth + 1] = "";
        if (entry.daysAway < 0) {
            reportFormat(when, reportLineWidth, ", yesterday");
        } else if (entry.daysAway > 0) {
            char date[reportLineWidth + 1];
            dayMonthText(entry.date, date, reportLineWidth);
            reportFormat(when, reportLineWidth, ", %s", date);
        }
        if (i == next) {
            char span[reportLineWidth + 1];
            const long long left = entry.instant - scene.now;
            if (canvas.columns < narrowCountdown) {
                shortSpanText(left, span, reportLineWidth);
            } else {
                spanText(left, span, reportLineWidth);
            }
            reportFormat(text, lineRoom, " > %s  in %s  %s%s", clock, span, entry.names, when);
        } else {
            reportFormat(text, lineRoom, "   %s  %s%s", clock, entry.names, when);
        }
        const bool past = scene.isToday && (next < 0 || i < next);
        putText(canvas, row, 0, text, i == next ? nextText : past ? pastText : plainText);
    }
}

void drawKeys(Canvas& canvas, int row) {
    fillRow(canvas, row, keysText);
    for (const char* keys : keyLines) {
        if (textLength(keys) < canvas.columns) {
            putText(canvas, row, 0, keys, keysText);
            return;
        }
    }
}

void drawTooSmall(Canvas& canvas) {
    for (int r = 0; r < canvas.rows; ++r) fillRow(canvas, r, plainText);
    char text[reportLineWidth + 1];
    reportFormat(text, reportLineWidth, "/watch needs %u x %u", static_cast<unsigned>(watchLeastColumns),
                 static_cast<unsigned>(watchLeastRows));
    putText(canvas, 0, 0, text, plainText);
}

}  // namespace

void watchDrawFrame(const WatchScene& scene, int columns, int rows, WatchFrame& frame) {
    if (columns < 1) columns = 1;
    if (rows < 1) rows = 1;
    if (columns > watchMostColumns) columns = watchMostColumns;
    if (rows > watchMostRows) rows = watchMostRows;
    frame.columns = columns;
    frame.rows = rows;
    Canvas canvas{frame, columns, rows};
    if (columns < watchLeastColumns || rows < watchLeastRows) {
        drawTooSmall(canvas);
        return;
    }
    int row = 0;
    drawTitle(canvas, scene);
    drawSunNow(canvas, ++row, scene);
    const int keysRow = rows - 1;
    int curveRows = 0;
    if (rows >= tallForCurve && scene.path != nullptr) {
        curveRows = rows / 3 < mostCurveRows ? rows / 3 : mostCurveRows;
        drawCurve(canvas, ++row, curveRows, scene);
        row += curveRows - 1;
    }
    drawBand(canvas, ++row, scene);
    drawHours(canvas, ++row, scene);
    static char notes[mostNotes][lineRoom + 1];
    const int noteCount = dayNotes(scene, columns, notes);
    // Rows for the notes: what the least list leaves, and a blank row
    // before the list when there is room for it.
    const int free = keysRow - row - 1;
    int shown = free - leastListRows;
    if (shown > noteCount) shown = noteCount;
    if (shown < 0) shown = 0;
    for (int i = 0; i < shown; ++i) {
        fillRow(canvas, ++row, plainText);
        putText(canvas, row, 0, notes[i], plainText);
    }
    if (keysRow - row - 1 > leastListRows + 1) fillRow(canvas, ++row, plainText);
    drawList(canvas, row + 1, keysRow - row - 1, scene);
    drawKeys(canvas, keysRow);
}
