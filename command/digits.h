// The command line's one reader of whole numbers: a run of the digits '0'
// to '9' (none from 0x80 up, whatever the locale), its value from
// std::from_chars.
#pragma once

#include <cstdint>

struct DigitRun {
    const char* end;       // just past the last digit; the start when there is none
    int count;             // digits in the run
    std::uint64_t value;   // meaningful only without overflow
    bool overflow;         // more than 64 bits of value
};

// The digits from `at`, at most `most` of them.
DigitRun readDigitRun(const char* at, int most = 1 << 30);
