// The table of answers and the one loop over their days.
#include "app/answers.h"

#include "calendar/time_units.h"

#include "command/command_line.h"
#include "day/compute_day.h"
#include "command/refusal.h"
#include "wait/wait.h"
#include "watch/watch.h"
#include "console/console.h"
#include "report/calendar_file.h"
#include "report/day_table.h"
#include "report/eclipse_list.h"
#include "report/full_report.h"
#include "report/line_format.h"
#include "report/path_table.h"
#include "report/json_output.h"
#include "report/single_item.h"
#include "report/text_block.h"
#include "report/year_picture.h"
#include "solar/sky_frame.h"

#include <cmath>

namespace {

// "/is:" when the Sun's phase is none of those named.
constexpr int phaseNotStatus = 1;

// The block that gathers the answers for programs: 8 KB, kept off the stack.
TextBlock answers;
// The lines of a picture, gathered as its columns are drawn.
PictureLines pictureLines;
// A day's path, computed and written a day at a time.
RunPath pathOfDay;
// The day of the next eclipse of a list, and its first day's, whose clock
// tells the others' dates.
RunDay eclipseDay;
RunDay eclipseFirstDay;
// The view's session: two solved days and a scene, 11 KB that no other
// answer should clear at its start.
WatchSession watchSession;

// An answer being written.
struct Answer {
    const RunRequest& request;
    char* buffer;     // the text buffer
    TextBlock& out;   // the block of the answers for programs
    int days;         // the days the answer is of
    int count;        // the days it writes: every `step`th of them
    bool done;        // it needs no more days
    int status;
    WaitRun wait;
    DayMemory* memory;  // what the days keep for the next
    // A row that says its own days (the view) keeps them here: the request
    // of its next day, and its session.
    RunRequest asked;
    WatchSession& watch;
    // A list of eclipses: the instant its search goes on from and the last
    // date it lists (Julian days of universal time, and the date's days
    // since 1970).
    double eclipseFrom;
    long long eclipseLastDay;
};

// A pair of options an answer cannot go with: refused when the request
// asks any of `any` (0: no need) and none of `none`. With `notWith`, the
// problem goes on with ", so not with" and the answers of `any` by their
// rows' names.
struct Conflict {
    unsigned any;
    unsigned none;
    const char* problem;
    bool notWith;
};
constexpr int mostConflicts = 2;

struct AnswerRow {
    const char* name;   // as a refusal names it, and the conflicts name the answer
    unsigned chosen;    // the request asks all of these
    int forPrograms;    // 1: an answer for programs, its arguments read strictly
    int precise;        // 1: it needs the precise solver
    int (*days)(const RunRequest& request);
    int (*step)(int days);  // null: every day
    void (*start)(Answer& answer);
    void (*day)(Answer& answer, const RunDay& day, int index);
    void (*end)(Answer& answer);
    Conflict conflicts[mostConflicts];
    // The date of its `index`th day and the request to compute it for, or
    // false when it has no more, for a row that says its own days (the
    // view, as the keys move it); null: the dates from the request's on.
    // It may give the day too, solved its own way (the view solves a date
    // once and then only the moment).
    bool (*next)(Answer& answer, int index, CivilDate& date, const RunRequest*& asked, const RunDay*& day) = nullptr;
};

int oneDay(const RunRequest&) { return 1; }
int requestedDays(const RunRequest& request) { return request.days > 0 ? request.days : 1; }

void noStart(Answer&) {}
void noEnd(Answer&) {}
void flush(Answer& answer) { blockFlush(answer.out); }

// The words a person at a console gets before the report or the single
// item, on standard error; a batch file's files and pipes get none, so its
// bytes never change: each argument read otherwise than "/strict" reads
// it, and the times on standard time while the system is on daylight time.
void sayOnConsole(Answer& answer) {
    const RunRequest& request = answer.request;
    CONSOLE_SCREEN_BUFFER_INFO screen{};
    if (GetConsoleScreenBufferInfo(consoleState.errorHandle, &screen) == FALSE) return;
    commandLineWriteNotes();
    const bool systemZone = !request.zoneGiven && !request.precise;
    if (systemZone && !request.adjust && request.zone.state == TIME_ZONE_ID_DAYLIGHT) {
        appRefuse("times", "are on standard time; /adjust or /zone:NAME gives the clock's");
    }
}

void reportDay(Answer& answer, const RunDay& day, int) { printFullReport(answer.request, day, answer.buffer); }
void itemDay(Answer& answer, const RunDay& day, int) { printSingleItem(answer.request, day, answer.buffer); }
void jsonDay(Answer& answer, const RunDay& day, int) { printJsonDay(answer.request, day, answer.out); }

void tableStart(Answer& answer) { printTableHeader(answer.request, answer.out); }
void tableDay(Answer& answer, const RunDay& day, int) { printTableRow(answer.request, day, answer.out); }

void calendarStart(Answer& answer) { printCalendarStart(answer.request, answer.out); }

void pathStart(Answer& answer) { printPathHeader(answer.request, answer.out); }
void pathDay(Answer& answer, const RunDay& day, int) {
    runComputePath(answer.request, day, *answer.memory, pathOfDay);
    printPathDay(answer.request, day, pathOfDay.hours, pathOfDay.minutes, pathOfDay.sun,
                 answer.request.moon ? pathOfDay.moon : nullptr, pathOfDay.count, answer.out);
}
void calendarDay(Answer& answer, const RunDay& day, int) { printCalendarDay(answer.request, day, answer.out); }
void calendarEnd(Answer& answer) {
    if (!answer.out.failed) printCalendarEnd(answer.out);
    blockFlush(answer.out);
}

void pictureStart(Answer& answer) {
    printPictureStart(answer.request, answer.days, pictureLines, answer.out);
}
void pictureDay(Answer& answer, const RunDay& day, int index) {
    printPictureColumn(day, index, answer.count, pictureLines, answer.out);
}
void pictureEnd(Answer& answer) {
    if (!answer.out.failed) printPictureEnd(answer.request, pictureLines, answer.out);
    blockFlush(answer.out);
}

void waitBegin(Answer& answer) { waitStart(answer.wait); }
void waitOnDay(Answer& answer, const RunDay& day, int index) {
    waitDay(answer.request, day, index, answer.buffer, answer.wait);
    answer.done = answer.wait.done;
}
void waitFinish(Answer& answer) {
    waitEnd(answer.request, answer.wait);
    answer.status = answer.wait.status;
}

// The view needs no day of the loop's: it solves each day it shows.
// The view: the console taken at the start and given back at the end; its
// days are the ones its keys show, each a frame.
void watchStart(Answer& answer) {
    answer.watch = WatchSession{};
    if (!watchOpen(answer.request, *answer.memory, answer.watch)) answer.done = true;
}
bool watchNextDay(Answer& answer, int, CivilDate& date, const RunRequest*& asked, const RunDay*& day) {
    if (!answer.watch.open || !watchNext(answer.request, *answer.memory, answer.watch, date, answer.asked)) return false;
    asked = &answer.asked;
    day = &watchDayOf(answer.asked, date, *answer.memory, answer.watch);
    return true;
}
void watchFrame(Answer& answer, const RunDay& day, int) {
    watchDraw(answer.request, answer.asked, day, *answer.memory, answer.watch);
}
void watchEnd(Answer& answer) { answer.status = watchClose(answer.watch); }

// The eclipses seen from the place over the days, or the date's year: each
// found by the searches from the last, its day solved on its own date. The
// date of an eclipse is that of its maximum on the place's clock.
int eclipseListDays(const RunRequest& request) { return request.days > 0 ? request.days : 1; }
CivilDate eclipseListFirst(const RunRequest& request) {
    return request.days > 0 ? request.date : CivilDate{calendarDateAfter(request.date, 0).year, 1, 1};
}
void eclipseListStart(Answer& answer) {
    const RunRequest& request = answer.request;
    const CivilDate first = eclipseListFirst(request);
    const CivilDate last = request.days > 0 ? calendarDateAfter(first, request.days - 1) : CivilDate{first.year, 12, 31};
    answer.eclipseLastDay = calendarDaysFromCivil(last.year, last.month, last.day);
    // From the first date's 0:00 on its own clock.
    eclipseFirstDay = runComputeDay(request, first, *answer.memory);
    answer.eclipseFrom =
        julianDayOfDate(first.year, first.month, first.day) + eclipseFirstDay.zone.minutes / minutesPerDay;
    if (request.ics) {
        printCalendarStart(request, answer.out);
    } else if (!request.json) {
        printEclipseListHeader(answer.out);
    }
}
bool eclipseListNext(Answer& answer, int, CivilDate& date, const RunRequest*&, const RunDay*& day) {
    const RunRequest& request = answer.request;
    EclipseMemory& memory = answer.memory->eclipses;
    const SolarEclipse solar = runSolarEclipseFrom(request, answer.eclipseFrom, memory);
    // The lunar eclipses the Moon is down for are passed over.
    constexpr int mostPassed = 60;
    LunarEclipse lunar = runLunarEclipseFrom(request, answer.eclipseFrom, memory);
    for (int passed = 0; passed < mostPassed && lunar.kind != LunarNone && !memory.seen.seen; ++passed) {
        lunar = runLunarEclipseFrom(request, lunar.penumbralEnd + 1.0 / minutesPerDay, memory);
    }
    if (lunar.kind != LunarNone && !memory.seen.seen) lunar.kind = LunarNone;
    const bool solarFirst = solar.kind != SolarNone && (lunar.kind == LunarNone || solar.at[ContactMaximum] < lunar.greatest);
    if (!solarFirst && lunar.kind == LunarNone) return false;
    const double maximum = solarFirst ? solar.at[ContactMaximum] : lunar.greatest;
    answer.eclipseFrom = (solarFirst ? solar.at[ContactLast] : lunar.penumbralEnd) + 1.0 / minutesPerDay;
    // The maximum's date on the clock in force then.
    const double utcSeconds = (maximum - julianDayOfDate(1970, 1, 1)) * secondsPerDay;
    const double minutes = runMinutesAt(request, eclipseFirstDay, utcSeconds, *answer.memory);
    const long long days = static_cast<long long>(std::floor((utcSeconds - minutes * secondsPerMinute) / secondsPerDay));
    if (days > answer.eclipseLastDay) return false;
    long long year = 0, month = 0, dayOfMonth = 0;
    calendarCivilFromDays(days, year, month, dayOfMonth);
    date = {static_cast<int>(year), static_cast<int>(month), static_cast<int>(dayOfMonth)};
    eclipseDay = runComputeDay(request, date, *answer.memory);
    day = &eclipseDay;
    return true;
}
void eclipseListDay(Answer& answer, const RunDay& day, int) {
    constexpr SunBody bodies[] = {BodySolarEclipse, BodyLunarEclipse};
    for (const SunBody body : bodies) {
        if (!reportEclipseListHolds(day, body)) continue;
        if (answer.request.ics) {
            printCalendarEclipse(answer.request, day, body, answer.out);
        } else if (answer.request.json) {
            printJsonEclipse(answer.request, day, body, answer.out);
        } else {
            printEclipseListRow(answer.request, day, body, answer.out);
        }
    }
}
void eclipseListEnd(Answer& answer) {
    if (answer.request.ics && !answer.out.failed) printCalendarEnd(answer.out);
    blockFlush(answer.out);
}

void phaseDay(Answer& answer, const RunDay& day, int) {
    answer.status = (answer.request.isPhases & (1u << day.sun.phase)) != 0 ? 0 : phaseNotStatus;
}

// The first row that serves a request is its answer, so a row comes before
// those whose requests it also serves; the conflicts are checked in the
// same order, for every row the request asks.
constexpr AnswerRow answerRows[] = {
    {"/watch", AskWatch, 0, 1, oneDay, nullptr, watchStart, watchFrame, watchEnd,
     {{AskShape | AskWait | AskIs | AskItem, 0, "draws the day on a console", true}}, watchNextDay},
    {"/wait", AskWait, 1, 1, waitDays, nullptr, waitBegin, waitOnDay, waitFinish,
     {{AskShape, 0, "waits for one time of one day", true},
      {0, AskClockItem, "needs the time to wait for, such as /sunrise or /civilpm", false}}},
    // The eclipses seen over the days: a table, JSON Lines or a calendar.
    {"/eclipses", AskEclipses, 1, 1, eclipseListDays, nullptr, eclipseListStart, eclipseListDay, eclipseListEnd,
     {{AskSvg | AskWait | AskWatch | AskIs | AskEvery | AskItem, 0, "lists the eclipses seen here", true},
      {AskMoon | AskSeasons | AskEclipse, 0, "lists the eclipses alone, so not with /moon, /seasons or /eclipse",
       false}},
     eclipseListNext},
    {"/svg", AskSvg, 1, 1, requestedDays, pictureStep, pictureStart, pictureDay, pictureEnd,
     {{AskJson | AskIcs, 0, "is a picture", true},
      {AskItem, 0, "draws every event of the days, so takes no print option", false}}},
    {"/ics", AskIcs, 1, 1, requestedDays, nullptr, calendarStart, calendarDay, calendarEnd,
     {{AskJson, 0, "is a calendar", true},
      {AskItem, AskCalendarItem, "puts times of the day in a calendar, such as /sunrise or /civilpm", false}}},
    // The Sun's path, as a table or with "/json" as JSON Lines, over the days.
    {"/every:", AskEvery, 1, 1, requestedDays, nullptr, pathStart, pathDay, flush,
     {{AskIcs | AskSvg | AskWait | AskWatch | AskIs | AskItem, 0, "gives the Sun's path through the day", true}}},
    {"/is:", AskIs, 1, 1, oneDay, nullptr, noStart, phaseDay, noEnd,
     {{AskShape | AskWait | AskItem, 0, "answers with its status alone", true}}},
    // JSON, and with "/days" JSON Lines.
    {"/json", AskJson, 1, 1, requestedDays, nullptr, noStart, jsonDay, flush, {}},
    // A table of the item's column, or of every event.
    {"/days", AskDays | AskItem, 1, 1, requestedDays, nullptr, tableStart, tableDay, flush, {}},
    {"/days", AskDays, 1, 1, requestedDays, nullptr, tableStart, tableDay, flush, {}},
    {"a print option", AskItem, 0, 0, oneDay, nullptr, sayOnConsole, itemDay, noEnd, {}},
    {"the report", 0, 0, 0, oneDay, nullptr, sayOnConsole, reportDay, noEnd, {}},
};
constexpr int rowCount = sizeof answerRows / sizeof answerRows[0];

// The rows marked as answers for programs are those the command line reads
// strictly for.
constexpr unsigned askedForPrograms() {
    unsigned asks = 0;
    for (const AnswerRow& row : answerRows) {
        if (row.forPrograms) asks |= row.chosen & ~static_cast<unsigned>(AskItem);
    }
    return asks;
}
static_assert(askedForPrograms() == runAsksForPrograms, "the answers for programs are one set");

// What cannot go together whatever the answer.
struct GeneralConflict {
    unsigned all;
    Conflict conflict;
    const char* what;
};
const GeneralConflict generalConflicts[] = {
    {AskChosenItem, {0, AskAltitude | AskAltitudes, "need /altitude:DEG", false}, "/altitudeam and /altitudepm"},
    {AskChosenItem | AskAltitudes, {0, 0, "take one /altitude:DEG, not a list", false}, "/altitudeam and /altitudepm"},
    {AskWaitShape, {0, AskWait, "need /wait", false}, "/notbefore, /notafter, /late and /next"},
    {AskAzimuthItem, {0, AskAzimuth, "needs /azimuth:DEG", false}, "/azimuthtime"},
    {AskDatedItem | AskWindow, {0, 0, "bound a time of the day, not one that falls on a date of its own", false},
     "/notbefore and /notafter"},
    {AskMoon, {AskItem, 0, "adds the Moon to a whole answer", true}, "/moon"},
    {AskMoon, {AskSvg | AskWait | AskWatch | AskIs, 0, "adds the Moon to /json, /days or /ics", true}, "/moon"},
    {AskMoon, {0, AskJson | AskDays | AskIcs | AskEclipses, "adds the Moon to /json, /days or /ics; alone, /moonrise or /moonphase prints it", false}, "/moon"},
    {AskSeasons, {AskItem, 0, "adds the year's equinoxes and solstices to a whole answer", true}, "/seasons"},
    {AskSeasons, {AskWait | AskWatch | AskIs | AskEvery, 0, "adds the year's equinoxes and solstices to /json, /days, /ics or /svg", true}, "/seasons"},
    {AskSeasons, {0, AskJson | AskDays | AskIcs | AskSvg | AskEclipses, "adds the year's equinoxes and solstices to /json, /days, /ics or /svg; alone, /marchequinox or /perihelion prints one", false}, "/seasons"},
    {AskEclipse, {AskItem, 0, "adds the next eclipses to a whole answer", true}, "/eclipse"},
    {AskEclipse, {AskWait | AskWatch | AskIs | AskEvery, 0, "adds the next eclipses to /json, /days, /ics or /svg", true}, "/eclipse"},
    {AskEclipse, {0, AskJson | AskDays | AskIcs | AskSvg | AskEclipses, "adds the next eclipses to /json, /days, /ics or /svg; alone, /solareclipsestart or /lunareclipsestart prints one", false}, "/eclipse"},
};

bool holds(const Conflict& conflict, unsigned asks) {
    if (conflict.problem == nullptr) return false;
    return (conflict.any == 0 || (asks & conflict.any) != 0) && (asks & conflict.none) == 0;
}

bool serves(const AnswerRow& row, unsigned asks) { return (asks & row.chosen) == row.chosen; }

// The answers a conflict names, in the order people meet them, by their
// rows' names ("/json, /days or a print option").
void putAnswerNames(unsigned any, char* text, int room) {
    constexpr unsigned listed[] = {AskJson, AskDays, AskIcs, AskSvg, AskWait, AskWatch, AskIs, AskEvery, AskItem};
    const char* names[sizeof listed / sizeof listed[0]];
    int count = 0;
    for (const unsigned bit : listed) {
        if ((any & bit) == 0) continue;
        for (const AnswerRow& row : answerRows) {
            if (row.chosen == bit) {
                names[count++] = row.name;
                break;
            }
        }
    }
    int length = 0;
    for (int i = 0; i < count; ++i) {
        const char* between = i == 0 ? "" : i + 1 == count ? " or " : ", ";
        length += reportFormat(text + length, room - length, "%s%s", between, names[i]);
    }
}

// A conflict's refusal, its answers named when it lists them.
void refuseConflict(const char* what, const Conflict& conflict) {
    if (!conflict.notWith) {
        appRefuse(what, conflict.problem);
        return;
    }
    char names[2 * reportLineWidth + 1];
    putAnswerNames(conflict.any, names, 2 * reportLineWidth);
    char problem[3 * reportLineWidth + 1];
    reportFormat(problem, 3 * reportLineWidth, "%s, so not with %s", conflict.problem, names);
    appRefuse(what, problem);
}

const AnswerRow& rowFor(unsigned asks) {
    for (const AnswerRow& row : answerRows) {
        if (serves(row, asks)) return row;
    }
    return answerRows[rowCount - 1];
}

// What an answer for programs cannot write, refused rather than written
// wrong or left out: an offset of a whole day (RFC 3339's offsets end at
// 23:59 either way, and JSON, the tables and the Sun's path write one with
// every time), and
// a calendar's days past 9999-12-31 (iCalendar's years have four digits).
bool unwritable(const RunRequest& request, unsigned asks) {
    constexpr double mostWrittenMinutes = runMostZoneHours * minutesPerHour - 1;
    const bool writesOffsets = (asks & (AskJson | AskEvery)) != 0 || ((asks & AskDays) != 0 && (asks & (AskIcs | AskSvg)) == 0);
    if (writesOffsets && request.zoneGiven && !request.zoneNamed &&
        !(std::fabs(request.zone.minutes) <= mostWrittenMinutes)) {
        appRefuse("the zone", "is a whole day from UTC, an offset that JSON and the tables cannot write; "
                              "write one within 23:59, such as /utc:+23:59");
        return true;
    }
    // The marks stand each in its day's column: a picture of one day a
    // column.
    if ((asks & AskSvg) != 0 && (request.seasons || request.eclipse) && request.days > pictureMostColumns) {
        appRefuse("/svg", "marks the seasons and the eclipses on a picture of one day a column; ask for at most 366 "
                          "days, such as /days:366");
        return true;
    }
    constexpr int mostCalendarYear = 9999;
    const long long lastDay = request.days > 0 ? request.days - 1 : 0;
    if ((asks & AskIcs) != 0 && calendarDateAfter(request.date, lastDay).year > mostCalendarYear) {
        appRefuse("/ics", "cannot write a day after 9999-12-31; end the days by then, with the date or /days:N");
        return true;
    }
    return false;
}

}  // namespace

unsigned answerAsks(const RunRequest& request) {
    unsigned asks = 0;
    if (request.json) asks |= AskJson;
    if (request.days > 0) asks |= AskDays;
    if (request.everyMinutes > 0) asks |= AskEvery;
    if (request.ics) asks |= AskIcs;
    if (request.svg) asks |= AskSvg;
    if (request.wait) asks |= AskWait;
    if (request.watch) asks |= AskWatch;
    if (request.isPhases != 0) asks |= AskIs;
    if (request.itemKind != ItemKind::None) asks |= AskItem;
    if (request.moon) asks |= AskMoon;
    if (request.seasons) asks |= AskSeasons;
    if (request.eclipse) asks |= AskEclipse;
    if (request.eclipses) asks |= AskEclipses;
    if (runSelectsEvent(request)) {
        const SunEventRow& item = sunEventRow(request.itemEvent);
        if (sunIsClockTime(request.itemEvent)) asks |= AskClockItem | AskCalendarItem;
        if (item.body == BodyMoon && item.kind == SunWord) asks |= AskCalendarItem;
        if (sunEventRow(request.itemEvent).rule == PreciseChosen) asks |= AskChosenItem;
        if (sunEventRow(request.itemEvent).rule == PreciseAzimuth) asks |= AskAzimuthItem;
        if (item.ahead != 0 && item.kind == SunHours) asks |= AskDatedItem;
    }
    if (request.notBeforeGiven || request.notAfterGiven || request.lateGiven || request.next) asks |= AskWaitShape;
    if (request.notBeforeGiven || request.notAfterGiven) asks |= AskWindow;
    if (request.chosen == 1) asks |= AskAltitude;
    if (request.chosen > 1) asks |= AskAltitudes;
    if (request.azimuthCount > 0) asks |= AskAzimuth;
    return asks;
}

bool answerRefused(const RunRequest& request) {
    const unsigned asks = answerAsks(request);
    for (const GeneralConflict& general : generalConflicts) {
        if ((asks & general.all) == general.all && holds(general.conflict, asks)) {
            refuseConflict(general.what, general.conflict);
            return true;
        }
    }
    for (const AnswerRow& row : answerRows) {
        if (row.chosen == 0 || (asks & row.chosen) != row.chosen) continue;
        for (const Conflict& conflict : row.conflicts) {
            if (holds(conflict, asks)) {
                refuseConflict(row.name, conflict);
                return true;
            }
        }
    }
    // The window of a wait must be one.
    if (request.wait && request.notBeforeGiven && request.notAfterGiven &&
        request.notBeforeHours > request.notAfterHours) {
        appRefuse("/notbefore", "must not be later than /notafter");
        return true;
    }
    return false;
}

bool answerCannotWrite(const RunRequest& request) { return unwritable(request, answerAsks(request)); }

bool answerTakesPrecise(const RunRequest& request) {
    // A time weeks from the date is on the clock of its own instant, which
    // the precise answers keep.
    const bool itemNeeds = runSelectsEvent(request) && (sunRowNeedsSolver(sunEventRow(request.itemEvent)) ||
                                                        sunEventRow(request.itemEvent).ahead != 0);
    return request.precise || rowFor(answerAsks(request)).precise || itemNeeds || request.chosen > 0 ||
           request.azimuthCount > 0 ||
           request.elevationGiven || request.momentGiven;
}

int answerWrite(const RunRequest& request, char* buffer) {
    answers.length = 0;
    answers.failed = false;
    const AnswerRow& row = rowFor(answerAsks(request));
    // What the days keep for the next, the span's own.
    DayMemory memory{};
    Answer answer{request, buffer, answers, row.days(request), 0, false, 0, WaitRun{}, &memory, request, watchSession, 0.0, 0};
    const int step = row.step != nullptr ? row.step(answer.days) : 1;
    answer.count = (answer.days + step - 1) / step;
    row.start(answer);
    for (int i = 0; !answer.done && !answers.failed; ++i) {
        CivilDate date{};
        const RunRequest* asked = &request;
        const RunDay* solved = nullptr;
        if (row.next != nullptr) {
            if (!row.next(answer, i, date, asked, solved)) break;
        } else {
            if (i >= answer.count) break;
            // The first day is the date as given, even one the calendar
            // does not have ("2001-0-15"); the others are days of the
            // calendar.
            date = i == 0 ? request.date : calendarDateAfter(request.date, static_cast<long long>(i) * step);
        }
        row.day(answer, solved != nullptr ? *solved : runComputeDay(*asked, date, memory), i);
    }
    row.end(answer);
    return answer.status;
}

int answerCount() { return rowCount; }

AnswerName answerName(int index) {
    const AnswerRow& row = answerRows[index >= 0 && index < rowCount ? index : rowCount - 1];
    return AnswerName{row.name, row.chosen};
}
