// The cells of the stand-in's screen buffers, for the toolkit's part of the
// model (screen_cells.cpp).
#pragma once

#include "../base.h"

// The largest a buffer made at run time starts at or follows the terminal
// to, as a console's window has a largest size: a terminal larger still
// shows the buffer in its top left corner.
constexpr COORD posixMostFollowed = {1024, 512};

// The buffer's cells, made (blank, in its attribute) on first use; null only
// when memory runs out. Once made, a change of the buffer's size keeps them.
CHAR_INFO* posixCells(ScreenBuffer* screen);

// Makes a cell a blank in the attribute.
void posixBlankCell(CHAR_INFO& cell, WORD attribute);

// Writes text into a screen buffer at its cursor, as a console with
// processed output does: CR, LF, backspace and tab move the cursor, the
// line wraps at the buffer's width, and the buffer scrolls at its bottom.
void posixScreenWrite(ScreenBuffer* screen, const unsigned char* text, DWORD count);

// Shows the buffer that was made active on the terminal's alternate screen,
// or with `own` (the terminal's own buffer) puts the terminal's screen
// back. Nothing is drawn when standard output is not a terminal.
void posixShowActive(ScreenBuffer* screen, bool own);

// After a change to a buffer's cells, size or cursor: marks it, so that the
// terminal is sent what changed, when the buffer is the one shown, before
// the next wait.
void posixScreenChanged(ScreenBuffer* screen);

// The shown buffer, its size and window, as large as the terminal now is,
// as a console's active buffer follows its window (keeping the cells that
// still fit).
void posixFitShown();

// Sends every cell of the shown buffer again (after the terminal's size
// changed).
void posixScreenRedraw();

// The terminal's own screen and cursor back while the process is stopped
// (Ctrl+Z); the next redraw takes the alternate screen again. Safe in a
// signal handler.
void posixScreenAway();
