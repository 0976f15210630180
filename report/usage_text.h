// The program's built-in texts: the usage text for "/?" and the version
// for "/version". The help lines of the other options come from the
// command line's table of options.
#pragma once

// Writes the usage text to standard output in one write.
void printUsage();

// Writes "DAYMARKS ", the version and the line end.
void printVersion();

// The version alone ("1.0.0"), for what names its maker.
const char* reportVersion();
