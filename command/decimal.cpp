// Decimal conversion by the rules of the command line: no hexadecimal,
// infinity or NaN forms, and '.' as the point whatever the locale. The
// extent of the number is found here; std::from_chars, which rounds
// correctly and ignores the locale, gives its value on every platform.
#include "command/decimal.h"

#include "characters/characters.h"

#include <charconv>
#include <limits>

namespace {

// An exponent beyond this decides nothing more: a few hundred already puts
// the value past either end of the double range.
constexpr long exponentSaturation = 100000000;

const char* skipDigits(const char* at) {
    while (isDigit(*at)) ++at;
    return at;
}

// Whether a number that lies outside the double range lies above it: its
// first significant digit stands before the point, counting the exponent.
bool aboveRange(const char* digits, const char* end) {
    long order = 0;  // the first significant digit's place; 1 is the units
    bool seenPoint = false;
    bool seenDigit = false;
    const char* at = digits;
    for (; at < end && *at != 'e' && *at != 'E'; ++at) {
        if (*at == '.') {
            seenPoint = true;
        } else if (seenDigit) {
            if (!seenPoint && order < exponentSaturation) ++order;
        } else if (*at != '0') {
            seenDigit = true;
            if (!seenPoint) order = 1;
        } else if (seenPoint) {
            --order;  // a zero between the point and the first digit
        }
    }
    long exponent = 0;
    if (at < end) {  // the exponent, known to be well formed
        ++at;
        const bool negative = *at == '-';
        if (*at == '+' || *at == '-') ++at;
        for (; at < end; ++at) {
            if (exponent < exponentSaturation) exponent = exponent * 10 + (*at - '0');
        }
        if (negative) exponent = -exponent;
    }
    return order + exponent > 0;
}

// The number at the start of `text`; `end` is set past it, and `anyDigit`
// says whether there was one.
double scanDecimal(const char* text, const char*& end, bool& anyDigit) {
    const char* at = text;
    while (isSpace(*at)) ++at;
    const bool negative = *at == '-';
    if (*at == '+' || *at == '-') ++at;
    const char* digits = at;
    at = skipDigits(at);
    anyDigit = at != digits;
    if (*at == '.') {
        const char* fraction = at + 1;
        at = skipDigits(fraction);
        anyDigit = anyDigit || at != fraction;
    }
    // No digits: no number, a zero of the sign that stood.
    const double zero = negative ? -0.0 : 0.0;
    end = at;
    if (!anyDigit) return zero;
    // An exponent counts only when digits follow its letter and sign.
    if (*at == 'e' || *at == 'E') {
        const char* e = at + 1;
        if (*e == '+' || *e == '-') ++e;
        if (isDigit(*e)) at = skipDigits(e);
    }
    end = at;
    double value = 0.0;
    const std::from_chars_result r = std::from_chars(digits, at, value, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        value = aboveRange(digits, at) ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (r.ec != std::errc{}) {
        value = 0.0;
    }
    return negative ? -value : value;
}

}  // namespace

double readDecimal(const char* text) {
    const char* end = text;
    bool anyDigit = false;
    return scanDecimal(text, end, anyDigit);
}

double readDecimalEnd(const char* text, const char*& end) {
    bool anyDigit = false;
    const double value = scanDecimal(text, end, anyDigit);
    if (!anyDigit) end = nullptr;
    return value;
}

bool readWholeDecimal(const char* text, double& value) {
    if (isSpace(*text)) return false;
    const char* end = text;
    bool anyDigit = false;
    value = scanDecimal(text, end, anyDigit);
    return anyDigit && *end == '\0';
}
