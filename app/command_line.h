// Reading the command line into the run's settings.
#pragma once

#include "settings/run_settings.h"

// Reads arguments 1 to argc - 1, first to last; later ones overwrite what
// earlier ones set. A print option names the item in settings.itemEvent or
// settings.itemSetting. An argument that fits no form is passed over.
// Returns true when the run goes on, false after "/?" printed the usage text.
bool readCommandLine(int argc, char** argv, RunSettings& settings);
