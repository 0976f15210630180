// Every option of the command line as data: its name, what it does, the
// reader and range of its value, and its line of the help text. The
// command line, "/strict", the help text, the refusals and the fuzzer all
// read this one table, so an option is added by adding its row.
#pragma once

#include "request/answer_asks.h"
#include "request/run_request.h"

enum class OptionKind : int {
    Flag,     // sets a flag of the request
    Item,     // selects the single item to print
    Value,    // takes a value after ':' (or '=' after two dashes)
    Request,  // prints the help text or the version, and the run ends
    Events,   // where the help text lists the print options of the day's events
};

enum class OptionFlag : int {
    None,
    Adjust,       // apply the daylight bias on daylight time
    WithSeconds,  // sexagesimal form; seconds as they were
    NoSeconds,    // sexagesimal form without seconds
    DecimalForm,  // plain decimal number
    SymbolsOn,
    SymbolsOff,
    Precise,      // events to the half minute, on the clock of the date
    Json,         // the whole answer as one JSON object
    Strict,       // every argument must be understood
    Help,         // a Request: the usage text and the help lines
    Version,      // a Request: the name and version
    Zones,        // a Request: the names "/zone:" takes
    Places,       // a Request with a value: the places a text names
    Wait,         // wait for the selected time
    Next,         // with Wait: the next day on which it is still to come
    Ics,          // the days as a calendar
    Svg,          // the days as a picture
    Watch,        // the day and the Sun live on the console
    Moon,         // the Moon beside the Sun in the answers for programs
    Seasons,      // the year's seasons beside the day in the answers for programs
    Eclipse,      // the next eclipses beside the day in the answers for programs
    Eclipses,     // the eclipses seen over the days, a list of them
};

// Reads the text after the option's colon into the request; false refuses
// it. The value must lie in the row's range, `low` to `high`.
typedef bool (*OptionReader)(const char* value, double low, double high, RunRequest& request);

// Says what a refused value is wrong with, when a fixed text cannot: into
// `problem`, `room` bytes and a terminator. True when the refusal shows
// the option with its colon ("/zone: no zone named ...").
typedef bool (*OptionExplain)(const char* value, double low, double high, char* problem, int room);

struct OptionRow {
    const char* name;  // as the help text shows it; matched in any case
    OptionKind kind;
    OptionFlag flag = OptionFlag::None;  // Flag and Request
    // Item: an event of the day, or a value of the request.
    int event = runNoEvent;
    RunValue value = RunValue::None;
    ItemKind itemKind = ItemKind::None;
    // Value: its reader, its range, the name of the value in the help text
    // and what the refusal says it takes, a format given `low` and `high`.
    OptionReader read = nullptr;
    double low = 0.0;
    double high = 0.0;
    const char* valueName = nullptr;
    const char* takes = nullptr;
    // Else the refusal is "/name: " and what this says of the value.
    OptionExplain explain = nullptr;
    // The help text's line: what it does (a format given `low` and `high`),
    // and the column's text when it is not "/Name" or "/Name:VALUE". The
    // options of the usage text have none.
    const char* help = nullptr;
    const char* helpName = nullptr;
    // The answer it asks for (AskJson for /json), or 0.
    unsigned asks = 0;
};

extern const OptionRow optionRows[];
extern const int optionRowCount;

// The row named `name` (the first `length` bytes), in any case, or null.
const OptionRow* optionNamed(const char* name, int length);

// Writes the help text to standard output: the usage text, then a line for
// each row that has one, in the table's order.
void optionWriteHelp();
