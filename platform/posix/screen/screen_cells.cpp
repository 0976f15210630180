// The cells of a screen buffer: reading and writing rectangles of cells,
// filling runs of characters or attributes, scrolling, and the text a
// console write puts at the cursor. Rectangles are inclusive and clipped to
// the buffer, as Windows clips them.
#include "cells.h"
#include "platform/code_page_437.h"

#include <cstdlib>

namespace {

// Tabs in posixScreenWrite move the cursor to the next multiple of this column count.
constexpr int tabStop = 8;

// Gives the buffer's cells a new size, keeping those that still fit; the
// caller then sets the size itself.
bool resizeCells(ScreenBuffer& screen, COORD size) {
    // The screen's info.dwSize must still hold the old size here, because it is the row stride of
    // the old cells. Growing from 80 to 100 columns, the cell at column 5 of row 2 moves from
    // index 2 * 80 + 5 = 165 to 2 * 100 + 5 = 205.
    const std::size_t count = static_cast<std::size_t>(size.X) * static_cast<std::size_t>(size.Y);
    CHAR_INFO* cells = static_cast<CHAR_INFO*>(std::calloc(count, sizeof(CHAR_INFO)));
    // The old cells are untouched at this point, so on failure posixFitShown can return and leave
    // the buffer at its former size.
    if (cells == nullptr) return false;
    for (int y = 0; y < size.Y; ++y) {
        for (int x = 0; x < size.X; ++x) {
            CHAR_INFO& cell = cells[static_cast<std::size_t>(y) * size.X + x];
            if (x < screen.info.dwSize.X && y < screen.info.dwSize.Y) {
                cell = screen.cells[static_cast<std::size_t>(y) * screen.info.dwSize.X + x];
            } else {
                posixBlankCell(cell, screen.info.wAttributes);
            }
        }
    }
    // Any pointer obtained from posixCells before this call dangles afterwards and has to be
    // fetched again.
    std::free(screen.cells);
    screen.cells = cells;
    return true;
}

// Trims the rectangle in place and returns false when nothing of it lies in the buffer. With 80
// columns, Left 70 and Right 90 become 70 to 79, while Left 85 and Right 90 become 85 to 79, which
// is empty. A rectangle passed in already reversed also counts as empty.
bool clip(SMALL_RECT& rect, const COORD size) {
    if (rect.Left < 0) rect.Left = 0;
    if (rect.Top < 0) rect.Top = 0;
    if (rect.Right >= size.X) rect.Right = static_cast<SHORT>(size.X - 1);
    if (rect.Bottom >= size.Y) rect.Bottom = static_cast<SHORT>(size.Y - 1);
    return rect.Left <= rect.Right && rect.Top <= rect.Bottom;
}

// Does no bounds check: callers clip or test the coordinates first. The stride is the buffer's
// full width, even when only a narrow rectangle is being handled.
CHAR_INFO& cellAt(ScreenBuffer* screen, CHAR_INFO* cells, int x, int y) {
    return cells[static_cast<std::size_t>(y) * screen->info.dwSize.X + x];
}

// The cells of the buffer behind a handle, or null with the error set.
CHAR_INFO* cellsOf(HANDLE handle, ScreenBuffer*& screen) {
    screen = posixScreen(handle);
    if (screen == nullptr) return nullptr;
    // The first use of a buffer may allocate its cells here, so null can mean either a bad handle
    // or no memory; in the second case `screen` is already set.
    CHAR_INFO* cells = posixCells(screen);
    if (cells == nullptr) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return cells;
}

// Moves the whole buffer up one row, the bottom row blank.
void scrollUp(ScreenBuffer* screen, CHAR_INFO* cells) {
    const COORD size = screen->info.dwSize;
    // Rows go from top to bottom so that each one is copied before the next step overwrites it;
    // the other direction would smear the bottom row over the whole buffer.
    for (int y = 1; y < size.Y; ++y) {
        for (int x = 0; x < size.X; ++x) cellAt(screen, cells, x, y - 1) = cellAt(screen, cells, x, y);
    }
    for (int x = 0; x < size.X; ++x) posixBlankCell(cellAt(screen, cells, x, size.Y - 1), screen->info.wAttributes);
}

// Carriage return and line feed in one. In a buffer of 24 rows, a cursor on row 22 moves to row
// 23; on row 23 it stays there and the contents scroll up instead, so the cursor never leaves the
// buffer.
void newLine(ScreenBuffer* screen, CHAR_INFO* cells) {
    COORD& cursor = screen->info.dwCursorPosition;
    cursor.X = 0;
    if (cursor.Y + 1 < screen->info.dwSize.Y) {
        ++cursor.Y;
    } else {
        scrollUp(screen, cells);
    }
}

// A run of `length` cells from `start`, row by row to the buffer's end;
// `visit` gets each cell. Returns the count visited.
template <typename Visit>
DWORD forRun(ScreenBuffer* screen, CHAR_INFO* cells, COORD start, DWORD length, Visit visit) {
    const COORD size = screen->info.dwSize;
    // A start outside the buffer visits nothing; the callers then still succeed and report a count
    // of 0.
    if (start.X < 0 || start.Y < 0 || start.X >= size.X || start.Y >= size.Y) return 0;
    const std::size_t first = static_cast<std::size_t>(start.Y) * size.X + start.X;
    const std::size_t total = static_cast<std::size_t>(size.X) * size.Y;
    DWORD done = 0;
    // The index runs straight on from the end of one row to the start of the next. In an 80 by 25
    // buffer, a run of 5 from column 78 of row 24 starts at index 1998 of 2000 and so visits 2
    // cells.
    for (std::size_t i = first; i < total && done < length; ++i, ++done) visit(cells[i]);
    return done;
}

// The part of `region` that both the buffer and the caller's cell array
// (`arraySize`, from `arrayCoord`) hold; false when nothing is left.
bool limitRegion(SMALL_RECT& region, const ScreenBuffer* screen, COORD arraySize, COORD arrayCoord) {
    if (!clip(region, screen->info.dwSize)) return false;
    // Compares the region's width less one with the columns the array has from arrayCoord on. For
    // Left 10, Right 29 and an array 15 wide used from column 5, 19 >= 10 holds and Right becomes
    // 10 + 15 - 5 - 1 = 19, which is ten columns.
    if (region.Right - region.Left >= arraySize.X - arrayCoord.X) {
        region.Right = static_cast<SHORT>(region.Left + arraySize.X - arrayCoord.X - 1);
    }
    if (region.Bottom - region.Top >= arraySize.Y - arrayCoord.Y) {
        region.Bottom = static_cast<SHORT>(region.Top + arraySize.Y - arrayCoord.Y - 1);
    }
    return region.Left <= region.Right && region.Top <= region.Bottom;
}

// Copies cells between the buffer and a caller's array over a region, in
// the direction `toArray` says.
BOOL transferCells(HANDLE handle, CHAR_INFO* array, COORD arraySize, COORD arrayCoord,
                   SMALL_RECT* region, bool toArray) {
    ScreenBuffer* screen = nullptr;
    CHAR_INFO* cells = cellsOf(handle, screen);
    if (cells == nullptr) return FALSE;
    if (array == nullptr || region == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The limiting is done on the caller's own rectangle, so after the call it tells which cells
    // were really transferred.
    if (!limitRegion(*region, screen, arraySize, arrayCoord)) {
        // A write wholly outside the buffer writes nothing and succeeds, as
        // on Windows; a read of nothing fails, as Wine's does.
        if (toArray) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        // Right one less than Left tells the caller that the region written is empty.
        region->Right = static_cast<SHORT>(region->Left - 1);
        return TRUE;
    }
    for (int y = region->Top; y <= region->Bottom; ++y) {
        for (int x = region->Left; x <= region->Right; ++x) {
            // The region's top left cell pairs with arrayCoord in the array: with Left 10 and
            // arrayCoord.X 5, buffer column 12 is array column 7. The array is indexed by its own
            // width, not by the buffer's.
            const int ax = arrayCoord.X + x - region->Left;
            const int ay = arrayCoord.Y + y - region->Top;
            CHAR_INFO& there = array[static_cast<std::size_t>(ay) * arraySize.X + ax];
            CHAR_INFO& here = cellAt(screen, cells, x, y);
            if (toArray) {
                there = here;
            } else {
                here = there;
            }
        }
    }
    return TRUE;
}

}  // namespace

// Allocates the cells on first use, blank in the buffer's current attribute, and afterwards
// returns the same block until a resize replaces it. After a failed allocation the pointer stays
// null, so a later call tries again.
CHAR_INFO* posixCells(ScreenBuffer* screen) {
    if (screen->cells == nullptr) {
        const COORD size = screen->info.dwSize;
        const std::size_t count = static_cast<std::size_t>(size.X) * static_cast<std::size_t>(size.Y);
        screen->cells = static_cast<CHAR_INFO*>(std::calloc(count, sizeof(CHAR_INFO)));
        if (screen->cells == nullptr) return nullptr;
        for (std::size_t i = 0; i < count; ++i) posixBlankCell(screen->cells[i], screen->info.wAttributes);
        // The hook is set only once there are cells to carry over; posixFitShown skips a null hook
        // and changes just the sizes.
        screen->resizeCells = resizeCells;
    }
    return screen->cells;
}

// Only raises a flag; nothing is drawn here. For the buffer being shown, drawChanged looks at the
// flag before the program waits and draw clears it, so many changes cost one redraw. Code that
// alters cells or the cursor has to call this, or the terminal keeps the old picture.
void posixScreenChanged(ScreenBuffer* screen) {
    if (screen != nullptr) screen->changed = true;
}

void posixBlankCell(CHAR_INFO& cell, WORD attribute) {
    // The wide member is cleared first: in Windows' CHAR_INFO both members share storage, and
    // clearing it afterwards would wipe out the space.
    cell.Char.UnicodeChar = 0;
    cell.Char.AsciiChar = ' ';
    cell.Attributes = attribute;
}

void posixScreenWrite(ScreenBuffer* screen, const unsigned char* text, DWORD count) {
    CHAR_INFO* cells = posixCells(screen);
    if (cells == nullptr) return;
    // A reference, because newLine moves the same cursor through `screen` while this loop is using
    // it.
    COORD& cursor = screen->info.dwCursorPosition;
    for (DWORD i = 0; i < count; ++i) {
        const unsigned char c = text[i];
        if (c == '\r') {
            cursor.X = 0;
        } else if (c == '\n') {
            newLine(screen, cells);
        } else if (c == '\b') {
            // Only steps back; the cell's character stays, and column 0 does not go back to the
            // row above.
            if (cursor.X > 0) --cursor.X;
        } else if (c == '\a') {
            // a bell rings nothing here
        } else if (c == '\t') {
            // From column 3 this gives 8, and from column 8 it gives 16. The loop blanks the cells
            // it passes but stops at the last column, so a tab never wraps: in 80 columns, from 77
            // the target is 80 and the cursor rests at 79.
            const int next = (cursor.X / tabStop + 1) * tabStop;
            while (cursor.X < next && cursor.X < screen->info.dwSize.X - 1) {
                posixBlankCell(cellAt(screen, cells, cursor.X, cursor.Y), screen->info.wAttributes);
                ++cursor.X;
            }
        } else {
            CHAR_INFO& cell = cellAt(screen, cells, cursor.X, cursor.Y);
            cell.Char.UnicodeChar = 0;
            cell.Char.AsciiChar = static_cast<CHAR>(c);
            cell.Attributes = screen->info.wAttributes;
            if (cursor.X + 1 < screen->info.dwSize.X) {
                ++cursor.X;
            } else {
                // The wrap happens as soon as the last column is filled, so a full row followed by
                // a line feed leaves an empty row below it. It also keeps the cursor inside the
                // buffer for the next character.
                newLine(screen, cells);
            }
        }
    }
    posixScreenChanged(screen);
}

BOOL ReadConsoleOutputA(HANDLE hConsoleOutput, CHAR_INFO* lpBuffer, COORD dwBufferSize,
                        COORD dwBufferCoord, SMALL_RECT* lpReadRegion) {
    return transferCells(hConsoleOutput, lpBuffer, dwBufferSize, dwBufferCoord, lpReadRegion, true);
}

// The caller's cells are only read; the shared copy loop takes them unconst.
BOOL WriteConsoleOutputA(HANDLE hConsoleOutput, const CHAR_INFO* lpBuffer, COORD dwBufferSize,
                         COORD dwBufferCoord, SMALL_RECT* lpWriteRegion) {
    const BOOL done = transferCells(hConsoleOutput, const_cast<CHAR_INFO*>(lpBuffer), dwBufferSize,
                                    dwBufferCoord, lpWriteRegion, false);
    if (done) posixScreenChanged(posixScreen(hConsoleOutput));
    return done;
}

// The stand-in's cells are code page 437's bytes: each character becomes
// the byte that shows it, '?' when the code page has none.
BOOL WriteConsoleOutputW(HANDLE hConsoleOutput, const CHAR_INFO* lpBuffer, COORD dwBufferSize,
                         COORD dwBufferCoord, SMALL_RECT* lpWriteRegion) {
    // The sizes are signed, and a negative one would turn into a huge count in the casts below.
    if (lpBuffer == nullptr || dwBufferSize.X <= 0 || dwBufferSize.Y <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::size_t count = static_cast<std::size_t>(dwBufferSize.X) * static_cast<std::size_t>(dwBufferSize.Y);
    CHAR_INFO* bytes = static_cast<CHAR_INFO*>(std::malloc(count * sizeof(CHAR_INFO)));
    if (bytes == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
    // The whole array is converted, not just the part the region uses, so that dwBufferSize and
    // dwBufferCoord hold unchanged for the copy.
    for (std::size_t i = 0; i < count; ++i) {
        const int byte = codePage437Byte(static_cast<unsigned>(lpBuffer[i].Char.UnicodeChar));
        bytes[i].Char.AsciiChar = static_cast<CHAR>(byte < 0 ? '?' : byte);
        bytes[i].Attributes = lpBuffer[i].Attributes;
    }
    const BOOL done = WriteConsoleOutputA(hConsoleOutput, bytes, dwBufferSize, dwBufferCoord, lpWriteRegion);
    std::free(bytes);
    return done;
}

BOOL ReadConsoleOutputCharacterA(HANDLE hConsoleOutput, LPSTR lpCharacter, DWORD nLength,
                                 COORD dwReadCoord, DWORD* lpNumberOfCharsRead) {
    // Cleared before anything can fail, so that a failed call reports 0.
    if (lpNumberOfCharsRead != nullptr) *lpNumberOfCharsRead = 0;
    ScreenBuffer* screen = nullptr;
    CHAR_INFO* cells = cellsOf(hConsoleOutput, screen);
    if (cells == nullptr) return FALSE;
    if (lpCharacter == nullptr && nLength > 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    DWORD i = 0;
    const DWORD read = forRun(screen, cells, dwReadCoord, nLength,
                              [&](const CHAR_INFO& cell) { lpCharacter[i++] = cell.Char.AsciiChar; });
    if (lpNumberOfCharsRead != nullptr) *lpNumberOfCharsRead = read;
    return TRUE;
}

BOOL FillConsoleOutputCharacterA(HANDLE hConsoleOutput, CHAR cCharacter, DWORD nLength,
                                 COORD dwWriteCoord, DWORD* lpNumberOfCharsWritten) {
    if (lpNumberOfCharsWritten != nullptr) *lpNumberOfCharsWritten = 0;
    ScreenBuffer* screen = nullptr;
    CHAR_INFO* cells = cellsOf(hConsoleOutput, screen);
    if (cells == nullptr) return FALSE;
    // Only characters change and the attributes stay; FillConsoleOutputAttribute is the
    // counterpart. The count reported falls below nLength when the run meets the buffer's end.
    const DWORD done = forRun(screen, cells, dwWriteCoord, nLength, [&](CHAR_INFO& cell) {
        cell.Char.UnicodeChar = 0;
        cell.Char.AsciiChar = cCharacter;
    });
    if (lpNumberOfCharsWritten != nullptr) *lpNumberOfCharsWritten = done;
    posixScreenChanged(screen);
    return TRUE;
}

BOOL FillConsoleOutputAttribute(HANDLE hConsoleOutput, WORD wAttribute, DWORD nLength,
                                COORD dwWriteCoord, DWORD* lpNumberOfAttrsWritten) {
    if (lpNumberOfAttrsWritten != nullptr) *lpNumberOfAttrsWritten = 0;
    ScreenBuffer* screen = nullptr;
    CHAR_INFO* cells = cellsOf(hConsoleOutput, screen);
    if (cells == nullptr) return FALSE;
    const DWORD done = forRun(screen, cells, dwWriteCoord, nLength,
                              [&](CHAR_INFO& cell) { cell.Attributes = wAttribute; });
    if (lpNumberOfAttrsWritten != nullptr) *lpNumberOfAttrsWritten = done;
    posixScreenChanged(screen);
    return TRUE;
}

// Moves the cells of the scroll rectangle to the destination; the cells it
// leaves take the fill. Only cells inside the clip rectangle change.
BOOL ScrollConsoleScreenBufferA(HANDLE hConsoleOutput, const SMALL_RECT* lpScrollRectangle,
                                const SMALL_RECT* lpClipRectangle, COORD dwDestinationOrigin,
                                const CHAR_INFO* lpFill) {
    ScreenBuffer* screen = nullptr;
    CHAR_INFO* cells = cellsOf(hConsoleOutput, screen);
    if (cells == nullptr) return FALSE;
    const COORD size = screen->info.dwSize;
    // The empty rectangle only stands in until the null test below rejects the call.
    SMALL_RECT source = lpScrollRectangle != nullptr ? *lpScrollRectangle : SMALL_RECT{};
    SMALL_RECT bounds = lpClipRectangle != nullptr
                            ? *lpClipRectangle
                            : SMALL_RECT{0, 0, static_cast<SHORT>(size.X - 1),
                                         static_cast<SHORT>(size.Y - 1)};
    if (lpScrollRectangle == nullptr || lpFill == nullptr || !clip(source, size) ||
        !clip(bounds, size)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const int width = source.Right - source.Left + 1;
    const int height = source.Bottom - source.Top + 1;
    // Source and destination may overlap, so the source is copied out before any cell is written.
    CHAR_INFO* moved = static_cast<CHAR_INFO*>(
        std::calloc(static_cast<std::size_t>(width) * height, sizeof(CHAR_INFO)));
    if (moved == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
    auto inside = [&](int x, int y) {
        return x >= bounds.Left && x <= bounds.Right && y >= bounds.Top && y <= bounds.Bottom;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            CHAR_INFO& cell = cellAt(screen, cells, source.Left + x, source.Top + y);
            moved[static_cast<std::size_t>(y) * width + x] = cell;
            // The clip rectangle limits what is filled, not what is saved: a source cell outside
            // it keeps its content but can still be moved to a place inside.
            if (inside(source.Left + x, source.Top + y)) cell = *lpFill;
        }
    }
    // This pass has to follow the fill, so that moved cells win where the two areas overlap.
    // Moving rows 1 to 24 to row 0 fills all of them first, then rewrites rows 0 to 23, and only
    // row 24 keeps the fill.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int tx = dwDestinationOrigin.X + x;
            const int ty = dwDestinationOrigin.Y + y;
            if (tx < 0 || ty < 0 || tx >= size.X || ty >= size.Y || !inside(tx, ty)) continue;
            cellAt(screen, cells, tx, ty) = moved[static_cast<std::size_t>(y) * width + x];
        }
    }
    std::free(moved);
    posixScreenChanged(screen);
    return TRUE;
}
