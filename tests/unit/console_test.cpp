// The console layer's state, repair and error line.
#include "console/console.h"

#include "capture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>

namespace {

// Runs the console layer's functions against a table of screen records and against real
// descriptors, and compares the results exactly. The layer keeps its handles, screen and saved
// title in the global consoleState, so each test that uses it first assigns a fresh one; otherwise
// it would start from what an earlier test left. A test then opens the console, acts, and closes
// it, except where the unopened state is the subject. Output is observed by pointing descriptor 1
// or 2 elsewhere for a while, and the original must be put back so that later tests and the test
// runner can still write.
CONSOLE_SCREEN_BUFFER_INFO screen(SHORT width, SHORT height, SMALL_RECT window, SHORT largestX,
                                  SHORT largestY) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    info.dwSize = {width, height};
    info.srWindow = window;
    info.dwMaximumWindowSize = {largestX, largestY};
    return info;
}

}  // namespace

TEST(ConsoleRepairScreen, RepairsOnlyWhatCannotBeDrawn) {
    struct Row {
        const char* name;
        CONSOLE_SCREEN_BUFFER_INFO before;
        COORD size;
        SMALL_RECT window;
    };
    // Window edges are inclusive, so 0 to 119 is 120 columns. The width test is on right minus
    // left: 3 to 90 differs by 87, more than 80, and becomes 0 to 99 from the buffer width of 100,
    // while 0 to 80 differs by exactly 80 and stays. Columns and rows are repaired separately, so
    // "one column wide" keeps its rows 0 to 24. A window with equal edges becomes 0 to 1, even in
    // a buffer of size 1.
    const Row rows[] = {
        {"healthy", screen(120, 300, {0, 10, 119, 49}, 120, 40), {120, 300}, {0, 10, 119, 49}},
        {"one column wide", screen(80, 25, {5, 0, 5, 24}, 80, 25), {80, 25}, {0, 0, 1, 24}},
        {"one row high", screen(80, 25, {0, 7, 79, 7}, 80, 25), {80, 25}, {0, 0, 79, 1}},
        {"wider than the largest", screen(100, 25, {3, 0, 90, 24}, 80, 25), {100, 25},
         {0, 0, 99, 24}},
        {"one more than the largest is allowed", screen(100, 25, {0, 0, 80, 24}, 80, 25),
         {100, 25}, {0, 0, 80, 24}},
        {"taller than the largest", screen(80, 300, {0, 5, 79, 60}, 80, 50), {80, 300},
         {0, 0, 79, 299}},
        {"zero size", screen(0, -3, {0, 0, 0, 0}, 0, 0), {1, 1}, {0, 0, 1, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CONSOLE_SCREEN_BUFFER_INFO info = row.before;
        consoleRepairScreen(info);
        EXPECT_EQ(info.dwSize.X, row.size.X);
        EXPECT_EQ(info.dwSize.Y, row.size.Y);
        EXPECT_EQ(info.srWindow.Left, row.window.Left);
        EXPECT_EQ(info.srWindow.Top, row.window.Top);
        EXPECT_EQ(info.srWindow.Right, row.window.Right);
        EXPECT_EQ(info.srWindow.Bottom, row.window.Bottom);
    }
}

TEST(ConsoleOpen, WithoutAConsoleRecordsTheSmallestScreen) {
    const int null = open("/dev/null", O_WRONLY);
    const int savedOut = dup(1), savedErr = dup(2);
    // Both output descriptors lead to /dev/null, so neither is a terminal when the console is
    // opened.
    dup2(null, 1);
    dup2(null, 2);
    consoleState = ConsoleState{};
    consoleOpen();
    // Copied before the close and checked only after descriptors 1 and 2 are back, so that a
    // failed expectation can still be printed.
    const CONSOLE_SCREEN_BUFFER_INFO info = consoleState.screenInfo;
    consoleClose();
    dup2(savedOut, 1);
    dup2(savedErr, 2);
    close(savedOut);
    close(savedErr);
    close(null);
    EXPECT_EQ(info.wAttributes, 7);
    EXPECT_EQ(info.dwSize.X, 1);
    EXPECT_EQ(info.dwSize.Y, 1);
    EXPECT_EQ(info.srWindow.Left, 0);
    EXPECT_EQ(info.srWindow.Right, 1);
    EXPECT_EQ(info.srWindow.Top, 0);
    EXPECT_EQ(info.srWindow.Bottom, 1);
}

TEST(ConsoleClose, SetsTitleAndCodePagesBackOnceOpen) {
    // Characters beyond any 8-bit code page, and more than the block holds.
    const std::u16string longTitle = u"Caf\u00e9 \u2713 \u0416 title " + std::u16string(400, u'x');
    // These three values differ from the ones set during the run, so finding them again after the
    // close proves they were put back.
    SetConsoleTitleW(u"before the run \u2713");
    SetConsoleCP(850);
    SetConsoleOutputCP(1252);
    consoleState = ConsoleState{};
    consoleOpen();
    ASSERT_NE(consoleState.savedTitle, nullptr);
    SetConsoleTitleW(u"during the run");
    SetConsoleCP(65001);
    SetConsoleOutputCP(65001);
    consoleClose();
    WCHAR title[1024];
    GetConsoleTitleW(title, 1024);
    EXPECT_EQ(std::u16string(title), u"before the run \u2713");
    EXPECT_EQ(GetConsoleCP(), 850u);
    EXPECT_EQ(GetConsoleOutputCP(), 1252u);
    EXPECT_EQ(consoleState.savedTitle, nullptr);
    // A second close holds no title and leaves the console's alone; the
    // code pages go back to those found at the opening once more.
    SetConsoleTitleW(u"after the run");
    // Only the input code page is changed here; reading 850 below shows that the second close set
    // it again.
    SetConsoleCP(437);
    consoleClose();
    GetConsoleTitleW(title, 1024);
    EXPECT_EQ(std::u16string(title), u"after the run");
    EXPECT_EQ(GetConsoleCP(), 850u);

    // A title the run left alone comes back whole, however long.
    SetConsoleTitleW(longTitle.c_str());
    consoleState = ConsoleState{};
    consoleOpen();
    consoleClose();
    GetConsoleTitleW(title, 1024);
    EXPECT_EQ(std::u16string(title), longTitle);
    // Title and code pages outlive the test's own state, so the code pages are left at 437 for
    // whatever runs next.
    SetConsoleCP(437);
    SetConsoleOutputCP(437);
}

TEST(ConsoleReportError, WritesPrefixMessageCodeAndSystemText) {
    struct Row {
        DWORD code;
        const char* bytes;
    };
    // The code is printed as unsigned decimal, so 0x80070006 reads 2147942406, yet it gets the
    // system text of 6, its low 16 bits. For the last two codes the line stops after the prefix,
    // with no number and no line end.
    const Row rows[] = {
        {6, "DAYMARKS: Error writing to buffer 6: Bad file descriptor\r\n"},
        {112, "DAYMARKS: Error writing to buffer 112: No space left on device\r\n"},
        {0x80070006, "DAYMARKS: Error writing to buffer 2147942406: Bad file descriptor\r\n"},
        {0x1234, "DAYMARKS: Error writing to buffer "},
        {0xFFFFFFFF, "DAYMARKS: Error writing to buffer "},
    };
    consoleState = ConsoleState{};
    consoleOpen();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        const std::string got = captureDescriptor(
            2, [&] { consoleReportError("Error writing to buffer ", row.code); });
        EXPECT_EQ(got, row.bytes);
    }
    consoleClose();
}

TEST(ConsoleWriteText, ReportsAFailedWriteOnceAndGoesOn) {
    consoleState = ConsoleState{};
    consoleOpen();
    // Opening /dev/full succeeds but each write to it fails with "no space left", which is
    // reported as code 112.
    const int full = open("/dev/full", O_WRONLY);
    const int saved = dup(1);
    dup2(full, 1);
    // Starts at 1 so that the 0 expected below must come from the call.
    unsigned written = 1;
    const std::string err = captureDescriptor(2, [&] {
        written = consoleWriteText(consoleState.outputHandle, "lost\r\n");
        EXPECT_EQ(consoleWriteChar(consoleState.outputHandle, 'x'), 0u);  // silent
    });
    dup2(saved, 1);
    close(saved);
    close(full);
    EXPECT_EQ(written, 0u);
    EXPECT_EQ(err, "DAYMARKS: Error writing to buffer 112: No space left on device\r\n");
    // The error line's own writes failing too must not start another one.
    const int savedErr = dup(2);
    const int fullAgain = open("/dev/full", O_WRONLY);
    dup2(fullAgain, 2);
    consoleReportError("Error writing to buffer ", 6);
    dup2(savedErr, 2);
    close(savedErr);
    close(fullAgain);
    consoleClose();
}

TEST(ConsoleWriteText, WritesBytesUnchanged) {
    consoleState = ConsoleState{};
    consoleOpen();
    const std::string bytes = captureDescriptor(1, [] {
        // Seven bytes go in and seven are counted: line ends are neither added nor translated, and
        // the byte 0xF8 passes as it is.
        EXPECT_EQ(consoleWriteText(consoleState.outputHandle, "a\r\nb\n\xF8\r"), 7u);
        EXPECT_EQ(consoleWriteBuffer(consoleState.outputHandle, "x\0y", 3), 3u);
        // Only the low byte of the character is written, so 0x1F8 comes out as 0xF8.
        EXPECT_EQ(consoleWriteChar(consoleState.outputHandle, 0x1F8), 1u);
    });
    consoleClose();
    // The explicit length of 11 (7 + 3 + 1) is needed because the text holds a zero byte, at which
    // a plain literal would end.
    EXPECT_EQ(bytes, std::string("a\r\nb\n\xF8\rx\0y\xF8", 11));
}

TEST(ConsoleWriteText, BeforeOpenIsHarmless) {
    consoleState = ConsoleState{};
    // Unlike a failed write after opening, this one reports nothing.
    const std::string err = captureDescriptor(2, [] {
        EXPECT_EQ(consoleWriteText(consoleState.outputHandle, "nowhere"), 0u);
    });
    EXPECT_EQ(err, "");
}
