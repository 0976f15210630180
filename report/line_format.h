// Formatting into the run's text buffer without ever passing its end.
#pragma once

#include <cstddef>

// Characters a printed line may hold before its CR LF; the text buffer has
// one more byte for the terminator.
constexpr int reportLineWidth = 80;

// Formats like snprintf (the conversions c, s, u, f and g, the flag 0, a
// width and a precision) into `buffer`, keeping at most `room` characters
// (reportLineWidth for a line of the text buffer) and a terminator. A text that does not fit is
// cut at `room`; when the whole text would have ended with CR LF, the cut
// text ends with CR LF too, so that no line ever runs into the next. A
// formatting error leaves an empty text. A NaN shows as "nan", never with a
// sign. Returns the length kept.
int reportFormat(char* buffer, int room, const char* format, ...)
#if defined(__GNUC__) && !defined(__MINGW32__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;

// The decimals of the report's numbers, printf's default.
constexpr int reportDecimals = 6;

// Room for any finite double in fixed notation with up to reportMostDecimals
// decimals: 309 integer digits, a sign, a point and the decimals.
constexpr int reportMostDecimals = 20;
constexpr int reportNumberRoom = 400;

// The digits printf's "%.*f" (kind 'f') or "%.*g" (kind 'g') gives for a
// finite `value`, from std::to_chars, uncut and without a terminator, into
// `text` of reportNumberRoom bytes; a precision beyond reportMostDecimals
// is taken as that. Returns the length.
int reportNumber(char* text, double value, char kind, int precision);

// The byte that a Windows console in its OEM code page shows as a degree
// sign; always passed to a "%c" conversion, never written into a format.
constexpr int reportDegreeSign = 248;
