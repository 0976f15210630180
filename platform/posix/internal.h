// Shared by the stand-in's own files: what a handle is here, how a C library
// error becomes a Windows error code, and the test build's failure switches.
#pragma once

#include "winapi.h"

struct ScreenBuffer;

// A handle is the address of one of these records. The three standard
// handles are static; files and screen buffers made at run time are kept in
// a list until they are closed.
struct PosixHandle {
    int fd;                // file descriptor behind the handle, or -1
    int terminal;          // -1 not yet asked, 0 file or pipe, 1 terminal
    DWORD access;          // GENERIC_READ and GENERIC_WRITE as granted
    ScreenBuffer* screen;  // the screen buffer it is, for one made at run time
    PosixHandle* next;     // the next handle made at run time
};

// The record behind a handle, or null for anything that is not one of ours.
PosixHandle* posixHandle(HANDLE handle);

// A handle made at run time joins the list; closing it leaves the list.
PosixHandle* posixNewHandle(int fd, DWORD access, ScreenBuffer* screen);
void posixForgetHandle(PosixHandle* handle);

// Whether the handle's descriptor is a terminal (asked once, then kept).
bool posixIsTerminal(PosixHandle* handle);

// A console screen buffer as the stand-in keeps it.
struct ScreenBuffer {
    CONSOLE_SCREEN_BUFFER_INFO info;
    CONSOLE_CURSOR_INFO cursor;
    DWORD mode;
    CHAR_INFO* cells;  // dwSize.X * dwSize.Y cells, row by row; null until used
};

// The screen buffer behind a handle: a standard handle on a terminal has the
// terminal's, a handle from CreateConsoleScreenBuffer its own. Anything else
// gives null with ERROR_INVALID_HANDLE set, as Windows does for a file.
ScreenBuffer* posixScreen(HANDLE handle);

// The buffer's cells, made (blank, in its attribute) on first use; null only
// when memory runs out.
CHAR_INFO* posixCells(ScreenBuffer* screen);

// Makes a cell a blank in the attribute.
void posixBlankCell(CHAR_INFO& cell, WORD attribute);

// Writes text into a screen buffer at its cursor, as a console with
// processed output does: CR, LF, backspace and tab move the cursor, the
// line wraps at the buffer's width, and the buffer scrolls at its bottom.
void posixScreenWrite(ScreenBuffer* screen, const unsigned char* text, DWORD count);

// The console input queue, for the console's input handle.
bool posixIsConsoleInput(HANDLE handle);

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
