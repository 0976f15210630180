// The Sun's path through the day as CSV or JSON Lines.
#include "report/path_table.h"

#include "calendar/time_units.h"
#include "report/line_format.h"
#include "report/local_time.h"

#include <cmath>
#include <initializer_list>

namespace {

// The moment's local date and time on its clock, with that clock's offset.
void putMoment(TextBlock& out, const RunDay& run, double hours, double minutes, char separator) {
    // Minutes count positive to the west, so the date's minus the moment's is the shift. With the
    // date at -60 (+01:00) and the moment at -120 (+02:00), hour 1.0 becomes 2.0.
    const double wall = hours + (run.zone.minutes - minutes) / minutesPerHour;
    char text[reportLineWidth + 1];
    // Rounded to the nearest second, not floored, so a product a hair under a whole second does
    // not show one second early. 23.9999 hours is 86399.64 seconds, which becomes 00:00:00 of the
    // next day.
    const int length = reportLocalTime(text, run.date, std::llround(wall * secondsPerHour), separator, true);
    blockPut(out, text, length);
    // A date that cannot be written leaves the field empty, without a lone offset; an offset of
    // 100 hours or more is dropped and the time stands alone.
    if (length > 0 && reportOffsetOfMinutes(minutes, text)) blockPutText(out, text);
}

void putCsvLine(TextBlock& out, const RunRequest& request, const RunDay& run, double hours, double minutes,
                const SunPathPoint& sun, const MoonPathPoint* moon) {
    putMoment(out, run, hours, minutes, ' ');
    // The order here must match the column names in printPathHeader.
    for (const double value : {sun.altitude, sun.refracted, sun.azimuth}) {
        blockPutText(out, ",");
        blockPutFixed(out, value, reportDecimals);
    }
    blockPutText(out, ",");
    blockPutText(out, sunPhaseName(sun.phase));
    // The header looks at request.moon alone, so rows keep its eight columns only when the caller
    // also passes the Moon's points.
    if (request.moon && moon != nullptr) {
        for (const double value : {moon->altitude, moon->azimuth, moon->illumination}) {
            blockPutText(out, ",");
            blockPutFixed(out, value, reportDecimals);
        }
    }
    blockPutText(out, "\r\n");
}

void putJsonLine(TextBlock& out, const RunRequest& request, const RunDay& run, double hours, double minutes,
                 const SunPathPoint& sun, const MoonPathPoint* moon) {
    blockPutText(out, "{\"time\":\"");
    putMoment(out, run, hours, minutes, 'T');
    blockPutText(out, "\",\"altitude\":");
    blockPutFixed(out, sun.altitude, reportDecimals);
    blockPutText(out, ",\"refracted_altitude\":");
    blockPutFixed(out, sun.refracted, reportDecimals);
    blockPutText(out, ",\"azimuth\":");
    blockPutFixed(out, sun.azimuth, reportDecimals);
    blockPutText(out, ",\"phase\":\"");
    blockPutText(out, sunPhaseName(sun.phase));
    blockPutText(out, "\"");
    // Without the Moon the member is left out, not written as null.
    if (request.moon && moon != nullptr) {
        blockPutText(out, ",\"moon\":{\"altitude\":");
        blockPutFixed(out, moon->altitude, reportDecimals);
        blockPutText(out, ",\"azimuth\":");
        blockPutFixed(out, moon->azimuth, reportDecimals);
        blockPutText(out, ",\"illumination\":");
        blockPutFixed(out, moon->illumination, reportDecimals);
        blockPutText(out, "}");
    }
    blockPutText(out, "}\r\n");
}

}  // namespace

void printPathHeader(const RunRequest& request, TextBlock& out) {
    // Each JSON line carries its own member names, so a header would only break the format.
    if (request.json) return;
    blockPutText(out, "time,altitude,refracted_altitude,azimuth,phase");
    if (request.moon) blockPutText(out, ",moon_altitude,moon_azimuth,moon_illumination");
    blockPutText(out, "\r\n");
}

// The arrays run in parallel: `hours`, `minutes`, `sun` and a non-null `moon` each need `count`
// entries.
void printPathDay(const RunRequest& request, const RunDay& run, const double* hours, const double* minutes,
                  const SunPathPoint* sun, const MoonPathPoint* moon, int count, TextBlock& out) {
    // Stops at the first moment after the block has failed; the caller learns of it from
    // out.failed.
    for (int i = 0; i < count && !out.failed; ++i) {
        const MoonPathPoint* moonAt = moon != nullptr ? &moon[i] : nullptr;
        if (request.json) {
            putJsonLine(out, request, run, hours[i], minutes[i], sun[i], moonAt);
        } else {
            putCsvLine(out, request, run, hours[i], minutes[i], sun[i], moonAt);
        }
    }
}
