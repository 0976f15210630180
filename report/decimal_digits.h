// The decimal digits printf gives for a double, computed here so that every
// platform prints the same bytes whatever its C runtime.
#pragma once

// Writes the magnitude of a finite `value` as printf's "%.*f" (`precision`
// digits after the point) or "%.*g" (`precision` significant digits,
// trailing zeros dropped), without sign or padding, rounded to nearest with
// ties to even on the exact binary value, as glibc does. Returns the length,
// or -1 when the text would not fit `room` bytes.
int reportFixedDigits(double value, int precision, char* text, int room);

// Writes an unsigned number's decimal digits (at most 20) and returns how
// many.
int reportUnsignedDigits(unsigned long long value, char* text);
int reportGeneralDigits(double value, int precision, char* text, int room);
