// The times of the answers as JSON writes them.
#include "report/json_values.h"

#include "report/line_format.h"
#include "report/local_time.h"

void reportPutJsonLocalTime(TextBlock& out, const CivilDate& date, long long seconds, const char* offset) {
    char text[reportLineWidth + 1];
    const int length = reportLocalTime(text, date, seconds, 'T', true);
    // The length is 0 when the date falls outside years 0 to 9999; testing it before the opening
    // quote keeps null a bare literal, not a string.
    if (length == 0) {
        blockPutText(out, "null");
        return;
    }
    blockPutText(out, "\"");
    blockPut(out, text, length);
    blockPutText(out, offset);
    blockPutText(out, "\"");
}

void reportPutJsonEventTime(TextBlock& out, const CivilDate& date, double hours, const char* offset) {
    long long seconds = 0;
    // NaN, or a million hours either way, fails. Hours before the date pass: -0.5 gives -1800
    // seconds, written as 23:30:00 of the previous day.
    if (!reportEventSeconds(hours, seconds)) {
        blockPutText(out, "null");
        return;
    }
    reportPutJsonLocalTime(out, date, seconds, offset);
}

const char* reportJsonOffset(const RunDay& run, double minutes, const char* dateOffset,
                             char (&room)[reportLineWidth + 1]) {
    if (minutes == run.zone.minutes) return dateOffset;
    // The result may point into `room`, so the caller's array must outlive its use.
    return reportOffsetOfMinutes(minutes, room) ? room : dateOffset;
}

void reportPutJsonOwnTime(TextBlock& out, const RunDay& run, int index, const char* dateOffset) {
    char own[reportLineWidth + 1];
    reportPutJsonEventTime(out, run.date, run.sun.value[index],
                           reportJsonOffset(run, runClockMinutes(run, index), dateOffset, own));
}

void reportPutJsonTime(TextBlock& out, const RunDay& run, int index) {
    // Starts empty because reportOffsetText leaves it untouched when it fails; the date's offset
    // is then written as no text.
    char date[reportLineWidth + 1] = "";
    reportOffsetText(run.zone, date);
    reportPutJsonOwnTime(out, run, index, date);
}
