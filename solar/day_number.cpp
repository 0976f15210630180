// Day number from a calendar date, in integer arithmetic with divisions that
// truncate toward zero (the short form of the almanac's day count).
#include "solar/day_number.h"

#include "calendar/time_units.h"

namespace {

constexpr double epochOffset = 730531.5;  // the count at 2000-01-01 12:00 is 0

}  // namespace

double dayNumber(int year, int month, int day, float hour) {
    const int x = year + (month + 9) / 12;
    const int j = 367 * year - (7 * x) / 4 + (275 * month) / 9 + day;
    return (j - epochOffset) + hour / hoursPerDay;
}
