// Failure injection, compiled into the test build of the stand-in only.
// DAYMARKS_FAIL_ALLOCATION=N makes the Nth heap allocation of the process
// fail, DAYMARKS_FAIL_WRITE=N the Nth file write; "all" fails every one.
#include "internal.h"

#include <cstdlib>
#include <cstring>

namespace {

struct FaultSwitch {
    const char* variable;
    bool read;
    bool every;
    unsigned long chosen;  // 1-based; 0 fails none
    unsigned long seen;
};

FaultSwitch allocationSwitch = {"DAYMARKS_FAIL_ALLOCATION", false, false, 0, 0};
FaultSwitch writeSwitch = {"DAYMARKS_FAIL_WRITE", false, false, 0, 0};

bool failNow(FaultSwitch& fault) {
    if (!fault.read) {
        fault.read = true;
        const char* value = std::getenv(fault.variable);
        if (value != nullptr) {
            fault.every = std::strcmp(value, "all") == 0;
            fault.chosen = std::strtoul(value, nullptr, 10);
        }
    }
    ++fault.seen;
    return fault.every || fault.seen == fault.chosen;
}

}  // namespace

bool faultFailAllocation() { return failNow(allocationSwitch); }

bool faultFailWrite() { return failNow(writeSwitch); }
