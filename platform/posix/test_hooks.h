// The test build of the stand-in: failure injection and stand-ins for what
// the system would give, for the fault tests and the fuzzer. They live in
// faults.cpp, which only the test programs link; the shipped program links
// no_faults.cpp instead and has no such switch.
#pragma once

#include "winapi.h"

#include <ctime>
#include <string>

// The Nth heap allocation or file write from now on fails (1 is the next
// one); 0 fails none, and -1 fails every one. Until set, the variables
// DAYMARKS_FAIL_ALLOCATION and DAYMARKS_FAIL_WRITE give the choice ("all"
// for every one), and DAYMARKS_FAIL_WAIT the same for the timed waits.
void testFailAllocation(long chosen);
void testFailWrite(long chosen);

// Writes to standard output and standard error are appended to these
// strings instead of reaching the descriptors; null writes for real.
void testCaptureOutput(std::string* output, std::string* error);

// GetTimeZoneInformation gives this record and result instead of the
// system's; null gives the system's again.
void testSetTimeZone(const TIME_ZONE_INFORMATION* zone, DWORD result);

// The time-zone query and the local date take this instant as now; null
// gives the system's clock again.
void testSetClock(const std::time_t* now);
