// Character classes of the command line and the number reader, fixed to the
// "C" locale whatever the user's: digits are '0' to '9' only (no byte from
// 0x80 up), white space is blank, tab, line feed, vertical tab, form feed and
// carriage return.
#pragma once

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

inline bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
