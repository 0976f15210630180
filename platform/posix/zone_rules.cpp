// Reading the time-zone database without the C library's tzset: a TZif
// file (RFC 8536) is read once into a buffer and looked up in place, and a
// POSIX TZ rule ("EST5EDT,M3.2.0,M11.1.0", or a TZif file's footer, which
// covers the instants after its last transition) is evaluated here. Only
// the C library's file calls are used.
#include "zone_rules.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr long secondsPerDay = 86400;
constexpr long secondsPerHour = 3600;
constexpr long secondsPerMinute = 60;
constexpr std::size_t fileRoom = 65536;   // bytes of a zone file; the largest are near 4 KB
constexpr std::size_t tzRoom = 256;       // bytes of TZ that are kept to compare
constexpr std::size_t pathRoom = 512;
constexpr std::size_t nameRoom = sizeof(ZoneAt::name);
constexpr int headerSize = 44;
const char defaultDirectory[] = "/usr/share/zoneinfo";
const char systemZone[] = "/etc/localtime";
// Rules for a POSIX zone with daylight time but no dates, as glibc has them.
const char defaultRules[] = ",M3.2.0,M11.1.0";

// A date of a POSIX rule: Jn (day 1 to 365, February 29 never counted), n
// (day 0 to 365, counting it), or Mm.w.d (the d-th day of week w of month
// m, week 5 the last), and the local time of day it changes at.
struct RuleDate {
    char kind;     // 'J', 'n' or 'M'
    int day;
    int week;
    int month;
    long seconds;  // time of day, local, may lie outside 0..24 hours
};

struct PosixRules {
    bool valid;
    char standardName[nameRoom];
    char daylightName[nameRoom];
    long standardOffset;  // seconds east
    long daylightOffset;
    bool hasDaylight;
    RuleDate start;  // into daylight time, on standard time's clock
    RuleDate end;    // out of it, on daylight time's clock
};

// The zone as read: a TZif file's data in place, or rules alone.
struct Zone {
    char tz[tzRoom];  // the TZ it was read for
    bool tzSet;       // TZ was set at all
    bool loaded;
    bool hasFile;
    int timeSize;  // 4 or 8 bytes a transition time
    const unsigned char* times;
    const unsigned char* indices;
    const unsigned char* types;
    const char* names;
    long timeCount, typeCount, nameCount;
    PosixRules footer;  // or the rules TZ gave
};

Zone zone;
// The zone file itself, apart from the small record above so that the
// record shares its page with the rest of the run's data; from the start
// of a page, a zone file of the database touches one.
alignas(4096) unsigned char zoneFile[fileRoom];

std::int64_t readBig(const unsigned char* at, int size) {
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i) value = (value << 8) | at[i];
    if (size == 4) return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    return static_cast<std::int64_t>(value);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A zone name: three or more letters, or anything but '>' within < and >.
const char* parseName(const char* at, char* name) {
    std::size_t length = 0;
    if (*at == '<') {
        ++at;
        while (*at != '\0' && *at != '>') {
            if (length + 1 < nameRoom) name[length++] = *at;
            ++at;
        }
        if (*at != '>') return nullptr;
        ++at;
    } else {
        while (isAlpha(*at)) {
            if (length + 1 < nameRoom) name[length++] = *at;
            ++at;
        }
    }
    name[length] = '\0';
    return length >= 3 ? at : nullptr;
}

const char* parseNumber(const char* at, long& value, long most) {
    if (!isDigit(*at)) return nullptr;
    value = 0;
    while (isDigit(*at)) {
        if (value <= most) value = value * 10 + (*at - '0');
        ++at;
    }
    return value <= most ? at : nullptr;
}

// [+-]hh[:mm[:ss]], in seconds; hours up to 167, as RFC 8536 allows.
const char* parseTime(const char* at, long& seconds) {
    long sign = 1;
    if (*at == '+' || *at == '-') {
        if (*at == '-') sign = -1;
        ++at;
    }
    long hours = 0;
    long minutes = 0;
    long secs = 0;
    at = parseNumber(at, hours, 167);
    if (at == nullptr) return nullptr;
    if (*at == ':') {
        at = parseNumber(at + 1, minutes, 59);
        if (at == nullptr) return nullptr;
        if (*at == ':') {
            at = parseNumber(at + 1, secs, 59);
            if (at == nullptr) return nullptr;
        }
    }
    seconds = sign * (hours * secondsPerHour + minutes * secondsPerMinute + secs);
    return at;
}

const char* parseRuleDate(const char* at, RuleDate& date) {
    long a = 0;
    long b = 0;
    long c = 0;
    if (*at == 'J') {
        at = parseNumber(at + 1, a, 365);
        if (at == nullptr || a < 1) return nullptr;
        date = {'J', static_cast<int>(a), 0, 0, 2 * secondsPerHour};
    } else if (*at == 'M') {
        at = parseNumber(at + 1, a, 12);
        if (at == nullptr || a < 1 || *at != '.') return nullptr;
        at = parseNumber(at + 1, b, 5);
        if (at == nullptr || b < 1 || *at != '.') return nullptr;
        at = parseNumber(at + 1, c, 6);
        if (at == nullptr) return nullptr;
        date = {'M', static_cast<int>(c), static_cast<int>(b), static_cast<int>(a), 2 * secondsPerHour};
    } else {
        at = parseNumber(at, a, 365);
        if (at == nullptr) return nullptr;
        date = {'n', static_cast<int>(a), 0, 0, 2 * secondsPerHour};
    }
    if (*at == '/') at = parseTime(at + 1, date.seconds);
    return at;
}

// std offset [dst [offset] [,start[/time],end[/time]]]; offsets are west
// of Greenwich, as POSIX writes them.
PosixRules parseRules(const char* at) {
    PosixRules rules{};
    at = parseName(at, rules.standardName);
    if (at == nullptr) return rules;
    long west = 0;
    at = parseTime(at, west);
    if (at == nullptr) return rules;
    rules.standardOffset = -west;
    rules.daylightOffset = rules.standardOffset;
    std::memcpy(rules.daylightName, rules.standardName, nameRoom);
    if (*at != '\0') {
        at = parseName(at, rules.daylightName);
        if (at == nullptr) return rules;
        rules.hasDaylight = true;
        rules.daylightOffset = rules.standardOffset + secondsPerHour;
        if (*at != '\0' && *at != ',') {
            at = parseTime(at, west);
            if (at == nullptr) return rules;
            rules.daylightOffset = -west;
        }
        if (*at == '\0') at = defaultRules;
        if (*at != ',') return rules;
        at = parseRuleDate(at + 1, rules.start);
        if (at == nullptr || *at != ',') return rules;
        at = parseRuleDate(at + 1, rules.end);
        if (at == nullptr || *at != '\0') return rules;
    }
    rules.valid = true;
    return rules;
}

bool isLeap(long year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Seconds from 1970-01-01 00:00 (local) to the rule's change in a year.
long long ruleSeconds(const RuleDate& date, long year) {
    long days = 0;
    if (date.kind == 'J') {
        days = posixDaysFromCivil(year, 1, 1) + date.day - 1;
        if (isLeap(year) && date.day >= 60) ++days;
    } else if (date.kind == 'n') {
        days = posixDaysFromCivil(year, 1, 1) + date.day;
    } else {
        const long first = posixDaysFromCivil(year, date.month, 1);
        const long weekday = ((first % 7) + 11) % 7;  // 1970-01-01 was a Thursday (4)
        long day = first + (date.day - weekday + 7) % 7 + 7 * (date.week - 1);
        const long next = date.month == 12 ? posixDaysFromCivil(year + 1, 1, 1)
                                           : posixDaysFromCivil(year, date.month + 1, 1);
        while (day >= next) day -= 7;  // week 5: the last one in the month
        days = day;
    }
    return static_cast<long long>(days) * secondsPerDay + date.seconds;
}

ZoneAt byRules(const PosixRules& rules, std::time_t t) {
    ZoneAt at{};
    at.offset = rules.standardOffset;
    std::memcpy(at.name, rules.standardName, nameRoom);
    if (!rules.hasDaylight) return at;
    long year = 0;
    long month = 0;
    long day = 0;
    const long long local = static_cast<long long>(t) + rules.standardOffset;
    posixCivilFromDays(static_cast<long>(posixFloorDivide(local, secondsPerDay)), year, month, day);
    const long long start = ruleSeconds(rules.start, year) - rules.standardOffset;
    const long long end = ruleSeconds(rules.end, year) - rules.daylightOffset;
    const long long now = t;
    const bool daylight = start < end ? (now >= start && now < end) : (now < end || now >= start);
    if (daylight) {
        at.offset = rules.daylightOffset;
        at.daylight = true;
        std::memcpy(at.name, rules.daylightName, nameRoom);
    }
    return at;
}

// Reads a TZif file into the zone; false when there is none to read.
bool readFile(const char* path) {
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // A regular file gives all it holds to one read that asks for more;
    // only a file larger than the buffer (none of the database's is) would
    // be cut.
    ssize_t got = 0;
    do {
        got = read(fd, zoneFile, fileRoom);
    } while (got < 0 && errno == EINTR);
    close(fd);
    const std::size_t size = got > 0 ? static_cast<std::size_t>(got) : 0;
    const unsigned char* data = zoneFile;
    if (size < headerSize || std::memcmp(data, "TZif", 4) != 0) return false;
    auto count = [&](const unsigned char* header, int n) { return static_cast<long>(readBig(header + 20 + 4 * n, 4)); };
    // Version 2 and later repeat the data with 64-bit times after the first
    // block; that block and the footer after it are the ones to read.
    const unsigned char* header = data;
    int timeSize = 4;
    auto blockSize = [&](const unsigned char* h, int ts) {
        return static_cast<std::size_t>(count(h, 3) * ts + count(h, 3) + count(h, 4) * 6 + count(h, 5) +
                                        count(h, 2) * (ts + 4) + count(h, 1) + count(h, 0));
    };
    std::size_t end = headerSize + blockSize(header, 4);
    if (data[4] >= '2' && end + headerSize <= size && std::memcmp(data + end, "TZif", 4) == 0) {
        header = data + end;
        timeSize = 8;
        end = end + headerSize + blockSize(header, 8);
    }
    if (end > size) return false;
    zone.timeSize = timeSize;
    zone.timeCount = count(header, 3);
    zone.typeCount = count(header, 4);
    zone.nameCount = count(header, 5);
    if (zone.typeCount < 1) return false;
    zone.times = header + headerSize;
    zone.indices = zone.times + zone.timeCount * timeSize;
    zone.types = zone.indices + zone.timeCount;
    zone.names = reinterpret_cast<const char*>(zone.types + zone.typeCount * 6);
    for (long i = 0; i < zone.timeCount; ++i) {
        if (zone.indices[i] >= zone.typeCount) return false;
    }
    for (long i = 0; i < zone.typeCount; ++i) {
        if (zone.types[i * 6 + 5] >= zone.nameCount) return false;
    }
    // The footer: "\n" rules "\n".
    zone.footer = PosixRules{};
    if (timeSize == 8 && end < size && data[end] == '\n') {
        char rules[tzRoom];
        std::size_t length = 0;
        for (std::size_t i = end + 1; i < size && data[i] != '\n' && length + 1 < tzRoom; ++i) {
            rules[length++] = static_cast<char>(data[i]);
        }
        rules[length] = '\0';
        zone.footer = parseRules(rules);
    }
    zone.hasFile = true;
    return true;
}

ZoneAt byType(long type) {
    ZoneAt at{};
    const unsigned char* info = zone.types + type * 6;
    at.offset = static_cast<long>(readBig(info, 4));
    at.daylight = info[4] != 0;
    const char* name = zone.names + info[5];
    std::size_t length = 0;
    while (length + 1 < nameRoom && static_cast<long>(info[5] + length) < zone.nameCount &&
           name[length] != '\0') {
        at.name[length] = name[length];
        ++length;
    }
    at.name[length] = '\0';
    return at;
}

// Copies at most room - 1 bytes of a text and ends it; true when all of it
// fitted.
bool copyText(char* to, const char* from, std::size_t room) {
    std::size_t i = 0;
    for (; i + 1 < room && from[i] != '\0'; ++i) to[i] = from[i];
    to[i] = '\0';
    return from[i] == '\0';
}

bool sameText(const char* a, const char* b) {
    for (; *a != '\0' && *a == *b; ++a, ++b) {
    }
    return *a == *b;
}

// Reads the zone TZ names, unless it is the one already read.
void load() {
    const char* tz = std::getenv("TZ");
    const bool set = tz != nullptr;
    if (zone.loaded && set == zone.tzSet && (!set || sameText(tz, zone.tz))) return;
    zone.loaded = true;
    zone.tzSet = set;
    zone.tz[0] = '\0';
    // A TZ longer than the room is read each time, never taken as read.
    if (set && !copyText(zone.tz, tz, tzRoom)) zone.loaded = false;
    zone.hasFile = false;
    zone.footer = PosixRules{};
    if (!set) {
        readFile(systemZone);
        return;
    }
    if (*tz == '\0') return;  // UTC
    const char* name = *tz == ':' ? tz + 1 : tz;
    char path[pathRoom];
    bool fits = true;
    if (*name == '/') {
        fits = copyText(path, name, pathRoom);
    } else {
        const char* directory = std::getenv("TZDIR");
        if (directory == nullptr || *directory == '\0') directory = defaultDirectory;
        fits = copyText(path, directory, pathRoom);
        std::size_t length = 0;
        while (path[length] != '\0') ++length;
        fits = fits && length + 1 < pathRoom;
        if (fits) {
            path[length] = '/';
            fits = copyText(path + length + 1, name, pathRoom - length - 1);
        }
    }
    if (fits && readFile(path)) return;
    zone.footer = parseRules(tz);  // POSIX rules, else UTC
}

}  // namespace

long long posixFloorDivide(long long a, long long b) { return a >= 0 ? a / b : -((b - 1 - a) / b); }

long posixDaysFromCivil(long year, long month, long day) {
    constexpr long daysTo1970 = 719468;  // days from 0000-03-01 to 1970-01-01
    if (month <= 2) --year;
    const long era = (year >= 0 ? year : year - 399) / 400;
    const long yearOfEra = year - era * 400;
    const long dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + (day - 1);
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - daysTo1970;
}

void posixCivilFromDays(long days, long& year, long& month, long& day) {
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long dayOfEra = days - era * 146097;
    const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long shifted = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * shifted + 2) / 5 + 1;
    month = shifted < 10 ? shifted + 3 : shifted - 9;
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

ZoneAt posixZoneAt(std::time_t t) {
    load();
    if (!zone.hasFile) {
        if (zone.footer.valid) return byRules(zone.footer, t);
        ZoneAt utc{};
        std::memcpy(utc.name, "UTC", 4);
        return utc;
    }
    const std::int64_t now = t;
    if (zone.timeCount == 0 || now < readBig(zone.times, zone.timeSize)) {
        // Before the first transition (or with none): the first type, or
        // the footer's rules when there are no transitions at all.
        if (zone.timeCount == 0 && zone.footer.valid) return byRules(zone.footer, t);
        return byType(0);
    }
    const std::int64_t last = readBig(zone.times + (zone.timeCount - 1) * zone.timeSize, zone.timeSize);
    if (now >= last && zone.footer.valid) return byRules(zone.footer, t);
    long low = 0;
    long high = zone.timeCount - 1;  // times[low] <= now < times[high + 1]
    while (low < high) {
        const long middle = (low + high + 1) / 2;
        if (readBig(zone.times + middle * zone.timeSize, zone.timeSize) <= now) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return byType(zone.indices[low]);
}
