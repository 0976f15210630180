// Looking up the zones known by name (zone_table.h), in any case of their
// letters, and finding the names near a misspelt one.
#pragma once

#include "request/run_request.h"
#include "zone/zone_table.h"

// What a name given on the command line comes to: the database's name (the
// main zone for a Windows key; the name as given when it is of the
// database's shape but not in the table) and the Windows key, null when
// there is none. `known` is false for a name the table does not hold.
struct ZoneLookup {
    bool known;
    const char* name;
    const char* key;
};

// Looks `name` up in the table, in any case; a name of neither the table
// nor the database's shape gives known false and a null name.
ZoneLookup zoneLookup(const char* name);

// Whether `name` is spelt as the database spells names: 1 to
// zoneNameLongest letters, digits and "/_-+", no leading '/', no empty part,
// no part "." or "..".
bool zoneHasDatabaseShape(const char* name);

// Up to `most` names of the table closest to `name` (in any case, by
// edits, or by the last part alone: "paris" finds Europe/Paris), the
// closest first; returns how many were found close enough to suggest.
int zoneNearNames(const char* name, const char** nearby, int most);
