// The zone at an instant, through the C library's own reading of TZ. A
// named zone is read by setting TZ to its file for as long as it is asked
// for: the C library reads a zone file only when TZ changes, so a table of
// days in one zone reads it once. The user's TZ is put back before the
// system's zone is asked again.
#include "zone_at.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

const char systemZoneDirectory[] = "/usr/share/zoneinfo";
const char zoneFileMagic[] = "TZif";
constexpr std::size_t zoneFileMagicLength = sizeof zoneFileMagic - 1;

// TZ as the user set it, while a named zone stands in for it. The user's
// value is copied whole, however long: rules or a path of any length must
// come back as they were.
struct SavedZone {
    bool switched;    // TZ now names `active`
    char* value;      // the user's TZ, from strdup; null when it was unset
    char active[posixZonePathRoom + 1];  // ":" and the zone file
};
SavedZone saved;

bool isNameByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
           c == '_' || c == '-' || c == '+';
}

bool hasDatabaseShape(const char* name) {
    if (name[0] == '\0' || name[0] == '/') return false;
    for (const char* at = name; *at != '\0'; ++at) {
        if (!isNameByte(*at) || (at[0] == '/' && (at[1] == '/' || at[1] == '\0'))) return false;
    }
    return true;
}

bool isZoneFile(const char* path) {
    const int file = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return false;
    struct stat status {};
    char magic[zoneFileMagicLength] = {};
    const bool zone = fstat(file, &status) == 0 && S_ISREG(status.st_mode) &&
                      read(file, magic, sizeof magic) == static_cast<ssize_t>(sizeof magic) &&
                      std::memcmp(magic, zoneFileMagic, sizeof magic) == 0;
    close(file);
    return zone;
}

void useSystemZone() {
    if (!saved.switched) return;
    if (saved.value != nullptr) {
        setenv("TZ", saved.value, 1);
        std::free(saved.value);
        saved.value = nullptr;
    } else {
        unsetenv("TZ");
    }
    saved.switched = false;
}

// False when TZ cannot be set to the file: the system's zone stays.
bool useZoneFile(const char* path) {
    if (saved.switched && std::strcmp(saved.active + 1, path) == 0) return true;
    if (!saved.switched) {
        const char* user = std::getenv("TZ");
        saved.value = user != nullptr ? strdup(user) : nullptr;
        if (user != nullptr && saved.value == nullptr) return false;  // no room to put it back
    }
    saved.active[0] = ':';
    std::strncpy(saved.active + 1, path, sizeof saved.active - 2);
    saved.active[sizeof saved.active - 1] = '\0';
    saved.switched = true;
    if (setenv("TZ", saved.active, 1) != 0) {
        useSystemZone();
        return false;
    }
    return true;
}

}  // namespace

ZoneAt posixZoneAt(std::time_t t, const char* zoneFile) {
    ZoneAt at{};
    if (zoneFile == nullptr) {
        useSystemZone();
    } else if (!useZoneFile(zoneFile)) {
        return at;
    }
    // localtime_r need not look at TZ again; tzset does, and rereads the
    // zone only when TZ has changed.
    tzset();
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return at;
    at.offset = local.tm_gmtoff;
    at.daylight = local.tm_isdst > 0;
    if (local.tm_zone != nullptr) {
        std::strncpy(at.name, local.tm_zone, sizeof at.name - 1);
    }
    return at;
}

bool posixZoneFile(const char* name, char (&path)[posixZonePathRoom]) {
    // The last name found: a run asks for its one zone more than once.
    static char lastName[posixZonePathRoom];
    static char lastPath[posixZonePathRoom];
    if (lastName[0] != '\0' && std::strcmp(name, lastName) == 0) {
        std::strcpy(path, lastPath);
        return true;
    }
    if (!hasDatabaseShape(name)) return false;
    // TZDIR moves the database for every program that reads TZ, so here too.
    const char* directory = std::getenv("TZDIR");
    if (directory == nullptr || directory[0] != '/') directory = systemZoneDirectory;
    const std::size_t length = std::strlen(directory) + 1 + std::strlen(name);
    if (length >= sizeof path) return false;
    std::strcpy(path, directory);
    std::strcat(path, "/");
    std::strcat(path, name);
    if (!isZoneFile(path)) return false;
    if (std::strlen(name) < sizeof lastName) {
        std::strcpy(lastName, name);
        std::strcpy(lastPath, path);
    }
    return true;
}
