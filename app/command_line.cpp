// The command line: "/?", the option table, and the free forms of place,
// date and zone, each argument looked at once and by itself.
#include "app/command_line.h"

#include "app/characters.h"
#include "app/decimal.h"
#include "app/scan.h"
#include "app/strict_check.h"
#include "app/value_options.h"
#include "console/console.h"
#include "report/usage_text.h"
#include "solar/solar_constants.h"

#include <cstring>

namespace {

enum OptionAction : int {
    PrintItem,     // select the single item to print
    AdjustZone,    // apply the daylight bias on daylight time
    WithSeconds,   // sexagesimal form; seconds as they were
    NoSeconds,     // sexagesimal form without seconds
    DecimalForm,   // plain decimal number
    SymbolsOn,
    SymbolsOff,
    PreciseMode,   // events to the half minute, on the clock of the date
    JsonForm,      // the whole answer as one JSON object
    StrictMode,    // every argument must be understood
};

struct Option {
    const char* text;              // matched as a whole word, a-z and A-Z alike
    OptionAction action;
    ItemKind kind;                 // for PrintItem
    double RunSettings::*setting;  // the item, for PrintItem
};

// The options beside the day's events, whose print options are the rows
// of sunEventRows.
const Option options[] = {
    {"/lat", PrintItem, Angle, &RunSettings::latitude},
    {"/latitude", PrintItem, Angle, &RunSettings::latitude},
    {"/lon", PrintItem, Angle, &RunSettings::longitude},
    {"/long", PrintItem, Angle, &RunSettings::longitude},
    {"/longitude", PrintItem, Angle, &RunSettings::longitude},
    {"/timezone", PrintItem, ZoneHours, &RunSettings::zoneMinutes},
    {"/adjust", AdjustZone, None, nullptr},
    {"/dms", WithSeconds, None, nullptr},
    {"/hms", WithSeconds, None, nullptr},
    {"/dm", NoSeconds, None, nullptr},
    {"/hm", NoSeconds, None, nullptr},
    {"/dd", DecimalForm, None, nullptr},
    {"/Symbols", SymbolsOn, None, nullptr},
    {"/NoSymbols", SymbolsOff, None, nullptr},
    {"/precise", PreciseMode, None, nullptr},
    {"/json", JsonForm, None, nullptr},
    {"/strict", StrictMode, None, nullptr},
};

// The other spellings of a request for help, and of one for the version,
// matched like the options.
const char* const helpRequests[] = {"/help", "-h", "--help", "-?"};
const char* const versionRequests[] = {"/version", "--version"};

const char usageRequest[] = "/?";

// Longest zone written as a bare number, in bytes: "10.75" is a zone,
// "10.750" is not.
constexpr std::size_t zoneLengthLimit = 6;
constexpr std::size_t shortestDashedDate = 4;   // more than 3 bytes
constexpr std::size_t shortestPointedDate = 8;  // more than 7 bytes
constexpr double oneSixtieth = 1.0 / 60.0;

const Option* findOption(const char* argument) {
    for (const Option& option : options) {
        if (sameWord(argument, option.text)) return &option;
    }
    return nullptr;
}

const SunEventRow* findEventOption(const char* argument) {
    for (const SunEventRow& row : sunEventRows) {
        if (sameWord(argument, row.option)) return &row;
    }
    return nullptr;
}

void applyOption(const Option& option, RunSettings& settings) {
    switch (option.action) {
    case PrintItem:
        settings.itemKind = option.kind;
        settings.itemSetting = option.setting;
        settings.itemEvent = runNoEvent;
        break;
    case AdjustZone: settings.adjust = 1; break;
    case WithSeconds: settings.decimal = 0; break;
    case NoSeconds:
        settings.decimal = 0;
        settings.showSeconds = 0;
        break;
    case DecimalForm: settings.decimal = 1; break;
    case SymbolsOn: settings.symbols = 1; break;
    case SymbolsOff: settings.symbols = 0; break;
    case PreciseMode: settings.precise = 1; break;
    case JsonForm: settings.json = 1; break;
    case StrictMode: settings.strict = 1; break;
    }
}

void selectEvent(const SunEventRow& row, RunSettings& settings) {
    settings.itemKind = row.kind == SunDegrees ? Angle : row.kind == SunWord ? Word : Time;
    if (sunRowNeedsSolver(row.rule)) settings.precise = 1;
    settings.itemEvent = row.index;
    settings.itemSetting = nullptr;
}

// Each date field keeps the low 16 bits of its number; fields after the
// last one scanned keep their values: an earlier argument's, else today's.
void readDate(const char* argument, char separator, RunSettings& settings) {
    std::uint32_t fields[3] = {0, 0, 0};
    const int stored = scanDate(argument, separator, fields);
    WORD* targets[] = {&settings.date.wYear, &settings.date.wMonth, &settings.date.wDay};
    const int given[] = {runDateYear, runDateMonth, runDateDay};
    for (int i = 0; i < stored; ++i) {
        *targets[i] = static_cast<WORD>(fields[i]);
        settings.dateGiven |= given[i];
    }
}

// A zone, a date with dashes or a date with points; anything else is
// passed over. Returns what "/strict" finds wrong with it, or null.
const char* readFreeForm(const char* argument, RunSettings& settings) {
    const std::size_t length = std::strlen(argument);
    if (argument[0] == '-' || (isDigit(argument[0]) && length < zoneLengthLimit)) {
        settings.zoneMinutes = readDecimal(argument) * minutesPerHour;
        settings.zoneState = TIME_ZONE_ID_UNKNOWN;
        settings.zoneGiven = 1;
        return strictZoneProblem(argument);
    }
    if (holdsAny(argument, "-") && length >= shortestDashedDate) {
        readDate(argument, '-', settings);
        return strictDateProblem(argument, '-');
    }
    if (holdsAny(argument, ".") && length >= shortestPointedDate) {
        readDate(argument, '.', settings);
        return strictDateProblem(argument, '.');
    }
    return strictFitsNoForm;
}

// degrees/minutes/seconds/Q. The degrees' sign does not reach the minutes
// and seconds: -10/30/0/N is -9.5. Without a quadrant nothing changes.
void readDegrees(const char* argument, RunSettings& settings) {
    std::int32_t degrees = 0;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;
    char quadrant = 0;
    scanDegrees(argument, degrees, minutes, seconds, quadrant);
    const double value = degrees + minutes * oneSixtieth + seconds * oneSixtieth * oneSixtieth;
    switch (upperAscii(quadrant)) {
    case 'N': settings.latitude = value; break;
    case 'S': settings.latitude = -value; break;
    case 'E': settings.longitude = value; break;
    case 'W': settings.longitude = -value; break;
    default: break;
    }
}

// A number with a quadrant letter before or after it. The first character
// is skipped unless it is a digit, whatever it is (so -40N is 40 north and
// .5N is 5 north). The sign then comes from the letters alone.
void readCoordinate(const char* argument, RunSettings& settings) {
    const bool latitude = holdsAny(argument, "SsNn");
    const char* number = isDigit(argument[0]) ? argument : argument + 1;
    (latitude ? settings.latitude : settings.longitude) = readDecimal(number);
    if (holdsAny(argument, "Ss")) {
        if (settings.latitude > 0) settings.latitude = -settings.latitude;
    } else if (holdsAny(argument, "Ww")) {
        if (settings.longitude > 0) settings.longitude = -settings.longitude;
    }
}

const char customPairRefusal[] = "DAYMARKS: /altitudeam and /altitudepm need /altitude:DEG\r\n";

bool refuse(const char* refusal) {
    consoleWriteText(consoleState.errorHandle, refusal);
    return false;
}

// The argument as the command line got it, in double quotes, for an error
// line: bytes that would break the line show as '?', and a long one is cut.
void refuseArgument(const char* argument, const char* problem) {
    constexpr std::size_t mostShown = 40;
    char line[mostShown + 128];
    std::size_t at = 0;
    const auto put = [&](const char* text) {
        for (; *text != '\0' && at < sizeof line - 1; ++text) line[at++] = *text;
    };
    put("DAYMARKS: \"");
    std::size_t shown = 0;
    for (; argument[shown] != '\0' && shown < mostShown; ++shown) {
        const unsigned char byte = static_cast<unsigned char>(argument[shown]);
        line[at++] = byte < 0x20 || byte == 0x7F ? '?' : static_cast<char>(byte);
    }
    put(argument[shown] != '\0' ? "...\" " : "\" ");
    put(problem);
    put("\r\n");
    line[at] = '\0';
    consoleWriteText(consoleState.errorHandle, line);
}

template <std::size_t count>
bool isRequest(const char* argument, const char* const (&spellings)[count]) {
    for (const char* spelling : spellings) {
        if (sameWord(argument, spelling)) return true;
    }
    return false;
}


}  // namespace

CommandLineOutcome readCommandLine(int argc, char** argv, RunSettings& settings) {
    // "/strict" holds for the arguments before it too.
    for (int i = 1; i < argc; ++i) {
        if (argv[i] != nullptr && sameWord(argv[i], "/strict")) settings.strict = 1;
    }
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (argument == nullptr) continue;
        if (std::strcmp(argument, usageRequest) == 0) {
            printUsage();
            return UsagePrinted;
        }
        if (isRequest(argument, helpRequests)) {
            printHelp();
            return UsagePrinted;
        }
        if (isRequest(argument, versionRequests)) {
            printVersion();
            return UsagePrinted;
        }
        bool refused = false;
        if (readValueOption(argument, settings, refused)) {
            if (refused) return ArgumentRefused;
            continue;
        }
        if (const Option* option = findOption(argument)) {
            applyOption(*option, settings);
        } else if (const SunEventRow* row = findEventOption(argument)) {
            selectEvent(*row, settings);
        } else {
            const char* problem = nullptr;
            if (!holdsAny(argument, quadrantLetters)) {
                problem = readFreeForm(argument, settings);
            } else if (holdsAny(argument, "/")) {
                readDegrees(argument, settings);
                problem = strictDegreesProblem(argument);
            } else {
                readCoordinate(argument, settings);
                problem = strictCoordinateProblem(argument);
            }
            if (problem != nullptr && settings.strict) {
                refuseArgument(argument, problem);
                return ArgumentRefused;
            }
        }
    }
    const bool asksPair =
        settings.itemEvent == EventAltitudeAm || settings.itemEvent == EventAltitudePm;
    if (asksPair && !settings.customGiven) {
        refuse(customPairRefusal);
        return ArgumentRefused;
    }
    return RunGoesOn;
}
