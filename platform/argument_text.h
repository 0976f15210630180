// An argument of the command line in the code page the program writes: the
// console's. Windows hands a program its command line in the ANSI code page
// (1252 in the west, where "48.85°" holds 0xB0), Linux in UTF-8, and the
// console shows code page 437 (where the degree sign is 0xF8): an argument
// echoed as it came shows "48.85░" or "48.85┬░".
#pragma once

#include <cstddef>

// `argument` turned into the console's code page, into `text` (`room`
// bytes, the terminator among them): each character the page has becomes
// its byte, any other '?'. Returns the length.
int platformArgumentText(const char* argument, char* text, std::size_t room);
