// The program's one number reader, for environment values, zones and
// decimal coordinates.
#pragma once

// Reads the longest prefix of `text` that is a decimal number: leading white
// space, an optional sign, digits with an optional point and fraction, an
// optional exponent ('e' or 'E', an optional sign, digits). The point is
// always '.', whatever the locale. Hexadecimal, infinity and NaN forms are
// not numbers. No number gives 0, carrying the sign that stood before the
// missing digits ("-" gives -0). A number beyond the double range gives an
// infinity of its sign, one below it a zero of its sign; the rest round
// correctly.
double readDecimal(const char* text);

// Reads as readDecimal reads and says where the number ended: `end` just
// past it, or null when `text` does not begin with one.
double readDecimalEnd(const char* text, const char*& end);

// Reads `text` as one decimal number of the same form, with nothing before
// or after it; false, and `value` unspecified, when it is not one.
bool readWholeDecimal(const char* text, double& value);
