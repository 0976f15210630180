// Day numbers counted from the epoch J2000.0 (2000 January 1, 12:00).
#pragma once

// The day number of `hour` (hours from the start of the date, single
// precision) of the date: 0 for 2000-01-01 at 12:00. Every fourth year is a
// leap year, so it follows the Gregorian calendar from 1900-03-01 to
// 2100-02-28. Nothing is validated: month 13 is January of the next year.
// The integer terms stay in 32 bits for any year, month and day that fit
// 16 bits, as those of a date record do.
double dayNumber(int year, int month, int day, float hour);
