// The zone in force at any instant, as the C library reads it: TZ names a
// zone of the database, a zone file by its path, or gives POSIX rules;
// unset, the system's /etc/localtime. A zone asked for by name is a file
// of the zone database, read by the same C library.
#pragma once

#include <ctime>

struct ZoneAt {
    long offset;      // seconds east of UTC
    char name[16];    // the abbreviation, NUL-terminated; empty when there is none
    bool daylight;    // the C library's daylight flag
};

// Room for the path of a zone file, its terminator included.
constexpr int posixZonePathRoom = 256;

// The zone at the UTC instant `t`, from tzset and localtime_r, so TZ means
// here what it means to every other program on the machine, damaged zone
// files and odd rules included. `zoneFile` is null for the system's zone
// (TZ is then read anew on every call), else a path that posixZoneFile
// gave. An instant the C library cannot convert counts as UTC with no name.
ZoneAt posixZoneAt(std::time_t t, const char* zoneFile = nullptr);

// The file of the database's zone `name` ("Europe/Paris"), under TZDIR or
// the system's zone directory, into `path`: false unless the name is of the
// database's shape (letters, digits and "/_-+", no leading '/', no empty
// part, so no ".." either) and names a zone file there. The file is
// opened only to read its first bytes, never a FIFO or a device.
bool posixZoneFile(const char* name, char (&path)[posixZonePathRoom]);
