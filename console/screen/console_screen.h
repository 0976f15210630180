// The console layer's screen toolkit: screen buffers, the window, cells and
// attributes, the cursor, console input and files, over the layer's state
// and its writers. The report, the items and the answers for programs use
// none of it; /watch draws its view with it (a buffer of its own, cells,
// the status line, keys), and it is there for any console program that
// copies screen regions between buffers, dumps screen text, waits for keys
// or opens files by letter codes.
// Coordinates are 16-bit, rectangles inclusive; "platform result" means the
// platform call's own success value, handed back untested.
#pragma once

#include "console/console.h"

// Queries of the handle's screen-buffer information; 0 when it fails.
SHORT consoleBufferWidth(HANDLE handle);
SHORT consoleBufferHeight(HANDLE handle);
SHORT consoleWindowLeft(HANDLE handle);
SHORT consoleWindowTop(HANDLE handle);
SHORT consoleWindowRight(HANDLE handle);
SHORT consoleWindowBottom(HANDLE handle);
SHORT consoleCursorX(HANDLE handle);
SHORT consoleCursorY(HANDLE handle);

// Buffer size: grow by a signed amount (returns the new width or height,
// from zero when the query fails) or set it outright.
SHORT consoleGrowWidth(HANDLE handle, SHORT amount);
SHORT consoleGrowHeight(HANDLE handle, SHORT amount);
BOOL consoleSetBufferSize(HANDLE handle, SHORT width, SHORT height);

// Blanks every cell, attributes and cursor unchanged.
BOOL consoleClear(HANDLE handle);

// Attributes: back to the one found at open; every cell in one attribute.
BOOL consoleRestoreAttribute(HANDLE handle);
BOOL consoleFillAttribute(HANDLE handle, WORD attribute);

// A new screen buffer painted in the console's attribute, or
// INVALID_HANDLE_VALUE; making a buffer the active one (the handle back, or
// INVALID_HANDLE_VALUE).
HANDLE consoleCreateBuffer();
HANDLE consoleActivateBuffer(HANDLE handle);

// The window: set it, move it keeping its size, scroll it by rows or
// columns, or give `second`'s window the size of `handle`'s (returns 1).
BOOL consoleSetWindow(HANDLE handle, SHORT left, SHORT top, SHORT right, SHORT bottom);
BOOL consoleMoveWindow(HANDLE handle, SHORT left, SHORT top);
BOOL consoleScrollRows(HANDLE handle, SHORT rows);
BOOL consoleScrollColumns(HANDLE handle, SHORT columns);
int consoleMatchWindowSize(HANDLE handle, HANDLE second);

// Shows `text` on the bottom row of the window in `attribute`, saving the
// cells under it on the first show; null text puts the row back. The text
// is cut in place at its first line break (after any at its start) and to
// the window's width. Returns 1, or 0 when the row cannot be saved.
int consoleStatusLine(HANDLE handle, char* text, WORD attribute);

// Copies the rectangle (x1, y1)-(x2, y2) of `handle` cell by cell to
// `target` at (tx, ty), growing the target to fit and scrolling it up like
// a terminal when the rows run past its bottom (the new row blank in
// `attribute`). Returns the rows up to the last that held a non-blank.
WORD consoleCopyRegion(HANDLE handle, SHORT x1, SHORT y1, SHORT x2, SHORT y2, HANDLE target,
                       SHORT tx, SHORT ty, WORD attribute);

// Writes `count` characters of `handle` from (column, row) to standard
// output, a line break every buffer width, leaving out blanks that run to
// the end of a row. Returns 1.
int consoleDumpText(HANDLE handle, SHORT column, SHORT row, DWORD count);

// Writes words in one attribute and white space in another, byte by byte.
// Returns the bytes written.
unsigned consoleWriteTwoAttributes(HANDLE handle, const char* text, WORD wordAttribute,
                                   WORD spaceAttribute);

// Readers, each setting the input mode it needs (which stays set): a line
// of text, bytes of a file or the input, one key, one key echoed, one byte.
DWORD consoleReadText(HANDLE handle, char* buffer, DWORD count);
DWORD consoleReadFile(HANDLE handle, void* buffer, DWORD count);
char consoleReadKey(HANDLE handle);
char consoleReadKeyEcho(HANDLE handle);
char consoleReadByte(HANDLE handle);

// Input events: 1 when counting them fails, else 0; 1 when a key press is
// waiting (anything else pending is discarded); the virtual-key code of the
// next key press, 4 for a middle-button key release, 251 for a buffer
// resize, and 0 when reading input fails; replace pending input by one key
// press (the write's platform result).
int consoleEventCountFails(HANDLE handle);
int consoleKeyPending(HANDLE handle);
WORD consoleWaitKey(HANDLE handle);
BOOL consolePushKey(WORD virtualKey);

// The cursor.
BOOL consoleSetCursor(HANDLE handle, SHORT column, SHORT row);
BOOL consoleCursorHome(HANDLE handle);
BOOL consoleSetCursorSize(HANDLE handle, DWORD size);
DWORD consoleCursorSize(HANDLE handle);
BOOL consoleCursorVisible(HANDLE handle);
BOOL consoleShowCursor(HANDLE handle);
BOOL consoleHideCursor(HANDLE handle);

// Opens a file with letter codes: creation and access ("c" open always,
// "e" open existing, "n" create new, "o" create always, "t" truncate,
// "r" read, "w" write), sharing ("d" delete, "r" read, "w" write) and
// attributes ("a" archive, "b" backup semantics, "c" compressed, "h" hidden,
// "n" normal, "o" offline, "r" read-only, "s" system, "t" temporary; random
// access always). A null string counts as empty; other letters are passed
// over; letters of a kind combine by bitwise or. Returns CreateFileA's handle.
HANDLE consoleOpenFile(const char* name, const char* creationAccess, const char* sharing,
                       const char* attributes);
