// Exact decimal digits of a double. A double is m * 2^e with m below 2^53,
// so its value is a finite decimal: for e < 0 the fraction r / 2^k (k = -e)
// is r * 5^k / 10^k. Ordinary values (an exponent of -63 or more, ten
// decimals or fewer) take 128-bit integer arithmetic; the rest take a big
// integer in base 10^9 that holds every digit, and are rounded on those.
#include "report/decimal_digits.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

typedef unsigned __int128 Wide;

constexpr int mostFastDecimals = 9;   // 10^9 < 2^30 keeps r * 10^N within 128 bits
constexpr int mostFastShift = 63;     // r < 2^63
constexpr int significandBits = 53;
constexpr std::uint32_t limbBase = 1000000000;  // digits per limb: 9
constexpr int digitsPerLimb = 9;
// 2^53 * 5^1074 < 10^768: 86 limbs; 2^1024 < 10^309: 35 limbs.
constexpr int mostLimbs = 90;
// Every digit of a double: 309 before the point, 1074 after.
constexpr int mostDigits = 1400;
constexpr int generalLowestExponent = -4;  // %g keeps the f style from 10^-4 up

const std::uint64_t powersOfTen[] = {1ull,         10ull,         100ull,         1000ull,
                                     10000ull,     100000ull,     1000000ull,     10000000ull,
                                     100000000ull, 1000000000ull, 10000000000ull};

// m and e of a finite, non-negative double: value = m * 2^e, read from
// its IEEE 754 bits (a biased 11-bit exponent and 52 stored bits).
void decompose(double value, std::uint64_t& m, int& e) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    constexpr std::uint64_t storedMask = (std::uint64_t{1} << (significandBits - 1)) - 1;
    constexpr int exponentBias = 1075;  // 1023, and 52 for the stored bits
    const int biased = static_cast<int>((bits >> (significandBits - 1)) & 0x7FF);
    m = bits & storedMask;
    if (biased == 0) {
        e = 1 - exponentBias;  // subnormal: no hidden bit
    } else {
        m |= storedMask + 1;
        e = biased - exponentBias;
    }
    if (m == 0) e = 0;
    // Trailing zero bits go, so that e is as large as it can be.
    if (m != 0 && e < 0) {
        int zeros = __builtin_ctzll(m);
        if (zeros > -e) zeros = -e;
        m >>= zeros;
        e += zeros;
    }
}

int digitCount(std::uint64_t n) {
    int count = 1;
    for (; n >= 10; n /= 10) ++count;
    return count;
}

// Fixed digits with 128-bit arithmetic: whole part and `decimals` digits,
// rounded half to even. False when the value is outside the fast range.
bool fastFixed(std::uint64_t m, int e, int decimals, std::uint64_t& whole, std::uint64_t& fraction) {
    if (decimals > mostFastDecimals) return false;
    const std::uint64_t scale = powersOfTen[decimals];
    if (e >= 0) {
        if (e >= 64 - significandBits) return false;
        whole = m << e;
        fraction = 0;
        return true;
    }
    const int k = -e;
    if (k > mostFastShift) return false;
    whole = m >> k;
    const std::uint64_t r = m & ((std::uint64_t{1} << k) - 1);
    const Wide scaled = static_cast<Wide>(r) * scale;
    std::uint64_t q = static_cast<std::uint64_t>(scaled >> k);
    const Wide rest = scaled & ((static_cast<Wide>(1) << k) - 1);
    const Wide half = static_cast<Wide>(1) << (k - 1);
    // A tie goes to the even last digit: q's, or the whole part's when no
    // decimals are kept.
    const std::uint64_t last = decimals > 0 ? q : whole;
    if (rest > half || (rest == half && (last & 1) != 0)) ++q;
    if (q == scale) {
        q = 0;
        ++whole;
    }
    fraction = q;
    return true;
}

int writeFixed(std::uint64_t whole, std::uint64_t fraction, int decimals, char* text) {
    int length = reportUnsignedDigits(whole, text);
    if (decimals > 0) {
        text[length++] = '.';
        for (int i = decimals - 1; i >= 0; --i) {
            text[length + i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        length += decimals;
    }
    return length;
}

// Every digit of m * 2^e: the digits before the point, then all after it.
struct Digits {
    char digit[mostDigits];  // '0' to '9'
    int count;
    int point;  // digits before the point, at least 1
};

struct Big {
    std::uint32_t limb[mostLimbs];  // base 10^9, least significant first
    int size;
};

void setBig(Big& big, std::uint64_t n) {
    big.size = 0;
    do {
        big.limb[big.size++] = static_cast<std::uint32_t>(n % limbBase);
        n /= limbBase;
    } while (n != 0);
}

void multiplyBig(Big& big, std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (int i = 0; i < big.size; ++i) {
        const std::uint64_t product = static_cast<std::uint64_t>(big.limb[i]) * factor + carry;
        big.limb[i] = static_cast<std::uint32_t>(product % limbBase);
        carry = product / limbBase;
    }
    while (carry != 0 && big.size < mostLimbs) {
        big.limb[big.size++] = static_cast<std::uint32_t>(carry % limbBase);
        carry /= limbBase;
    }
}

// The decimal digits of the big integer, at least `width` of them
// (zero-filled on the left).
int bigDigits(const Big& big, int width, char* to) {
    char scratch[mostLimbs * digitsPerLimb];
    int count = 0;
    for (int i = 0; i < big.size; ++i) {
        std::uint32_t limb = big.limb[i];
        for (int d = 0; d < digitsPerLimb; ++d) {
            scratch[count++] = static_cast<char>('0' + limb % 10);
            limb /= 10;
        }
    }
    while (count > 1 && scratch[count - 1] == '0') --count;  // no leading zeros
    if (count == 1 && scratch[0] == '0') count = 0;
    const int total = count > width ? count : width;
    for (int i = 0; i < total; ++i) to[i] = i < total - count ? '0' : scratch[total - 1 - i];
    return total;
}

void exactDigits(std::uint64_t m, int e, Digits& out) {
    Big big;
    if (e >= 0) {
        setBig(big, m);
        for (int left = e; left > 0; left -= 29) multiplyBig(big, 1u << (left < 29 ? left : 29));
        out.point = bigDigits(big, 1, out.digit);
        out.count = out.point;
        return;
    }
    const int k = -e;
    const std::uint64_t whole = k < 64 ? m >> k : 0;
    const std::uint64_t r = k < 64 ? m & ((std::uint64_t{1} << k) - 1) : m;
    out.point = reportUnsignedDigits(whole, out.digit);
    setBig(big, r);
    for (int left = k; left > 0; left -= 13) {  // 5^13 = 1220703125 fits 32 bits
        std::uint32_t power = 1;
        for (int i = 0; i < (left < 13 ? left : 13); ++i) power *= 5;
        multiplyBig(big, power);
    }
    out.count = out.point + bigDigits(big, k, out.digit + out.point);
}

// Rounds to the first `keep` digits, half to even on the exact rest; a
// carry out of the first digit puts a 1 in front.
void roundDigits(Digits& d, int keep) {
    if (keep >= d.count) {
        for (int i = d.count; i < keep; ++i) d.digit[i] = '0';
        d.count = keep;
        return;
    }
    const char first = d.digit[keep];
    bool up = first > '5';
    if (first == '5') {
        bool rest = false;
        for (int i = keep + 1; i < d.count && !rest; ++i) rest = d.digit[i] != '0';
        up = rest || (keep > 0 && (d.digit[keep - 1] - '0') % 2 == 1);
    }
    d.count = keep;
    if (!up) return;
    int i = keep - 1;
    for (; i >= 0 && d.digit[i] == '9'; --i) d.digit[i] = '0';
    if (i >= 0) {
        ++d.digit[i];
        return;
    }
    std::memmove(d.digit + 1, d.digit, static_cast<std::size_t>(d.count));
    d.digit[0] = '1';
    ++d.count;
    ++d.point;
}

bool fits(int length, int room) { return length >= 0 && length <= room; }

int exactFixed(std::uint64_t m, int e, int decimals, char* text, int room) {
    Digits d;
    exactDigits(m, e, d);
    if (d.point + 1 + decimals > room) return -1;  // and so within the digits' room
    roundDigits(d, d.point + decimals);
    const int length = d.point + (decimals > 0 ? 1 + decimals : 0);
    if (!fits(length, room)) return -1;
    std::memcpy(text, d.digit, static_cast<std::size_t>(d.point));
    if (decimals > 0) {
        text[d.point] = '.';
        std::memcpy(text + d.point + 1, d.digit + d.point, static_cast<std::size_t>(decimals));
    }
    return length;
}

// Drops trailing zeros after a point, and the point itself when nothing
// follows it.
int dropTrailingZeros(char* text, int length) {
    bool point = false;
    for (int i = 0; i < length; ++i) point = point || text[i] == '.';
    if (!point) return length;
    while (text[length - 1] == '0') --length;
    if (text[length - 1] == '.') --length;
    return length;
}

// %g by the fast path when the value lies in [2^-11, 2^53): the f style's
// exponent is known from the whole part or a comparison with 10^-1..10^-4,
// each of which is a double just above its power of ten.
int fastGeneral(double value, std::uint64_t m, int e, int precision, char* text, int room) {
    if (!(value >= 0x1p-11 && value < 0x1p53)) return -2;
    int exponent = 0;  // the decimal exponent before rounding
    if (value >= 1.0) {
        exponent = digitCount(static_cast<std::uint64_t>(value)) - 1;
    } else {
        exponent = value >= 1e-1 ? -1 : value >= 1e-2 ? -2 : value >= 1e-3 ? -3 : -4;
    }
    for (int pass = 0; pass < 2; ++pass) {
        if (exponent >= precision || exponent < generalLowestExponent) return -2;
        const int decimals = precision - 1 - exponent;
        std::uint64_t whole = 0;
        std::uint64_t fraction = 0;
        if (!fastFixed(m, e, decimals, whole, fraction)) return -2;
        // A carry into one more significant digit raises the exponent.
        const Wide scaled = static_cast<Wide>(whole) * powersOfTen[decimals] + fraction;
        Wide limit = 1;  // 10^precision: one digit more than the rounding kept
        for (int i = 0; i < precision; ++i) limit *= 10;
        if (scaled >= limit) {
            ++exponent;
            continue;
        }
        char digits[64];
        int length = writeFixed(whole, fraction, decimals, digits);
        length = dropTrailingZeros(digits, length);
        if (!fits(length, room)) return -1;
        std::memcpy(text, digits, static_cast<std::size_t>(length));
        return length;
    }
    return -2;
}

int exactGeneral(std::uint64_t m, int e, int precision, char* text, int room) {
    Digits d;
    exactDigits(m, e, d);
    int first = 0;
    while (first < d.count && d.digit[first] == '0') ++first;
    if (first == d.count) {  // zero
        if (!fits(1, room)) return -1;
        text[0] = '0';
        return 1;
    }
    if (first + precision >= mostDigits) return -1;
    roundDigits(d, first + precision);
    // A carry may have moved the first significant digit one place up.
    first = 0;
    while (d.digit[first] == '0') ++first;
    const int exponent = d.point - 1 - first;
    char out[mostDigits + 16];
    int length = 0;
    if (exponent >= generalLowestExponent && exponent < precision) {
        // The f style with precision - 1 - exponent decimals: the digits
        // rounded above are exactly those.
        const int decimals = precision - 1 - exponent;
        const int whole = d.point;
        for (int i = 0; i < whole; ++i) out[length++] = i < d.count ? d.digit[i] : '0';
        if (decimals > 0) {
            out[length++] = '.';
            for (int i = 0; i < decimals; ++i) {
                const int at = whole + i;
                out[length++] = at < d.count ? d.digit[at] : '0';
            }
        }
        // Leading zeros of the whole part (a value below 1 keeps one).
        int skip = 0;
        while (skip < whole - 1 && out[skip] == '0') ++skip;
        std::memmove(out, out + skip, static_cast<std::size_t>(length - skip));
        length -= skip;
    } else {
        out[length++] = d.digit[first];
        out[length++] = '.';
        for (int i = 1; i < precision; ++i) out[length++] = d.digit[first + i];
        length = dropTrailingZeros(out, length);
        out[length++] = 'e';
        out[length++] = exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) out[length++] = '0';
        length += reportUnsignedDigits(static_cast<std::uint64_t>(magnitude), out + length);
        if (!fits(length, room)) return -1;
        std::memcpy(text, out, static_cast<std::size_t>(length));
        return length;
    }
    length = dropTrailingZeros(out, length);
    if (!fits(length, room)) return -1;
    std::memcpy(text, out, static_cast<std::size_t>(length));
    return length;
}

}  // namespace

int reportUnsignedDigits(unsigned long long value, char* text) {
    char reversed[20];
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (int i = 0; i < count; ++i) text[i] = reversed[count - 1 - i];
    return count;
}

int reportFixedDigits(double value, int precision, char* text, int room) {
    // Whole numbers without decimals, the report's commonest conversion
    // (its clock and degree fields are floored): their digits alone.
    const double magnitude = std::fabs(value);
    if (precision == 0 && magnitude < 0x1p53) {
        const std::uint64_t whole = static_cast<std::uint64_t>(magnitude);
        if (static_cast<double>(whole) == magnitude) {
            char digits[20];
            const int length = reportUnsignedDigits(whole, digits);
            if (!fits(length, room)) return -1;
            std::memcpy(text, digits, static_cast<std::size_t>(length));
            return length;
        }
    }
    std::uint64_t m = 0;
    int e = 0;
    decompose(std::fabs(value), m, e);
    std::uint64_t whole = 0;
    std::uint64_t fraction = 0;
    if (fastFixed(m, e, precision, whole, fraction)) {
        char digits[64];
        const int length = writeFixed(whole, fraction, precision, digits);
        if (!fits(length, room)) return -1;
        std::memcpy(text, digits, static_cast<std::size_t>(length));
        return length;
    }
    return exactFixed(m, e, precision, text, room);
}

int reportGeneralDigits(double value, int precision, char* text, int room) {
    if (precision == 0) precision = 1;
    if (precision > mostDigits / 2) return -1;
    const double magnitude = std::fabs(value);
    std::uint64_t m = 0;
    int e = 0;
    decompose(magnitude, m, e);
    const int fast = fastGeneral(magnitude, m, e, precision, text, room);
    if (fast != -2) return fast;
    return exactGeneral(m, e, precision, text, room);
}
