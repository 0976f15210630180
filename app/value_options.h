// The options that take a value after a colon: /days:, /altitude:,
// /elevation:, /offset:, /utc: and /at:.
#pragma once

#include "settings/run_settings.h"

// Whether `argument` is one of them, matched up to its colon in any case.
// When it is, its value is read into `settings`, or refused: the refusal,
// one line naming the option and what it takes, is then written on
// standard error and `refused` set.
bool readValueOption(const char* argument, RunSettings& settings, bool& refused);
