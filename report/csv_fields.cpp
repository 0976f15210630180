// The fields of a table of days, as RFC 4180 and RFC 3339 write them.
#include "report/csv_fields.h"

#include "report/line_format.h"
#include "report/local_time.h"

#include <cstring>

void reportPutCsvField(TextBlock& out, const char* text) {
    // A lone carriage return or line feed is enough to force quotes. An empty text holds none of
    // the four characters and goes out as it is, without quotes.
    if (std::strpbrk(text, "\",\r\n") == nullptr) {
        blockPutText(out, text);
        return;
    }
    blockPutText(out, "\"");
    for (const char* at = text; *at != '\0'; ++at) {
        blockPut(out, at, 1);
        // A quote is put a second time, so a"b leaves as "a""b".
        if (*at == '"') blockPut(out, at, 1);
    }
    blockPutText(out, "\"");
}

void reportPutClockField(TextBlock& out, const RunRequest& request, const CivilDate& date, double hours,
                         double minutes) {
    long long seconds = 0;
    // This comes before the choice of form, so a time that fails here leaves the field empty with
    // "/dd" as well.
    if (!reportEventSeconds(hours, seconds)) return;
    char text[reportLineWidth + 1];
    if (request.decimal != 0) {
        blockPut(out, text, reportFormat(text, reportLineWidth, "%g", hours));
        return;
    }
    const int length = reportLocalTime(text, date, seconds, ' ', request.showSeconds != 0);
    if (length == 0) return;
    blockPut(out, text, length);
    // The buffer is used again for the offset, so the clock time has to be put out before this
    // call.
    if (reportOffsetOfMinutes(minutes, text)) blockPutText(out, text);
}

