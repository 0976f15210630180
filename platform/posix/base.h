// What every file of the stand-in shares, kept in base.cpp at the bottom of
// the stand-in: the last error, what a handle is, the standard handles, the
// complete write to a descriptor, and the screen record of the terminal.
// Each file of the stand-in calls only into files below it; the toolkit's
// model of screen cells and console input (screen/) sits on top, linked
// with the toolkit (into the program, for /watch, and into its tests).
#pragma once

#include "winapi.h"

#include <cstddef>
#include <ctime>

struct ScreenBuffer;

// Writes text into a screen buffer as a console with processed output does.
typedef void (*ScreenWriter)(ScreenBuffer* screen, const unsigned char* text, DWORD count);
// Gives a screen buffer's cells a new size, keeping those that still fit.
typedef bool (*CellResizer)(ScreenBuffer& screen, COORD size);

// A handle is the address of one of these records. The three standard
// handles are static; files and screen buffers made at run time are kept in
// a list until they are closed.
struct PosixHandle {
    int fd;                    // file descriptor behind the handle, or -1
    int terminal;              // -1 not yet asked, 0 file or pipe, 1 terminal
    DWORD access;              // GENERIC_READ and GENERIC_WRITE as granted
    ScreenBuffer* screen;      // the screen buffer it is, for one made at run time
    ScreenWriter writeScreen;  // how WriteFile writes into that buffer, or null
    PosixHandle* next;         // the next handle made at run time
};

// The record behind a handle, or null for anything that is not one of ours.
PosixHandle* posixHandle(HANDLE handle);

// Whether the handle is one of the three standard handles.
bool posixIsStandardHandle(const PosixHandle* handle);

// A handle made at run time joins the list; forgetting it leaves the list
// and frees the record.
PosixHandle* posixNewHandle(int fd, DWORD access, ScreenBuffer* screen, ScreenWriter writeScreen);
void posixForgetHandle(PosixHandle* handle);

// Whether the handle's descriptor is a terminal (asked once, then kept).
bool posixIsTerminal(PosixHandle* handle);

// The console's input handle: standard input on a terminal.
bool posixIsConsoleInput(HANDLE handle);

// A console screen buffer as the stand-in keeps it. The toolkit's model
// draws a buffer made at run time on the terminal while it is the active
// one (screen/terminal_screen.cpp); the terminal's own is the terminal.
struct ScreenBuffer {
    CONSOLE_SCREEN_BUFFER_INFO info;
    CONSOLE_CURSOR_INFO cursor;
    DWORD mode;
    CHAR_INFO* cells;         // dwSize.X * dwSize.Y cells, row by row; null until used
    CellResizer resizeCells;  // set by whoever made the cells
    bool changed;             // its cells, size or cursor changed since the terminal was last sent them
};

// A buffer of the given size, cursor at the origin, no cells yet.
void posixInitScreen(ScreenBuffer& screen, SHORT columns, SHORT rows);

// The screen buffer behind a handle: a standard handle on a terminal has the
// terminal's, a handle from CreateConsoleScreenBuffer its own. Anything else
// gives null with ERROR_INVALID_HANDLE set, as Windows does for a file.
ScreenBuffer* posixScreen(HANDLE handle);

// The size of the terminal's buffer once a call has measured it, else the
// size a console without a terminal would have.
COORD posixTerminalSize();

// Writes all the bytes to a descriptor, carrying on after interruptions and
// partial writes. Returns the count written; on failure errno says why.
std::size_t posixWriteAll(int fd, const unsigned char* bytes, std::size_t count);

// Whether the console's input queue holds events: set by the toolkit's
// model of console input, so that a wait on the input handle (wait.cpp,
// below it) ends at once for events already queued. Null: none are.
extern bool (*posixInputQueued)();
// Called by a wait on the console input handle when the terminal has
// bytes to read or its size changed, before the wait ends: the model turns
// them into events. Null: nothing to do.
extern void (*posixInputArrived)();
// A pipe written when the terminal's size changes (SIGWINCH), read by the
// model of console input; -1 until that model asks for it.
extern int posixResizeFd;

// Called before any wait: the toolkit's model sends the terminal what
// changed on the screen since the last wait. Null: nothing to send.
extern void (*posixBeforeWait)();

// Measures the terminal's size again, for the buffer of standard output.
void posixMeasureTerminal();

// The test build's switches. A program links either faults.cpp (the test
// build, with the hooks of test_hooks.h) or no_faults.cpp (the program that
// is shipped, where every one of these answers false).
bool faultFailAllocation();
bool faultFailWrite();
bool faultCaptureWrite(int fd, const unsigned char* bytes, std::size_t count);
bool faultTimeZone(TIME_ZONE_INFORMATION* zone, DWORD& result);
// The clock now, seconds and nanoseconds, when the tests set it.
bool faultClock(std::time_t& now, long& nanoseconds);
// A timed wait of the tests' clock: true when it moved the clock instead of
// waiting, with `stop` true when a Ctrl+C is to come during this wait.
bool faultWait(DWORD milliseconds, bool& stop);
// Whether this wait fails, as a wait on a console that went away does.
bool faultFailWait();
