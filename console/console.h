// The console layer: DAYMARKS's only road to the console. It takes hold of
// the console at the start of a run and gives back what it changed at the
// end, writes text to the standard handles and reports a failed write on
// standard error. Uses only the platform's console, heap and string calls.
#pragma once

#include "platform/win32.h"

// Process-wide state of the layer. All null or zero at program start.
struct ConsoleState {
    HANDLE inputHandle;
    HANDLE outputHandle;
    HANDLE errorHandle;
    WCHAR* savedTitle;                       // the console title found at open, 260 characters
    CONSOLE_SCREEN_BUFFER_INFO screenInfo;   // read, then repaired, at open
    WORD savedAttribute;                     // text attribute found at open
    UINT savedInputCodePage;
    UINT savedOutputCodePage;
    CHAR_INFO* statusSave;                   // cells under a shown status line, or null
    int opened;                              // 1 once consoleOpen ran all its steps
    unsigned writeFailures;                  // writes the platform refused, error lines' own included
};

extern ConsoleState consoleState;

// The title is kept in wide characters, so that characters outside the
// console's code page come back as they were.
constexpr DWORD consoleTitleSize = 260;       // characters, terminator included

// Takes the standard handles, records title, code pages and screen-buffer
// state, and repairs a degenerate buffer size or window. Returns 1: the
// layer is open, also when the block for the title cannot be had (the
// title is then neither kept nor set back).
int consoleOpen();

// The repair consoleOpen makes: a buffer dimension below 1 becomes 1; a
// window span that is empty becomes 0..1, one wider than the largest window
// (Right - Left above its width) becomes 0..buffer width - 1; rows alike.
void consoleRepairScreen(CONSOLE_SCREEN_BUFFER_INFO& screen);

// Releases the layer's blocks and sets the console's code pages (only after
// a complete open) and title back; a title that reads as it did at open is
// left alone, so one longer than the block is never cut. Returns `opened`.
// A second call finds nothing held and restores nothing more.
int consoleClose();

// Write a NUL-terminated text, a counted run of bytes or one byte to a
// handle. Standard output and standard error take the file write, any other
// handle the console write. The text ones report a failure on standard
// error and return the count the platform reports; the byte one is silent
// and returns 1 or 0.
unsigned consoleWriteText(HANDLE handle, const char* text);
unsigned consoleWriteBuffer(HANDLE handle, const void* bytes, DWORD count);
unsigned consoleWriteChar(HANDLE handle, int byte);

// consoleWriteText to standard output, where all of the run's text goes.
unsigned consoleWriteOutput(const char* text);

// Writes a counted run of bytes of a long answer to standard output, and
// says whether the platform took it. A failure is counted and reported as
// any other, but for a pipe whose reader has gone (ERROR_NO_DATA,
// ERROR_PIPE_NOT_CONNECTED, ERROR_BROKEN_PIPE): no one is left to read the
// answer, so it ends quietly.
bool consoleWriteAnswer(const void* bytes, DWORD count);

// Writes "DAYMARKS: ", the message and, when the system has a text for the
// code, the code in unsigned decimal, ": " and that text, to standard error.
// A failure while writing this line is never reported in turn.
void consoleReportError(const char* message, DWORD code);
