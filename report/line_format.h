// Formatting into the run's text buffer without ever passing its end.
#pragma once

#include "report/fixed_digits.h"

#include <cstddef>

// Characters a printed line may hold before its CR LF; the text buffer has
// one more byte for the terminator.
constexpr int reportLineWidth = 80;

// Formats like snprintf (the conversions c, s, u, f and g, the flag 0, a
// width and a precision) into `buffer`, keeping at most `room` characters
// (at most reportLineWidth) and a terminator. A text that does not fit is
// cut at `room`; when the whole text would have ended with CR LF, the cut
// text ends with CR LF too, so that no line ever runs into the next. A
// formatting error leaves an empty text. A NaN shows as "nan", never with a
// sign. Returns the length kept.
int reportFormat(char* buffer, int room, const char* format, ...)
#if defined(__GNUC__) && !defined(__MINGW32__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;

// What reportFormat gives for "%0*.f" with `width` and `value`, without
// parsing a format: the sexagesimal fields, which a year's table prints by
// the thousands, take this way.
int reportZeroFilled(char* buffer, int room, double value, int width);

// The byte that a Windows console in its OEM code page shows as a degree
// sign; always passed to a "%c" conversion, never written into a format.
constexpr int reportDegreeSign = 248;
