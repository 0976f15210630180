// The table of zones by name: the time-zone database's names, each with
// the Windows zone key that CLDR maps it to, and Windows' keys, each with
// its main zone of the database. The data is written by
// tools/zones/make_zone_table.py into zone_table.cpp.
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
