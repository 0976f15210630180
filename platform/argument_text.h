// An argument of the command line in the code page the program writes: the
// console's. The arguments are UTF-8 on both systems (on Windows they are
// taken from the wide command line, which holds every letter the console
// was given, where the ANSI one holds only code page 1252's), and the
// console shows code page 437 (where the degree sign is 0xF8): an argument
// echoed as it came shows "48.85┬░".
#pragma once

#include <cstddef>

// `argument` (or any text of UTF-8: a place's name) turned into the
// console's code page, into `text` (`room` bytes, the terminator among
// them): each character the page has becomes its byte, any other '?'.
// Returns the length.
int platformArgumentText(const char* argument, char* text, std::size_t room);

// The command line's arguments as UTF-8: on Windows from the wide command
// line, split as the runtime splits the ANSI one, into memory that lasts
// as long as the process; on Linux as they are. Leaves them as they are
// when the wide ones cannot be had.
void platformUtf8Arguments(int& argc, char**& argv);

// An environment variable's value as UTF-8 (on Windows from its wide
// value), into `text` (`room` bytes, the terminator among them). Returns
// its length; 0 when it is unset, empty or longer than the room.
std::size_t platformEnvironmentUtf8(const char* name, char* text, std::size_t room);
