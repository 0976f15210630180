// The checks of "/strict".
#include "command/strict_check.h"

#include "characters/characters.h"
#include "command/decimal.h"
#include "command/digits.h"
#include "calendar/civil_days.h"
#include "request/run_request.h"

#include <cmath>
#include <cstring>

// Judges an argument already sorted into a form and answers with a pointer to constant text naming
// the first thing wrong, or null when nothing is. Spelling comes before meaning: digits,
// separators and letters first, then the calendar or the range of the angle. Dates and degrees
// share one digit reader, and both angle checks end in one range test. The header's extern
// declaration is what gives this const array external linkage.
const char strictFitsNoForm[] = "fits no form of argument";

namespace {

const char noSuchDate[] = "is not a date of the calendar";
const char notWhole[] = "is not a number that can be read whole";
const char latitudeBeyond[] = "is a latitude beyond 90 degrees";
const char longitudeBeyond[] = "is a longitude beyond 180 degrees";
const char sixtyOrMore[] = "has minutes or seconds of 60 or more";
const char zoneBeyond[] = "is a zone beyond 24 hours";

constexpr unsigned long mostField = 65535;  // a date field's 16 bits
constexpr unsigned long sixty = 60;
constexpr int dateFields = 3;

// Digits only, at least one, moving `at` past them; the value saturates
// above what any field may hold.
bool readWhole(const char*& at, unsigned long& value) {
    const DigitRun run = readDigitRun(at);
    at = run.end;
    // Anything above 65535 becomes 65536, so 70000 and a run of thirty digits look the same to the
    // callers, and the cast cannot lose bits where unsigned long has 32.
    value = run.overflow || run.value > mostField ? mostField + 1 : static_cast<unsigned long>(run.value);
    return run.count > 0;
}

// The range of a latitude (quadrant N or S) or a longitude.
const char* rangeProblem(char quadrant, double degrees) {
    const bool latitude = quadrant == 'N' || quadrant == 'n' || quadrant == 'S' || quadrant == 's';
    if (latitude) return std::fabs(degrees) <= runMostLatitude ? nullptr : latitudeBeyond;
    return std::fabs(degrees) <= runMostLongitude ? nullptr : longitudeBeyond;
}

}  // namespace

const char* strictZoneProblem(const char* argument) {
    double hours = 0.0;
    if (!readWholeDecimal(argument, hours)) return notWhole;
    return std::fabs(hours) <= runMostZoneHours ? nullptr : zoneBeyond;
}

const char* strictDateProblem(const char* argument, char separator) {
    unsigned long fields[dateFields] = {0, 0, 0};
    int count = 0;
    const char* at = argument;
    while (true) {
        if (!readWhole(at, fields[count])) return strictFitsNoForm;
        ++count;
        if (*at == '\0') break;
        // Checking the count here keeps a fourth field from being written past the array; a
        // trailing separator, as in "2026-06-", fails at the next read.
        if (*at != separator || count == dateFields) return strictFitsNoForm;
        ++at;
    }
    // A saturated year could pass for a real one in the calendar check, so it is refused first; a
    // lone year is refused too.
    if (count < 2 || fields[0] > mostField) return noSuchDate;
    const long long day = count == dateFields ? static_cast<long long>(fields[2]) : 1;
    if (!calendarIsDate(static_cast<long long>(fields[0]), static_cast<long long>(fields[1]), day)) {
        return noSuchDate;
    }
    return nullptr;
}

const char* strictDegreesProblem(const char* argument) {
    const char* at = argument;
    const bool negative = *at == '-';
    if (*at == '+' || *at == '-') ++at;
    unsigned long parts[3] = {0, 0, 0};
    for (unsigned long& part : parts) {
        if (!readWhole(at, part) || *at != '/') return strictFitsNoForm;
        ++at;
    }
    const char quadrant = *at;
    if (!isQuadrantLetter(quadrant) || at[1] != '\0') return strictFitsNoForm;
    if (parts[1] >= sixty || parts[2] >= sixty) return sixtyOrMore;
    // 90/0/1 gives about 90.00028, so one second past the pole is already beyond the range.
    const double degrees = static_cast<double>(parts[0]) + static_cast<double>(parts[1]) / sixty +
                           static_cast<double>(parts[2]) / (sixty * sixty);
    return rangeProblem(quadrant, negative ? -degrees : degrees);
}

const char* strictCoordinateProblem(const char* argument) {
    const std::size_t length = std::strlen(argument);
    if (length < 2) return strictFitsNoForm;
    // The letter after the number, or before it.
    const bool letterLast = isQuadrantLetter(argument[length - 1]) && isDigit(argument[0]);
    if (!letterLast && !isQuadrantLetter(argument[0])) return strictFitsNoForm;
    const char quadrant = letterLast ? argument[length - 1] : argument[0];
    const char* number = letterLast ? argument : argument + 1;
    // "N-5" holds a digit and is called a number not read whole, while "Nice" holds none and fits
    // no form.
    if (!isDigit(*number) && *number != '.') return holdsAny(number, "0123456789") ? notWhole : strictFitsNoForm;
    const char* end = nullptr;
    const double degrees = readDecimalEnd(number, end);
    if (end == nullptr) return strictFitsNoForm;
    // The number must stop exactly at the trailing letter, or at the terminator when the letter
    // came first.
    if (end != argument + (letterLast ? length - 1 : length)) return notWhole;
    return rangeProblem(quadrant, degrees);
}
