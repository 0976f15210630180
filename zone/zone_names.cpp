// Finding a zone's name in the table, and the names nearby a misspelt one.
#include "zone/zone_names.h"

#include "characters/characters.h"

#include <cstring>

namespace {

bool isNameByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
           c == '_' || c == '-' || c == '+';
}

// Edits (a byte put in, taken out or changed, in any case) from `a` to
// `b`, counted up to `most`: a name further than that is no nearby name.
// Both are at most zoneNameLongest bytes.
int editsBetween(const char* a, int lengthA, const char* b, int lengthB, int most) {
    const int gap = lengthA > lengthB ? lengthA - lengthB : lengthB - lengthA;
    if (gap > most) return most + 1;
    int row[zoneNameLongest + 1];
    for (int j = 0; j <= lengthB; ++j) row[j] = j;
    for (int i = 1; i <= lengthA; ++i) {
        int diagonal = row[0];
        row[0] = i;
        int least = row[0];
        for (int j = 1; j <= lengthB; ++j) {
            const int above = row[j];
            const int change = diagonal + (lowerAscii(a[i - 1]) == lowerAscii(b[j - 1]) ? 0 : 1);
            int best = above + 1 < row[j - 1] + 1 ? above + 1 : row[j - 1] + 1;
            if (change < best) best = change;
            row[j] = best;
            diagonal = above;
            if (best < least) least = best;
        }
        if (least > most) return most + 1;
    }
    return row[lengthB];
}

// The part after the last '/', or the whole name.
const char* lastPart(const char* name) {
    const char* slash = std::strrchr(name, '/');
    return slash != nullptr ? slash + 1 : name;
}

// How far `candidate` is from what was given: by the whole name, or, for a
// given name without a '/', by the candidate's last part.
int distanceTo(const char* given, int length, bool bare, const char* candidate, int most) {
    const int whole = static_cast<int>(std::strlen(candidate));
    if (whole > zoneNameLongest) return most + 1;
    int distance = editsBetween(given, length, candidate, whole, most);
    if (bare) {
        const char* part = lastPart(candidate);
        const int partLength = static_cast<int>(std::strlen(part));
        const int byPart = editsBetween(given, length, part, partLength, most);
        if (byPart < distance) distance = byPart;
    }
    return distance;
}

// Keeps `nearby` ordered by distance, closest first, `count` of `most` used.
void keepNear(const char* name, int distance, const char** nearby, int* distances, int& count, int most) {
    for (int i = 0; i < count; ++i) {
        if (nearby[i] == name) return;  // a key's main zone may come twice
    }
    int at = count < most ? count : most;
    while (at > 0 && distances[at - 1] > distance) --at;
    if (at >= most) return;
    const int last = count < most ? count : most - 1;
    for (int i = last; i > at; --i) {
        nearby[i] = nearby[i - 1];
        distances[i] = distances[i - 1];
    }
    nearby[at] = name;
    distances[at] = distance;
    if (count < most) ++count;
}

}  // namespace

bool zoneHasDatabaseShape(const char* name) {
    const std::size_t length = std::strlen(name);
    if (length == 0 || length > static_cast<std::size_t>(zoneNameLongest) || name[0] == '/') return false;
    const char* part = name;
    for (const char* at = name;; ++at) {
        if (*at == '/' || *at == '\0') {
            const std::size_t partLength = static_cast<std::size_t>(at - part);
            if (partLength == 0) return false;
            if (part[0] == '.' && (partLength == 1 || (partLength == 2 && part[1] == '.'))) return false;
            if (*at == '\0') return true;
            part = at + 1;
        } else if (!isNameByte(*at)) {
            return false;
        }
    }
}

ZoneLookup zoneLookup(const char* name) {
    for (int i = 0; i < zoneNameCount; ++i) {
        const ZoneName& row = zoneNames[i];
        if (sameWord(name, row.name)) {
            return ZoneLookup{true, row.name, row.key == zoneNoKey ? nullptr : zoneKeys[row.key].key};
        }
    }
    for (int i = 0; i < zoneKeyCount; ++i) {
        if (sameWord(name, zoneKeys[i].key)) return ZoneLookup{true, zoneKeys[i].golden, zoneKeys[i].key};
    }
    if (zoneHasDatabaseShape(name)) return ZoneLookup{false, name, nullptr};
    return ZoneLookup{false, nullptr, nullptr};
}

int zoneNearNames(const char* name, const char** nearby, int most) {
    constexpr int nearEdits = 3;  // at most; fewer for short names
    constexpr int bytesPerEdit = 3;
    const std::size_t given = std::strlen(name);
    if (given == 0 || given > static_cast<std::size_t>(zoneNameLongest) || most <= 0) return 0;
    const int length = static_cast<int>(given);
    int allowed = length / bytesPerEdit;
    if (allowed > nearEdits) allowed = nearEdits;
    if (allowed < 1) allowed = 1;
    const bool bare = std::strchr(name, '/') == nullptr;
    constexpr int mostKept = 8;
    const char* kept[mostKept];
    int distances[mostKept];
    if (most > mostKept) most = mostKept;
    int count = 0;
    for (int i = 0; i < zoneNameCount; ++i) {
        const int distance = distanceTo(name, length, bare, zoneNames[i].name, allowed);
        if (distance <= allowed) keepNear(zoneNames[i].name, distance, kept, distances, count, most);
    }
    for (int i = 0; i < zoneKeyCount; ++i) {
        const int distance = distanceTo(name, length, false, zoneKeys[i].key, allowed);
        if (distance <= allowed) keepNear(zoneKeys[i].key, distance, kept, distances, count, most);
    }
    for (int i = 0; i < count; ++i) nearby[i] = kept[i];
    return count;
}
