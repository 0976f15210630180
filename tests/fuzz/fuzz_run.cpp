// libFuzzer target for the whole run: the input becomes an argument vector,
// LATITUDE and LONGITUDE values, a time-zone record and a choice of failing
// allocation or write; the run goes from its entry to the console's close
// in-process with its output captured, and the output is checked.
//
// Input: byte 0 is a set of flags (1 LATITUDE, 2 LONGITUDE, 4 a time-zone
// record, 8 "/precise" as the first argument, the high four bits the
// allocation to fail, 0 for none); byte 1 is
// the write to fail (0 none, 255 every one). The rest is split at NUL bytes
// into fields, taken in order: the LATITUDE value, the LONGITUDE value and
// the zone (bias, standard bias and daylight bias as the first three bytes,
// signed, in units of 30 minutes; the result as the fourth, modulo 4; the
// standard name and then the daylight name as two more fields), each only
// when its flag is set; then the arguments. An argument that begins with
// the byte 1 becomes an option that takes a value, chosen by its second
// byte, with the rest as the value ("\x01\x06-30" is "/offset:-30",
// "\x01\x07-30" "--offset=-30"), so that every such option meets random
// values in both spellings.
#include "app/answers.h"
#include "command/option_table.h"
#include "app/run.h"
#include "console/console.h"
#include "platform/posix/test_hooks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr std::size_t mostArguments = 4096;

constexpr char valueMark = 1;

std::string lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return text;
}

// The options of the table that take a value, as "/name:".
std::vector<std::string> valueOptions() {
    std::vector<std::string> options;
    for (int i = 0; i < optionRowCount; ++i) {
        if (optionRows[i].kind == OptionKind::Value) options.push_back("/" + lowered(optionRows[i].name) + ":");
    }
    return options;
}

// An argument that begins with the mark becomes an option that takes a
// value, spelt with a slash or, when the chooser byte is odd, two dashes.
std::string argumentOf(const std::string& field) {
    if (field.size() < 2 || field[0] != valueMark) return field;
    static const std::vector<std::string> options = valueOptions();
    const unsigned char chooser = static_cast<unsigned char>(field[1]);
    const std::string& option = options[(chooser / 2) % options.size()];
    if (chooser % 2 == 0) return option + field.substr(2);
    return "--" + option.substr(1, option.size() - 2) + "=" + field.substr(2);
}

// The options that choose an answer of the table ("/wait", "/svg"): each
// may be refused beside another, and the answers for programs read their
// arguments strictly.
std::vector<std::string> answerOptions() {
    std::vector<std::string> options;
    for (int i = 0; i < answerCount(); ++i) {
        const AnswerName answer = answerName(i);
        if (answer.name[0] == '/') options.push_back(answer.name);
    }
    return options;
}

// Whether an argument may be refused: an option that takes a value, a
// spelling after two dashes, an answer's option, one of the pair that
// needs /altitude:, a shape of the wait without it, what adds to a whole
// answer, or anything under /strict.
bool mayBeRefused(const std::string& argument) {
    const std::string word = lowered(argument);
    static const std::vector<std::string> options = valueOptions();
    static const std::vector<std::string> answers = answerOptions();
    for (const std::string& option : options) {
        if (word.rfind(option, 0) == 0) return true;
    }
    for (const std::string& answer : answers) {
        if (word == answer) return true;
    }
    // What adds to a whole answer is refused alone, and /azimuthtime
    // without /azimuth:.
    return word.rfind("--", 0) == 0 || word == "/altitudeam" || word == "/altitudepm" ||
           word == "/strict" || word == "/next" || word == "/moon" || word == "/seasons" || word == "/eclipse" ||
           word == "/azimuthtime" ||
           word == "/zones";  // without a zone database
}

// Whether an option is among the arguments, after a slash or two dashes.
bool hasOption(const std::vector<std::string>& arguments, const std::string& name) {
    for (const std::string& argument : arguments) {
        const std::string word = lowered(argument);
        if (word == "/" + name || word == "--" + name) return true;
    }
    return false;
}

bool hasStrict(const std::vector<std::string>& arguments) { return hasOption(arguments, "strict"); }

// The request the run answers when the arguments hold several: the first
// of the usage text, the help, the version and the zones, by its name
// ("usage", "help", "version", "zones"), or "" for none.
std::string firstRequest(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        const std::string word = lowered(argument);
        if (argument == "/?") return "usage";
        if (word == "/help" || word == "--help" || word == "-h" || word == "-?") return "help";
        if (word == "/version" || word == "--version") return "version";
        if (word == "/zones" || word == "--zones") return "zones";
    }
    return "";
}
constexpr std::size_t lineWidth = 80;

struct Fields {
    const std::uint8_t* at;
    const std::uint8_t* end;
    bool more() const { return at < end; }
    std::string next() {
        const std::uint8_t* stop = at;
        while (stop < end && *stop != 0) ++stop;
        std::string field(reinterpret_cast<const char*>(at), static_cast<std::size_t>(stop - at));
        at = stop < end ? stop + 1 : end;
        return field;
    }
};

void setVariable(const char* name, bool set, Fields& fields) {
    if (set) {
        setenv(name, fields.next().c_str(), 1);
    } else {
        unsetenv(name);
    }
}

// A zone name as the system gives one: printable, at most 31 characters
// and a terminator. Some characters lie outside the ANSI code page.
void copyName(WCHAR* to, const std::string& from) {
    std::size_t length = 0;
    for (std::size_t i = 0; length < 31 && i < from.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(from[i]);
        if (byte < 0x20 || byte == 0x7F) continue;
        to[length++] = byte < 0xF0 ? byte : static_cast<WCHAR>(0x2000 + byte);
    }
    to[length] = 0;
}

void injectZone(bool given, Fields& fields) {
    if (!given) {
        testSetTimeZone(nullptr, 0);
        return;
    }
    const std::string numbers = fields.next() + std::string(4, '\0');
    TIME_ZONE_INFORMATION zone{};
    zone.Bias = static_cast<std::int8_t>(numbers[0]) * 30;
    zone.StandardBias = static_cast<std::int8_t>(numbers[1]) * 30;
    zone.DaylightBias = static_cast<std::int8_t>(numbers[2]) * 30;
    const DWORD results[] = {TIME_ZONE_ID_UNKNOWN, TIME_ZONE_ID_STANDARD, TIME_ZONE_ID_DAYLIGHT,
                             TIME_ZONE_ID_INVALID};
    copyName(zone.StandardName, fields.next());
    copyName(zone.DaylightName, fields.next());
    testSetTimeZone(&zone, results[static_cast<unsigned char>(numbers[3]) % 4]);
}

void fail(const char* why, const std::string& output) {
    std::fprintf(stderr, "%s\n", why);
    std::fwrite(output.data(), 1, output.size(), stderr);
    std::abort();
}

// The report and the usage text: CR LF lines of at most 80 characters,
// but for the zenith line, which is two rows of 80 at most.
void checkLines(const std::string& output) {
    static const char zenithLabel[] = "     Zenith (noon):";
    std::size_t start = 0;
    while (start < output.size()) {
        const std::size_t end = output.find("\r\n", start);
        if (end == std::string::npos) fail("a line without its CR LF", output);
        const bool zenith = output.compare(start, sizeof zenithLabel - 1, zenithLabel) == 0;
        if (end - start > (zenith ? 2 * lineWidth : lineWidth)) fail("a line too long", output);
        if (output.find_first_of("\r\n", start) != end) fail("a stray CR or LF", output);
        start = end + 2;
    }
}

// Whether the report's place or zone rows (its first seven lines) show a
// value that is not finite.
bool placeNotFinite(const std::string& output) {
    std::size_t end = 0;
    for (int line = 0; line < 7 && end != std::string::npos; ++line) end = output.find("\r\n", end + 2);
    const std::string head = output.substr(0, end);
    return head.find("inf") != std::string::npos || head.find("nan") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("TZ", "UTC", 1);
    // A wait moves the tests' clock instead of waiting.
    setenv("DAYMARKS_FAKE_CLOCK", "1798761600", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::uint8_t flags = data[0];
    const std::uint8_t failingWrite = data[1];
    Fields fields = {data + 2, data + size};
    setVariable("LATITUDE", flags & 1, fields);
    setVariable("LONGITUDE", flags & 2, fields);
    injectZone(flags & 4, fields);

    std::vector<std::string> arguments = {"daymarks"};
    const bool precise = (flags & 8) != 0;
    if (precise) arguments.push_back("/precise");
    while (fields.more() && arguments.size() < mostArguments) {
        std::string argument = argumentOf(fields.next());
        // "/watch" waits for a key on a terminal, and the fuzzer may run on
        // one: it is left out, as the arguments of a run that never ends.
        const std::string word = lowered(argument);
        if (word == "/watch" || word == "--watch") continue;
        arguments.push_back(argument);
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::string output;
    std::string error;
    consoleState = ConsoleState{};
    testCaptureOutput(&output, &error);
    testFailAllocation(flags >> 4);
    testFailWrite(failingWrite == 255 ? -1 : failingWrite);
    const int status = runDaymarks(static_cast<int>(arguments.size()), argv.data());
    testCaptureOutput(nullptr, nullptr);
    testFailAllocation(0);
    testFailWrite(0);

    // A refused value ends the run with 2, one line on standard error and
    // nothing on standard output.
    bool refusable = false;
    for (const std::string& argument : arguments) refusable = refusable || mayBeRefused(argument);
    if (status == 2) {
        if (!refusable) fail("status 2 without an option that may be refused", error);
        if (!output.empty()) fail("output before a refusal", output);
        if (failingWrite == 0 && (error.empty() || error.find("\r\n") != error.size() - 2)) {
            fail("a refusal that is not one line", error);
        }
        return 0;
    }
    // Under /strict a failed write makes the status 1.
    // "/is:" answers 1 when the phase is none of those named, and writes nothing.
    bool asksPhase = false;
    for (const std::string& argument : arguments) {
        const std::string word = lowered(argument);
        asksPhase = asksPhase || word.rfind("/is:", 0) == 0 || word.rfind("--is=", 0) == 0;
    }
    asksPhase = asksPhase && firstRequest(arguments).empty();  // the usage text, the help... win
    if (asksPhase && (status == 0 || status == 1) && (!output.empty() || !error.empty()) && failingWrite == 0) {
        fail("/is: with output", output + error);
    }
    if (status == 1 && !(hasStrict(arguments) && failingWrite != 0) && !asksPhase) {
        fail("status 1 without /strict and a failed write", output);
    }
    // A wait whose time had passed, or does not come: one line on standard
    // error, nothing on standard output.
    const bool waits = hasOption(arguments, "wait");
    if (status == 3 || status == 4) {
        if (!waits) fail("status 3 or 4 without /wait", output);
        if (!output.empty()) fail("output before a wait that ends at once", output);
        if (failingWrite == 0 && (error.empty() || error.find("\r\n") != error.size() - 2)) {
            fail("a missed wait that is not one line", error);
        }
        return 0;
    }
    if (status != 0 && status != 1 && status != -1) fail("an exit status other than 0 to 4 and -1", output);
    if (status == -1 && (flags >> 4) == 0) fail("-1 without a failed allocation", output);
    if (status == -1 && !output.empty()) fail("output before the -1 exit", output);
    if (failingWrite != 0) return 0;  // a failed write leaves partial output and error lines
    if (!error.empty()) fail("standard error without a failed write", error);
    if (status == -1) return 0;
    if (output.rfind("{", 0) == 0 || output.rfind("date,", 0) == 0 || output.rfind("time,", 0) == 0) {
        // JSON Lines, a table of days or the Sun's path: whole lines, each
        // ended by CR LF.
        if (output.size() < 2 || output.compare(output.size() - 2, 2, "\r\n") != 0) {
            fail("an answer for programs without its last line end", output);
        }
        return 0;
    }
    if (firstRequest(arguments) == "zones") {
        // The names of zones, a line each.
        if (!output.empty() && output.compare(output.size() - 2, 2, "\r\n") != 0) {
            fail("a list of zones without its last line end", output);
        }
        return 0;
    }
    if (output.rfind("<?xml", 0) == 0) {
        static const std::string end = "</svg>\n";
        if (output.size() < end.size() || output.compare(output.size() - end.size(), end.size(), end) != 0) {
            fail("a picture without its end", output);
        }
        return 0;
    }
    if (output.rfind("BEGIN:VCALENDAR\r\n", 0) == 0) {
        static const std::string end = "END:VCALENDAR\r\n";
        if (output.size() < end.size() || output.compare(output.size() - end.size(), end.size(), end) != 0) {
            fail("a calendar without its end", output);
        }
        return 0;
    }
    if (output.rfind("DAYMARKS ", 0) == 0) {
        if (output.find("\r\n") != output.size() - 2) fail("a version that is not one line", output);
        return 0;
    }
    if (output.rfind("\r\nDaymarks\r\n", 0) == 0 || output.rfind("Prints the Daymarks", 0) == 0) {
        checkLines(output);
        if (precise && output.find("nan") != std::string::npos && !placeNotFinite(output)) {
            fail("not a number from a finite place, date and zone", output);
        }
    } else {
        if (output.find_first_of("\r\n") != std::string::npos) fail("a line end in an item", output);
        if (output.size() > lineWidth) fail("an item over 80 characters", output);
        if (output.empty()) fail("no item", output);
    }
    return 0;
}
