// The zone in force at any instant, as the C library reads it: TZ names a
// zone of the database, a zone file by its path, or gives POSIX rules;
// unset, the system's /etc/localtime.
#pragma once

#include <ctime>

struct ZoneAt {
    long offset;      // seconds east of UTC
    char name[16];    // the abbreviation, NUL-terminated; empty when there is none
};

// The zone at the UTC instant `t`, from tzset and localtime_r, so TZ means
// here what it means to every other program on the machine, damaged zone
// files and odd rules included. TZ is read anew on every call. An instant
// the C library cannot convert counts as UTC with no name.
ZoneAt posixZoneAt(std::time_t t);
