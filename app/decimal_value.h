// The double nearest a decimal number, found here so that every platform
// reads the same value whatever its C runtime.
#pragma once

// Significant digits a number is read to: a double's exact value, and so
// every midpoint between two doubles, has fewer than this.
constexpr long decimalKeptDigits = 800;

// The double nearest digits * 10^exponent, ties to the even significand:
// `digits` holds `count` decimal digits ('0' to '9', at most
// decimalKeptDigits of them), `more` says that non-zero digits followed
// them, and `exponent` is a power of ten (saturated by the caller). Too
// large gives infinity, too small zero; never negative.
double decimalValue(const char* digits, long count, long exponent, bool more);
