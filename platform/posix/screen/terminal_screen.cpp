// The active screen buffer drawn on the terminal. A buffer made by
// CreateConsoleScreenBuffer and made active is shown on the terminal's
// alternate screen, each cell's character in UTF-8 from code page 437 and
// its attribute as one of the terminal's 16 colours; before the program
// waits (for a key, a second), only the cells that differ from what the
// terminal shows are sent, in one write. Making the
// terminal's own buffer active again, or the end of the process, puts the
// terminal's own screen back with its cursor.
#include "../base.h"
#include "platform/code_page_437.h"
#include "../terminal_text.h"
#include "cells.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

// The terminal's sequences.
const char enterAlternate[] = "\x1b[?1049h\x1b[H\x1b[2J";
const char leaveAlternate[] = "\x1b[0m\x1b[?25h\x1b[?1049l";
const char cursorHidden[] = "\x1b[?25l";
const char cursorShown[] = "\x1b[?25h";

constexpr std::size_t outputRoom = 4096;

// What the terminal shows of the shown buffer.
struct Shown {
    ScreenBuffer* screen;  // null while the terminal's own buffer is active
    CHAR_INFO* cells;      // as drawn, `columns` by `rows`; null: nothing drawn yet
    SHORT columns;
    SHORT rows;
    int cursor;            // -1 not yet sent, 0 hidden, 1 shown
    bool exitHook;
};
Shown shown = {nullptr, nullptr, 0, 0, -1, false};
// Set while stopped: the terminal shows its own screen.
volatile sig_atomic_t away = 0;

// Bytes gathered for one write to the terminal.
struct Output {
    unsigned char bytes[outputRoom];
    std::size_t length;
};

void flush(Output& out) {
    if (out.length > 0) posixWriteAll(STDOUT_FILENO, out.bytes, out.length);
    out.length = 0;
}

void put(Output& out, const char* text, std::size_t length) {
    if (out.length + length > outputRoom) flush(out);
    std::memcpy(out.bytes + out.length, text, length);
    out.length += length;
}

void putText(Output& out, const char* text) { put(out, text, std::strlen(text)); }

// A console colour (red 4, green 2, blue 1, intensity 8) as the terminal's
// colour number (red 1, green 2, blue 4) and whether it is bright.
int terminalColour(unsigned colour) { return ((colour & 1) << 2) | (colour & 2) | ((colour & 4) >> 2); }

void putAttribute(Output& out, WORD attribute) {
    const unsigned foreground = attribute & 0x0F;
    const unsigned background = (attribute >> 4) & 0x0F;
    char text[32];
    const int length = std::snprintf(text, sizeof text, "\x1b[0;%d;%dm",
                                     ((foreground & 8) != 0 ? 90 : 30) + terminalColour(foreground),
                                     ((background & 8) != 0 ? 100 : 40) + terminalColour(background));
    put(out, text, static_cast<std::size_t>(length));
}

void putMove(Output& out, int column, int row) {
    char text[32];
    const int length = std::snprintf(text, sizeof text, "\x1b[%d;%dH", row + 1, column + 1);
    put(out, text, static_cast<std::size_t>(length));
}

bool sameCell(const CHAR_INFO& a, const CHAR_INFO& b) {
    return a.Char.AsciiChar == b.Char.AsciiChar && a.Attributes == b.Attributes;
}

void forgetDrawn() {
    std::free(shown.cells);
    shown.cells = nullptr;
    shown.cursor = -1;
}

// The terminal's own screen back, at the end of the process too.
void leave() {
    if (shown.screen == nullptr) return;
    shown.screen = nullptr;
    forgetDrawn();
    posixWriteAll(STDOUT_FILENO, reinterpret_cast<const unsigned char*>(leaveAlternate),
                  sizeof leaveAlternate - 1);
}

// Sends the cells that changed, then the cursor.
void draw() {
    ScreenBuffer* screen = shown.screen;
    screen->changed = false;
    CHAR_INFO* cells = posixCells(screen);
    if (cells == nullptr) return;
    const COORD terminal = posixTerminalSize();
    const SHORT columns = screen->info.dwSize.X < terminal.X ? screen->info.dwSize.X : terminal.X;
    const SHORT rows = screen->info.dwSize.Y < terminal.Y ? screen->info.dwSize.Y : terminal.Y;
    Output out{};
    if (shown.cells == nullptr || shown.columns != columns || shown.rows != rows) {
        forgetDrawn();
        const std::size_t count = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
        shown.cells = static_cast<CHAR_INFO*>(std::calloc(count > 0 ? count : 1, sizeof(CHAR_INFO)));
        if (shown.cells == nullptr) return;
        // Nothing matches a cell of attribute 0xFFFF: every cell is sent.
        for (std::size_t i = 0; i < count; ++i) shown.cells[i].Attributes = 0xFFFF;
        shown.columns = columns;
        shown.rows = rows;
        putText(out, "\x1b[0m\x1b[2J");
    }
    int atColumn = -1;
    int atRow = -1;
    int attribute = -1;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const CHAR_INFO& cell = cells[static_cast<std::size_t>(y) * screen->info.dwSize.X + x];
            CHAR_INFO& was = shown.cells[static_cast<std::size_t>(y) * columns + x];
            if (sameCell(cell, was)) continue;
            // The bottom right cell is left alone: writing it would scroll
            // some terminals.
            if (y == terminal.Y - 1 && x == terminal.X - 1) continue;
            if (atRow != y || atColumn != x) putMove(out, x, y);
            if (attribute != cell.Attributes) {
                putAttribute(out, cell.Attributes);
                attribute = cell.Attributes;
            }
            unsigned char glyph[4];
            const unsigned point = codePage437Point(static_cast<unsigned char>(cell.Char.AsciiChar));
            put(out, reinterpret_cast<const char*>(glyph), terminalUtf8(point, glyph));
            was = cell;
            atColumn = x + 1;
            atRow = y;
        }
    }
    const COORD cursor = screen->info.dwCursorPosition;
    const int visible = screen->cursor.bVisible ? 1 : 0;
    if (visible == 1 && (cursor.X != atColumn || cursor.Y != atRow)) putMove(out, cursor.X, cursor.Y);
    if (visible != shown.cursor) {
        putText(out, visible == 1 ? cursorShown : cursorHidden);
        shown.cursor = visible;
    }
    flush(out);
}

// What changed, before the program waits.
void drawChanged() {
    if (shown.screen != nullptr && shown.screen->changed) draw();
}

}  // namespace

void posixShowActive(ScreenBuffer* screen, bool own) {
    if (own) {
        leave();
        return;
    }
    if (isatty(STDOUT_FILENO) != 1) return;
    if (shown.screen == nullptr) {
        posixWriteAll(STDOUT_FILENO, reinterpret_cast<const unsigned char*>(enterAlternate),
                      sizeof enterAlternate - 1);
        if (!shown.exitHook) shown.exitHook = std::atexit(leave) == 0;
    }
    shown.screen = screen;
    posixBeforeWait = drawChanged;
    forgetDrawn();
    draw();
}

void posixFitShown() {
    ScreenBuffer* screen = shown.screen;
    if (screen == nullptr) return;
    COORD terminal = posixTerminalSize();
    if (terminal.X > posixMostFollowed.X) terminal.X = posixMostFollowed.X;
    if (terminal.Y > posixMostFollowed.Y) terminal.Y = posixMostFollowed.Y;
    if (screen->resizeCells != nullptr && !screen->resizeCells(*screen, terminal)) return;
    screen->info.dwSize = terminal;
    screen->info.dwMaximumWindowSize = terminal;
    screen->info.srWindow = {0, 0, static_cast<SHORT>(terminal.X - 1), static_cast<SHORT>(terminal.Y - 1)};
    COORD& cursor = screen->info.dwCursorPosition;
    if (cursor.X >= terminal.X) cursor.X = static_cast<SHORT>(terminal.X - 1);
    if (cursor.Y >= terminal.Y) cursor.Y = static_cast<SHORT>(terminal.Y - 1);
}

void posixScreenRedraw() {
    if (shown.screen == nullptr) return;
    if (away != 0) {
        away = 0;
        posixWriteAll(STDOUT_FILENO, reinterpret_cast<const unsigned char*>(enterAlternate),
                      sizeof enterAlternate - 1);
    }
    forgetDrawn();
    draw();
}

void posixScreenAway() {
    if (shown.screen == nullptr) return;
    away = 1;
    const ssize_t written = write(STDOUT_FILENO, leaveAlternate, sizeof leaveAlternate - 1);
    static_cast<void>(written);
}
