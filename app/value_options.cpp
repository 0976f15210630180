// The options that take a value after a colon ("/days:7"): each reads its
// value into the settings or refuses it with one line naming the option and
// what it takes.
#include "app/value_options.h"

#include "app/characters.h"
#include "app/decimal.h"
#include "calendar/time_units.h"
#include "console/console.h"

#include <cmath>

namespace {

// The text after an option's colon when `argument` is that option, any
// case, else null.
const char* valueOf(const char* argument, const char* option) {
    for (; *option != '\0'; ++argument, ++option) {
        if (upperAscii(*argument) != upperAscii(*option)) return nullptr;
    }
    return argument;
}

// Up to `most` digits from `at`, moving past them; false when there are
// none. What follows is the caller's to judge.
bool readDigits(const char*& at, int most, int& value) {
    value = 0;
    int digits = 0;
    for (; isDigit(*at) && digits < most; ++at, ++digits) value = value * 10 + (*at - '0');
    return digits > 0;
}

// Each reader takes the text after the colon and sets what it gives;
// false refuses it.

bool readDays(const char* value, RunSettings& settings) {
    constexpr int mostDaysDigits = 5;
    int days = 0;
    if (!readDigits(value, mostDaysDigits, days) || *value != '\0') return false;
    if (days < 1 || days > runMostDays) return false;
    settings.days = days;
    return true;
}

bool readAltitude(const char* value, RunSettings& settings) {
    constexpr double rightAngle = 90.0;
    double degrees = 0.0;
    if (!readWholeDecimal(value, degrees) || !(degrees > -rightAngle && degrees < rightAngle)) {
        return false;
    }
    settings.customGiven = 1;
    settings.customAltitude = degrees;
    settings.precise = 1;
    return true;
}

bool readElevation(const char* value, RunSettings& settings) {
    double metres = 0.0;
    if (!readWholeDecimal(value, metres) || !(metres >= 0.0 && metres <= runMostElevation)) {
        return false;
    }
    settings.elevationGiven = 1;
    settings.elevation = metres + 0.0;  // -0 is the level itself
    settings.precise = 1;
    return true;
}

bool readOffset(const char* value, RunSettings& settings) {
    double minutes = 0.0;
    if (!readWholeDecimal(value, minutes) || !(std::fabs(minutes) <= runMostOffset)) return false;
    settings.offsetGiven = 1;
    settings.offsetMinutes = minutes + 0.0;
    return true;
}

// ISO 8601's offset from UTC, east positive: Z, or a sign and hours of one
// or two digits with minutes after a colon or straight after them.
bool readUtc(const char* value, RunSettings& settings) {
    constexpr int hourDigits = 2;
    constexpr int mostMinutes = 24 * minutesPerHour;
    int east = 0;
    if ((value[0] == 'Z' || value[0] == 'z') && value[1] == '\0') {
        east = 0;
    } else {
        if (value[0] != '+' && value[0] != '-') return false;
        const int sign = value[0] == '-' ? -1 : 1;
        const char* at = value + 1;
        int hours = 0;
        int minutes = 0;
        if (!readDigits(at, hourDigits, hours)) return false;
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
        east = hours * minutesPerHour + minutes;
        if (east > mostMinutes) return false;
        east *= sign;
    }
    settings.zoneMinutes = -east + 0.0;
    settings.zoneState = TIME_ZONE_ID_UNKNOWN;
    settings.zoneGiven = 1;
    return true;
}

// A time of day on the date's clock: HH:MM or HH:MM:SS, hours of one or two
// digits.
bool readMoment(const char* value, RunSettings& settings) {
    constexpr int fieldDigits = 2;
    int fields[3] = {0, 0, 0};
    const int limits[3] = {hoursPerDay, minutesPerHour, secondsPerMinute};
    const char* at = value;
    int count = 0;
    for (; count < 3; ++count) {
        const char* start = at;
        if (!readDigits(at, fieldDigits, fields[count]) || fields[count] >= limits[count]) return false;
        if (count > 0 && at - start != fieldDigits) return false;
        if (*at != ':') break;
        ++at;
    }
    if (*at != '\0' || count == 0 || count == 3) return false;
    settings.momentGiven = 1;
    settings.momentHours = fields[0] + static_cast<double>(fields[1]) / minutesPerHour +
                           static_cast<double>(fields[2]) / secondsPerHour;
    settings.precise = 1;
    return true;
}

// The options that take a value after a colon, matched up to it, and what
// their refusal says.
struct ValueOption {
    const char* prefix;
    bool (*read)(const char* value, RunSettings& settings);
    const char* refusal;
};

const ValueOption valueOptions[] = {
    {"/days:", readDays, "DAYMARKS: /days takes a whole number of days from 1 to 36600\r\n"},
    {"/altitude:", readAltitude,
     "DAYMARKS: /altitude takes degrees above -90 and below 90\r\n"},
    {"/elevation:", readElevation, "DAYMARKS: /elevation takes metres from 0 to 20000\r\n"},
    {"/offset:", readOffset, "DAYMARKS: /offset takes minutes from -1440 to 1440\r\n"},
    {"/utc:", readUtc, "DAYMARKS: /utc takes Z or an offset from -24:00 to +24:00, as +HH or +HH:MM\r\n"},
    {"/at:", readMoment, "DAYMARKS: /at takes a time of day from 00:00 to 23:59:59, as HH:MM or HH:MM:SS\r\n"},
};

}  // namespace

bool readValueOption(const char* argument, RunSettings& settings, bool& refused) {
    for (const ValueOption& option : valueOptions) {
        if (const char* value = valueOf(argument, option.prefix)) {
            refused = !option.read(value, settings);
            if (refused) consoleWriteText(consoleState.errorHandle, option.refusal);
            return true;
        }
    }
    return false;
}
