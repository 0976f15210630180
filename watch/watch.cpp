// The live view of "/watch". Its own screen buffer is made active, so the
// person's screen comes back as it was; each second the loop solves the
// day for the Sun now, the frame is laid out (watch_frame.cpp) and written
// into the buffer in one call, and the console (or the Linux stand-in, on
// the terminal) shows what changed.
#include "watch/watch.h"

#include "calendar/time_units.h"
#include "command/refusal.h"
#include "console/console.h"
#include "console/screen/console_screen.h"
#include "platform/code_page_437.h"
#include "report/line_format.h"
#include "solar/sun_day.h"
#include "zone/zone_of_date.h"

#include <cmath>

namespace {

// Keys.
constexpr WORD keyLeft = VK_LEFT;
constexpr WORD keyRight = VK_RIGHT;
constexpr WORD keyEscape = VK_ESCAPE;
constexpr WORD keyToday = 'T';
constexpr WORD keyQuit = 'Q';

// Input events taken in one read.
constexpr DWORD eventsRead = 64;

// The days the calendar's four-digit years hold, with a day to spare at
// each end for the day before and after.
const long long firstShownDay = calendarDaysFromCivil(1, 1, 2);
const long long lastShownDay = calendarDaysFromCivil(9999, 12, 30);

// How far ahead polar day or night is followed to its end: longer than
// the longest, at the pole.
constexpr int mostPolarDays = 190;
constexpr int pathStepMinutes = 10;

WatchFrame frame;
CHAR_INFO shownCells[watchMostColumns * watchMostRows];

constexpr CivilDate unixEpoch = {1970, 1, 1};

CivilDate civilOfDays(long long days) { return calendarDateAfter(unixEpoch, days); }

long long daysOfCivil(const CivilDate& date) { return calendarDaysFromCivil(date.year, date.month, date.day); }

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
        date = civilOfDays(clock.days);
    }
    return clock;
}

// The request for the days around the shown one: their events only.
RunRequest eventsOnly(const RunRequest& request) {
    RunRequest plain = request;
    plain.momentGiven = 0;
    plain.moon = 0;
    plain.everyMinutes = 0;
    plain.eclipse = 1;
    return plain;
}

// The day before for its length, the day after for its first events, the
// end of polar day or night, and the Sun's path: once for each date.
void findNeeds(const RunRequest& request, const RunDay& day, DayMemory& memory, WatchDayNeeds& needs) {
    const RunRequest plain = eventsOnly(request);
    const long long days = daysOfCivil(day.date);
    needs.known = true;
    needs.date = day.date;
    needs.tomorrow = runComputeDay(plain, calendarDateAfter(day.date, 1), memory);
    const RunDay yesterday = runComputeDay(plain, calendarDateAfter(day.date, -1), memory);
    needs.yesterdayKnown = yesterday.sun.state[EventSunrise] == Happens || yesterday.sun.state[EventSunset] == Happens;
    needs.yesterdayLength = yesterday.sun.value[EventDayLength];
    needs.polarAgainKnown = false;
    const EventState rise = day.sun.state[EventSunrise];
    if (rise != Happens && day.sun.state[EventSunset] != Happens) {
        const int edge = rise == StaysBelow ? EventSunrise : EventSunset;
        for (int ahead = 1; ahead <= mostPolarDays && days + ahead <= lastShownDay; ++ahead) {
            const RunDay later =
                ahead == 1 ? needs.tomorrow : runComputeDay(plain, calendarDateAfter(day.date, ahead), memory);
            if (later.sun.state[edge] == Happens) {
                needs.polarAgainKnown = true;
                needs.polarAgain = later.date;
                break;
            }
        }
    }
    static RunPath path;
    RunRequest stepped = plain;
    stepped.everyMinutes = pathStepMinutes;
    runComputePath(stepped, day, memory, path);
    needs.path.count = 0;
    for (int i = 0; i < path.count && needs.path.count < watchPathRoom; ++i) {
        needs.path.hours[needs.path.count] = path.hours[i];
        needs.path.altitude[needs.path.count] = path.sun[i].refracted;
        ++needs.path.count;
    }
}

// The frame on the console: its cells as characters, so that a console
// in any code page shows code page 437's glyphs; the console's cells
// beyond what the view draws stay blank.
void showFrame(WatchSession& view) {
    const int count = frame.columns * frame.rows;
    for (int i = 0; i < count; ++i) {
        shownCells[i].Char.UnicodeChar =
            static_cast<WCHAR>(codePage437Point(static_cast<unsigned char>(frame.cells[i].Char.AsciiChar)));
        shownCells[i].Attributes = frame.cells[i].Attributes;
    }
    SMALL_RECT area = {0, 0, static_cast<SHORT>(frame.columns - 1), static_cast<SHORT>(frame.rows - 1)};
    WriteConsoleOutputW(view.buffer, shownCells, COORD{static_cast<SHORT>(frame.columns), static_cast<SHORT>(frame.rows)},
                        COORD{0, 0}, &area);
}

// The buffer takes the size of the console's window: at the start the
// window the person's buffer shows, after a resize its own. Beyond what
// the view draws it keeps no cells.
void fitBuffer(WatchSession& view, HANDLE shownIn) {
    CONSOLE_SCREEN_BUFFER_INFO console{};
    GetConsoleScreenBufferInfo(shownIn, &console);
    int columns = console.srWindow.Right - console.srWindow.Left + 1;
    int rows = console.srWindow.Bottom - console.srWindow.Top + 1;
    if (columns < 1) columns = 1;
    if (rows < 1) rows = 1;
    if (columns > watchMostColumns) columns = watchMostColumns;
    if (rows > watchMostRows) rows = watchMostRows;
    consoleSetWindow(view.buffer, 0, 0, 0, 0);
    consoleSetBufferSize(view.buffer, static_cast<SHORT>(columns), static_cast<SHORT>(rows));
    consoleSetWindow(view.buffer, 0, 0, static_cast<SHORT>(columns - 1), static_cast<SHORT>(rows - 1));
    consoleClear(view.buffer);
    view.columns = static_cast<SHORT>(columns);
    view.rows = static_cast<SHORT>(rows);
}

void lost(WatchSession& view, const char* what) {
    char problem[reportLineWidth + 1];
    reportFormat(problem, reportLineWidth, "lost the console: %s failed (%u)", what,
                 static_cast<unsigned>(GetLastError()));
    view.status = watchLostStatus;
    watchClose(view);
    appRefuse("/watch", problem);
}

}  // namespace

bool watchOpen(const RunRequest& request, DayMemory& memory, WatchSession& view) {
    view = WatchSession{};
    view.status = 0;
    CONSOLE_SCREEN_BUFFER_INFO console{};
    if (GetConsoleScreenBufferInfo(consoleState.outputHandle, &console) == FALSE) {
        appRefuse("/watch", "draws on a console: run it with standard output on the console, not a pipe or a file");
        view.status = runRefusedStatus;
        return false;
    }
    DWORD mode = 0;
    if (GetConsoleMode(consoleState.inputHandle, &mode) == FALSE) {
        appRefuse("/watch", "reads its keys from the console: run it with standard input on the console, not a pipe or a file");
        view.status = runRefusedStatus;
        return false;
    }
    // A clock is needed to say what "now" is on it.
    if (request.zoneGiven && !(std::fabs(request.zone.minutes) <= runMostZoneHours * minutesPerHour)) {
        appRefuse("/watch", "needs a zone within 24 hours of UTC");
        view.status = runRefusedStatus;
        return false;
    }
    // A date given is the one shown first; T comes back to today.
    if (request.dateGiven != 0) {
        const ClockNow clock = clockNow(request, zoneUtcMilliseconds() / millisecondsPerSecond, memory);
        const long long apart = daysOfCivil(request.date) - clock.days;
        if (apart < -watchMostDaysAway || apart > watchMostDaysAway || daysOfCivil(request.date) < firstShownDay ||
            daysOfCivil(request.date) > lastShownDay) {
            char problem[reportLineWidth + 1];
            reportFormat(problem, reportLineWidth, "is beyond /watch: give a date within %u days of today",
                         static_cast<unsigned>(watchMostDaysAway));
            appRefuse("the date", problem);
            view.status = runRefusedStatus;
            return false;
        }
        view.daysFromToday = static_cast<int>(apart);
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
    view.inputMode = mode;
    SetConsoleMode(view.input, ENABLE_WINDOW_INPUT);
    consoleHideCursor(view.buffer);
    fitBuffer(view, consoleState.outputHandle);
    consoleActivateBuffer(view.buffer);
    view.open = true;
    return true;
}

bool watchTakeKey(WatchSession& view, WORD key) {
    if (key == keyQuit || key == keyEscape) return false;
    if (key == keyLeft) --view.daysFromToday;
    if (key == keyRight) ++view.daysFromToday;
    if (key == keyToday) view.daysFromToday = 0;
    if (view.daysFromToday < -watchMostDaysAway) view.daysFromToday = -watchMostDaysAway;
    if (view.daysFromToday > watchMostDaysAway) view.daysFromToday = watchMostDaysAway;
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
        if (woke == WAIT_FAILED) {
            lost(view, "a wait");
            return false;
        }
        if (woke != WAIT_OBJECT_0) break;
        // Every event that came, keys that arrive together each taken (a
        // console queues a key's release beside its press).
        DWORD waiting = 0;
        if (GetNumberOfConsoleInputEvents(view.input, &waiting) == FALSE) {
            lost(view, "reading the keys");
            return false;
        }
        while (waiting > 0) {
            INPUT_RECORD events[eventsRead];
            DWORD read = 0;
            const DWORD room = waiting < eventsRead ? waiting : eventsRead;
            if (ReadConsoleInputA(view.input, events, room, &read) == FALSE) {
                lost(view, "reading the keys");
                return false;
            }
            if (read == 0) break;
            waiting = read < waiting ? waiting - read : 0;
            for (DWORD i = 0; i < read; ++i) {
                const INPUT_RECORD& event = events[i];
                if (event.EventType == WINDOW_BUFFER_SIZE_EVENT) fitBuffer(view, view.buffer);
                if (event.EventType != KEY_EVENT || !event.Event.KeyEvent.bKeyDown) continue;
                if (!watchTakeKey(view, event.Event.KeyEvent.wVirtualKeyCode)) return false;
            }
        }
        break;
    }
    view.framed = true;
    watchMoment(request, memory, view, zoneUtcMilliseconds(), date, asked);
    return true;
}

void watchMoment(const RunRequest& request, DayMemory& memory, WatchSession& view, long long nowMs, CivilDate& date,
                 RunRequest& asked) {
    view.nowMs = nowMs;
    // The date shown, a number of days from today on today's clock, and the
    // moment now on that clock; never beyond the calendar's years.
    const ClockNow onClock = clockNow(request, calendarFloorDivide(nowMs, millisecondsPerSecond), memory);
    view.today = onClock.days;
    long long shown = onClock.days + view.daysFromToday;
    if (shown < firstShownDay) shown = firstShownDay;
    if (shown > lastShownDay) shown = lastShownDay;
    view.daysFromToday = static_cast<int>(shown - onClock.days);
    date = civilOfDays(shown);
    asked = request;
    asked.momentGiven = 1;
    asked.moon = 1;
    asked.eclipse = 1;
    asked.momentHours = static_cast<double>(onClock.local - onClock.days * secondsPerDay) / secondsPerHour;
}

const RunDay& watchDayOf(const RunRequest& asked, const CivilDate& date, DayMemory& memory, WatchSession& view) {
    if (!view.solvedKnown || daysOfCivil(view.solved.date) != daysOfCivil(date)) {
        view.solved = runComputeDay(asked, date, memory);
        view.solvedKnown = true;
        view.shown = view.solved;
        return view.shown;
    }
    view.shown = view.solved;
    runComputeMoment(asked, view.shown, memory);
    return view.shown;
}

void watchFrameOf(const RunRequest& asked, const RunDay& day, DayMemory& memory, WatchSession& view, int columns,
                  int rows, WatchFrame& into) {
    WatchDayNeeds& needs = view.needs;
    if (!needs.known || daysOfCivil(needs.date) != daysOfCivil(day.date)) findNeeds(asked, day, memory, needs);
    WatchScene scene{};
    scene.request = &asked;
    scene.day = &day;
    scene.tomorrow = &needs.tomorrow;
    scene.yesterdayKnown = needs.yesterdayKnown;
    scene.yesterdayLength = needs.yesterdayLength;
    scene.now = calendarFloorDivide(view.nowMs, millisecondsPerSecond);
    scene.momentHours = asked.momentHours;
    scene.isToday = daysOfCivil(day.date) == view.today;
    scene.polarAgainKnown = needs.polarAgainKnown;
    scene.polarAgain = needs.polarAgain;
    scene.path = &needs.path;
    watchDrawFrame(scene, columns, rows, into);
}

void watchDraw(const RunRequest& request, const RunRequest& asked, const RunDay& day, DayMemory& memory,
               WatchSession& view) {
    static_cast<void>(request);
    watchFrameOf(asked, day, memory, view, view.columns, view.rows, frame);
    showFrame(view);
}

int watchClose(WatchSession& view) {
    if (!view.open) return view.status;
    view.open = false;
    // Blank before it is given back: a console that keeps one screen for
    // all its buffers (Wine's on a terminal) then shows no stale view.
    consoleClear(view.buffer);
    consoleFillAttribute(view.buffer, consoleState.savedAttribute);
    consoleSetCursor(view.buffer, 0, 0);
    consoleShowCursor(view.buffer);
    if (consoleActivateBuffer(consoleState.outputHandle) == INVALID_HANDLE_VALUE) {
        char problem[reportLineWidth + 1];
        reportFormat(problem, reportLineWidth, "could not give the console its buffer back: %u",
                     static_cast<unsigned>(GetLastError()));
        appRefuse("/watch", problem);
    }
    SetConsoleMode(view.input, view.inputMode);
    CloseHandle(view.buffer);
    if (view.stopEvent != nullptr) stoppingRelease();
    return view.status;
}
