// The shipped program's answer to every test switch: no fault, no capture,
// the system's own zone and clock. Linked in place of faults.cpp.
#include "base.h"

bool faultFailAllocation() { return false; }

bool faultFailWrite() { return false; }

bool faultCaptureWrite(int, const unsigned char*, std::size_t) { return false; }

bool faultTimeZone(TIME_ZONE_INFORMATION*, DWORD&) { return false; }

bool faultClock(std::time_t&, long&) { return false; }

bool faultWait(DWORD, bool&) { return false; }

bool faultFailWait() { return false; }
