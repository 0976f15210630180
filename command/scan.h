// The few formatted scans the command line uses ("%d/%d/%d/%c", "%u-%u-%u",
// "%u.%u.%u"), with the C library's rules: a number may have white space and
// a sign before it, a separator must be the very next character, "%c" takes
// the very next character, and only the fields converted before the scan
// stops are stored. Written out here so that every platform reads the same
// and a number too large for its field has a defined value: it saturates
// as strtol and strtoul do at 64 bits and keeps the low 32 bits.
#pragma once

#include <cstdint>

// Degrees, minutes, seconds and quadrant. Returns the count of fields stored.
int scanDegrees(const char* text, std::int32_t& degrees, std::int32_t& minutes,
                std::int32_t& seconds, char& quadrant);

// Three unsigned numbers joined by `separator`. Returns the count stored.
int scanDate(const char* text, char separator, std::uint32_t (&fields)[3]);
