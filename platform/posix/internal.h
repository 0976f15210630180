// Shared by the stand-in's own files: what a handle is here, how a C library
// error becomes a Windows error code, and the test build's failure switches.
#pragma once

#include "winapi.h"

// A handle is the address of one of these records. The three standard
// handles are static; nothing else is handed out yet.
struct PosixHandle {
    int fd;        // file descriptor behind the handle
    int terminal;  // -1 not yet asked, 0 file or pipe, 1 terminal
};

// The record behind a handle, or null for anything that is not one of ours.
PosixHandle* posixHandle(HANDLE handle);

// Whether the handle's descriptor is a terminal (asked once, then kept).
bool posixIsTerminal(PosixHandle* handle);

// Sets the last error to the Windows code that stands for a C library errno.
void posixSetErrno(int error);

// The errno whose text the system gives for a Windows code, or 0 for none.
int posixErrnoOfCode(DWORD code);

// Writes all the bytes to a descriptor, carrying on after interruptions and
// partial writes. Returns the count written; on failure errno says why.
std::size_t posixWriteAll(int fd, const unsigned char* bytes, std::size_t count);

// Hooks of the test build (test_hooks.h): a chosen allocation or write
// fails, output is captured, the time zone is given. The program that is
// shipped is built without them and has no such switch.
#ifdef DAYMARKS_FAULT_INJECTION
bool faultFailAllocation();
bool faultFailWrite();
bool faultCaptureWrite(int fd, const unsigned char* bytes, std::size_t count);
bool faultTimeZone(TIME_ZONE_INFORMATION* zone, DWORD& result);
#else
inline bool faultFailAllocation() { return false; }
inline bool faultFailWrite() { return false; }
inline bool faultCaptureWrite(int, const unsigned char*, std::size_t) { return false; }
inline bool faultTimeZone(TIME_ZONE_INFORMATION*, DWORD&) { return false; }
#endif
