// Reading UTF-8 one character at a time, for the texts that hold letters
// beyond ASCII: the arguments on Linux and on Windows (from the wide
// command line), and the names of places.
#pragma once

// The code point of the sequence at `at` (in a text that a NUL ends) and
// its length in bytes, or 0 for bytes that are not UTF-8: a stray
// continuation byte, a sequence cut short, an overlong form, a surrogate,
// or a point beyond U+10FFFF.
inline int charactersUtf8(const unsigned char* at, unsigned& point) {
    const unsigned first = at[0];
    if (first < 0x80) {
        point = first;
        return 1;
    }
    const int length = first >= 0xF0 && first < 0xF5   ? 4
                       : first >= 0xE0 && first < 0xF0 ? 3
                       : first >= 0xC2 && first < 0xE0 ? 2
                                                       : 0;
    if (length == 0) return 0;
    point = first & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        if ((at[i] & 0xC0) != 0x80) return 0;
        point = point << 6 | (at[i] & 0x3Fu);
    }
    constexpr unsigned least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < least[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
    return length;
}
