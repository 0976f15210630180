// Advice for an argument read otherwise than it was meant. Each shape is
// recognised by its characters alone, and the advice names the form this
// command line takes for it, built from the argument's own digits.
#include "command/strict_advice.h"

#include "characters/characters.h"
#include "command/decimal.h"
#include "command/digits.h"
#include "command/option_table.h"
#include "calendar/civil_days.h"
#include "report/line_format.h"

#include <cmath>
#include <cstring>

namespace {

// The ranges that tell a latitude, a longitude and a zone apart.

// The shapes of a date.
constexpr int monthsPerYear = 12;
constexpr int yearDigits = 4;
constexpr int compactDateDigits = 8;  // YYYYMMDD
constexpr int mostGroupDigits = 4;

constexpr int mostShown = 24;  // bytes of a number shown in the advice

// A signed decimal number read whole, and its digits without the sign.
bool readSignedNumber(const char* text, double& value, const char*& digits) {
    if (!readWholeDecimal(text, value) || !std::isfinite(value)) return false;
    digits = text[0] == '-' || text[0] == '+' ? text + 1 : text;
    return std::strlen(digits) <= static_cast<std::size_t>(mostShown);
}

// "48.85" beyond a zone's hours: a latitude or a longitude without its letter.
bool adviseNumber(const char* argument, char* text, int room) {
    double value = 0.0;
    const char* digits = nullptr;
    if (!readSignedNumber(argument, value, digits) || std::fabs(value) <= runMostZoneHours) return false;
    const bool negative = value < 0.0;
    if (std::fabs(value) <= runMostLatitude) {
        reportFormat(text, room, "for a latitude write %s%c", digits, negative ? 'S' : 'N');
    } else if (std::fabs(value) <= runMostLongitude) {
        reportFormat(text, room, "for a longitude write %s%c", digits, negative ? 'W' : 'E');
    } else {
        return false;
    }
    return true;
}

// "2.35" read as a zone, which a zone's hours and quarters never are: most
// often a longitude without its letter after a latitude without its own.
bool adviseOddZone(const char* argument, char* text, int room) {
    constexpr double quartersPerHour = 4.0;
    double value = 0.0;
    const char* digits = nullptr;
    if (!readSignedNumber(argument, value, digits) || std::fabs(value) > runMostZoneHours) return false;
    const double quarters = value * quartersPerHour;
    if (quarters == std::floor(quarters)) return false;
    const bool negative = value < 0.0;
    reportFormat(text, room, "for a longitude write %s%c", digits, negative ? 'W' : 'E');
    return true;
}

// "48.85,2.35", the place as a map gives it.
bool advisePair(const char* argument, char* text, int room) {
    const char* comma = std::strchr(argument, ',');
    if (comma == nullptr || std::strchr(comma + 1, ',') != nullptr) return false;
    char first[mostShown + 1];
    const std::size_t length = static_cast<std::size_t>(comma - argument);
    if (length == 0 || length > static_cast<std::size_t>(mostShown)) return false;
    std::memcpy(first, argument, length);
    first[length] = '\0';
    const char* second = comma + 1;
    while (*second == ' ') ++second;
    double latitude = 0.0;
    double longitude = 0.0;
    const char* latitudeDigits = nullptr;
    const char* longitudeDigits = nullptr;
    if (!readSignedNumber(first, latitude, latitudeDigits) ||
        !readSignedNumber(second, longitude, longitudeDigits) || std::fabs(latitude) > runMostLatitude ||
        std::fabs(longitude) > runMostLongitude) {
        return false;
    }
    reportFormat(text, room, "for a place write %s%c %s%c", latitudeDigits, latitude < 0 ? 'S' : 'N',
                 longitudeDigits, longitude < 0 ? 'W' : 'E');
    return true;
}

// Up to three groups of digits split by one separator, as read.
struct DateGroups {
    long value[3];
    int digits[3];
    int count;
    char separator;  // 0 for a run of digits alone
};

bool readGroups(const char* argument, DateGroups& groups) {
    groups = DateGroups{};
    const char* at = argument;
    while (groups.count < 3) {
        const DigitRun run = readDigitRun(at);
        if (run.count == 0 || run.overflow) return false;
        groups.value[groups.count] = static_cast<long>(run.value);
        groups.digits[groups.count] = static_cast<int>(run.end - at);
        ++groups.count;
        at = run.end;
        if (*at == '\0') break;
        if (groups.separator == 0) groups.separator = *at;
        if (*at != groups.separator || !holdsAny(at, "./-")) return false;
        ++at;
    }
    return *at == '\0';
}

bool isDateOf(long year, long month, long day) { return calendarIsDate(year, month, day); }

// "21.06.2026", "06/21/2026", "2026/06/21", "20260621": a date of another
// order or separator.
bool adviseDate(const char* argument, char* text, int room) {
    DateGroups g;
    if (!readGroups(argument, g)) return false;
    long year = 0;
    long month = 0;
    long day = 0;
    if (g.count == 1 && g.digits[0] == compactDateDigits) {
        year = g.value[0] / 10000;
        month = g.value[0] / 100 % 100;
        day = g.value[0] % 100;
    } else if (g.count != 3 || g.digits[0] > mostGroupDigits || g.digits[1] > 2 || g.digits[2] > mostGroupDigits) {
        return false;
    } else if (g.digits[0] == yearDigits) {
        year = g.value[0];
        month = g.value[1];
        day = g.value[2];
    } else if (g.digits[2] == yearDigits) {
        year = g.value[2];
        const bool monthFirst = g.separator == '/' ? g.value[1] > monthsPerYear || g.value[0] <= monthsPerYear
                                                   : g.value[0] <= monthsPerYear && g.value[1] > monthsPerYear;
        const bool either = g.separator == '/' && g.value[0] <= monthsPerYear && g.value[1] <= monthsPerYear &&
                            g.value[0] != g.value[1];
        month = monthFirst ? g.value[0] : g.value[1];
        day = monthFirst ? g.value[1] : g.value[0];
        if (either && isDateOf(year, month, day) && isDateOf(year, day, month)) {
            const unsigned y = static_cast<unsigned>(year);
            const unsigned m = static_cast<unsigned>(month);
            const unsigned d = static_cast<unsigned>(day);
            reportFormat(text, room, "write %04u-%02u-%02u (month first) or %04u-%02u-%02u (day first)", y, m, d,
                         y, d, m);
            return true;
        }
    } else {
        return false;
    }
    if (!isDateOf(year, month, day)) return false;
    reportFormat(text, room, "write %04u-%02u-%02u", static_cast<unsigned>(year), static_cast<unsigned>(month),
                 static_cast<unsigned>(day));
    return true;
}

// The degree sign as a terminal, Windows' ANSI page or code page 437 sends
// it, and the ordinal sign people take for it.
int degreeSignLength(const char* at) {
    if (at[0] == '\xC2' && (at[1] == '\xB0' || at[1] == '\xBA')) return 2;
    if (at[0] == '\xB0' || at[0] == '\xF8' || at[0] == '\xBA') return 1;
    return 0;
}

// The marks of minutes and seconds as people type them: quotes, the prime
// and double prime (UTF-8), the curly quotes a phone or a word processor
// makes (UTF-8 and Windows' ANSI page), and two quotes for seconds.
int markLength(const char* at, bool seconds) {
    const char* const minuteMarks[] = {"'", "\xE2\x80\xB2", "\xE2\x80\x99", "\x92"};
    const char* const secondMarks[] = {"\"", "''", "\xE2\x80\xB3", "\xE2\x80\x9D", "\x94"};
    const char* const* marks = seconds ? secondMarks : minuteMarks;
    const int count = seconds ? 5 : 4;
    for (int i = 0; i < count; ++i) {
        const std::size_t length = std::strlen(marks[i]);
        if (std::strncmp(at, marks[i], length) == 0) return static_cast<int>(length);
    }
    return 0;
}

const char* skipBlanks(const char* at) {
    while (*at == ' ') ++at;
    return at;
}

// A whole number below 1000 and its mark, at `at`; the place after them,
// or null.
const char* readMarked(const char* at, bool seconds, unsigned& value) {
    const DigitRun run = readDigitRun(at);
    if (run.count == 0 || run.overflow || run.value >= 1000) return nullptr;
    const int mark = markLength(run.end, seconds);
    if (mark == 0) return nullptr;
    value = static_cast<unsigned>(run.value);
    return run.end + mark;
}

// "48.85°", "48.85°N", "48°51'N", "48° 51′ 05″ N": degrees with their
// symbols, in decimal or with minutes and seconds, with their letter or
// without it.
bool adviseSymbols(const char* argument, char* text, int room) {
    const char* sign = argument;
    while (*sign != '\0' && degreeSignLength(sign) == 0) ++sign;
    const std::size_t numberLength = static_cast<std::size_t>(sign - argument);
    if (*sign == '\0' || numberLength == 0 || numberLength > static_cast<std::size_t>(mostShown)) return false;
    char number[mostShown + 1];
    std::memcpy(number, argument, numberLength);
    number[numberLength] = '\0';
    double degrees = 0.0;
    const char* digits = nullptr;
    if (!readSignedNumber(number, degrees, digits)) return false;
    const bool whole = std::strpbrk(number, ".+-eE") == nullptr;
    const char* at = skipBlanks(sign + degreeSignLength(sign));
    unsigned minutes = 0;
    unsigned seconds = 0;
    bool sexagesimal = false;
    if (const char* after = readMarked(at, false, minutes); after != nullptr) {
        sexagesimal = true;
        at = skipBlanks(after);
        if (const char* next = readMarked(at, true, seconds); next != nullptr) at = skipBlanks(next);
    }
    // Degrees of a sexagesimal form are whole and below a thousand, as its
    // minutes and seconds are.
    constexpr double mostDegrees = 1000.0;
    if (sexagesimal && (!whole || !(std::fabs(degrees) < mostDegrees))) return false;
    const char letter = isQuadrantLetter(at[0]) ? upperAscii(at[0]) : '\0';
    if (letter != '\0') ++at;
    if (*at != '\0') return false;
    const bool south = degrees < 0.0;
    if (sexagesimal) {
        const unsigned d = static_cast<unsigned>(std::fabs(degrees));
        if (letter != '\0') {
            reportFormat(text, room, "write %u/%u/%u/%c", d, minutes, seconds, letter);
        } else {
            reportFormat(text, room, "for a latitude write %u/%u/%u/%c, for a longitude %u/%u/%u/%c", d, minutes,
                         seconds, south ? 'S' : 'N', d, minutes, seconds, south ? 'W' : 'E');
        }
    } else if (letter != '\0') {
        reportFormat(text, room, "write %s%c", digits, letter);
    } else if (std::fabs(degrees) <= runMostLatitude) {
        reportFormat(text, room, "for a latitude write %s%c, for a longitude %s%c", digits, south ? 'S' : 'N', digits,
                     south ? 'W' : 'E');
    } else if (std::fabs(degrees) <= runMostLongitude) {
        reportFormat(text, room, "for a longitude write %s%c", digits, south ? 'W' : 'E');
    } else {
        return false;
    }
    return true;
}

// "sunrise", "/altitude", "/json:yes": an option without its slash, its
// colon, or with a value it does not take; "/sunrse", no option at all.
bool adviseOption(const char* argument, char* text, int room) {
    const bool slashed = argument[0] == '/';
    // "-json": one dash, as other programs' options go.
    const bool dashed = argument[0] == '-' && argument[1] != '-' && !isDigit(argument[1]) && argument[1] != '.';
    const char* name = slashed || dashed ? argument + 1 : argument;
    const char* colon = std::strpbrk(name, ":=");
    const int length = static_cast<int>(colon != nullptr ? colon - name : std::strlen(name));
    const OptionRow* row = length > 0 ? optionNamed(name, length) : nullptr;
    if (row == nullptr) {
        if (!slashed || length == 0) return false;
        reportFormat(text, room, "--help lists the options");
        return true;
    }
    char lower[reportLineWidth + 1];
    int i = 0;
    for (; row->name[i] != '\0' && i < reportLineWidth; ++i) lower[i] = lowerAscii(row->name[i]);
    lower[i] = '\0';
    // "/days=7": the value as given, after the colon it needs.
    const char* value = colon != nullptr && *colon == '=' ? colon + 1 : nullptr;
    if (row->kind == OptionKind::Value && value != nullptr && *value != '\0' &&
        std::strlen(value) <= static_cast<std::size_t>(mostShown) && slashed) {
        reportFormat(text, room, "write /%s:%s", lower, value);
        return true;
    }
    if (dashed) {
        reportFormat(text, room, "for the option write /%s", lower);
        return true;
    }
    if (row->kind == OptionKind::Value) {
        reportFormat(text, room, "%s /%s:%s", slashed ? "its value follows a colon:" : "for the option write",
                     lower, row->valueName);
    } else {
        reportFormat(text, room, "%s /%s", slashed ? "it takes no value:" : "for the option write", lower);
    }
    return true;
}

// A word of letters alone ("Paris", "now", "tomorrow"): what a place and a
// date look like here.
bool adviseWord(const char* argument, char* text, int room) {
    if (argument[0] == '\0') return false;
    for (const char* at = argument; *at != '\0'; ++at) {
        if (!((*at >= 'a' && *at <= 'z') || (*at >= 'A' && *at <= 'Z'))) return false;
    }
    reportFormat(text, room, "a place is 48.85N 2.35E, a date 2026-06-21");
    return true;
}

}  // namespace

bool strictAdvice(const char* argument, char* text, int room, bool& notADate) {
    notADate = false;
    if (adviseNumber(argument, text, room) || adviseOddZone(argument, text, room) || advisePair(argument, text, room)) {
        return true;
    }
    if (adviseDate(argument, text, room)) {
        notADate = true;
        return true;
    }
    return adviseSymbols(argument, text, room) || adviseOption(argument, text, room) ||
           adviseWord(argument, text, room);
}

void strictExplain(const char* argument, const char* problem, char* text, int room) {
    char advice[2 * reportLineWidth + 1];
    bool notADate = false;
    if (!strictAdvice(argument, advice, 2 * reportLineWidth, notADate)) {
        reportFormat(text, room, "%s", problem);
        return;
    }
    reportFormat(text, room, "%s; %s", notADate ? "is no date" : problem, advice);
}
