// Day counts of the proleptic Gregorian calendar, with years counted from
// March so that the leap day falls last (the era arithmetic of Howard
// Hinnant's chrono-compatible date algorithms).
#include "calendar/civil_days.h"

namespace {

// Turns dates into a single count of days and back, so that moving or checking a date becomes
// integer arithmetic. Normalizing a date goes through the count and back; the validity check and
// the day shift build on that. No state is kept between calls.
constexpr long long daysTo1970 = 719468;  // days from 0000-03-01 to 1970-01-01
constexpr long long daysPerEra = 146097;  // 400 Gregorian years
constexpr long long monthsPerYear = 12;

}  // namespace

long long calendarDaysFromCivil(long long year, long long month, long long day) {
    if (month <= 2) --year;
    const long long era = calendarFloorDivide(year, 400);
    const long long yearOfEra = year - era * 400;
    // Month lengths from March follow this line: April 1 gives (153 * 1 + 2) / 5 = 31, May 1 gives
    // 61.
    const long long dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + (day - 1);
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * daysPerEra + dayOfEra - daysTo1970;
}

void calendarCivilFromDays(long long days, long long& year, long long& month, long long& day) {
    days += daysTo1970;
    const long long era = calendarFloorDivide(days, daysPerEra);
    const long long dayOfEra = days - era * daysPerEra;
    // The corrections cancel leap days before dividing: day 1460, a February 29, gives 1459 / 365
    // = 3, where 1460 / 365 would already be year 4.
    const long long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long shifted = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * shifted + 2) / 5 + 1;
    month = shifted < 10 ? shifted + 3 : shifted - 9;
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

void calendarNormalize(long long& year, long long& month, long long& day) {
    const long long years = calendarFloorDivide(month - 1, monthsPerYear);
    // The day is added after counting from the 1st, so zero, negative or overlong days carry
    // across months.
    const long long days = calendarDaysFromCivil(year + years, month - years * monthsPerYear, 1) +
                           (day - 1);
    calendarCivilFromDays(days, year, month, day);
}

bool calendarIsDate(long long year, long long month, long long day) {
    constexpr long long longestMonth = 31;
    if (month < 1 || month > monthsPerYear || day < 1 || day > longestMonth) return false;
    long long y = year;
    long long m = month;
    long long d = day;
    calendarNormalize(y, m, d);
    // With days capped at 31, an overrun reaches only the next month: February 30 becomes March,
    // so comparing months suffices.
    return m == month;  // a day past the month's end runs into the next
}

// Plain division truncates toward zero; here -1 over 400 gives -1, keeping remainders non-negative
// for dates before year 0.
long long calendarFloorDivide(long long a, long long b) { return a >= 0 ? a / b : -((b - 1 - a) / b); }

namespace {

// Days in the month of a real date's year and month.
int monthLength(int year, int month) {
    static constexpr int lengths[monthsPerYear] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : lengths[month - 1];
}

}  // namespace

CivilDate calendarDateAfter(const CivilDate& date, long long days) {
    // Within the month of a real date the answer is the same month: a table
    // writes a date beside every time it holds, nearly all on the date itself.
    if (date.month >= 1 && date.month <= monthsPerYear && date.day >= 1 && days > -date.day) {
        const int length = monthLength(date.year, date.month);
        if (date.day <= length && days <= length - date.day) {
            return {date.year, date.month, date.day + static_cast<int>(days)};
        }
    }
    long long year = date.year;
    long long month = date.month;
    long long day = date.day;
    calendarNormalize(year, month, day);
    calendarCivilFromDays(calendarDaysFromCivil(year, month, day) + days, year, month, day);
    return {static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}
