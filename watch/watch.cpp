// The live view of "/watch". Its own screen buffer is made active, so the
// person's screen comes back as it was; each second the day is solved
// again for the Sun now, the view is written into the buffer and the
// console (or the Linux stand-in, on the terminal) shows what changed.
#include "watch/watch.h"

#include "calendar/time_units.h"
#include "command/refusal.h"
#include "console/console.h"
#include "console/screen/console_screen.h"
#include "day/compute_day.h"
#include "present/event_shown.h"
#include "report/line_format.h"
#include "report/local_time.h"
#include "solar/sun_day.h"
#include "wait/stopping.h"
#include "zone/zone_of_date.h"

#include <cmath>
#include <cstring>

namespace {

constexpr SHORT leastColumns = 40;
constexpr SHORT leastRows = 12;
constexpr int mostColumns = 240;
constexpr int mostDaysAway = 36600;  // a century either way, as /days goes

// The view's colours: the console's 16, lightness telling the bands apart.
constexpr WORD plainText = 0x07;
constexpr WORD titleText = 0x1F;   // white on blue
constexpr WORD pastText = 0x08;    // dark grey
constexpr WORD nextText = 0x0E;    // yellow
constexpr WORD statusText = 0x70;  // black on grey
constexpr WORD markerText = 0x0F;

// Keys.
constexpr WORD keyLeft = VK_LEFT;
constexpr WORD keyRight = VK_RIGHT;
constexpr WORD keyEscape = VK_ESCAPE;
constexpr WORD keyToday = 'T';
constexpr WORD keyQuit = 'Q';
constexpr WORD keyResized = 251;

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

const char statusKeys[] = " Left/Right day before/after   T today   Q or Esc end";


// The view is the session's.
using WatchView = WatchSession;

// Seconds since 1970 of a time of the day, on the clock of its instant.
long long instantOf(const RunDay& day, int index) {
    return static_cast<long long>(std::floor(runEventUtcSeconds(day, index)));
}

// One row of text: cleared, then the text in `attribute` from `column`.
void putRow(WatchView& view, SHORT row, const char* text, WORD attribute, SHORT column = 0) {
    DWORD written = 0;
    if (column == 0) {
        FillConsoleOutputCharacterA(view.buffer, ' ', static_cast<DWORD>(view.columns), COORD{0, row}, &written);
        FillConsoleOutputAttribute(view.buffer, plainText, static_cast<DWORD>(view.columns), COORD{0, row}, &written);
    }
    // Cut to the row, so that the write never wraps.
    char line[2 * mostColumns + 1];
    const std::size_t room = static_cast<std::size_t>(view.columns - column);
    std::size_t length = std::strlen(text);
    if (length > room) length = room;
    if (length > 2 * mostColumns) length = 2 * mostColumns;
    std::memcpy(line, text, length);
    line[length] = '\0';
    SetConsoleCursorPosition(view.buffer, COORD{column, row});
    consoleWriteText(view.buffer, line);
    FillConsoleOutputAttribute(view.buffer, attribute, static_cast<DWORD>(length), COORD{column, row}, &written);
}

// "2 h 13 min 05 s".
void spanText(long long seconds, char* text) {
    const long long hours = seconds / secondsPerHour;
    const long long minutes = seconds % secondsPerHour / secondsPerMinute;
    const long long rest = seconds % secondsPerMinute;
    if (hours > 0) {
        reportFormat(text, reportLineWidth, "%u h %02u min %02u s", static_cast<unsigned>(hours),
                     static_cast<unsigned>(minutes), static_cast<unsigned>(rest));
    } else {
        reportFormat(text, reportLineWidth, "%u min %02u s", static_cast<unsigned>(minutes),
                     static_cast<unsigned>(rest));
    }
}

// Now on the clock of today: the seconds since 1970 of that clock, and
// today's days since 1970. The zone is the one in force on today's date,
// which the zone of a nearby date finds (the requested date's first, then
// the date it gives).
struct ClockNow {
    long long local;
    long long days;
};

ClockNow clockNow(const RunRequest& request, long long now, DayMemory& memory) {
    CivilDate date = request.date;
    ClockNow clock{now, 0};
    for (int pass = 0; pass < 2; ++pass) {
        const RunDay day = runComputeDay(request, date, memory);
        const double minutes = runMinutesAt(request, day, static_cast<double>(now), memory);
        clock.local = now - static_cast<long long>(std::llround(minutes * secondsPerMinute));
        clock.days = calendarFloorDivide(clock.local, secondsPerDay);
        long long year = 0;
        long long month = 0;
        long long dayOfMonth = 0;
        calendarCivilFromDays(clock.days, year, month, dayOfMonth);
        date = {static_cast<int>(year), static_cast<int>(month), static_cast<int>(dayOfMonth)};
    }
    return clock;
}

// The view of `day`, written whole into the buffer; the console shows what
// changed.
void draw(WatchView& view, const RunRequest& request, const RunRequest& asked, const RunDay& day, DayMemory& memory) {
    const long long now = view.nowMs / millisecondsPerSecond;
    const CivilDate shown = day.date;
    const bool isToday = view.daysFromToday == 0;

    char text[2 * mostColumns + 1];
    DWORD written = 0;
    char place[reportLineWidth + 1];
    char zone[reportLineWidth + 1] = "";
    char date[reportLineWidth + 1];
    reportPlaceText(request, place, ' ');
    reportDateText(date, shown);
    // The zone by its name, or the system's, and its offset on the date.
    char offset[reportLineWidth + 1] = "";
    char zoneName[reportLineWidth + 1] = "the system's zone";
    if (request.zoneNamed) reportFormat(zoneName, reportLineWidth, "%s", request.named.name);
    const bool givenAsOffset = request.zoneGiven && !request.zoneNamed;
    if (reportOffsetText(day.zone, offset)) {
        if (givenAsOffset) {
            reportFormat(zone, reportLineWidth, "UTC%s", offset);
        } else {
            reportFormat(zone, reportLineWidth, "%s UTC%s", zoneName, offset);
        }
    } else {
        reportFormat(zone, reportLineWidth, "%s", zoneName);
    }
    const unsigned clock = static_cast<unsigned>(std::llround(asked.momentHours * secondsPerHour)) % secondsPerDay;
    reportFormat(text, 2 * mostColumns, " %s  %s  %s  now %02u:%02u:%02u", place, date, zone,
                 clock / secondsPerHour, clock % secondsPerHour / secondsPerMinute, clock % secondsPerMinute);
    // The title in its own colours across the row.
    putRow(view, 0, "", titleText);
    FillConsoleOutputAttribute(view.buffer, titleText, static_cast<DWORD>(view.columns), COORD{0, 0}, &written);
    SetConsoleCursorPosition(view.buffer, COORD{0, 0});
    text[view.columns < 2 * mostColumns ? view.columns : 2 * mostColumns] = '\0';
    consoleWriteTwoAttributes(view.buffer, text, titleText, titleText);
    if (isToday) {
        putRow(view, 1, "", plainText);
    } else {
        reportFormat(text, 2 * mostColumns, " Not today: the Sun \"now\" is at this time of %s", date);
        putRow(view, 1, text, plainText);
    }

    // The Sun now, and a minute later for whether it rises or sets.
    const double altitude = day.sun.value[EventSunAltitude];
    RunRequest inAMinute = asked;
    inAMinute.momentHours = asked.momentHours + 1.0 / minutesPerHour;
    const double later = runComputeDay(inAMinute, shown, memory).sun.value[EventSunAltitude];
    reportFormat(text, 2 * mostColumns, " Sun  altitude %.1f\xF8  azimuth %.1f\xF8  %s, %s", altitude,
                 day.sun.value[EventSunAzimuth], sunPhaseName(day.sun.phase), later >= altitude ? "rising" : "setting");
    putRow(view, 2, text, plainText);

    // The band of the day: a cell for each slice of 24 hours.
    const SHORT width = view.columns;
    for (SHORT x = 0; x < width; ++x) {
        const double hours = (x + 0.5) * hoursPerDay / width;
        const BandCell& cell = bandCells[sunPhaseAtHours(day.sun, hours)];
        FillConsoleOutputCharacterA(view.buffer, cell.glyph, 1, COORD{x, 3}, &written);
        FillConsoleOutputAttribute(view.buffer, cell.attribute, 1, COORD{x, 3}, &written);
    }
    putRow(view, 4, "", plainText);
    for (int hour = 0; hour < hoursPerDay; hour += 6) {
        char label[8];
        reportFormat(label, sizeof label - 1, "%02u", static_cast<unsigned>(hour));
        putRow(view, 4, label, plainText, static_cast<SHORT>(hour * width / hoursPerDay));
    }
    if (isToday) {
        const SHORT at = static_cast<SHORT>(asked.momentHours * width / hoursPerDay);
        putRow(view, 4, "\x1E", markerText, at < width ? at : static_cast<SHORT>(width - 1));
    }

    // The events in time order, the past dimmed, the next marked.
    int order[sunEventCount];
    int count = 0;
    for (const SunEventRow& row : sunEventRows) {
        if (row.kind != SunHours || !sunRowAsked(row, runAsked(asked)) || day.sun.state[row.index] != Happens) continue;
        int at = count++;
        while (at > 0 && instantOf(day, order[at - 1]) > instantOf(day, row.index)) {
            order[at] = order[at - 1];
            --at;
        }
        order[at] = row.index;
    }
    int next = -1;
    for (int i = 0; i < count && isToday; ++i) {
        if (instantOf(day, order[i]) > now) {
            next = i;
            break;
        }
    }
    const int listRows = view.rows - 7;
    int first = next > listRows / 2 ? next - listRows / 2 : 0;
    if (first + listRows > count) first = count > listRows ? count - listRows : 0;
    for (int line = 0; line < listRows; ++line) {
        const SHORT row = static_cast<SHORT>(6 + line);
        const int i = first + line;
        if (i >= count) {
            putRow(view, row, "", plainText);
            continue;
        }
        const int index = order[i];
        const EventShown& event = eventShown(index);
        char when[reportLineWidth + 1];
        long long seconds = 0;
        reportEventSeconds(day.sun.value[index], seconds);
        reportLocalTime(when, day.date, seconds, ' ', true);
        const char* name = event.word != nullptr ? event.word : event.key;
        if (i == next) {
            char span[reportLineWidth + 1];
            spanText(instantOf(day, index) - now, span);
            reportFormat(text, 2 * mostColumns, " > %s  %s  in %s", std::strchr(when, ' ') + 1, name, span);
        } else {
            reportFormat(text, 2 * mostColumns, "   %s  %s", std::strchr(when, ' ') + 1, name);
        }
        const bool past = isToday && (next < 0 || i < next);
        putRow(view, row, text, i == next ? nextText : past ? pastText : plainText);
    }
    putRow(view, 5, "", plainText);

    char status[sizeof statusKeys];
    std::memcpy(status, statusKeys, sizeof statusKeys);
    consoleStatusLine(view.buffer, status, statusText);
    view.statusShown = true;
}

// Too small a console: one line asking for more room.
void askForRoom(WatchView& view) {
    if (view.statusShown) {
        consoleStatusLine(view.buffer, nullptr, statusText);
        view.statusShown = false;
    }
    consoleClear(view.buffer);
    consoleFillAttribute(view.buffer, plainText);
    char text[reportLineWidth + 1];
    reportFormat(text, reportLineWidth, "/watch needs %u x %u", static_cast<unsigned>(leastColumns),
                 static_cast<unsigned>(leastRows));
    putRow(view, 0, text, plainText);
}

// The buffer takes the size of the console's window: at the start the
// window the person's buffer shows, after a resize its own.
void fitBuffer(WatchView& view, HANDLE shownIn) {
    if (view.statusShown) {
        consoleStatusLine(view.buffer, nullptr, statusText);
        view.statusShown = false;
    }
    CONSOLE_SCREEN_BUFFER_INFO console{};
    GetConsoleScreenBufferInfo(shownIn, &console);
    SHORT columns = static_cast<SHORT>(console.srWindow.Right - console.srWindow.Left + 1);
    SHORT rows = static_cast<SHORT>(console.srWindow.Bottom - console.srWindow.Top + 1);
    if (columns < 1) columns = 1;
    if (rows < 1) rows = 1;
    if (columns > mostColumns) columns = mostColumns;
    consoleSetWindow(view.buffer, 0, 0, 0, 0);
    consoleSetBufferSize(view.buffer, columns, rows);
    consoleSetWindow(view.buffer, 0, 0, static_cast<SHORT>(columns - 1), static_cast<SHORT>(rows - 1));
    view.columns = columns;
    view.rows = rows;
}

}  // namespace

bool watchOpen(const RunRequest& request, DayMemory& memory, WatchSession& view) {
    view = WatchSession{};
    view.status = 0;
    CONSOLE_SCREEN_BUFFER_INFO console{};
    if (GetConsoleScreenBufferInfo(consoleState.outputHandle, &console) == FALSE) {
        appRefuse("/watch", "draws on a console");
        view.status = runRefusedStatus;
        return false;
    }
    // A clock is needed to say what "now" is on it.
    if (request.zoneGiven && !(std::fabs(request.zone.minutes) <= runMostZoneHours * minutesPerHour)) {
        appRefuse("/watch", "needs a zone within 24 hours of UTC");
        view.status = runRefusedStatus;
        return false;
    }
    view.stopEvent = stoppingCatch();
    view.input = consoleState.inputHandle;
    view.buffer = consoleCreateBuffer();
    if (view.buffer == INVALID_HANDLE_VALUE) {
        appRefuse("/watch", "found no console to draw on");
        if (view.stopEvent != nullptr) stoppingRelease();
        view.status = runRefusedStatus;
        return false;
    }
    view.inputMode = ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT;
    GetConsoleMode(view.input, &view.inputMode);
    SetConsoleMode(view.input, ENABLE_WINDOW_INPUT);
    consoleHideCursor(view.buffer);
    fitBuffer(view, consoleState.outputHandle);
    // A date given is the one shown first; T comes back to today.
    if (request.dateGiven != 0) {
        const ClockNow clock = clockNow(request, zoneUtcMilliseconds() / millisecondsPerSecond, memory);
        const long long apart =
            calendarDaysFromCivil(request.date.year, request.date.month, request.date.day) - clock.days;
        view.daysFromToday = static_cast<int>(apart < -mostDaysAway ? -mostDaysAway
                                              : apart > mostDaysAway ? mostDaysAway
                                                                     : apart);
    }
    consoleActivateBuffer(view.buffer);
    view.open = true;
    return true;
}

bool watchNext(const RunRequest& request, DayMemory& memory, WatchSession& view, CivilDate& date, RunRequest& asked) {
    // After a frame: the next second, or a key first.
    while (view.framed) {
        const long long now = zoneUtcMilliseconds();
        const DWORD untilNextSecond = static_cast<DWORD>(millisecondsPerSecond - now % millisecondsPerSecond);
        const bool canStop = view.stopEvent != nullptr;
        HANDLE waited[2] = {view.input, view.stopEvent};
        const DWORD woke = WaitForMultipleObjects(canStop ? 2 : 1, waited, FALSE, untilNextSecond);
        if (canStop && woke == WAIT_OBJECT_0 + 1) {
            view.status = watchStoppedStatus;
            return false;
        }
        if (woke != WAIT_OBJECT_0 || consoleKeyPending(view.input) == 0) break;
        const WORD key = consoleWaitKey(view.input);
        SetConsoleMode(view.input, ENABLE_WINDOW_INPUT);
        if (key == keyQuit || key == keyEscape) return false;
        if (key == keyLeft && view.daysFromToday > -mostDaysAway) --view.daysFromToday;
        if (key == keyRight && view.daysFromToday < mostDaysAway) ++view.daysFromToday;
        if (key == keyToday) view.daysFromToday = 0;
        if (key == keyResized) fitBuffer(view, view.buffer);
        break;
    }
    view.framed = true;
    view.nowMs = zoneUtcMilliseconds();
    // The date shown, a number of days from today on today's clock, and the
    // moment now on that clock.
    const ClockNow onClock = clockNow(request, view.nowMs / millisecondsPerSecond, memory);
    long long year = 0;
    long long month = 0;
    long long dayOfMonth = 0;
    calendarCivilFromDays(onClock.days + view.daysFromToday, year, month, dayOfMonth);
    date = {static_cast<int>(year), static_cast<int>(month), static_cast<int>(dayOfMonth)};
    asked = request;
    asked.momentGiven = 1;
    asked.momentHours = static_cast<double>(onClock.local - onClock.days * secondsPerDay) / secondsPerHour;
    return true;
}

void watchDraw(const RunRequest& request, const RunRequest& asked, const RunDay& day, DayMemory& memory,
               WatchSession& view) {
    if (view.columns < leastColumns || view.rows < leastRows) {
        askForRoom(view);
    } else {
        draw(view, request, asked, day, memory);
    }
}

int watchClose(WatchSession& view) {
    if (!view.open) return view.status;
    if (view.statusShown) consoleStatusLine(view.buffer, nullptr, statusText);
    if (consoleActivateBuffer(consoleState.outputHandle) == INVALID_HANDLE_VALUE) {
        char problem[reportLineWidth + 1];
        reportFormat(problem, reportLineWidth, "could not give the console its buffer back: %u",
                     static_cast<unsigned>(GetLastError()));
        appRefuse("/watch", problem);
    }
    SetConsoleMode(view.input, view.inputMode);
    CloseHandle(view.buffer);
    if (view.stopEvent != nullptr) stoppingRelease();
    view.open = false;
    return view.status;
}
