// The test build's switches and hooks (test_hooks.h). Linked in place of
// no_faults.cpp by the programs that test the stand-in and the run.
#include "base.h"
#include "test_hooks.h"

#include <cstdlib>
#include <cstdio>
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
FaultSwitch waitSwitch = {"DAYMARKS_FAIL_WAIT", false, 0, 0};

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

bool faultFailWait() { return failNow(waitSwitch); }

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

namespace {

// The clock of a run under test, from the environment: it starts at
// DAYMARKS_FAKE_CLOCK (seconds since 1970, UTC) and moves only by the
// waits, each logged to DAYMARKS_WAIT_LOG (its milliseconds, one a line).
// DAYMARKS_FAKE_JUMPS="N:+S,..." moves it S seconds more (or back) after
// the Nth wait, as a suspended computer or a clock set by hand would;
// DAYMARKS_FAKE_STOP=N brings a Ctrl+C during the Nth wait.
struct FakeClock {
    bool chosenYet;
    bool on;
    long long milliseconds;
    long waits;
};
FakeClock fake;

bool fakeClockOn() {
    if (!fake.chosenYet) {
        fake.chosenYet = true;
        const char* start = std::getenv("DAYMARKS_FAKE_CLOCK");
        fake.on = start != nullptr && *start != '\0';
        if (fake.on) fake.milliseconds = static_cast<long long>(std::atof(start) * 1000.0);
    }
    return fake.on;
}

// The jump DAYMARKS_FAKE_JUMPS gives after wait `count`, in milliseconds.
long long jumpAfter(long count) {
    const char* at = std::getenv("DAYMARKS_FAKE_JUMPS");
    while (at != nullptr && *at != '\0') {
        char* end = nullptr;
        const long after = std::strtol(at, &end, 10);
        if (end == at || *end != ':') return 0;
        const double seconds = std::strtod(end + 1, &end);
        if (after == count) return static_cast<long long>(seconds * 1000.0);
        at = *end == ',' ? end + 1 : end;
        if (*end != ',') break;
    }
    return 0;
}

void logWait(DWORD milliseconds) {
    const char* path = std::getenv("DAYMARKS_WAIT_LOG");
    if (path == nullptr) return;
    std::FILE* log = std::fopen(path, "a");
    if (log == nullptr) return;
    std::fprintf(log, "%lu\n", static_cast<unsigned long>(milliseconds));
    std::fclose(log);
}

}  // namespace

bool faultClock(std::time_t& now, long& nanoseconds) {
    if (clockInjected) {
        now = injectedNow;
        nanoseconds = 0;
        return true;
    }
    if (!fakeClockOn()) return false;
    now = static_cast<std::time_t>(fake.milliseconds / 1000);
    nanoseconds = static_cast<long>(fake.milliseconds % 1000) * 1000000;
    return true;
}

bool faultWait(DWORD milliseconds, bool& stop) {
    if (!fakeClockOn()) return false;
    ++fake.waits;
    logWait(milliseconds);
    const char* stopAt = std::getenv("DAYMARKS_FAKE_STOP");
    stop = stopAt != nullptr && std::atol(stopAt) == fake.waits;
    // A wait that is stopped ends half way.
    fake.milliseconds += stop ? milliseconds / 2 : milliseconds;
    fake.milliseconds += jumpAfter(fake.waits);
    return true;
}
