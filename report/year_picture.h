// A picture of the days (SVG): the dates along, the local clock up, on
// each date's own clock; bands for night, the three twilights and day, and
// lines for sunrise, sunset, the transit and a chosen altitude's pair.
#pragma once

#include "report/text_block.h"
#include "request/run_request.h"

// Columns a picture has at most: a year's days, one a column.
constexpr int pictureMostColumns = 366;
// The lines drawn over the bands: sunrise, sunset, the transit, and the
// chosen altitude's morning and evening.
constexpr int pictureLineCount = 5;
// Marks a picture holds at most: a century's equinoxes and solstices and
// its eclipses seen, and room to spare.
constexpr int pictureMostMarks = 1024;

// What the lines need of each column, gathered as the columns are drawn.
struct PictureLines {
    int columns;
    // By the column of the day the event belongs to: its hour on the clock,
    // [0, 24), and the columns from there to the one it is drawn in (+1
    // for an evening after midnight, at the foot of the next column; -1
    // for a morning before it, at the top of the one before), as the bands
    // draw them.
    double hours[pictureMostColumns][pictureLineCount];
    int moved[pictureMostColumns][pictureLineCount];
    bool happens[pictureMostColumns][pictureLineCount];
    CivilDate dates[pictureMostColumns];
    // With /seasons and /eclipse, a mark at the instant of each equinox and
    // solstice and at the maximum of each eclipse seen, on the clock of
    // its date: where along (the canvas's x), its hour, and what it is.
    int step;  // the days a column stands for
    bool seasons;
    bool eclipses;
    int markCount;
    struct Mark {
        double x;
        double hours;
        int kind;  // 0 a season, 1 a solar eclipse, 2 a lunar eclipse
    } marks[pictureMostMarks];
};

// The days a picture draws as one column: every day up to a year's worth,
// then every second, third, ... day, so that a century stays a picture of
// at most pictureMostColumns columns, each as wide as the days it stands for.
int pictureStep(int days);

// The picture's head: the canvas, its title and description for screen
// readers, and the night behind everything; `lines` is made ready for the
// columns.
void printPictureStart(const RunRequest& request, int days, PictureLines& lines, TextBlock& out);

// The bands of one drawn day, column `column` of `columns`; its lines'
// values go into `lines`. An evening after midnight is drawn at the start
// of the next column, a morning before it at the end of the one before.
void printPictureColumn(const RunDay& day, int column, int columns, PictureLines& lines, TextBlock& out);

// The lines, the clock's hours, the months and years, the legend, and the
// picture's end.
void printPictureEnd(const RunRequest& request, const PictureLines& lines, TextBlock& out);
