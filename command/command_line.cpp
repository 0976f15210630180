// The command line: "/?", the table of options, and the free forms of
// place, date and zone, each argument looked at once and by itself.
#include "command/command_line.h"

#include "characters/characters.h"
#include "command/decimal.h"
#include "command/option_table.h"
#include "command/refusal.h"
#include "command/scan.h"
#include "command/strict_advice.h"
#include "command/strict_check.h"
#include "command/value_readers.h"
#include "command/place_option.h"
#include "command/zone_option.h"
#include "place/place_find.h"
#include "calendar/time_units.h"
#include "report/line_format.h"
#include "report/usage_text.h"

#include <cstring>

namespace {

const char usageRequest[] = "/?";
// The spellings of the help request with one dash, beside /help and --help.
const char* const shortHelpRequests[] = {"-h", "-?"};

// Longest zone written as a bare number, in bytes: "10.75" is a zone,
// "10.750" is not.
constexpr std::size_t zoneLengthLimit = 6;
constexpr std::size_t shortestDashedDate = 4;   // more than 3 bytes
constexpr std::size_t shortestPointedDate = 8;  // more than 7 bytes
constexpr double oneSixtieth = 1.0 / 60.0;

// How an argument names an option: "/name", "/name:value", "--name" or
// "--name=value".
struct Spelling {
    bool dashed;          // after two dashes
    const OptionRow* row;  // null when no option has the name
    const char* value;    // after the colon or '=', else null
};

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Whether `argument` is spelt as an option, and which; false for every
// other argument (a place, a date, a zone, or nothing at all).
bool takesValue(const OptionRow& row) { return row.kind == OptionKind::Value || row.flag == OptionFlag::Places; }

bool spellingOf(const char* argument, Spelling& spelling) {
    spelling = Spelling{false, nullptr, nullptr};
    const char* name = nullptr;
    char separator = ':';
    if (argument[0] == '-' && argument[1] == '-' && isLetter(argument[2])) {
        spelling.dashed = true;
        name = argument + 2;
        separator = '=';
    } else if (argument[0] == '/') {
        name = argument + 1;
    } else {
        return false;
    }
    const char* end = name;
    while (*end != '\0' && *end != separator) ++end;
    spelling.row = optionNamed(name, static_cast<int>(end - name));
    if (*end == separator) spelling.value = end + 1;
    if (spelling.dashed) return true;
    // After a slash, an option that takes a value has its colon and the
    // others have none (the list of places takes its text as a value);
    // anything else is read as a place, date or zone.
    return spelling.row != nullptr && (takesValue(*spelling.row) == (spelling.value != nullptr) ||
                                       spelling.row->flag == OptionFlag::Places);
}

// The option as the argument spells it, in lower case, for a refusal:
// "/days" or "--days".
void optionAsSpelt(const Spelling& spelling, char (&text)[runTextBufferSize]) {
    reportFormat(text, reportLineWidth, "%s%s", spelling.dashed ? "--" : "/", spelling.row->name);
    for (char* at = text; *at != '\0'; ++at) *at = lowerAscii(*at);
}

void refuseArgument(const char* argument, const char* problem) {
    char quoted[refusalQuotedRoom];
    appQuoted(argument, quoted);
    char explained[2 * reportLineWidth + 1];
    strictExplain(argument, problem, explained, sizeof explained - 1);
    appRefuse(quoted, explained);
}

// Whether a spelling asks for an answer for programs, whose arguments are
// read strictly: an option of one of their rows, spelt as it is taken
// (with its value, or a flag without one).
bool asksAnswerForPrograms(const Spelling& spelling) {
    if (spelling.row == nullptr || (spelling.row->asks & runAsksForPrograms) == 0) return false;
    const OptionRow& row = *spelling.row;
    if (row.kind == OptionKind::Value) return spelling.value != nullptr;
    return row.kind == OptionKind::Flag && spelling.value == nullptr;
}

// A spelling after two dashes that names no option, or gives a value to
// one that takes none, or none to one that takes one.
bool refuseDashed(const char* argument, const Spelling& spelling) {
    if (spelling.row == nullptr) {
        refuseArgument(argument, "is not an option; --help lists them");
        return true;
    }
    char option[runTextBufferSize];
    optionAsSpelt(spelling, option);
    char problem[runTextBufferSize];
    if (spelling.row->kind == OptionKind::Value && spelling.value == nullptr) {
        reportFormat(problem, reportLineWidth, "takes its value after \"=\", as %s=%s", option,
                     spelling.row->valueName);
    } else if (spelling.row->kind != OptionKind::Value && spelling.value != nullptr) {
        reportFormat(problem, reportLineWidth, "takes no value");
    } else {
        return false;
    }
    appRefuse(option, problem);
    return true;
}

void applyFlag(const OptionRow& row, RunRequest& request) {
    switch (row.flag) {
    case OptionFlag::Adjust: request.adjust = 1; break;
    case OptionFlag::WithSeconds: request.decimal = 0; break;
    case OptionFlag::NoSeconds:
        request.decimal = 0;
        request.showSeconds = 0;
        break;
    case OptionFlag::DecimalForm: request.decimal = 1; break;
    case OptionFlag::SymbolsOn: request.symbols = 1; break;
    case OptionFlag::SymbolsOff: request.symbols = 0; break;
    case OptionFlag::Precise: request.precise = 1; break;
    case OptionFlag::Wait:
        request.wait = 1;
        request.waitMostDays = static_cast<int>(row.high);
        break;
    case OptionFlag::Next: request.next = 1; break;
    case OptionFlag::Ics: request.ics = 1; break;
    case OptionFlag::Svg: request.svg = 1; break;
    case OptionFlag::Watch: request.watch = 1; break;
    case OptionFlag::Json: request.json = 1; break;
    case OptionFlag::Moon: request.moon = 1; break;
    case OptionFlag::Seasons: request.seasons = 1; break;
    case OptionFlag::Eclipse: request.eclipse = 1; break;
    case OptionFlag::Eclipses: request.eclipses = 1; break;
    case OptionFlag::Strict: request.strict = 1; break;
    case OptionFlag::None:
    case OptionFlag::Help:
    case OptionFlag::Version:
    case OptionFlag::Zones:
    case OptionFlag::Places: break;
    }
}

void selectItem(const OptionRow& row, RunRequest& request) {
    request.itemKind = row.itemKind;
    request.itemEvent = row.event;
    request.itemValue = row.value;
}

// Applies the option; false when its value is refused.
bool applyOption(const Spelling& spelling, RunRequest& request) {
    const OptionRow& row = *spelling.row;
    switch (row.kind) {
    case OptionKind::Flag: applyFlag(row, request); return true;
    case OptionKind::Item: selectItem(row, request); return true;
    case OptionKind::Request: return true;  // answered before the reading
    case OptionKind::Events: return true;   // a place in the help text, never matched
    case OptionKind::Value:
        if (row.read(spelling.value, row.low, row.high, request)) return true;
        char option[runTextBufferSize];
        optionAsSpelt(spelling, option);
        char problem[2 * reportLineWidth + 1];
        if (row.explain != nullptr) {
            if (row.explain(spelling.value, row.low, row.high, problem, sizeof problem - 1)) {
                std::strcat(option, ":");
            }
        } else {
            reportFormat(problem, reportLineWidth, row.takes, row.low, row.high);
        }
        appRefuse(option, problem);
        return false;
    }
    return true;
}

bool isShortHelpRequest(const char* argument) {
    for (const char* spelling : shortHelpRequests) {
        if (sameWord(argument, spelling)) return true;
    }
    return false;
}

// Whether `argument` asks for the usage text ("/?", exactly), the help,
// the version or the zones; when it does, the answer is printed, and
// `refused` says that it could not be given (no zone database to list).
bool answerRequest(const char* argument, bool& refused) {
    if (std::strcmp(argument, usageRequest) == 0) {
        printUsage();
        return true;
    }
    if (isShortHelpRequest(argument)) {
        optionWriteHelp();
        return true;
    }
    Spelling spelling;
    if (!spellingOf(argument, spelling) || spelling.row == nullptr || spelling.row->kind != OptionKind::Request) {
        return false;
    }
    if (spelling.row->flag == OptionFlag::Places) {
        if (spelling.value == nullptr || spelling.value[0] == '\0') {
            appRefuse("/places:", "takes a place's name, as /places:Paris or /places:Springfield,US");
            refused = true;
        } else {
            refused = !placeWriteList(spelling.value);
        }
        return true;
    }
    if (spelling.value != nullptr) return false;
    switch (spelling.row->flag) {
    case OptionFlag::Help: optionWriteHelp(); break;
    case OptionFlag::Zones: refused = !zoneWriteList(); break;
    default: printVersion(); break;
    }
    return true;
}

// Each date field keeps the low 16 bits of its number; fields after the
// last one scanned keep their values: an earlier argument's, else today's.
void readDate(const char* argument, char separator, RunRequest& request) {
    std::uint32_t fields[3] = {0, 0, 0};
    const int stored = scanDate(argument, separator, fields);
    int* targets[] = {&request.date.year, &request.date.month, &request.date.day};
    const int given[] = {runDateYear, runDateMonth, runDateDay};
    for (int i = 0; i < stored; ++i) {
        *targets[i] = static_cast<WORD>(fields[i]);
        request.dateGiven |= given[i];
    }
}

// A zone, a date with dashes or a date with points; anything else is
// passed over. Returns what "/strict" finds wrong with it, or null.
const char* readFreeForm(const char* argument, RunRequest& request) {
    const std::size_t length = std::strlen(argument);
    if (argument[0] == '-' || (isDigit(argument[0]) && length < zoneLengthLimit)) {
        runGiveZone(request, readDecimal(argument) * minutesPerHour);
        return strictZoneProblem(argument);
    }
    if (holdsAny(argument, "-") && length >= shortestDashedDate) {
        readDate(argument, '-', request);
        return strictDateProblem(argument, '-');
    }
    if (holdsAny(argument, ".") && length >= shortestPointedDate) {
        readDate(argument, '.', request);
        return strictDateProblem(argument, '.');
    }
    return strictFitsNoForm;
}

// degrees/minutes/seconds/Q. The degrees' sign does not reach the minutes
// and seconds: -10/30/0/N is -9.5. Without a quadrant nothing changes.
void readDegrees(const char* argument, RunRequest& request) {
    std::int32_t degrees = 0;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;
    char quadrant = 0;
    scanDegrees(argument, degrees, minutes, seconds, quadrant);
    const double value = degrees + minutes * oneSixtieth + seconds * oneSixtieth * oneSixtieth;
    switch (upperAscii(quadrant)) {
    case 'N': request.latitude = value; break;
    case 'S': request.latitude = -value; break;
    case 'E': request.longitude = value; break;
    case 'W': request.longitude = -value; break;
    default: break;
    }
}

// A number with a quadrant letter before or after it. The first character
// is skipped unless it is a digit, whatever it is (so -40N is 40 north and
// .5N is 5 north). The sign then comes from the letters alone.
void readCoordinate(const char* argument, RunRequest& request) {
    const bool latitude = holdsAny(argument, "SsNn");
    const char* number = isDigit(argument[0]) ? argument : argument + 1;
    (latitude ? request.latitude : request.longitude) = readDecimal(number);
    if (holdsAny(argument, "Ss")) {
        if (request.latitude > 0) request.latitude = -request.latitude;
    } else if (holdsAny(argument, "Ww")) {
        if (request.longitude > 0) request.longitude = -request.longitude;
    }
}

// The arguments read otherwise than "/strict" would, with how each was
// read, for the words on a console.
constexpr int mostNotes = 8;
constexpr int noteRoom = 3 * reportLineWidth;
struct Note {
    char argument[refusalQuotedRoom];
    char text[noteRoom + 1];
    bool fromVariable;
};
Note notes[mostNotes];
int noteCount = 0;
bool readingVariable = false;  // the argument being read came from the variable

// What reading `argument` did to the request, from the values before it.
// Returns the length.
int describeReading(const RunRequest& before, const RunRequest& after, char* text, int room) {
    if (after.zoneGiven && (!before.zoneGiven || before.zone.minutes != after.zone.minutes)) {
        return reportFormat(text, room, "was read as a zone of %g hours", after.zone.minutes / minutesPerHour);
    }
    if (after.dateGiven != before.dateGiven || after.date.year != before.date.year ||
        after.date.month != before.date.month || after.date.day != before.date.day) {
        if (after.dateGiven != runDateWhole) return reportFormat(text, room, "was read as part of a date");
        return reportFormat(text, room, "was read as the date %04u-%02u-%02u", static_cast<unsigned>(after.date.year),
                            static_cast<unsigned>(after.date.month), static_cast<unsigned>(after.date.day));
    }
    if (after.latitude != before.latitude) {
        return reportFormat(text, room, "was read as the latitude %g", after.latitude);
    }
    if (after.longitude != before.longitude) {
        return reportFormat(text, room, "was read as the longitude %g", after.longitude);
    }
    return reportFormat(text, room, "was passed over");
}

void keepNote(const char* argument, const char* problem, const RunRequest& before, const RunRequest& after) {
    if (noteCount == mostNotes) return;
    Note& note = notes[noteCount++];
    appQuoted(argument, note.argument);
    note.fromVariable = readingVariable;
    const int length = describeReading(before, after, note.text, noteRoom);
    char advice[2 * reportLineWidth + 1];
    bool notADate = false;
    int found[1];
    PlaceProblem why = PlaceFound;
    if (placeFindAll(argument, found, 1, why) > 0) {
        reportFormat(note.text + length, noteRoom - length, "; for the place write /place:%s", argument);
    } else if (strictAdvice(argument, advice, 2 * reportLineWidth, notADate)) {
        reportFormat(note.text + length, noteRoom - length, "; %s", advice);
    } else if (problem != nullptr) {
        reportFormat(note.text + length, noteRoom - length, "; it %s", problem);
    }
}

// Which place a name that several places have was taken for.
void keepPlaceNote(const char* argument, const char* value) {
    if (noteCount == mostNotes || value == nullptr) return;
    Note& note = notes[noteCount];
    if (!placeChoiceNote(value, note.text, noteRoom)) return;
    appQuoted(argument, note.argument);
    note.fromVariable = readingVariable;
    ++noteCount;
}

// A number taken as the zone that no zone's hours are (2.35, not 2.25 or
// 5.75): after a latitude without its letter, a longitude without its own.
bool readAsOddZone(const char* argument, const RunRequest& before, const RunRequest& after) {
    constexpr double quartersPerHour = 4.0;
    if (!after.zoneGiven || after.zoneNamed || (before.zoneGiven && before.zone.minutes == after.zone.minutes)) {
        return false;
    }
    const double quarters = after.zone.minutes / minutesPerHour * quartersPerHour;
    return std::isfinite(quarters) && quarters != std::floor(quarters) && argument[0] != '/';
}

// A place, a date or a zone; returns what "/strict" finds wrong with it.
const char* readPlaceDateOrZone(const char* argument, RunRequest& request) {
    if (!holdsAny(argument, quadrantLetters)) return readFreeForm(argument, request);
    if (holdsAny(argument, "/")) {
        readDegrees(argument, request);
        return strictDegreesProblem(argument);
    }
    readCoordinate(argument, request);
    return strictCoordinateProblem(argument);
}


}  // namespace

void commandLineWriteNotes() {
    for (int i = 0; i < noteCount; ++i) {
        appRefusalSource(notes[i].fromVariable ? commandLineVariable : nullptr);
        appRefuse(notes[i].argument, notes[i].text);
    }
    appRefusalSource(nullptr);
}

namespace {

// Names the variable in a refusal of argument `index` when it came from it.
void sourceOf(int index, int fromVariable) {
    readingVariable = index <= fromVariable;
    appRefusalSource(readingVariable ? commandLineVariable : nullptr);
}

CommandLineOutcome readArguments(int argc, char** argv, RunRequest& request, int fromVariable);

}  // namespace

CommandLineOutcome readCommandLine(int argc, char** argv, RunRequest& request, int fromVariable) {
    const CommandLineOutcome outcome = readArguments(argc, argv, request, fromVariable);
    appRefusalSource(nullptr);
    return outcome;
}

namespace {

CommandLineOutcome readArguments(int argc, char** argv, RunRequest& request, int fromVariable) {
    noteCount = 0;
    // "/strict" holds for the arguments before it too, and a request for
    // the usage text, the help or the version is answered wherever it
    // stands, the first one given: nothing else on the line is read.
    for (int i = 1; i < argc; ++i) {
        Spelling spelling;
        if (argv[i] != nullptr && spellingOf(argv[i], spelling) && spelling.row != nullptr &&
            spelling.row->flag == OptionFlag::Strict && spelling.value == nullptr) {
            request.strict = 1;
        }
        if (argv[i] != nullptr && spellingOf(argv[i], spelling) && asksAnswerForPrograms(spelling)) {
            request.readStrictly = 1;
        }
    }
    if (request.strict) request.readStrictly = 1;
    for (int i = 1; i < argc; ++i) {
        bool refused = false;
        sourceOf(i, fromVariable);
        if (argv[i] != nullptr && answerRequest(argv[i], refused)) {
            return refused ? CommandLineOutcome::Refused : CommandLineOutcome::Answered;
        }
    }
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (argument == nullptr) continue;
        sourceOf(i, fromVariable);
        Spelling spelling;
        if (spellingOf(argument, spelling)) {
            if (spelling.dashed && refuseDashed(argument, spelling)) return CommandLineOutcome::Refused;
            if (!applyOption(spelling, request)) return CommandLineOutcome::Refused;
            if (spelling.row != nullptr && spelling.row->read == readPlace) keepPlaceNote(argument, spelling.value);
            continue;
        }
        const RunRequest before = request;
        const char* problem = readPlaceDateOrZone(argument, request);
        if (problem != nullptr && request.readStrictly) {
            refuseArgument(argument, problem);
            return CommandLineOutcome::Refused;
        }
        if (problem != nullptr || readAsOddZone(argument, before, request)) keepNote(argument, problem, before, request);
    }
    return CommandLineOutcome::RunGoesOn;
}

}  // namespace
