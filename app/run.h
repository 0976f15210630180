// One whole run of DAYMARKS, from the console's opening to its restoring.
#pragma once


// Takes the argument count and vector as the runtime split the command
// line. Returns the exit status: 0 for every run that gets its text buffer,
// the "/?" run included; 2 when an argument is refused; 1 under "/strict"
// when a write failed; -1 when the text buffer cannot be allocated.
int runDaymarks(int argc, char** argv);
