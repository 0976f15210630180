// One frame of "/watch": what the view shows of a day at a moment on a
// console of a given size, as cells (code page 437's bytes and the
// console's attributes). Everything it shows is worked out before, by the
// day's solvers and the zone; the frame only lays it out, so the same
// scene and size always give the same cells.
#pragma once

#include "calendar/civil_days.h"
#include "platform/win32.h"
#include "request/run_request.h"

constexpr int watchLeastColumns = 40;
constexpr int watchLeastRows = 12;
// What the view draws at most; a larger console keeps the rest blank.
constexpr int watchMostColumns = 240;
constexpr int watchMostRows = 100;

struct WatchFrame {
    int columns;
    int rows;
    CHAR_INFO cells[watchMostColumns * watchMostRows];  // row by row, `columns` to a row
};

// The Sun's altitude through the shown date, for the curve: every step of
// elapsed time from 0:00 of its wall clock to 0:00 of the next date's.
constexpr int watchPathRoom = 25 * 6 + 1;  // ten minutes apart over a 25-hour day
struct WatchPath {
    int count;
    double hours[watchPathRoom];     // from 0:00 of the date, on the clock in force
    double altitude[watchPathRoom];  // degrees, refracted
};

// What a frame shows.
struct WatchScene {
    const RunRequest* request;  // the place and the zone
    const RunDay* day;          // the shown date, with the Sun (and the Moon) at the moment
    const RunDay* tomorrow;     // the next date's events, or null
    bool yesterdayKnown;
    double yesterdayLength;     // hours of daylight the day before
    long long now;              // UTC seconds
    double momentHours;         // now on the shown date's clock, [0, 24)
    bool isToday;
    // Polar day or night: the date the Sun next rises or sets, when found.
    bool polarAgainKnown;
    CivilDate polarAgain;
    const WatchPath* path;      // null: no curve
};

// Draws the scene into the frame, `columns` by `rows` (each bounded by the
// view's least and most; a console below the least is asked for room).
void watchDrawFrame(const WatchScene& scene, int columns, int rows, WatchFrame& frame);
