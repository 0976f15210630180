// Decimal conversion by the rules of the command line: no hexadecimal,
// infinity or NaN forms, and '.' as the point whatever the locale. The
// digits are gathered here and decimal_value.cpp rounds them correctly, so
// every platform reads the same value.
#include "app/decimal.h"

#include "app/characters.h"
#include "app/decimal_value.h"

namespace {

// An exponent beyond this decides nothing more: a few hundred already puts
// the value past either end of the double range.
constexpr long exponentSaturation = 100000000;

// The significant digits of a number, the first decimalKeptDigits of them.
struct Significand {
    char digit[decimalKeptDigits];
    long count;
    long dropped;  // digits past the kept ones, before the point
    bool more;     // a non-zero digit was dropped
};

void takeDigit(Significand& s, char c, bool beforePoint) {
    if (s.count == 0 && c == '0') return;  // leading zeros
    if (s.count < decimalKeptDigits) {
        s.digit[s.count++] = c;
    } else {
        if (beforePoint) ++s.dropped;
        s.more = s.more || c != '0';
    }
}

}  // namespace

double readDecimal(const char* text) {
    const char* at = text;
    while (isSpace(*at)) ++at;
    const bool negative = *at == '-';
    if (*at == '+' || *at == '-') ++at;
    Significand s{};
    long fractionTaken = 0;  // kept digits after the point, and zeros before them
    bool anyDigit = false;
    for (; isDigit(*at); ++at) {
        anyDigit = true;
        takeDigit(s, *at, true);
    }
    if (*at == '.') {
        for (++at; isDigit(*at); ++at) {
            anyDigit = true;
            const long before = s.count;
            takeDigit(s, *at, false);
            if (s.count > before || (s.count == 0)) ++fractionTaken;
        }
    }
    const double zero = negative ? -0.0 : 0.0;
    // No digits: no number, a zero of the sign that stood.
    if (!anyDigit) return zero;
    // An exponent counts only when digits follow its letter and sign.
    long exponent = 0;
    if (*at == 'e' || *at == 'E') {
        const char* e = at + 1;
        const bool exponentNegative = *e == '-';
        if (*e == '+' || *e == '-') ++e;
        for (; isDigit(*e); ++e) {
            if (exponent < exponentSaturation) exponent = exponent * 10 + (*e - '0');
        }
        if (exponentNegative) exponent = -exponent;
    }
    if (s.count == 0) return zero;
    const double value = decimalValue(s.digit, s.count, exponent + s.dropped - fractionTaken, s.more);
    return negative ? -value : value;
}
