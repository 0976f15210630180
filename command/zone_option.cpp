// The zone by name: looked up in the table of names, then opened as this
// system knows it. A name the user gives is never a path: the system is
// handed a key of the table, or a name of the database's shape (no
// backslash, no ".."), which it looks up among its zones.
#include "command/zone_option.h"

#include "command/refusal.h"
#include "zone/zone_names.h"
#include "zone/zone_of_date.h"
#include "report/line_format.h"
#include "report/text_block.h"

namespace {

constexpr int nearShown = 3;  // names suggested for a misspelt one

// What a system without a zone database is told: every name is refused.
const char missingDatabase[] = "the zone database is missing (on Debian, the package tzdata)";

// Whether the system has a zone database at all: one zone every database
// and every Windows has, by its name or its key.
bool hasZoneDatabase() {
    NamedZone zone;
    return zoneOpenNamed(zoneLookup("Etc/UTC"), zone);
}

// The names nearby `value`, as "A", "A or B" or "A, B or C".
void joinNear(const char* const* nearby, int count, char* text, int room) {
    int length = 0;
    text[0] = '\0';
    for (int i = 0; i < count; ++i) {
        const char* joint = i == 0 ? "" : i + 1 == count ? " or " : ", ";
        length += reportFormat(text + length, room - length, "%s%s", joint, nearby[i]);
    }
}

TextBlock list;

void listName(const char* name) {
    blockPutText(list, name);
    blockPutText(list, "\r\n");
}

}  // namespace

bool readZone(const char* value, double, double, RunRequest& request) {
    const ZoneLookup found = zoneLookup(value);
    if (found.name == nullptr || !zoneOpenNamed(found, request.named)) return false;
    runGiveZone(request, 0.0);
    request.zoneNamed = 1;
    return true;
}

bool explainZone(const char* value, double, double, char* problem, int room) {
    if (value[0] == '\0') {
        reportFormat(problem, room, "takes a zone's name, as /zone:Europe/Paris; /zones lists them");
        return true;
    }
    char quoted[refusalQuotedRoom];
    appQuoted(value, quoted);
    const ZoneLookup found = zoneLookup(value);
    // Only a name that was looked for among the system's zones can have
    // missed them all; any other is refused without a file opened.
    if (found.name != nullptr && !hasZoneDatabase()) {
        reportFormat(problem, room, "no zone named %s: %s", quoted, missingDatabase);
        return true;
    }
    if (found.known) {
        reportFormat(problem, room, "no zone named %s on this system; /zones lists them", quoted);
        return true;
    }
    const char* nearby[nearShown];
    const int count = zoneNearNames(value, nearby, nearShown);
    if (count == 0) {
        reportFormat(problem, room, "no zone named %s; /zones lists them", quoted);
        return true;
    }
    char names[3 * reportLineWidth];
    joinNear(nearby, count, names, sizeof names - 1);
    reportFormat(problem, room, "no zone named %s; did you mean %s?", quoted, names);
    return true;
}

bool zoneWriteList() {
    if (!hasZoneDatabase()) {
        appRefuse("/zones:", missingDatabase);
        return false;
    }
    // Whether each Windows key opens, asked once for all the names of it.
    constexpr int keyRoom = 256;
    signed char keyOpens[keyRoom] = {};  // 0 not asked, 1 opens, -1 does not
    list.length = 0;
    list.failed = false;
    NamedZone zone;
    for (int i = 0; i < zoneNameCount && !list.failed; ++i) {
        const ZoneName& row = zoneNames[i];
        const bool cached = row.key != zoneNoKey && row.key < keyRoom;
        if (cached && keyOpens[row.key] == 0) {
            // The key in both places: a name of the database would open
            // on the stand-in whatever the key.
            const char* key = zoneKeys[row.key].key;
            const ZoneLookup byKey = {true, key, key};
            keyOpens[row.key] = zoneOpenNamed(byKey, zone) ? 1 : -1;
        }
        // The stand-in takes no Windows key: the name itself then.
        if ((cached && keyOpens[row.key] > 0) ||
            zoneOpenNamed(ZoneLookup{true, row.name, nullptr}, zone)) {
            listName(row.name);
        }
    }
    for (int i = 0; i < zoneKeyCount && !list.failed; ++i) {
        if (zoneOpenNamed(zoneLookup(zoneKeys[i].key), zone)) listName(zoneKeys[i].key);
    }
    blockFlush(list);
    return true;
}
