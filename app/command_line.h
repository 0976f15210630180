// Reading the command line into the run's settings.
#pragma once

#include "settings/run_settings.h"

// Reads arguments 1 to argc - 1, first to last; later ones overwrite what
// earlier ones set. A print option names the item in settings.itemEvent or
// settings.itemSetting. An argument that fits no form is passed over.
// A bad value of an option that takes one ("/days:0") is refused: one line
// on standard error, and the run ends with status 2 before any output.
enum CommandLineOutcome : int {
    RunGoesOn = 0,
    UsagePrinted = 1,     // "/?" printed the usage text; the run ends with 0
    ArgumentRefused = 2,  // the refusal is written; the run ends with 2
};
CommandLineOutcome readCommandLine(int argc, char** argv, RunSettings& settings);
