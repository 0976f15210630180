// The picture of the days, as SVG with nothing outside it: no script, no
// font but the viewer's sans-serif, no link. The colours of the bands run
// from a dark blue night to a pale day, lightness alone telling them
// apart, so they read in grey print and for every kind of colour sight; the
// lines take the Okabe-Ito colours. The clock runs from 00:00 at the foot
// to 24:00 at the top, each date on its own clock, so a change of daylight
// time is a step.
#include "report/year_picture.h"

#include "calendar/time_units.h"
#include "present/event_shown.h"
#include "report/line_format.h"
#include "report/local_time.h"

#include <cmath>
#include <cstring>

namespace {

constexpr unsigned canvasWidth = 820;
constexpr unsigned canvasHeight = 640;
constexpr double plotLeft = 64.0;
constexpr double plotTop = 56.0;
constexpr double plotWidth = 732.0;
constexpr double plotHeight = 480.0;
constexpr double hourHeight = plotHeight / hoursPerDay;
constexpr int hourLabelStep = 2;
constexpr int lineRoom = 4 * reportLineWidth;

// The bands over the night, darkest first, by PictureBand: each from the
// row that opens it in the morning to the row that closes it at evening.
struct Band {
    const char* style;  // its class
    const char* name;   // in the legend
    const char* colour;
};
const Band bands[pictureBandCount] = {
    {nullptr, nullptr, nullptr},
    {"a", "astronomical twilight", "#34466e"},
    {"n", "nautical twilight", "#5a70a3"},
    {"c", "civil twilight", "#93a6d4"},
    {"d", "day", "#fbf3d0"},
};
constexpr int firstBand = BandAstronomical;
const char nightColour[] = "#1f2a44";

// The lines, by PictureLine less one, as PictureLines holds them.
struct Line {
    const char* style;
    const char* name;
    const char* stroke;
};
const Line lines[pictureLineCount] = {
    {"r", "sunrise", "stroke:#d55e00;stroke-width:1.5"},
    {"s", "sunset", "stroke:#d55e00;stroke-width:1.5"},
    {"t", "transit", "stroke:#0072b2;stroke-width:1.5"},
    {"m", "altitude", "stroke:#009e73;stroke-width:1.5;stroke-dasharray:4 2"},
    {"e", "altitude", "stroke:#009e73;stroke-width:1.5;stroke-dasharray:4 2"},
};
static_assert(pictureLineCount == pictureLineKinds - 1, "a style for each kind of line");

// The marks, by their kind: a diamond at an equinox or a solstice, a dot
// at the maximum of a solar eclipse and a ring at that of a lunar one.
struct Mark {
    const char* style;
    const char* name;
    const char* paint;
};
const Mark marks[] = {
    {"q", "equinox or solstice", "fill:#e69f00;stroke:#000000;stroke-width:0.8"},
    {"u", "solar eclipse", "fill:#000000;stroke:#ffffff;stroke-width:1"},
    {"v", "lunar eclipse", "fill:#cc79a7;stroke:#000000;stroke-width:1"},
};
constexpr double markSize = 4.5;
// The rows each mark is found in: the four instants of the seasons, the
// eclipses' maxima.
constexpr int seasonRows[] = {EventMarchEquinox, EventJuneSolstice, EventSeptemberEquinox, EventDecemberSolstice};

// The row each line follows.
struct Roles {
    int line[pictureLineCount];
};

Roles rolesOfRows() {
    Roles roles{};
    for (const EventShown& row : eventShownRows) {
        if (row.line != LineNone) roles.line[row.line - 1] = row.index;
    }
    return roles;
}

const Roles& roles() {
    static const Roles found = rolesOfRows();
    return found;
}

const char* const monthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

double yOf(double hours) { return plotTop + (hoursPerDay - hours) * hourHeight; }

double columnWidth(int columns) { return plotWidth / columns; }

void put(TextBlock& out, const char* text) { blockPutText(out, text); }

// One piece of a band, `from` to `to` hours of a column's clock, clipped to
// the day.
void putPiece(TextBlock& out, const char* style, int column, int columns, double from, double to) {
    if (column < 0 || column >= columns) return;
    if (from < 0.0) from = 0.0;
    if (to > hoursPerDay) to = hoursPerDay;
    if (!(to > from)) return;
    char text[lineRoom + 1];
    const double width = columnWidth(columns);
    // A hair wider than the column, so that no seam shows between them.
    reportFormat(text, lineRoom, "<rect class=\"%s\" x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\"/>\n", style,
                 plotLeft + column * width, yOf(to), width + 0.05, (to - from) * hourHeight);
    put(out, text);
}

void zoneText(const RunRequest& request, char (&text)[reportLineWidth + 1]) {
    if (!request.zoneGiven || !reportZoneLabel(request, request.zone, text)) {
        reportFormat(text, reportLineWidth, "the system's zone");
    }
}

void putPolyline(TextBlock& out, const PictureLines& drawn, int line) {
    const double width = columnWidth(drawn.columns);
    bool open = false;
    double last = 0.0;
    char text[lineRoom + 1];
    for (int i = 0; i < drawn.columns; ++i) {
        const double hours = drawn.hours[i][line];
        // Drawn in the column of the day it falls on, as the bands are; a
        // point moved off the picture's first or last column is left out.
        const int at = i + drawn.moved[i][line];
        const bool shown = drawn.happens[i][line] && at >= 0 && at < drawn.columns;
        // A line breaks where the event does not happen, and where it
        // wraps round midnight.
        const bool breaks = !shown || (open && std::fabs(hours - last) > hoursPerDay / 2.0);
        if (open && breaks) {
            put(out, "\"/>\n");
            open = false;
        }
        if (!shown) continue;
        if (!open) {
            reportFormat(text, lineRoom, "<polyline class=\"%s\" points=\"", lines[line].style);
            put(out, text);
            open = true;
        } else {
            put(out, " ");
        }
        reportFormat(text, lineRoom, "%.2f,%.2f", plotLeft + (at + 0.5) * width, yOf(hours));
        put(out, text);
        last = hours;
    }
    if (open) put(out, "\"/>\n");
}

void putHours(TextBlock& out) {
    char text[lineRoom + 1];
    for (int hour = 0; hour <= hoursPerDay; hour += hourLabelStep) {
        const double y = yOf(hour);
        reportFormat(text, lineRoom, "<line class=\"g\" x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\"/>\n", plotLeft, y,
                     plotLeft + plotWidth, y);
        put(out, text);
        reportFormat(text, lineRoom, "<text x=\"%.2f\" y=\"%.2f\" text-anchor=\"end\">%02u:00</text>\n", plotLeft - 6,
                     y + 4, static_cast<unsigned>(hour));
        put(out, text);
    }
}

// The widest a label's characters come out at the picture's 12 px
// sans-serif, the year's in bold, with room to spare for any viewer's
// font; and the least gap between two labels of a row.
constexpr double labelCharacterWidth = 8.5;
constexpr double boldCharacterWidth = 9.0;
constexpr double labelGap = 4.0;
constexpr double labelInset = 2.0;  // from its tick

// One row of labels (the months, or the years) placed from left to right:
// a label is left out when it would reach the one placed before it, when
// the next one starts before it ends (so the few days of a month that a
// span starts with give way to the next month's name), or when it would
// run off the canvas (`next` is then the canvas's edge).
struct LabelRow {
    double end;  // where the last label placed ends, with its gap
};

bool roomFor(LabelRow& row, double x, double width, double next) {
    if (x < row.end || x + width + labelGap > next) return false;
    row.end = x + width + labelGap;
    return true;
}

// The first column at or after `from` that starts a new month (or a new
// year, with `years`), or the column count.
int nextStart(const PictureLines& drawn, int from, bool years) {
    for (int i = from > 0 ? from : 1; i < drawn.columns; ++i) {
        const CivilDate& before = drawn.dates[i - 1];
        const CivilDate& date = drawn.dates[i];
        if (before.year != date.year || (!years && before.month != date.month)) return i;
    }
    return drawn.columns;
}

// A tick and the month's name at each month's first column; with columns
// of several days, the years alone.
void putMonths(TextBlock& out, const PictureLines& drawn, int step) {
    const double width = columnWidth(drawn.columns);
    const double foot = plotTop + plotHeight;
    char text[lineRoom + 1];
    LabelRow months{0.0};
    LabelRow years{0.0};
    for (int i = 0; i < drawn.columns; ++i) {
        const CivilDate& date = drawn.dates[i];
        const CivilDate* before = i > 0 ? &drawn.dates[i - 1] : nullptr;
        const bool newMonth = before == nullptr || before->month != date.month || before->year != date.year;
        const bool newYear = before == nullptr || before->year != date.year;
        const double x = plotLeft + i * width;
        if (step == 1 && newMonth && date.month >= 1 && date.month <= 12) {
            reportFormat(text, lineRoom, "<line class=\"k\" x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\"/>\n", x,
                         foot, x, foot + 6);
            put(out, text);
            const int next = nextStart(drawn, i + 1, false);
            const double nextX = next < drawn.columns ? plotLeft + next * width + labelInset : canvasWidth;
            if (roomFor(months, x + labelInset, 3 * labelCharacterWidth, nextX)) {
                reportFormat(text, lineRoom, "<text x=\"%.2f\" y=\"%.2f\">%s</text>\n", x + labelInset, foot + 18,
                             monthNames[date.month - 1]);
                put(out, text);
            }
        }
        if (newYear) {
            char year[reportLineWidth + 1];
            const int digits = reportFormat(year, reportLineWidth, "%u", static_cast<unsigned>(date.year));
            const int next = nextStart(drawn, i + 1, true);
            const double nextX = next < drawn.columns ? plotLeft + next * width + labelInset : canvasWidth;
            // Years of a long span come a few pixels apart: the first that
            // has room, then the next that clears it.
            const double room = step == 1 ? nextX : canvasWidth;
            if (roomFor(years, x + labelInset, digits * boldCharacterWidth, room)) {
                reportFormat(text, lineRoom, "<text x=\"%.2f\" y=\"%.2f\" font-weight=\"bold\">%s</text>\n",
                             x + labelInset, foot + 34, year);
                put(out, text);
            }
        }
    }
}

// The chosen altitude's name in the legend and the description: "the
// altitude of 6°".
void altitudeName(const RunRequest& request, char (&text)[reportLineWidth + 1]) {
    reportFormat(text, reportLineWidth, "altitude %g\xC2\xB0", request.altitudes[0]);
}

void putLegend(TextBlock& out, const RunRequest& request) {
    const bool altitudeGiven = request.chosen > 0;
    char altitude[reportLineWidth + 1];
    altitudeName(request, altitude);
    char text[lineRoom + 1];
    double y = canvasHeight - 44.0;
    double x = plotLeft;
    constexpr double swatch = 12.0;
    constexpr double gap = 14.0;
    reportFormat(text, lineRoom,
                 "<rect x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\" fill=\"%s\"/>"
                 "<text x=\"%.2f\" y=\"%.2f\">night</text>\n",
                 x, y, swatch, swatch, nightColour, x + swatch + 4, y + 10);
    put(out, text);
    x += 58;
    for (int b = firstBand; b < pictureBandCount; ++b) {
        const Band& band = bands[b];
        reportFormat(text, lineRoom,
                     "<rect class=\"%s\" x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\" stroke=\"#888\"/>"
                     "<text x=\"%.2f\" y=\"%.2f\">%s</text>\n",
                     band.style, x, y, swatch, swatch, x + swatch + 4, y + 10, band.name);
        put(out, text);
        x += swatch + 4 + 7.0 * static_cast<double>(std::strlen(band.name)) + gap;
    }
    // The lines on a row of their own.
    x = plotLeft;
    y += 20.0;
    const int shown = altitudeGiven ? 4 : 3;  // the pair shares one entry
    for (int i = 0; i < shown; ++i) {
        if (i == 1) continue;  // sunset shares sunrise's colour and entry
        const char* name = i == 0 ? "sunrise and sunset" : i == 3 ? altitude : lines[i].name;
        reportFormat(text, lineRoom,
                     "<line class=\"%s\" x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\"/>"
                     "<text x=\"%.2f\" y=\"%.2f\">%s</text>\n",
                     lines[i].style, x, y + 6, x + 18, y + 6, x + 22, y + 10, name);
        put(out, text);
        x += 22 + 7.0 * static_cast<double>(std::strlen(name)) + gap;
    }
    // The marks asked for, after the lines.
    for (int kind = 0; kind < 3; ++kind) {
        const bool asked = kind == 0 ? request.seasons != 0 : request.eclipse != 0;
        if (!asked) continue;
        const double cx = x + markSize;
        const double cy = y + 6;
        if (kind == 0) {
            reportFormat(text, lineRoom, "<path class=\"q\" d=\"M%.2f %.2fl%.1f %.1fl-%.1f %.1fl-%.1f -%.1fz\"/>", cx,
                         cy - markSize, markSize, markSize, markSize, markSize, markSize, markSize);
        } else {
            reportFormat(text, lineRoom, "<circle class=\"%s\" cx=\"%.2f\" cy=\"%.2f\" r=\"%.1f\"/>", marks[kind].style,
                         cx, cy, markSize);
        }
        put(out, text);
        reportFormat(text, lineRoom, "<text x=\"%.2f\" y=\"%.2f\">%s</text>\n", x + 2 * markSize + 4, y + 10,
                     marks[kind].name);
        put(out, text);
        x += 2 * markSize + 4 + 7.0 * static_cast<double>(std::strlen(marks[kind].name)) + gap;
    }
}

}  // namespace

int pictureStep(int days) {
    if (days <= pictureMostColumns) return 1;
    return (days + pictureMostColumns - 1) / pictureMostColumns;
}

void printPictureStart(const RunRequest& request, int days, PictureLines& drawn, TextBlock& out) {
    drawn.columns = 0;
    drawn.step = pictureStep(days);
    drawn.seasons = request.seasons != 0;
    drawn.eclipses = request.eclipse != 0;
    drawn.markCount = 0;
    char place[reportLineWidth + 1];
    char zone[reportLineWidth + 1];
    reportPlaceName(request, place, true);
    zoneText(request, zone);
    const CivilDate last = calendarDateAfter(request.date, days - 1);
    char years[reportLineWidth + 1];
    if (last.year == request.date.year) {
        reportFormat(years, reportLineWidth, "%u", static_cast<unsigned>(request.date.year));
    } else {
        reportFormat(years, reportLineWidth, "%u-%u", static_cast<unsigned>(request.date.year),
                     static_cast<unsigned>(last.year));
    }
    char text[3 * lineRoom + 1];
    reportFormat(text, 3 * lineRoom,
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%u\" height=\"%u\" viewBox=\"0 0 %u %u\" "
                 "role=\"img\" aria-labelledby=\"title desc\" font-family=\"sans-serif\" font-size=\"12\">\n"
                 "<title id=\"title\">The Sun at %s, %s, %s</title>\n",
                 canvasWidth, canvasHeight, canvasWidth, canvasHeight, place, zone, years);
    put(out, text);
    char first[reportLineWidth + 1];
    reportDateText(first, request.date);
    char span[reportLineWidth + 1];
    if (days == 1) {
        reportFormat(span, reportLineWidth, "For the day %s", first);
    } else {
        reportFormat(span, reportLineWidth, "For each of %u days from %s", static_cast<unsigned>(days), first);
    }
    char drawnLines[2 * reportLineWidth + 1] = "sunrise, sunset and the transit";
    if (request.chosen > 0) {
        char name[reportLineWidth + 1];
        altitudeName(request, name);
        reportFormat(drawnLines, 2 * reportLineWidth,
                     "sunrise, sunset, the transit and the %s in the morning and the evening", name);
    }
    const char* marked = drawn.seasons && drawn.eclipses ? ", and marks at the equinoxes, the solstices and the "
                                                           "maxima of the eclipses seen"
                         : drawn.seasons                   ? ", and marks at the equinoxes and the solstices"
                         : drawn.eclipses                  ? ", and marks at the maxima of the eclipses seen"
                                                           : "";
    reportFormat(text, 3 * lineRoom,
                 "<desc id=\"desc\">%s: night, astronomical, nautical and civil "
                 "twilight and day as bands on the local clock of each date (%s), from 00:00 at the foot to 24:00 "
                 "at the top, with the lines of %s%s.</desc>\n",
                 span, zone, drawnLines, marked);
    put(out, text);
    put(out, "<style>\n");
    for (int b = firstBand; b < pictureBandCount; ++b) {
        const Band& band = bands[b];
        reportFormat(text, lineRoom, ".%s{fill:%s;shape-rendering:crispEdges}\n", band.style, band.colour);
        put(out, text);
    }
    for (const Line& line : lines) {
        reportFormat(text, lineRoom, ".%s{fill:none;%s}\n", line.style, line.stroke);
        put(out, text);
    }
    put(out, ".g{stroke:#ffffff;stroke-opacity:0.3}\n.k{stroke:#000000}\n");
    if (drawn.seasons || drawn.eclipses) {
        for (const Mark& mark : marks) {
            reportFormat(text, lineRoom, ".%s{%s}\n", mark.style, mark.paint);
            put(out, text);
        }
    }
    put(out, "</style>\n");
    reportFormat(text, lineRoom, "<rect width=\"%u\" height=\"%u\" fill=\"#ffffff\"/>\n", canvasWidth, canvasHeight);
    put(out, text);
    reportFormat(text, lineRoom, "<text x=\"%.2f\" y=\"30\" font-size=\"16\" font-weight=\"bold\">The Sun at %s, %s, %s</text>\n",
                 plotLeft, place, zone, years);
    put(out, text);
    reportFormat(text, lineRoom, "<rect x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\" fill=\"%s\"/>\n", plotLeft,
                 plotTop, plotWidth, plotHeight, nightColour);
    put(out, text);
}

void printPictureColumn(const RunDay& day, int column, int columns, PictureLines& drawn, TextBlock& out) {
    const Roles& found = roles();
    for (int b = firstBand; b < pictureBandCount; ++b) {
        const SunBandEdges& edges = sunBandEdges(static_cast<PictureBand>(b));
        const int opens = edges.morning;
        const int closes = edges.evening;
        const bool morning = day.sun.state[opens] == Happens;
        const bool evening = day.sun.state[closes] == Happens;
        double from = morning ? sunHoursFromDate(day.sun, opens) : 0.0;
        double to = evening ? sunHoursFromDate(day.sun, closes) : hoursPerDay;
        if (!morning && !evening) {
            // Polar day fills the column; polar night leaves it dark.
            if (day.sun.state[opens] != StaysAbove) continue;
            from = 0.0;
            to = hoursPerDay;
        }
        if (!std::isfinite(from) || !std::isfinite(to)) continue;
        putPiece(out, bands[b].style, column, columns, from, to);
        if (to > hoursPerDay) putPiece(out, bands[b].style, column + 1, columns, 0.0, to - hoursPerDay);
        if (from < 0.0) putPiece(out, bands[b].style, column - 1, columns, from + hoursPerDay, hoursPerDay);
    }
    if (column < 0 || column >= pictureMostColumns) return;
    drawn.columns = column + 1;
    // A mark for an instant that falls within the days the column stands
    // for, at its hour on its own clock.
    const auto mark = [&](int index, int kind) {
        const double hours = day.sun.value[index];
        if (day.sun.state[index] != Happens || !std::isfinite(hours) || drawn.markCount == pictureMostMarks) return;
        const double days = std::floor(hours / hoursPerDay);
        if (days < 0.0 || days >= drawn.step) return;
        const double width = columnWidth(columns);
        drawn.marks[drawn.markCount++] = {plotLeft + column * width + width * (days + 0.5) / drawn.step,
                                          hours - days * hoursPerDay, kind};
    };
    if (drawn.seasons) {
        for (const int row : seasonRows) mark(row, 0);
    }
    if (drawn.eclipses) {
        mark(EventSolarEclipseMaximum, 1);
        // A lunar eclipse the Moon is up for at one of its contacts.
        bool seen = false;
        for (const SunEventRow& row : sunEventRows) {
            if (row.body == BodyLunarEclipse && row.eclipse == EclipseAt && day.sun.state[row.index] == Happens) {
                seen = seen || day.sun.value[row.seen] != 0.0;
            }
        }
        if (seen) mark(EventLunarEclipseGreatest, 2);
    }
    drawn.dates[column] = day.date;
    for (int i = 0; i < pictureLineCount; ++i) {
        const int event = found.line[i];
        const double hours = sunHoursFromDate(day.sun, event);
        const bool happens = day.sun.state[event] == Happens && std::isfinite(hours);
        drawn.happens[column][i] = happens;
        drawn.hours[column][i] = happens ? sunClockHours(day.sun, event) : 0.0;
        drawn.moved[column][i] = happens ? day.sun.dayShift[event] : 0;
    }
}

void printPictureEnd(const RunRequest& request, const PictureLines& drawn, TextBlock& out) {
    const int lineShown = request.chosen > 0 ? pictureLineCount : 3;
    for (int i = 0; i < lineShown; ++i) putPolyline(out, drawn, i);
    char text[lineRoom + 1];
    for (int i = 0; i < drawn.markCount; ++i) {
        const PictureLines::Mark& at = drawn.marks[i];
        const double y = yOf(at.hours);
        if (at.kind == 0) {
            reportFormat(text, lineRoom, "<path class=\"q\" d=\"M%.2f %.2fl%.1f %.1fl-%.1f %.1fl-%.1f -%.1fz\"/>\n",
                         at.x, y - markSize, markSize, markSize, markSize, markSize, markSize, markSize);
        } else {
            reportFormat(text, lineRoom, "<circle class=\"%s\" cx=\"%.2f\" cy=\"%.2f\" r=\"%.1f\"/>\n",
                         marks[at.kind].style, at.x, y, markSize);
        }
        put(out, text);
    }
    putHours(out);
    putMonths(out, drawn, pictureStep(request.days > 0 ? request.days : 1));
    putLegend(out, request);
    put(out, "</svg>\n");
}
