// The zones known by name: the time-zone database's names, each with the
// Windows zone key that CLDR maps it to, and Windows' keys, each with its
// main zone of the database. A name is matched in any case of its letters.
#pragma once

// A Windows zone key and its main zone of the database.
struct ZoneKey {
    const char* key;     // "W. Europe Standard Time"
    const char* golden;  // "Europe/Berlin"
};

// A name of the database and its Windows key.
struct ZoneName {
    const char* name;  // "Europe/Paris"
    int key;           // an index of zoneKeys, or zoneNoKey
};

constexpr int zoneNoKey = -1;

extern const ZoneKey zoneKeys[];
extern const int zoneKeyCount;
extern const ZoneName zoneNames[];  // in byte order of their names
extern const int zoneNameCount;

// Longest name the table holds or a request may give, in bytes.
constexpr int zoneNameLongest = 63;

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
