// Decimal to binary, correctly rounded. A short number with a small power
// of ten is exact in double arithmetic (Clinger's fast path: both factors
// are exact, so the one rounding is the right one). Any other is found by
// comparing it exactly, in big integers, with doubles: a binary search over
// the doubles' bit patterns, which are ordered as the doubles are, then a
// comparison with the midpoint of the two doubles around it. Digits past
// the 800th only tell whether something follows, which one extra digit 1
// stands for: no double or midpoint has that many significant digits
// (the caller keeps the first decimalKeptDigits).
#include "app/decimal_value.h"

#include <cstdint>
#include <cstring>
#include <limits>

namespace {

constexpr long fastDigits = 15;   // below 2^53
constexpr long fastPower = 22;    // 10^22 is exact in a double
constexpr long largestDecimalExponent = 310;   // beyond DBL_MAX
constexpr long smallestDecimalExponent = -326;  // below half the least subnormal
constexpr std::uint64_t infinityBits = 0x7FF0000000000000ull;
// 801 digits are 2661 bits, 5^1126 2616; with a significand and a shift of
// up to 1400 bits no number here passes 4100 bits.
constexpr int mostLimbs = 160;  // of 32 bits

const double exactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

struct Big {
    std::uint32_t limb[mostLimbs];  // least significant first
    int size;                       // no zero limb on top
};

void setSmall(Big& big, std::uint32_t value) {
    big.limb[0] = value;
    big.size = value != 0 ? 1 : 0;
}

void multiplyAdd(Big& big, std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (int i = 0; i < big.size; ++i) {
        const std::uint64_t product = static_cast<std::uint64_t>(big.limb[i]) * factor + carry;
        big.limb[i] = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0 && big.size < mostLimbs) big.limb[big.size++] = static_cast<std::uint32_t>(carry);
}

void multiplyPower(Big& big, std::uint32_t base, long power) {
    // base^13 fits 32 bits for base 5.
    for (; power >= 13; power -= 13) multiplyAdd(big, 1220703125u, 0);
    std::uint32_t rest = 1;
    for (long i = 0; i < power; ++i) rest *= base;
    multiplyAdd(big, rest, 0);
}

void shiftLeft(Big& big, long bits) {
    if (big.size == 0 || bits <= 0) return;
    const int limbs = static_cast<int>(bits / 32);
    const int shift = static_cast<int>(bits % 32);
    int size = big.size + limbs + 1;
    if (size > mostLimbs) size = mostLimbs;
    for (int i = size - 1; i >= 0; --i) {
        const int from = i - limbs;
        std::uint64_t value = 0;
        if (from >= 0 && from < big.size) value = static_cast<std::uint64_t>(big.limb[from]) << shift;
        if (shift != 0 && from - 1 >= 0 && from - 1 < big.size) value |= big.limb[from - 1] >> (32 - shift);
        big.limb[i] = static_cast<std::uint32_t>(value);
    }
    big.size = size;
    while (big.size > 0 && big.limb[big.size - 1] == 0) --big.size;
}

int compare(const Big& a, const Big& b) {
    if (a.size != b.size) return a.size < b.size ? -1 : 1;
    for (int i = a.size - 1; i >= 0; --i) {
        if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i] ? -1 : 1;
    }
    return 0;
}

// The number, as D * 5^P (P >= 0) over 5^-P (P < 0), with the twos kept
// apart: value = top / bottom * 2^twos.
struct Decimal {
    Big top;
    Big bottom;
    long twos;
};

void multiplyWide(Big& big, std::uint64_t factor) {
    unsigned __int128 carry = 0;
    for (int i = 0; i < big.size; ++i) {
        const unsigned __int128 product = static_cast<unsigned __int128>(big.limb[i]) * factor + carry;
        big.limb[i] = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    while (carry != 0 && big.size < mostLimbs) {
        big.limb[big.size++] = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    while (big.size > 0 && big.limb[big.size - 1] == 0) --big.size;
}

// Compares the number with m * 2^e exactly: -1, 0 or 1.
int compareWith(const Decimal& number, std::uint64_t m, long e) {
    Big left = number.top;
    Big right = number.bottom;
    multiplyWide(right, m);
    // top * 2^twos against bottom * m * 2^e.
    const long shift = number.twos - e;
    if (shift > 0) shiftLeft(left, shift);
    if (shift < 0) shiftLeft(right, -shift);
    return compare(left, right);
}

void splitDouble(std::uint64_t bits, std::uint64_t& m, long& e) {
    const long biased = static_cast<long>(bits >> 52);
    m = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0) {
        e = -1074;
    } else {
        m |= std::uint64_t{1} << 52;
        e = biased - 1075;
    }
}

double fromBits(std::uint64_t bits) {
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

double decimalValue(const char* digits, long count, long exponent, bool more) {
    // Leading and trailing zeros say nothing.
    while (count > 0 && *digits == '0') {
        ++digits;
        --count;
    }
    while (!more && count > 0 && digits[count - 1] == '0') {
        --count;
        ++exponent;
    }
    if (count == 0) return 0.0;
    const long magnitude = count + exponent - 1;  // of the first digit
    if (magnitude > largestDecimalExponent) return std::numeric_limits<double>::infinity();
    if (magnitude < smallestDecimalExponent) return 0.0;
    if (!more && count <= fastDigits && exponent >= -fastPower && exponent <= fastPower) {
        double value = 0.0;
        for (long i = 0; i < count; ++i) value = value * 10.0 + (digits[i] - '0');
        return exponent >= 0 ? value * exactPowers[exponent] : value / exactPowers[-exponent];
    }

    Decimal number{};
    setSmall(number.top, 0);
    for (long i = 0; i < count; ++i) multiplyAdd(number.top, 10, static_cast<std::uint32_t>(digits[i] - '0'));
    if (more) {  // something follows: one digit 1 more stands for it
        multiplyAdd(number.top, 10, 1);
        --exponent;
    }
    setSmall(number.bottom, 1);
    if (exponent >= 0) {
        multiplyPower(number.top, 5, exponent);
    } else {
        multiplyPower(number.bottom, 5, -exponent);
    }
    number.twos = exponent;

    // The largest double at or below the number.
    std::uint64_t low = 0;
    std::uint64_t high = infinityBits;  // the number is below it, as checked above
    while (high - low > 1) {
        const std::uint64_t middle = low + (high - low) / 2;
        std::uint64_t m = 0;
        long e = 0;
        splitDouble(middle, m, e);
        if (compareWith(number, m, e) >= 0) {
            low = middle;
        } else {
            high = middle;
        }
    }
    // Nearer of low and the next, by the midpoint between them; a tie goes
    // to the even significand. Past the largest double the midpoint is
    // DBL_MAX + half an ulp, and beyond it lies infinity.
    std::uint64_t m = 0;
    long e = 0;
    splitDouble(low, m, e);
    const int side = compareWith(number, 2 * m + 1, e - 1);
    if (side > 0 || (side == 0 && (low & 1) != 0)) ++low;
    return fromBits(low);
}
