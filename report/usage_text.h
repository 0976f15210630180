// The program's built-in help, printed for "/?".
#pragma once

// Writes the usage text to standard output in one write. Returns 0.
int printUsage();
