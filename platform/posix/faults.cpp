// The test build's switches and hooks (test_hooks.h). Linked in place of
// no_faults.cpp by the programs that test the stand-in and the run.
#include "base.h"
#include "test_hooks.h"

#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

struct FaultSwitch {
    const char* variable;
    bool chosenYet;
    long chosen;  // 0 none, -1 every one, else the count at which to fail
    long seen;
};

FaultSwitch allocationSwitch = {"DAYMARKS_FAIL_ALLOCATION", false, 0, 0};
FaultSwitch writeSwitch = {"DAYMARKS_FAIL_WRITE", false, 0, 0};

std::string* capturedOutput = nullptr;
std::string* capturedError = nullptr;

bool zoneInjected = false;
TIME_ZONE_INFORMATION injectedZone;
DWORD injectedResult = TIME_ZONE_ID_UNKNOWN;

bool clockInjected = false;
std::time_t injectedNow = 0;

void choose(FaultSwitch& fault, long chosen) {
    fault.chosenYet = true;
    fault.chosen = chosen;
    fault.seen = 0;
}

bool failNow(FaultSwitch& fault) {
    if (!fault.chosenYet) {
        const char* value = std::getenv(fault.variable);
        long chosen = 0;
        if (value != nullptr) chosen = std::strcmp(value, "all") == 0 ? -1 : std::atol(value);
        choose(fault, chosen);
    }
    ++fault.seen;
    return fault.chosen == -1 || fault.seen == fault.chosen;
}

}  // namespace

void testFailAllocation(long chosen) { choose(allocationSwitch, chosen); }

void testFailWrite(long chosen) { choose(writeSwitch, chosen); }

void testCaptureOutput(std::string* output, std::string* error) {
    capturedOutput = output;
    capturedError = error;
}

void testSetTimeZone(const TIME_ZONE_INFORMATION* zone, DWORD result) {
    zoneInjected = zone != nullptr;
    if (zoneInjected) injectedZone = *zone;
    injectedResult = result;
}

void testSetClock(const std::time_t* now) {
    clockInjected = now != nullptr;
    if (clockInjected) injectedNow = *now;
}

bool faultFailAllocation() { return failNow(allocationSwitch); }

bool faultFailWrite() { return failNow(writeSwitch); }

bool faultCaptureWrite(int fd, const unsigned char* bytes, std::size_t count) {
    std::string* to = fd == STDOUT_FILENO ? capturedOutput
                      : fd == STDERR_FILENO ? capturedError
                                            : nullptr;
    if (to == nullptr) return false;
    to->append(reinterpret_cast<const char*>(bytes), count);
    return true;
}

bool faultTimeZone(TIME_ZONE_INFORMATION* zone, DWORD& result) {
    if (!zoneInjected) return false;
    *zone = injectedZone;
    result = injectedResult;
    return true;
}

bool faultClock(std::time_t& now) {
    if (!clockInjected) return false;
    now = injectedNow;
    return true;
}
