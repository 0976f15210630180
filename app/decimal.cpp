// Decimal conversion. The C library's strtod is not used: it follows the
// locale's decimal point and reads hexadecimal, infinity and NaN forms. The
// number's extent is found here and std::from_chars rounds it correctly.
#include "app/decimal.h"

#include "app/characters.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace {

// An exponent beyond this decides nothing more: a few hundred already puts
// the value past either end of the double range.
constexpr long exponentSaturation = 100000000;

}  // namespace

double readDecimal(const char* text) {
    const char* at = text;
    while (isSpace(*at)) ++at;
    bool negative = false;
    if (*at == '+' || *at == '-') {
        negative = *at == '-';
        ++at;
    }
    const char* start = at;
    long digitsBeforeFirst = 0;  // digits from the start to the first non-zero one
    bool anyNonZero = false;
    long integerDigits = 0;
    const char* end = at;
    while (isDigit(*end)) {
        if (!anyNonZero && *end != '0') anyNonZero = true;
        if (!anyNonZero) ++digitsBeforeFirst;
        ++integerDigits;
        ++end;
    }
    long fractionDigits = 0;
    long leadingFractionZeros = 0;
    if (*end == '.') {
        const char* fraction = end + 1;
        while (isDigit(*fraction)) {
            if (!anyNonZero) {
                if (*fraction != '0') {
                    anyNonZero = true;
                } else {
                    ++leadingFractionZeros;
                }
            }
            ++fractionDigits;
            ++fraction;
        }
        if (integerDigits + fractionDigits > 0) end = fraction;
    }
    const double zero = negative ? -0.0 : 0.0;
    if (integerDigits + fractionDigits == 0) return zero;
    // An exponent counts only when digits follow its letter and sign. Its
    // value, saturated, is kept for a number out of the double's range.
    long exponentValue = 0;
    if (*end == 'e' || *end == 'E') {
        const char* exponent = end + 1;
        const bool exponentNegative = *exponent == '-';
        if (*exponent == '+' || *exponent == '-') ++exponent;
        if (isDigit(*exponent)) {
            for (; isDigit(*exponent); ++exponent) {
                if (exponentValue < exponentSaturation) {
                    exponentValue = exponentValue * 10 + (*exponent - '0');
                }
            }
            if (exponentNegative) exponentValue = -exponentValue;
            end = exponent;
        }
    }
    if (!anyNonZero) return zero;
    double value = 0.0;
    const std::from_chars_result result = std::from_chars(start, end, value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double. The value's decimal magnitude
        // decides which: its integer digits from the first non-zero one (or
        // minus the zeros after the point), plus the exponent.
        long magnitude = integerDigits - digitsBeforeFirst;
        if (magnitude == 0) magnitude = -leadingFractionZeros;
        if (magnitude > exponentSaturation) magnitude = exponentSaturation;
        if (magnitude < -exponentSaturation) magnitude = -exponentSaturation;
        const bool large = magnitude + exponentValue > 0;
        value = large ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}
