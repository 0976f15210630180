// The console screen toolkit, on a real console: run on a terminal under
// Linux (the stand-in's model) and under Wine's console (Windows), with the
// same checks, so that where the two disagree Wine shows the reference.
//   toolkit_test REPORT
// Writes every failed check and a closing count to the file REPORT; exits
// with 1 when any check failed.
#include "console/screen/console_screen.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

std::FILE* report = nullptr;
int passed = 0;
int failed = 0;

void check(bool ok, const char* what, int line) {
    if (ok) {
        ++passed;
    } else {
        ++failed;
        std::fprintf(report, "FAILED line %d: %s\n", line, what);
    }
}
#define CHECK(condition) check((condition), #condition, __LINE__)

void checkEqual(long got, long want, const char* what, int line) {
    check(got == want, what, line);
    if (got != want) std::fprintf(report, "    got %ld, want %ld\n", got, want);
}
#define CHECK_EQ(got, want) checkEqual((got), (want), #got " == " #want, __LINE__)

// The characters of one row of a buffer.
std::string rowText(HANDLE buffer, SHORT row, SHORT from, DWORD count) {
    std::string text(count, '\0');
    DWORD read = 0;
    ReadConsoleOutputCharacterA(buffer, text.data(), count, COORD{from, row}, &read);
    text.resize(read);
    return text;
}

void putText(HANDLE buffer, SHORT column, SHORT row, const std::string& text, WORD attribute = 7) {
    std::string cells = text;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        CHAR_INFO cell{};
        cell.Char.AsciiChar = cells[i];
        cell.Attributes = attribute;
        SMALL_RECT rect = {static_cast<SHORT>(column + i), row, static_cast<SHORT>(column + i), row};
        WriteConsoleOutputA(buffer, &cell, COORD{1, 1}, COORD{0, 0}, &rect);
    }
}

void blankBuffer(HANDLE buffer) {
    consoleClear(buffer);
    consoleFillAttribute(buffer, 7);
}

void testStatusLine() {
    HANDLE buffer = consoleCreateBuffer();
    CHECK(buffer != INVALID_HANDLE_VALUE);
    // Rows below the window, as a console's scroll-back has: a text as wide
    // as the window wraps the cursor to the next row, which on the buffer's
    // last row would scroll the whole buffer.
    consoleGrowHeight(buffer, 5);
    blankBuffer(buffer);
    const SHORT bottom = consoleWindowBottom(buffer);
    const SHORT left = consoleWindowLeft(buffer);
    const SHORT width = static_cast<SHORT>(consoleWindowRight(buffer) - left + 1);
    putText(buffer, left, bottom, "under the status line", 0x2E);
    std::vector<CHAR_INFO> before(static_cast<std::size_t>(width));
    SMALL_RECT rect = {left, bottom, static_cast<SHORT>(left + width - 1), bottom};
    ReadConsoleOutputA(buffer, before.data(), COORD{width, 1}, COORD{0, 0}, &rect);

    CHECK(consoleStatusLine(buffer, nullptr, 0x1F) == 1);  // nothing saved: nothing happens
    CHECK(rowText(buffer, bottom, left, 5) == "under");

    char first[] = "status\r\nsecond line";
    CHECK(consoleStatusLine(buffer, first, 0x1F) == 1);
    CHECK(std::string(first) == "status");  // cut in place at the line break
    CHECK(consoleState.statusSave != nullptr);
    CHECK(rowText(buffer, bottom, left, 9) == "status   ");
    CHECK(consoleCursorX(buffer) == 0);  // the cursor is back where it was

    // Line breaks at the start are passed over by the cut, and written.
    char leading[] = "\r\nnext\nmore";
    CHECK(consoleStatusLine(buffer, leading, 0x1F) == 1);
    CHECK(std::string(leading) == "\r\nnext");
    CHECK(rowText(buffer, bottom, left, 6) == "      ");

    char again[] = "again";
    CHECK(consoleStatusLine(buffer, again, 0x1F) == 1);
    CHECK(rowText(buffer, bottom, left, 9) == "again    ");

    std::string longText(static_cast<std::size_t>(width) + 10, 'x');
    CHECK(consoleStatusLine(buffer, longText.data(), 0x1F) == 1);
    CHECK(longText.size() == static_cast<std::size_t>(width) + 10);
    CHECK(std::strlen(longText.c_str()) == static_cast<std::size_t>(width));
    CHECK(rowText(buffer, bottom, left, static_cast<DWORD>(width)) == std::string(width, 'x'));

    CHECK(consoleStatusLine(buffer, nullptr, 0x1F) == 1);
    CHECK(consoleState.statusSave == nullptr);
    std::vector<CHAR_INFO> after(static_cast<std::size_t>(width));
    rect = {left, bottom, static_cast<SHORT>(left + width - 1), bottom};
    ReadConsoleOutputA(buffer, after.data(), COORD{width, 1}, COORD{0, 0}, &rect);
    bool same = true;
    for (SHORT i = 0; i < width; ++i) {
        same = same && after[i].Char.AsciiChar == before[i].Char.AsciiChar &&
               after[i].Attributes == before[i].Attributes;
    }
    CHECK(same);  // the row comes back exactly
    CloseHandle(buffer);
}

void testCopyRegion() {
    HANDLE source = consoleCreateBuffer();
    HANDLE target = consoleCreateBuffer();
    blankBuffer(source);
    blankBuffer(target);
    putText(source, 0, 0, "abc");
    putText(source, 0, 1, "de");
    CHECK(consoleCopyRegion(source, 0, 0, 4, 3, target, 2, 1, 7) == 2);  // last rows blank
    CHECK(rowText(target, 1, 0, 6) == "  abc ");
    CHECK(rowText(target, 2, 0, 6) == "  de  ");
    CHECK(consoleCopyRegion(source, 0, 5, 4, 7, target, 0, 0, 7) == 0);  // only blanks

    const SHORT height = consoleBufferHeight(target);
    blankBuffer(target);
    putText(target, 0, 0, "top");
    putText(source, 0, 2, "fgh");
    CHECK(consoleCopyRegion(source, 0, 0, 2, 2, target, 0, static_cast<SHORT>(height - 2), 0x1F) == 3);
    CHECK(rowText(target, static_cast<SHORT>(height - 3), 0, 3) == "abc");  // scrolled up one row
    CHECK(rowText(target, static_cast<SHORT>(height - 2), 0, 3) == "de ");
    CHECK(rowText(target, static_cast<SHORT>(height - 1), 0, 3) == "fgh");
    CHECK(rowText(target, 0, 0, 3) == "   ");  // "top" went off the top

    // Bounds at the end of the 16-bit range end their loops: rows and
    // columns past the buffer fail to read (one report a row) and count as
    // blank.
    CHECK(consoleCopyRegion(source, 0, 32760, 0, 32767, target, 0, 0, 7) == 0);
    CHECK(consoleCopyRegion(source, 32766, 0, 32767, 1, target, 0, 0, 7) == 0);
    CHECK(consoleCopyRegion(source, 0, 0, 0, 0, target, 32767, 32767, 7) == 1);  // lands nowhere
    CloseHandle(source);
    CloseHandle(target);
}

// What consoleDumpText writes, caught in a file standing in for standard output.
std::string dump(HANDLE buffer, DWORD count, const char* file) {
    HANDLE output = CreateFileA(file, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                0, nullptr);
    HANDLE savedOutput = consoleState.outputHandle;
    consoleState.outputHandle = output;
    consoleDumpText(buffer, 0, 0, count);
    consoleState.outputHandle = savedOutput;
    CloseHandle(output);
    std::string bytes;
    if (std::FILE* in = std::fopen(file, "rb")) {
        for (int c; (c = std::fgetc(in)) != EOF;) bytes.push_back(static_cast<char>(c));
        std::fclose(in);
    }
    std::remove(file);
    return bytes;
}

void testDumpText(const char* file) {
    HANDLE buffer = consoleCreateBuffer();
    blankBuffer(buffer);
    const SHORT width = consoleBufferWidth(buffer);
    const DWORD w = static_cast<DWORD>(width);
    const std::string full(w - 2, 'x');
    putText(buffer, 0, 0, "ab");
    putText(buffer, 0, 1, "c" + full + "d");
    CHECK(dump(buffer, 2 * w, file) == "ab\r\nc" + full + "d");  // closing blanks left out

    blankBuffer(buffer);
    putText(buffer, 0, 0, "a" + full + "z");
    putText(buffer, 0, 1, "e");
    CHECK(dump(buffer, 2 * w, file) == "a" + full + "z\r\ne");

    blankBuffer(buffer);
    putText(buffer, 0, 0, "a" + full + "z");
    putText(buffer, 0, 2, "e");
    CHECK(dump(buffer, 3 * w, file) == "a" + full + "z\r\ne");  // the blank row leaves no line

    blankBuffer(buffer);
    putText(buffer, 0, 0, "ab");
    putText(buffer, 0, 2, "e");
    CHECK(dump(buffer, 3 * w, file) == "ab\r\n \r\ne");  // after blanks: a line of one blank
    CloseHandle(buffer);
}

void testOpenFile(const char* file) {
    if (std::FILE* out = std::fopen(file, "wb")) {
        std::fputs("hello", out);
        std::fclose(out);
    }
    HANDLE opened = consoleOpenFile(file, "re", "r", nullptr);
    CHECK(opened != INVALID_HANDLE_VALUE);
    char text[8] = {};
    DWORD read = 0;
    CHECK(ReadFile(opened, text, 5, &read, nullptr) && read == 5 && std::string(text) == "hello");
    DWORD written = 0;
    CHECK(!WriteFile(opened, "x", 1, &written, nullptr));  // read access only
    CloseHandle(opened);

    std::string missing = std::string(file) + ".missing";
    CHECK(consoleOpenFile(missing.c_str(), "re", "r", nullptr) == INVALID_HANDLE_VALUE);
    CHECK(GetLastError() == ERROR_FILE_NOT_FOUND);
    CHECK(consoleOpenFile(file, "r", "r", nullptr) == INVALID_HANDLE_VALUE);  // no creation value
    CHECK(consoleOpenFile(file, nullptr, nullptr, nullptr) == INVALID_HANDLE_VALUE);

    std::string fresh = std::string(file) + ".new";
    HANDLE created = consoleOpenFile(fresh.c_str(), "nw", "", "nt");
    CHECK(created != INVALID_HANDLE_VALUE);
    CHECK(WriteFile(created, "abc", 3, &written, nullptr) && written == 3);
    CloseHandle(created);
    CHECK(consoleOpenFile(fresh.c_str(), "nw", nullptr, nullptr) == INVALID_HANDLE_VALUE);
    CHECK(GetLastError() == ERROR_FILE_EXISTS);
    std::remove(fresh.c_str());
    std::remove(file);
}

INPUT_RECORD keyEvent(bool down, WORD key) {
    INPUT_RECORD event{};
    event.EventType = KEY_EVENT;
    event.Event.KeyEvent.bKeyDown = down ? TRUE : FALSE;
    event.Event.KeyEvent.wRepeatCount = 1;
    event.Event.KeyEvent.wVirtualKeyCode = key;
    return event;
}

INPUT_RECORD otherEvent(WORD type) {
    INPUT_RECORD event{};
    event.EventType = type;
    if (type == WINDOW_BUFFER_SIZE_EVENT) event.Event.WindowBufferSizeEvent.dwSize = {80, 25};
    return event;
}

void queue(std::initializer_list<INPUT_RECORD> events) {
    HANDLE input = consoleState.inputHandle;
    FlushConsoleInputBuffer(input);
    for (const INPUT_RECORD& event : events) {
        DWORD written = 0;
        WriteConsoleInputA(input, &event, 1, &written);
    }
}

void testKeys() {
    HANDLE input = consoleState.inputHandle;
    CHECK(consoleEventCountFails(input) == 0);
    queue({otherEvent(WINDOW_BUFFER_SIZE_EVENT)});
    CHECK_EQ(consoleWaitKey(input), 251);
    queue({otherEvent(MOUSE_EVENT), keyEvent(false, 'A'), otherEvent(FOCUS_EVENT), keyEvent(true, 'B')});
    CHECK_EQ(consoleWaitKey(input), 'B');
    queue({keyEvent(false, 4)});
    CHECK_EQ(consoleWaitKey(input), 4);

    queue({otherEvent(MOUSE_EVENT)});  // a mouse event at (0, 0): nothing set in its first bytes
    CHECK(consoleKeyPending(input) == 0);
    DWORD count = 99;
    CHECK(GetNumberOfConsoleInputEvents(input, &count) && count == 0);  // discarded
    queue({keyEvent(true, 'K')});
    CHECK(consoleKeyPending(input) == 1);
    CHECK(GetNumberOfConsoleInputEvents(input, &count) && count == 1);  // left queued

    queue({otherEvent(MENU_EVENT), keyEvent(true, 'A'), keyEvent(true, 'B')});
    CHECK(consolePushKey('Z'));
    CHECK(GetNumberOfConsoleInputEvents(input, &count) && count == 1);
    INPUT_RECORD event{};
    DWORD read = 0;
    CHECK(ReadConsoleInputA(input, &event, 1, &read) && read == 1);
    CHECK(event.EventType == KEY_EVENT && event.Event.KeyEvent.bKeyDown &&
          event.Event.KeyEvent.wVirtualKeyCode == 'Z');
    FlushConsoleInputBuffer(input);
}

void testWrappers() {
    HANDLE buffer = consoleCreateBuffer();
    const SHORT width = consoleBufferWidth(buffer);
    const SHORT height = consoleBufferHeight(buffer);
    CHECK(width > 0 && height > 0);
    CHECK(consoleGrowHeight(buffer, 5) == height + 5);
    CHECK(consoleBufferHeight(buffer) == height + 5);
    CHECK(consoleSetCursor(buffer, 3, 4));
    CHECK(consoleCursorX(buffer) == 3 && consoleCursorY(buffer) == 4);
    CHECK(consoleCursorHome(buffer));
    CHECK(consoleCursorX(buffer) == consoleWindowLeft(buffer));
    CHECK(consoleSetCursorSize(buffer, 50));
    CHECK(consoleCursorSize(buffer) == 50);
    CHECK(consoleHideCursor(buffer) && !consoleCursorVisible(buffer));
    CHECK(consoleShowCursor(buffer) && consoleCursorVisible(buffer));
    CHECK(consoleWriteTwoAttributes(buffer, "one two", 0x0A, 0x0C) == 7);
    CloseHandle(buffer);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    report = std::fopen(argv[1], "wb");
    if (report == nullptr) return 2;
    consoleOpen();
    const std::string scratch = std::string(argv[1]) + ".scratch";
    testStatusLine();
    testCopyRegion();
    testDumpText(scratch.c_str());
    testOpenFile(scratch.c_str());
    testKeys();
    testWrappers();
    consoleClose();
    std::fprintf(report, "%d passed, %d failed\n", passed, failed);
    std::fclose(report);
    return failed == 0 ? 0 : 1;
}
