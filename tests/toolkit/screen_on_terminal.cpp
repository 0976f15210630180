// A console program on the toolkit, for the checks of what a terminal shows
// (screen_on_terminal.sh): it draws a screen buffer of its own, hides the
// cursor, makes the buffer active, and waits up to ten seconds for a key;
// the key's code goes to the report, a resize of the terminal draws the
// buffer again at its new size, and the terminal's own buffer comes back.
//   screen_on_terminal REPORT
#include "console/console.h"
#include "console/screen/console_screen.h"

#include <cstdio>

namespace {

constexpr WORD plain = 0x07;
constexpr WORD titleColours = 0x1E;  // yellow on blue
constexpr WORD resized = 251;

void paint(HANDLE buffer) {
    consoleFillAttribute(buffer, plain);
    consoleSetCursor(buffer, 0, 0);
    consoleWriteTwoAttributes(buffer, "DAYMARKS screen", titleColours, plain);
    consoleSetCursor(buffer, 0, 2);
    // Code page 437: a shade, a degree sign and a box corner.
    consoleWriteTwoAttributes(buffer, "\xB0\xB1\xB2 20\xF8 \xDA\xC4\xBF", plain, plain);
    char size[32];
    std::snprintf(size, sizeof size, "%d x %d", consoleBufferWidth(buffer), consoleBufferHeight(buffer));
    consoleSetCursor(buffer, 0, 4);
    consoleWriteTwoAttributes(buffer, size, plain, plain);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    std::FILE* report = std::fopen(argv[1], "wb");
    if (report == nullptr) return 2;
    consoleOpen();
    HANDLE input = consoleState.inputHandle;
    HANDLE buffer = consoleCreateBuffer();
    if (buffer == INVALID_HANDLE_VALUE) return 1;
    consoleHideCursor(buffer);
    paint(buffer);
    consoleActivateBuffer(buffer);
    WORD key = 0;
    for (int round = 0; round < 10; ++round) {
        SetConsoleMode(input, ENABLE_WINDOW_INPUT);
        if (WaitForSingleObject(input, 1000) != WAIT_OBJECT_0) continue;
        key = consoleWaitKey(input);
        if (key != resized) break;
        // The buffer takes the terminal's new size, its window the corner
        // that fits both.
        const SHORT columns = consoleBufferWidth(consoleState.outputHandle);
        const SHORT rows = consoleBufferHeight(consoleState.outputHandle);
        consoleSetWindow(buffer, 0, 0, 0, 0);
        consoleSetBufferSize(buffer, columns, rows);
        paint(buffer);
        std::fprintf(report, "resized\n");
        key = 0;
    }
    std::fprintf(report, "key %u\n", static_cast<unsigned>(key));
    SetConsoleMode(input, ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT);
    consoleActivateBuffer(consoleState.outputHandle);
    CloseHandle(buffer);
    consoleClose();
    std::fclose(report);
    return 0;
}
