// Character classes of the command line and the number reader, fixed to the
// "C" locale whatever the user's: digits are '0' to '9' only (no byte from
// 0x80 up), white space is blank, tab, line feed, vertical tab, form feed and
// carriage return.
#pragma once

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

inline bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Upper-casing changes 'a' to 'z' only, and lower-casing 'A' to 'Z' only.
inline char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
inline char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Two words alike but for the case of their letters.
inline bool sameWord(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        if (upperAscii(*a) != upperAscii(*b)) return false;
    }
    return *a == *b;
}

// Whether `text` holds any of `characters`.
inline bool holdsAny(const char* text, const char* characters) {
    for (; *text != '\0'; ++text) {
        for (const char* c = characters; *c != '\0'; ++c) {
            if (*text == *c) return true;
        }
    }
    return false;
}

// The quadrant letters of a coordinate.
constexpr char quadrantLetters[] = "NSEWnsew";
inline bool isQuadrantLetter(char c) {
    for (const char* q = quadrantLetters; *q != '\0'; ++q) {
        if (c == *q) return true;
    }
    return false;
}
