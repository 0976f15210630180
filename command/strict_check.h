// What "/strict" asks of each argument that is not an option: that it is
// read whole, as what it looks like, and names a real place, date or zone.
// Each check is given an argument that the command line has already sorted
// into its form, and returns what is wrong with it, or null.
#pragma once

// The text for an argument that fits no form at all.
extern const char strictFitsNoForm[];

// A zone in hours: a number read whole, within 24 hours of Greenwich.
const char* strictZoneProblem(const char* argument);

// A date of digits and `separator`: year-month or year-month-day, each
// field within its 16 bits, a month of the year and a day of the month.
const char* strictDateProblem(const char* argument, char separator);

// degrees/minutes/seconds/Q: whole numbers, a sign on the degrees alone,
// minutes and seconds below 60, the quadrant letter last, and the angle
// within its range.
const char* strictDegreesProblem(const char* argument);

// A decimal coordinate: a quadrant letter before the number, or after a
// number that starts with a digit; the number read whole and unsigned (the
// letter gives the sign); the angle within its range.
const char* strictCoordinateProblem(const char* argument);
