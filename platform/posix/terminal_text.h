// What a Linux terminal is shown of the program's 8-bit console text.
#pragma once

#include <cstddef>

// Whether the user's locale (LC_ALL, else LC_CTYPE, else LANG) names UTF-8.
bool terminalWantsUtf8();

// Writes the bytes to a terminal as a Windows console in code page 437
// shows them: bytes below 0x80 as they are, the others as the UTF-8 of the
// same character. Returns the count of the caller's bytes written.
std::size_t terminalWriteCodePage437(int fd, const unsigned char* bytes, std::size_t count);

// Writes the UTF-8 of a code point below 0x10000 at `to`; returns its length.
std::size_t terminalUtf8(unsigned point, unsigned char* to);
