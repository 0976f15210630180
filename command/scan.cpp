// Formatted scans of the command line.
#include "command/scan.h"

#include "characters/characters.h"
#include "command/digits.h"

namespace {

constexpr std::uint64_t signedLimit = 0x7FFFFFFFFFFFFFFFull;  // strtol's at 64 bits
constexpr std::uint64_t unsignedLimit = 0xFFFFFFFFFFFFFFFFull;

struct ScannedNumber {
    bool ok;
    bool negative;
    bool overflow;            // more than 64 bits of digits
    std::uint64_t magnitude;  // meaningful only without overflow
};

// White space, a sign, then at least one digit.
ScannedNumber scanNumber(const char*& at) {
    const char* p = at;
    while (isSpace(*p)) ++p;
    ScannedNumber n = {false, false, false, 0};
    if (*p == '+' || *p == '-') {
        n.negative = *p == '-';
        ++p;
    }
    const DigitRun run = readDigitRun(p);
    if (run.count == 0) return n;
    n.ok = true;
    n.overflow = run.overflow;
    n.magnitude = run.value;
    at = run.end;
    return n;
}

// "%d": strtol at 64 bits, then the low 32 bits.
std::int32_t toSigned(const ScannedNumber& n) {
    std::uint64_t value;
    if (n.negative) {
        value = n.overflow || n.magnitude > signedLimit + 1 ? signedLimit + 1 : n.magnitude;
        value = ~value + 1;  // two's complement negation
    } else {
        value = n.overflow || n.magnitude > signedLimit ? signedLimit : n.magnitude;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// "%u": strtoul at 64 bits (a sign negates modulo 2^64), then the low 32 bits.
std::uint32_t toUnsigned(const ScannedNumber& n) {
    if (n.overflow) return static_cast<std::uint32_t>(unsignedLimit);
    std::uint64_t value = n.magnitude;
    if (n.negative) value = ~value + 1;
    return static_cast<std::uint32_t>(value);
}

}  // namespace

int scanDegrees(const char* text, std::int32_t& degrees, std::int32_t& minutes,
                std::int32_t& seconds, char& quadrant) {
    std::int32_t* fields[] = {&degrees, &minutes, &seconds};
    const char* at = text;
    int stored = 0;
    for (std::int32_t* field : fields) {
        const ScannedNumber n = scanNumber(at);
        if (!n.ok) return stored;
        *field = toSigned(n);
        ++stored;
        if (*at != '/') return stored;
        ++at;
    }
    if (*at == '\0') return stored;
    quadrant = *at;
    return stored + 1;
}

int scanDate(const char* text, char separator, std::uint32_t (&fields)[3]) {
    const char* at = text;
    int stored = 0;
    for (std::uint32_t& field : fields) {
        if (stored > 0) {
            if (*at != separator) return stored;
            ++at;
        }
        const ScannedNumber n = scanNumber(at);
        if (!n.ok) return stored;
        field = toUnsigned(n);
        ++stored;
    }
    return stored;
}
