// Fixed-notation digits of a double, exactly as printf's "%.*f" gives them.
#pragma once

// The decimals of the report's numbers, printf's default.
constexpr int reportDecimals = 6;

// Room for any finite double in fixed notation with up to reportMostDecimals
// decimals: 309 integer digits, a sign, a point and the decimals.
constexpr int reportMostDecimals = 20;
constexpr int reportNumberRoom = 400;

// The digits "%.*f" gives for a finite `value` with `decimals` decimals (at
// most reportMostDecimals), uncut, into `text` of reportNumberRoom bytes,
// with no terminator: rounded from the exact binary value, half to even.
// Returns the length.
int reportFixed(char* text, double value, int decimals);
