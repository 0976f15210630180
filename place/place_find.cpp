// Finding places: each text folded once, then every place's names compared
// with it, most populous first.
#include "place/place_find.h"

#include "characters/characters.h"
#include "characters/utf8.h"
#include "place/place_table.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>

namespace {

constexpr int keyRoom = 4 * placeLongestText;  // a folded text: a letter may fold to two
constexpr int mostQualifiers = 3;
constexpr int mostNearDistance = 3;
constexpr char keySeparator = '|';
constexpr int placeMostRows = 32768;  // the table's rows, with room to grow

// A folded text: the name and its qualifiers.
struct Query {
    char name[keyRoom + 1];
    char qualifiers[mostQualifiers][keyRoom + 1];
    int qualifierCount;
};

const char* plainOf(unsigned point) {
    const PlaceFold* end = placeFolds + placeFoldCount;
    const PlaceFold* found = std::lower_bound(placeFolds, end, point,
                                              [](const PlaceFold& fold, unsigned p) { return fold.point < p; });
    return found != end && found->point == point ? found->plain : nullptr;
}

// What counts as a blank between a name's words, as the table's keys
// were folded.
bool isBlank(unsigned point) {
    return point == ' ' || point == '-' || point == '.' || point == '\'' || point == '`' || point == 0x2019 ||
           point == 0x2018 || point == '/' || point == '(' || point == ')';
}

// The code point of the UTF-8 sequence at `at` and its length, 0 when the
// bytes are not UTF-8 or are a control (C0, DEL or the C1 of Latin-1).
int decode(const unsigned char* at, const unsigned char* end, unsigned& point) {
    const int length = charactersUtf8(at, point);
    if (length == 0 || end - at < length) return 0;
    if (point < 0x20 || (point >= 0x7F && point < 0xA0)) return 0;
    return length;
}

// Folds [begin, end) into `to` (keyRoom bytes and a terminator): false when
// the bytes are not UTF-8 text. Letters with no plain form are kept as
// they are (they match no key).
bool fold(const char* begin, const char* end, char* to) {
    int length = 0;
    bool blank = true;  // no blank at the start
    const unsigned char* at = reinterpret_cast<const unsigned char*>(begin);
    const unsigned char* stop = reinterpret_cast<const unsigned char*>(end);
    while (at < stop) {
        unsigned point = 0;
        const int size = decode(at, stop, point);
        if (size == 0) return false;
        const char* plain = nullptr;
        char single[2] = {0, 0};
        if (isBlank(point)) {
            at += size;
            if (!blank && length < keyRoom) to[length++] = ' ';
            blank = true;
            continue;
        }
        if (point < 0x80) {
            single[0] = lowerAscii(static_cast<char>(point));
            plain = single;
        } else {
            plain = plainOf(point);
        }
        if (plain != nullptr) {
            for (const char* c = plain; *c != '\0' && length < keyRoom; ++c) to[length++] = *c;
        } else {
            for (int i = 0; i < size && length < keyRoom; ++i) to[length++] = static_cast<char>(at[i]);
        }
        at += size;
        blank = false;
    }
    while (length > 0 && to[length - 1] == ' ') --length;
    to[length] = '\0';
    return true;
}

// Splits the text at its commas and folds each part.
PlaceProblem readQuery(const char* text, Query& query) {
    const std::size_t length = std::strlen(text);
    if (length > static_cast<std::size_t>(placeLongestText)) return PlaceTooLong;
    query.qualifierCount = 0;
    const char* part = text;
    int index = 0;
    for (;;) {
        const char* comma = std::strchr(part, ',');
        const char* end = comma != nullptr ? comma : text + length;
        char folded[keyRoom + 1];
        if (!fold(part, end, folded)) return PlaceBadText;
        if (index == 0) {
            std::memcpy(query.name, folded, sizeof folded);
        } else if (folded[0] != '\0') {
            if (query.qualifierCount == mostQualifiers) return PlaceNoneThere;
            std::memcpy(query.qualifiers[query.qualifierCount++], folded, sizeof folded);
        }
        ++index;
        if (comma == nullptr) break;
        part = comma + 1;
    }
    return query.name[0] == '\0' ? PlaceEmpty : PlaceFound;
}

const char* textOf(int row) { return placeText + placeRows[row].text; }
const char* keysOf(int row) { return textOf(row) + std::strlen(textOf(row)) + 1; }

// Whether the row's own name folds to `name`. A name that starts with an
// ASCII letter or digit other than the query's first is passed over
// unfolded: most are.
bool ownNameIs(int row, const char* name) {
    const char* text = textOf(row);
    const char first = lowerAscii(text[0]);
    const bool letter = (first >= 'a' && first <= 'z') || (first >= '0' && first <= '9');
    if (letter && first != name[0]) return false;
    char own[keyRoom + 1];
    return fold(text, text + std::strlen(text), own) && std::strcmp(own, name) == 0;
}

// The row whose text holds the byte at `offset`: the last that starts at
// or before it (the rows' texts stand in the rows' order).
int rowAt(unsigned offset) {
    const PlaceRow* after = std::upper_bound(placeRows, placeRows + placeCount, offset,
                                             [](unsigned at, const PlaceRow& row) { return at < row.text; });
    return static_cast<int>(after - placeRows) - 1;
}

// Marks in `named` each row one of whose names folds to `name` (`length`
// bytes): the own names by folding them, the other keys by finding the
// name among all the keys at once.
void markNamed(const char* name, std::size_t length, bool* named) {
    for (int row = 0; row < placeCount; ++row) named[row] = ownNameIs(row, name);
    const char* at = placeText;
    const char* end = placeText + placeTextSize;
    const std::boyer_moore_horspool_searcher<const char*> searcher(name, name + length);
    while (at < end) {
        const char* found = std::search(at, end, searcher);
        if (found == end) break;
        at = found + 1;
        const bool starts = found == placeText || found[-1] == keySeparator || found[-1] == '\0';
        const char after = found + length < end ? found[length] : '\0';
        if (!starts || (after != keySeparator && after != '\0')) continue;
        const unsigned offset = static_cast<unsigned>(found - placeText);
        const int row = rowAt(offset);
        // Among the keys, not the name as it is written.
        if (keysOf(row) - placeText <= static_cast<std::ptrdiff_t>(offset)) named[row] = true;
    }
}

// Whether a qualifier holds for the row: its country's code, its region's
// code, or the name of its US state.
bool qualifies(int row, const char* qualifier) {
    char country[3];
    placeCountry(row, country);
    if (sameWord(qualifier, country)) return true;
    if (sameWord(qualifier, placeRegions[placeRows[row].region])) return true;
    if (std::strcmp(country, "US") != 0) return false;
    for (int i = 0; i < placeStateCount; ++i) {
        if (std::strcmp(placeStates[i].name, qualifier) == 0) {
            return sameWord(placeStates[i].code, placeRegions[placeRows[row].region]);
        }
    }
    return false;
}

// The edit distance of two folded names, or more than `most` when it is.
int distance(const char* a, const char* b, int most) {
    const int n = static_cast<int>(std::strlen(a));
    const int m = static_cast<int>(std::strlen(b));
    if (n > keyRoom || m > keyRoom || n - m > most || m - n > most) return most + 1;
    static int before[keyRoom + 1];  // the row before the previous one
    static int previous[keyRoom + 1];
    static int current[keyRoom + 1];
    for (int j = 0; j <= m; ++j) before[j] = previous[j] = j;
    for (int i = 1; i <= n; ++i) {
        current[0] = i;
        int best = current[0];
        for (int j = 1; j <= m; ++j) {
            const int change = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            const int drop = previous[j] + 1;
            const int add = current[j - 1] + 1;
            int cost = change < drop ? (change < add ? change : add) : (drop < add ? drop : add);
            // Two letters swapped count as one slip.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1] && before[j - 2] + 1 < cost) {
                cost = before[j - 2] + 1;
            }
            current[j] = cost;
            if (current[j] < best) best = current[j];
        }
        if (best > most) return most + 1;
        for (int j = 0; j <= m; ++j) {
            before[j] = previous[j];
            previous[j] = current[j];
        }
    }
    return previous[m];
}

}  // namespace

int placeFindAll(const char* text, int* found, int room, PlaceProblem& problem) {
    static Query query;
    problem = readQuery(text, query);
    if (problem != PlaceFound) return 0;
    int count = 0;
    bool named = false;
    static bool namedRows[placeMostRows];
    if (placeCount > placeMostRows) return 0;
    markNamed(query.name, std::strlen(query.name), namedRows);
    for (int row = 0; row < placeCount; ++row) {
        if (!namedRows[row]) continue;
        named = true;
        bool holds = true;
        for (int i = 0; i < query.qualifierCount && holds; ++i) holds = qualifies(row, query.qualifiers[i]);
        if (!holds) continue;
        if (count < room) found[count] = row;
        ++count;
    }
    if (count == 0) problem = named ? PlaceNoneThere : PlaceNoSuchName;
    return count;
}

int placeNearNames(const char* text, int* found, int room) {
    static Query query;
    if (readQuery(text, query) != PlaceFound || room <= 0) return 0;
    // One pass: the nearest distance first, among equals the most
    // populous (the rows' order), a name given once.
    constexpr int mostKept = 8;
    if (room > mostKept) room = mostKept;
    int kept[mostKept];
    int distances[mostKept];
    int count = 0;
    const int most = static_cast<int>(std::strlen(query.name)) < 5 ? 1 : mostNearDistance - 1;
    for (int row = 0; row < placeCount; ++row) {
        char own[keyRoom + 1];
        const char* name = textOf(row);
        if (!fold(name, name + std::strlen(name), own)) continue;
        const int reach = count == room ? distances[count - 1] - 1 : most;
        if (reach < 1) break;
        const int d = distance(query.name, own, reach);
        if (d < 1 || d > reach) continue;
        bool again = false;
        for (int i = 0; i < count && !again; ++i) again = std::strcmp(placeName(kept[i]), name) == 0;
        if (again) continue;
        int at = count < room ? count++ : room - 1;
        while (at > 0 && distances[at - 1] > d) {
            kept[at] = kept[at - 1];
            distances[at] = distances[at - 1];
            --at;
        }
        kept[at] = row;
        distances[at] = d;
    }
    for (int i = 0; i < count; ++i) found[i] = kept[i];
    return count;
}

const char* placeName(int row) { return textOf(row); }
const char* placeRegion(int row) { return placeRegions[placeRows[row].region]; }
void placeCountry(int row, char (&country)[3]) {
    country[0] = placeRows[row].country[0];
    country[1] = placeRows[row].country[1];
    country[2] = '\0';
}
double placeLatitude(int row) { return placeRows[row].latitude * placeDegreesPerUnit; }
double placeLongitude(int row) { return placeRows[row].longitude * placeDegreesPerUnit; }
const char* placeZone(int row) { return placeZones[placeRows[row].zone]; }
unsigned placePopulation(int row) { return placeRows[row].population; }
