// Fixed-notation digits. std::to_chars gives them exactly, but at a few
// hundred instructions a number, and a year's table prints thousands; the
// report's numbers are small, so most take a short way that gives the same
// digits: scale to an integer with the product's rounding error kept, round
// that exact product half to even, and print the integer. The rest, and
// every case the short way cannot prove, go to std::to_chars.
#include "report/fixed_digits.h"

#include <charconv>
#include <cmath>

namespace {

// Powers of ten that a double holds exactly, for the scale.
constexpr double powersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8,
                                  1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr int mostShortDecimals = 15;
// Below 2^52 a double's fraction steps by 1/2 or less, so the scaled
// value's distance to its nearest integer is exact.
constexpr double mostScaled = 4503599627370496.0;  // 2^52
// Veltkamp's constant, 2^27 + 1, splits a double into two 26-bit halves.
constexpr double splitter = 134217729.0;

// The rounding error of a * b, exactly (Dekker's product): a * b is
// exactly (the rounded product) + this.
double productError(double a, double b, double product) {
    const double aScaled = splitter * a;
    const double aHigh = aScaled - (aScaled - a);
    const double aLow = a - aHigh;
    const double bScaled = splitter * b;
    const double bHigh = bScaled - (bScaled - b);
    const double bLow = b - bHigh;
    return ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow;
}

// The digits of `value` (finite, |value| * 10^decimals below 2^52) with
// `decimals` decimals; false when the short way does not apply.
bool shortFixed(char* text, double value, int decimals, int& length) {
    if (decimals > mostShortDecimals) return false;
    const double scale = powersOfTen[decimals];
    const double magnitude = std::fabs(value);
    const double scaled = magnitude * scale;
    if (!(scaled < mostScaled)) return false;
    // A product near the subnormals loses its error term; such a value
    // rounds to zero whatever the error, unless it is the tie itself,
    // which is far from there.
    const double error = magnitude < 1e-250 ? 0.0 : productError(magnitude, scale, scaled);
    double whole = std::nearbyint(scaled);  // to nearest, half to even
    const double offset = scaled - whole;   // exact: see mostScaled
    // Only a product that rounded to a half can be moved by its error.
    if (offset == 0.5 && error > 0) whole += 1;
    if (offset == -0.5 && error < 0) whole -= 1;
    unsigned long long n = static_cast<unsigned long long>(whole);
    char digits[32];
    int at = static_cast<int>(sizeof digits);
    for (int i = 0; i < decimals; ++i) {
        digits[--at] = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    if (decimals > 0) digits[--at] = '.';
    do {
        digits[--at] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    if (std::signbit(value)) digits[--at] = '-';
    length = static_cast<int>(sizeof digits) - at;
    for (int i = 0; i < length; ++i) text[i] = digits[at + i];
    return true;
}

}  // namespace

int reportFixed(char* text, double value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (decimals > reportMostDecimals) decimals = reportMostDecimals;
    int length = 0;
    if (shortFixed(text, value, decimals, length)) return length;
    const std::to_chars_result r =
        std::to_chars(text, text + reportNumberRoom, value, std::chars_format::fixed, decimals);
    return r.ec == std::errc{} ? static_cast<int>(r.ptr - text) : 0;
}
