// The program's built-in help: the usage text for "/?", the help for
// "/help" and its other spellings, the version for "/version".
#pragma once

// Writes the usage text to standard output in one write. Returns 0.
int printUsage();

// Writes the usage text and then one line for each option it leaves out.
// Returns 0.
int printHelp();

// Writes "DAYMARKS ", the version and the line end. Returns 0.
int printVersion();
