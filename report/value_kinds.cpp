// The kinds of value and their forms.
#include "report/value_kinds.h"

#include "report/csv_fields.h"
#include "report/json_values.h"
#include "report/line_format.h"
#include "report/local_time.h"
#include "report/single_item.h"

namespace {

// The hours count from run.date and can fall below 0 or pass 24, so the date goes along with them
// to the writer.
void fieldTime(TextBlock& out, const RunRequest& request, const RunDay& run, int index) {
    reportPutClockField(out, request, run.date, sunHoursFromDate(run.sun, index), runClockMinutes(run, index));
}

// A length takes the form of a time's hours whatever kind the request selected, and its text
// passes through the CSV writer; jsonNumber gives the same value as plain decimal hours.
void fieldLength(TextBlock& out, const RunRequest& request, const RunDay& run, int index) {
    char text[reportLineWidth + 1];
    reportItemText(request, ItemKind::Time, run.sun.value[index], text);
    reportPutCsvField(out, text);
}

void fieldNumber(TextBlock& out, const RunRequest&, const RunDay& run, int index) {
    blockPutFixed(out, run.sun.value[index], reportDecimals);
}

void fieldWord(TextBlock& out, const RunRequest&, const RunDay& run, int index) {
    blockPutText(out, sunWordOf(run.sun, index));
}

void jsonTime(TextBlock& out, const RunDay& run, int index) { reportPutJsonTime(out, run, index); }

// A value that is not finite comes out as null, which JSON accepts where it has no NaN or
// infinity.
void jsonNumber(TextBlock& out, const RunDay& run, int index) {
    blockPutFixed(out, run.sun.value[index], reportDecimals);
}

// The word goes between the quotes unescaped, so it must hold no quote, backslash or control
// character.
void jsonWord(TextBlock& out, const RunDay& run, int index) {
    blockPutText(out, "\"");
    blockPutText(out, sunWordOf(run.sun, index));
    blockPutText(out, "\"");
}

// A distance to the tenth of a kilometre.
constexpr int kilometreDecimals = 1;
// One decimal, as in jsonKilometres, so both forms agree: 12.34 gives 12.3.
void fieldKilometres(TextBlock& out, const RunRequest&, const RunDay& run, int index) {
    blockPutFixed(out, run.sun.value[index], kilometreDecimals);
}
void jsonKilometres(TextBlock& out, const RunDay& run, int index) {
    blockPutFixed(out, run.sun.value[index], kilometreDecimals);
}

// A truth as JSON's own, unquoted.
void jsonTruth(TextBlock& out, const RunDay& run, int index) { blockPutText(out, sunWordOf(run.sun, index)); }

// In the order of SunValueKind.
constexpr ValueKindRow valueKindRows[] = {
    {SunHours, ItemKind::Time, fieldTime, jsonTime},
    {SunLength, ItemKind::Time, fieldLength, jsonNumber},
    {SunDegrees, ItemKind::Angle, fieldNumber, jsonNumber},
    {SunWord, ItemKind::Word, fieldWord, jsonWord},
    {SunFraction, ItemKind::Percent, fieldNumber, jsonNumber},
    {SunTruth, ItemKind::Word, fieldWord, jsonTruth},
    {SunKilometres, ItemKind::Distance, fieldKilometres, jsonKilometres},
    {SunNumber, ItemKind::Number, fieldNumber, jsonNumber},
};

constexpr bool everyKindHasItsRow() {
    // The count is compared first, since the loop below would otherwise index past the end of a
    // shorter table.
    if (sizeof valueKindRows / sizeof valueKindRows[0] != sunValueKindCount) return false;
    for (int i = 0; i < sunValueKindCount; ++i) {
        // A row's position must equal its kind, because reportValueKind indexes by it: with the
        // first two rows swapped, the check fails at i = 0.
        if (valueKindRows[i].kind != i || valueKindRows[i].field == nullptr || valueKindRows[i].json == nullptr) {
            return false;
        }
    }
    return true;
}
static_assert(everyKindHasItsRow(), "each kind of value has one row, with every form");

}  // namespace

const ValueKindRow& reportValueKind(SunValueKind kind) {
    // A kind outside the table falls back to the SunDegrees row: 8 or -1 gives row 2, so the
    // reference returned is valid for every argument.
    return valueKindRows[kind >= 0 && kind < sunValueKindCount ? kind : SunDegrees];
}
