// Dates of the proleptic Gregorian calendar as counts of days: the one
// calendar of the program, below every layer that needs it (the solar
// computation, the command line and the Linux stand-in alike).
#pragma once

// A date of the calendar as the command line gives it: nothing is checked,
// so month 13 or day 0 may stand here (calendarNormalize brings them in).
struct CivilDate {
    int year;
    int month;  // 1 to 12 in a real date
    int day;    // 1 to 31 in a real date
};

// Days from 1970-01-01 to a date (month 1 to 12).
long long calendarDaysFromCivil(long long year, long long month, long long day);

// The date of a count of days from 1970-01-01: the inverse of the above.
void calendarCivilFromDays(long long days, long long& year, long long& month, long long& day);

// The same date with its month brought into 1 to 12 and its day into the
// month, counting on across months and years: month 13 is January of the
// next year, day 0 the last day of the month before.
void calendarNormalize(long long& year, long long& month, long long& day);

// Whether a year, month and day name a real date: month 1 to 12, and a day
// the month has.
bool calendarIsDate(long long year, long long month, long long day);

// The date brought into the calendar as calendarNormalize brings it, then
// moved by `days`.
CivilDate calendarDateAfter(const CivilDate& date, long long days);

// a / b rounded down, for b > 0.
long long calendarFloorDivide(long long a, long long b);
