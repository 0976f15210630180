// Reading a run of digits.
#include "command/digits.h"

#include "characters/characters.h"

#include <charconv>

DigitRun readDigitRun(const char* at, int most) {
    DigitRun run = {at, 0, 0, false};
    while (isDigit(*run.end) && run.end - at < most) ++run.end;
    run.count = static_cast<int>(run.end - at);
    // An empty run keeps its end at the start; from_chars would call it an error.
    if (run.count == 0) return run;
    const std::from_chars_result r = std::from_chars(at, run.end, run.value);
    // from_chars leaves the value at 0 on overflow.
    run.overflow = r.ec == std::errc::result_out_of_range;
    return run;
}
