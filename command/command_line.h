// Reading the command line into the request.
#pragma once

#include "request/run_request.h"

// Reads arguments 1 to argc - 1, first to last; later ones overwrite what
// earlier ones set. An option is matched by its name in the table of
// options, after a slash ("/days:7") or two dashes ("--days=7"); an
// argument that is neither, nor a place, date or zone, is passed over
// (refused under "/strict"). A bad value, a name after two dashes that is
// no option, and under "/strict" an argument not understood are refused:
// one line on standard error, and nothing more is read.
enum class CommandLineOutcome : int {
    RunGoesOn = 0,
    Answered = 1,  // "/?", the help or the version is printed; the run ends with 0
    Refused = 2,   // the refusal is written; the run ends with status 2
};
// The first `fromVariable` arguments after the program's name came from
// the variable DAYMARKS, which a refusal of one of them names.
CommandLineOutcome readCommandLine(int argc, char** argv, RunRequest& request, int fromVariable = 0);

// The variable whose words come before the command line's.
constexpr char commandLineVariable[] = "DAYMARKS";

// Writes to standard error, one line each, the arguments of the last
// reading that "/strict" would have refused, how they were read and what
// to write instead ("DAYMARKS: "48.85" was read as a zone of 48.85 hours
// west; for a latitude write 48.85N"): the words a person at a console
// gets, and a batch file's files and pipes do not.
void commandLineWriteNotes();
