// The place by name: found in the gazetteer, its zone opened as "/zone:"
// opens one. Nothing the user types reaches the system: the zone is the
// table's own name for it.
#include "command/place_option.h"

#include "command/refusal.h"
#include "place/place_find.h"
#include "platform/argument_text.h"
#include "report/line_format.h"
#include "report/text_block.h"
#include "zone/zone_names.h"
#include "zone/zone_of_date.h"

#include <cstring>

namespace {

constexpr int nearShown = 3;     // names suggested for a misspelt one
// placeFindAll's count can be higher than the room it was given, so placeWriteList cuts it back to
// this.
constexpr int mostListed = 1000;  // places one /places: lists at most

const char example[] = "as /place:Paris, /place:Paris,FR or /place:\"Paris, Texas\"";

// Static, like `list`, so 1000 rows stay off the stack; placeWriteList fills both anew, and two
// calls of it must not overlap.
int listed[mostListed];
TextBlock list;

// The two most populous places the value names (placeNone for those it
// lacks) and how many it names; the last value asked is kept, since the
// reading and the console's note both ask it.
struct LastFound {
    char value[placeLongestText + 1];
    int rows[2];
    int count;
};
LastFound last = {{1, 0}, {placeNone, placeNone}, 0};  // no text starts with byte 1

// Returns the shared record, which holds until a different value is asked. `count` may exceed the
// two rows kept. `problem` is dropped, so explainPlace searches again for the reason.
const LastFound& placesOf(const char* value) {
    if (std::strcmp(value, last.value) != 0) {
        PlaceProblem problem = PlaceFound;
        // Cleared first, so that a search with fewer than two matches leaves placeNone behind,
        // which readPlace tests for.
        last.rows[0] = last.rows[1] = placeNone;
        last.count = placeFindAll(value, last.rows, 2, problem);
        const std::size_t length = std::strlen(value);
        if (length <= static_cast<std::size_t>(placeLongestText)) {
            std::memcpy(last.value, value, length + 1);
        } else {
            // Too long to keep, so the key goes back to the byte that matches nothing. Left as it
            // was, the earlier value would next be answered with this one's rows.
            last.value[0] = 1;
            last.value[1] = '\0';
        }
    }
    return last;
}

// A place's name as the console shows it: in its code page.
struct ShownName {
    char text[2 * reportLineWidth + 1];
};
// Returned by value: in shownName(row).text the temporary lives to the end of the full expression,
// long enough for reportFormat but not for a pointer kept past it.
ShownName shownName(int row) {
    ShownName name;
    platformArgumentText(placeName(row), name.text, sizeof name.text);
    return name;
}

// "Paris, 11, FR".
void placeTitle(int row, char* text, int room) {
    char country[3];
    placeCountry(row, country);
    reportFormat(text, room, "%s, %s, %s", shownName(row).text, placeRegion(row), country);
}

}  // namespace

// Takes the most populous match. Both lookups come before the first write, so a refused place
// leaves the request as it was. The unnamed numbers are the row's range, 0 and 0, which a name has
// no use for.
bool readPlace(const char* value, double, double, RunRequest& request) {
    const int row = placesOf(value).rows[0];
    if (row == placeNone) return false;
    const ZoneLookup found = zoneLookup(placeZone(row));
    NamedZone zone;
    if (found.name == nullptr || !zoneOpenNamed(found, zone)) return false;
    request.named = zone;
    runGiveZone(request, 0.0);
    request.zoneNamed = 1;
    request.latitude = placeLatitude(row);
    request.longitude = placeLongitude(row);
    request.place = row;
    return true;
}

// Searches again for the reason the value was refused. It returns true on each path, so the
// refusal shows the option with its colon.
bool explainPlace(const char* value, double, double, char* problem, int room) {
    int found[nearShown];
    PlaceProblem why = PlaceFound;
    const int count = placeFindAll(value, found, nearShown, why);
    char quoted[refusalQuotedRoom];
    appQuoted(value, quoted);
    switch (why) {
    case PlaceEmpty: reportFormat(problem, room, "takes a place's name, %s", example); return true;
    case PlaceTooLong: reportFormat(problem, room, "%s is longer than any place's name: write one, %s", quoted, example); return true;
    case PlaceBadText: reportFormat(problem, room, "%s holds bytes that are no letters: write a place's name, %s", quoted, example); return true;
    case PlaceNoneThere:
        reportFormat(problem, room,
                     "no place %s: after a comma write a country's code (FR), a region's code or a US state; /places: lists them",
                     quoted);
        return true;
    default: break;
    }
    if (count > 0) {
        // Found, so its zone could not be opened.
        reportFormat(problem, room, "%s: its zone %s is missing (on Debian, the package tzdata)", quoted,
                     placeZone(found[0]));
        return true;
    }
    const int nearby = placeNearNames(value, found, nearShown);
    if (nearby == 0) {
        reportFormat(problem, room, "no place named %s; /places:NAME lists places by name", quoted);
        return true;
    }
    char names[3 * reportLineWidth + 1];
    int length = 0;
    names[0] = '\0';
    for (int i = 0; i < nearby; ++i) {
        // Gives "A", "A or B" or "A, B or C": the last joint is tested before the comma.
        const char* joint = i == 0 ? "" : i + 1 == nearby ? " or " : ", ";
        // `length` moves the write position on and shrinks the room by as much; the array's extra
        // byte is for the terminator.
        length += reportFormat(names + length, 3 * reportLineWidth - length, "%s%s", joint, shownName(found[i]).text);
    }
    reportFormat(problem, room, "no place named %s; did you mean %s?", quoted, names);
    return true;
}

// Asked about the value readPlace has just read, it finds the answer in `last` without a second
// search.
bool placeChoiceNote(const char* value, char* note, int room) {
    const LastFound& found = placesOf(value);
    if (found.count < 2) return false;
    char title[3 * reportLineWidth + 1];
    placeTitle(found.rows[0], title, 3 * reportLineWidth);
    // The next most populous, named by its country and region.
    const int other = found.rows[1];
    char country[3];
    placeCountry(other, country);
    const char* comma = std::strchr(value, ',');
    const int nameLength = comma != nullptr ? static_cast<int>(comma - value) : static_cast<int>(std::strlen(value));
    char name[placeLongestText + 1];
    // The room given cuts off what follows the comma: for "Paris,US" nameLength is 5 and the name
    // becomes "Paris". The other place's country and region are then added to it.
    reportFormat(name, nameLength < placeLongestText ? nameLength : placeLongestText, "%s", value);
    reportFormat(note, room, "is %s, the most populous of %u places of that name; another is /place:%s,%s,%s",
                 title, static_cast<unsigned>(found.count), name, country, placeRegion(other));
    return true;
}

bool placeWriteList(const char* value) {
    PlaceProblem why = PlaceFound;
    int count = placeFindAll(value, listed, mostListed, why);
    if (count == 0) {
        char problem[3 * reportLineWidth + 1];
        // With no match, explainPlace does not reach its branch for a missing zone, so its words
        // fit a listing too.
        explainPlace(value, 0, 0, problem, 3 * reportLineWidth);
        appRefuse("/places:", problem);
        return false;
    }
    if (count > mostListed) count = mostListed;
    list.length = 0;
    list.failed = false;
    for (int i = 0; i < count; ++i) {
        const int row = listed[i];
        char country[3];
        placeCountry(row, country);
        const double latitude = placeLatitude(row);
        const double longitude = placeLongitude(row);
        char line[3 * reportLineWidth + 1];
        // Fields are parted by tabs. The sign becomes a letter, so a latitude of -33.86785 prints
        // as 33.86785S, and 0 counts as N or E.
        reportFormat(line, 3 * reportLineWidth, "%s\t%s\t%s\t%.5f%c\t%.5f%c\t%s\t%u\r\n", shownName(row).text,
                     placeRegion(row), country, latitude < 0 ? -latitude : latitude, latitude < 0 ? 'S' : 'N',
                     longitude < 0 ? -longitude : longitude, longitude < 0 ? 'W' : 'E', placeZone(row),
                     placePopulation(row));
        blockPutText(list, line);
    }
    blockFlush(list);
    return true;
}
