// The cells of the stand-in's screen buffers, for the toolkit's part of the
// model (screen_cells.cpp).
#pragma once

#include "../base.h"

// The buffer's cells, made (blank, in its attribute) on first use; null only
// when memory runs out. Once made, a change of the buffer's size keeps them.
CHAR_INFO* posixCells(ScreenBuffer* screen);

// Makes a cell a blank in the attribute.
void posixBlankCell(CHAR_INFO& cell, WORD attribute);

// Writes text into a screen buffer at its cursor, as a console with
// processed output does: CR, LF, backspace and tab move the cursor, the
// line wraps at the buffer's width, and the buffer scrolls at its bottom.
void posixScreenWrite(ScreenBuffer* screen, const unsigned char* text, DWORD count);
