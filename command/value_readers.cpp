// The options that take a value after a colon.
#include "command/value_readers.h"

#include "characters/characters.h"
#include "command/decimal.h"
#include "command/digits.h"
#include "calendar/time_units.h"
#include "report/line_format.h"

#include <cmath>
#include <cstring>

namespace {

// Up to `most` digits from `at`, moving past them; false when there are
// none. What follows is the caller's to judge.
bool readDigits(const char*& at, int most, int& value) {
    // The cap ends the run after `most` digits, so "0530" read two at a time gives 5 and then 30.
    // On false neither `at` nor `value` has changed.
    const DigitRun run = readDigitRun(at, most);
    if (run.count == 0) return false;
    at = run.end;
    value = static_cast<int>(run.value);
    return true;
}

// A decimal number read whole, from `low` to `high`; a negative zero is
// zero.
bool readNumberWithin(const char* value, double low, double high, double& number) {
    double read = 0.0;
    // The negated test refuses a NaN too. `number` is untouched on failure, which lets callers
    // pass a field of the request directly.
    if (!readWholeDecimal(value, read) || !(read >= low && read <= high)) return false;
    number = read + 0.0;
    return true;
}

// The altitudes of a list, each between commas: their count, the first
// `room` of them in `degrees`, or -1 when one is not a number strictly
// within `low` and `high` (no altitude at the zenith or the nadir is
// crossed).
int readAltitudeList(const char* value, double low, double high, int room, double* degrees) {
    int count = 0;
    const char* at = value;
    for (;;) {
        const char* comma = std::strchr(at, ',');
        const std::size_t length = comma != nullptr ? static_cast<std::size_t>(comma - at) : std::strlen(at);
        char piece[runTextBufferSize];
        // A piece needs a byte for its terminator, so one that would fill the buffer is refused,
        // not cut into a different number.
        if (length >= sizeof piece) return -1;
        std::memcpy(piece, at, length);
        piece[length] = '\0';
        double read = 0.0;
        if (!readWholeDecimal(piece, read) || !(read > low && read < high)) return -1;
        // Entries past `room` are still checked and counted but not stored, so a result above
        // `room` says the list is too long and `degrees` is never overrun.
        if (count < room) degrees[count] = read + 0.0;  // -0 is the horizon itself
        ++count;
        if (comma == nullptr) return count;
        at = comma + 1;
    }
}

}  // namespace

namespace {

// A whole number from `low` to `high`, with no more digits than `high` has.
bool readCount(const char* value, double low, double high, int& count) {
    int mostDigits = 1;
    // Counts the digits of `high`: 365 and then 36.5 each add one to the first, giving 3. "0007"
    // then leaves a digit unread and is refused, although 7 is in range.
    for (double rest = high; rest >= 10.0; rest /= 10.0) ++mostDigits;
    const DigitRun run = readDigitRun(value, mostDigits);
    if (run.count == 0 || *run.end != '\0' || run.overflow) return false;
    if (!(static_cast<double>(run.value) >= low && static_cast<double>(run.value) <= high)) {
        return false;
    }
    count = static_cast<int>(run.value);
    return true;
}

}  // namespace

bool readDays(const char* value, double low, double high, RunRequest& request) {
    return readCount(value, low, high, request.days);
}

bool readEvery(const char* value, double low, double high, RunRequest& request) {
    return readCount(value, low, high, request.everyMinutes);
}

bool readAltitude(const char* value, double low, double high, RunRequest& request) {
    double degrees[sunChosenRoom];
    const int count = readAltitudeList(value, low, high, sunChosenRoom, degrees);
    // Zero or less covers the -1 of a bad entry. The request is written only after the whole list
    // has passed, and the copy relies on sunMostChosen() being no more than sunChosenRoom.
    if (count <= 0 || count > sunMostChosen()) return false;
    request.chosen = count;
    for (int i = 0; i < count; ++i) request.altitudes[i] = degrees[i];
    return true;
}

bool explainAltitude(const char* value, double low, double high, char* problem, int room) {
    double degrees[sunChosenRoom];
    const unsigned most = static_cast<unsigned>(sunMostChosen());
    // The list is read again to choose the wording: a count above the limit means that the entries
    // were good but too many, while a bad entry gives -1 and falls through to the range.
    if (readAltitudeList(value, low, high, sunChosenRoom, degrees) > static_cast<int>(most)) {
        reportFormat(problem, room, "takes at most %u altitudes, joined by commas", most);
    } else if (std::strchr(value, ',') != nullptr) {
        reportFormat(problem, room, "takes degrees above %g and below %g, up to %u joined by commas", low, high,
                     most);
    } else {
        reportFormat(problem, room, "takes degrees above %g and below %g", low, high);
    }
    return false;
}

bool readAzimuth(const char* value, double low, double high, RunRequest& request) {
    double degrees[sunChosenRoom];
    // The list's reader takes open bounds; north itself is 0.
    const int count = readAltitudeList(value, -high, high, sunChosenRoom, degrees);
    if (count <= 0 || count > sunChosenRoom) return false;
    for (int i = 0; i < count; ++i) {
        // The lower bound is included and the upper is not: with 0 and 360, the list's reader lets
        // both 0 and -10 through, and -10 is stopped here.
        if (!(degrees[i] >= low && degrees[i] < high)) return false;
    }
    request.azimuthCount = count;
    for (int i = 0; i < count; ++i) request.azimuths[i] = degrees[i];
    return true;
}

bool explainAzimuth(const char* value, double low, double high, char* problem, int room) {
    double degrees[sunChosenRoom];
    const unsigned most = static_cast<unsigned>(sunChosenRoom);
    if (readAltitudeList(value, -high, high, sunChosenRoom, degrees) > static_cast<int>(most)) {
        reportFormat(problem, room, "takes at most %u azimuths, joined by commas", most);
    } else {
        reportFormat(problem, room, "takes degrees east of north from %g up to %g, up to %u joined by commas", low,
                     high, most);
    }
    return false;
}

bool readElevation(const char* value, double low, double high, RunRequest& request) {
    // The flag is set only once the field holds a good number, so a refused value changes neither.
    if (!readNumberWithin(value, low, high, request.elevation)) return false;
    request.elevationGiven = 1;
    return true;
}

bool readOffset(const char* value, double low, double high, RunRequest& request) {
    if (!readNumberWithin(value, low, high, request.offsetMinutes)) return false;
    request.offsetGiven = 1;
    return true;
}

bool readUtc(const char* value, double low, double high, RunRequest& request) {
    constexpr int hourDigits = 2;
    int east = 0;
    if ((value[0] == 'Z' || value[0] == 'z') && value[1] == '\0') {
        east = 0;
    } else {
        if (value[0] != '+' && value[0] != '-') return false;
        // Kept apart from the hours, since a zero hour cannot carry a sign: "-0:30" must come out
        // as 30 minutes west.
        const int sign = value[0] == '-' ? -1 : 1;
        const char* at = value + 1;
        int hours = 0;
        int minutes = 0;
        if (!readDigits(at, hourDigits, hours)) return false;
        // The colon is optional: "+5:30" and "+0530" both give 330 minutes, but "+530" is read as
        // 53 hours with a single digit left and is refused.
        if (*at == ':') ++at;
        if (*at != '\0') {
            const char* start = at;
            if (!readDigits(at, hourDigits, minutes) || at - start != hourDigits || *at != '\0' ||
                minutes >= minutesPerHour) {
                return false;
            }
        } else if (at[-1] == ':') {
            return false;
        }
        east = sign * (hours * minutesPerHour + minutes);
        if (!(east >= low * minutesPerHour && east <= high * minutesPerHour)) return false;
    }
    // The zone is handed over in minutes west of Greenwich, so "+5:30" is passed as -330.
    runGiveZone(request, -east + 0.0);
    return true;
}

namespace {

// HH:MM or HH:MM:SS, a time of day of fewer than `most` hours, into hours.
bool readClock(const char* value, double most, double& hours) {
    constexpr int fieldDigits = 2;
    int fields[3] = {0, 0, 0};
    // Each field must stay below its limit, so with `most` at 24 the last time taken is 23:59:59
    // and "24:00" is refused.
    const int limits[3] = {static_cast<int>(most), minutesPerHour, secondsPerMinute};
    const char* at = value;
    int count = 0;
    for (; count < 3; ++count) {
        const char* start = at;
        if (!readDigits(at, fieldDigits, fields[count]) || fields[count] >= limits[count]) return false;
        // The hour may have one digit but later fields need two: "7:05" is read, "07:5" is not.
        if (count > 0 && at - start != fieldDigits) return false;
        if (*at != ':') break;
        ++at;
    }
    // `count` is the index of the field the loop broke on: 0 is an hour alone, 1 is HH:MM, 2 is
    // HH:MM:SS, and 3 means a colon followed the seconds.
    if (*at != '\0' || count == 0 || count == 3) return false;
    // "18:45:36" gives 18 + 0.75 + 0.01 = 18.76. It is stored last, so a refused text leaves the
    // caller's field alone.
    hours = fields[0] + static_cast<double>(fields[1]) / minutesPerHour +
            static_cast<double>(fields[2]) / secondsPerHour;
    return true;
}

}  // namespace

// The lower bound has no name because readClock has its own: its fields are bare digits, so no
// time falls below 0.
bool readMoment(const char* value, double, double high, RunRequest& request) {
    if (!readClock(value, high, request.momentHours)) return false;
    request.momentGiven = 1;
    return true;
}

bool readNotBefore(const char* value, double, double high, RunRequest& request) {
    if (!readClock(value, high, request.notBeforeHours)) return false;
    request.notBeforeGiven = 1;
    return true;
}

// Neither this nor readNotBefore looks at the other's field, so the two may be read in either
// order.
bool readNotAfter(const char* value, double, double high, RunRequest& request) {
    if (!readClock(value, high, request.notAfterHours)) return false;
    request.notAfterGiven = 1;
    return true;
}

bool readPhases(const char* value, double, double, RunRequest& request) {
    // Holds only while PhaseNight is the last phase and the values run from 0 without gaps; a
    // phase added after it would not be found.
    constexpr int phaseCount = PhaseNight + 1;
    constexpr int mostWord = 16;
    unsigned phases = 0;
    const char* at = value;
    for (;;) {
        const char* end = at;
        while (*end != '\0' && *end != ',') ++end;
        const int length = static_cast<int>(end - at);
        // Refuses an empty word, as a doubled or trailing comma leaves, and one too long to fit
        // with its terminator: 15 characters is the most.
        if (length == 0 || length >= mostWord) return false;
        char word[mostWord];
        std::memcpy(word, at, static_cast<std::size_t>(length));
        word[length] = '\0';
        int phase = 0;
        while (phase < phaseCount && !sameWord(word, sunPhaseName(static_cast<SunPhase>(phase)))) ++phase;
        if (phase == phaseCount) return false;
        // Each phase has the bit of its own number, so phase 2 adds 4, and a word given twice
        // changes nothing.
        phases |= 1u << phase;
        if (*end == '\0') break;
        at = end + 1;
    }
    request.isPhases = phases;
    return true;
}

bool readLate(const char* value, double low, double high, RunRequest& request) {
    // Both bounds are included here, unlike those of the altitude list.
    if (!readNumberWithin(value, low, high, request.lateMinutes)) return false;
    request.lateGiven = 1;
    return true;
}
