// The name a system gives a zone at one instant, where it keeps one for
// each instant. The C library does (the abbreviation in force, which
// changes with the offset even when the daylight flag does not: Casey at
// +08 and +11). Windows names a zone by the year's record alone, so there
// the record's names stand.
#pragma once

#include "platform/win32.h"

// Room for the name, its terminator included.
constexpr int platformZoneNameRoom = 32;

// The name at the UTC instant `utcSeconds` (seconds since 1970) of the zone
// of the record last asked for with GetTimeZoneInformationForYear (or the
// system's zone), into `name`; false where the system gives no name for an
// instant, and `name` is then untouched.
bool platformZoneNameAt(long long utcSeconds, WCHAR (&name)[platformZoneNameRoom]);
