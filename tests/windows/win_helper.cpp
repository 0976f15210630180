// Test helper for the Windows program, run under Wine.
//   win_helper raw PROGRAM TAIL
//     starts PROGRAM with the command line "daymarks TAIL" exactly as given,
//     so that the runtime's own splitting of it is what is tested; returns
//     the program's exit status.
//   win_helper nul PROGRAM TAIL
//     the same with the program's standard output on the NUL device.
//   win_helper console REPORT TEXT PROGRAM [ARGUMENT ...]
//     on a real console: sets a title of wide characters longer than the
//     program keeps, records it, the code pages, buffer size and
//     window, runs PROGRAM there, and checks that they are all as before and
//     that the report reached the screen, and TEXT too unless it is "-".
//     Writes "ok" or what differed to the file REPORT; returns 0 when all
//     held.
//   win_helper watch REPORT DUMP PROGRAM [ARGUMENT ...]
//     on a real console: writes a line of its own, starts PROGRAM (a
//     "/watch") with its input from NUL and sees it refused, starts it
//     again on the console, dumps the active screen buffer's text into the file DUMP
//     with the toolkit's consoleDumpText once the view is drawn, presses a
//     hundred Rights at once and sees the date a hundred days on, presses
//     Q, and checks that the program ended with 0 and the console still
//     takes writes, its cursor shown. Writes "ok" or what failed to REPORT.
//   win_helper events SECONDS
//     a probe of the console itself: prints the window and buffer of the
//     active screen buffer, then every input event of SECONDS (buffer-size
//     events with their size), then the window and buffer again.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "console/console.h"
#include "console/screen/console_screen.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

namespace {

DWORD runAndWait(const char* program, std::string commandLine, HANDLE output = nullptr, HANDLE input = nullptr) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    if (output != nullptr || input != nullptr) {
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = input != nullptr ? input : GetStdHandle(STD_INPUT_HANDLE);
        startup.hStdOutput = output != nullptr ? output : GetStdHandle(STD_OUTPUT_HANDLE);
        startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    }
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(program, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return 1000 + GetLastError();
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return status;
}

// The title a console check starts from: characters beyond the console's
// code page, and longer than the 260 characters the program keeps.
std::wstring testTitle() {
    return L"Caf\u00e9 \u2713 \u0416 title " + std::wstring(400, L'x');
}

struct ConsoleLook {
    wchar_t title[1024];
    UINT inputCodePage;
    UINT outputCodePage;
    CONSOLE_SCREEN_BUFFER_INFO screen;
};

bool look(HANDLE output, ConsoleLook& seen) {
    std::memset(&seen, 0, sizeof seen);
    GetConsoleTitleW(seen.title, sizeof seen.title / sizeof seen.title[0]);
    seen.inputCodePage = GetConsoleCP();
    seen.outputCodePage = GetConsoleOutputCP();
    return GetConsoleScreenBufferInfo(output, &seen.screen) != 0;
}

std::string quoteArgument(const char* argument) {
    std::string quoted = "\"";
    for (const char* c = argument; *c != '\0'; ++c) {
        if (*c == '"') quoted += '\\';
        quoted += *c;
    }
    return quoted + "\"";
}

// Whether the screen holds `text` anywhere in its rows.
bool screenHolds(HANDLE output, const CONSOLE_SCREEN_BUFFER_INFO& screen, const char* text) {
    const DWORD width = static_cast<DWORD>(screen.dwSize.X);
    std::string row(width, ' ');
    for (SHORT y = 0; y < screen.dwSize.Y; ++y) {
        DWORD read = 0;
        if (ReadConsoleOutputCharacterA(output, row.data(), width, COORD{0, y}, &read) &&
            std::string(row.data(), read).find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

int checkConsole(int argc, char** argv) {
    std::FILE* report = std::fopen(argv[2], "wb");
    if (report == nullptr) return 2;
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    SetConsoleTitleW(testTitle().c_str());
    ConsoleLook before;
    if (!look(output, before)) {
        std::fprintf(report, "no console: error %lu\n", GetLastError());
        std::fclose(report);
        return 1;
    }
    const char* expected = argv[3];
    std::string commandLine = quoteArgument(argv[4]);
    for (int i = 5; i < argc; ++i) {
        commandLine += ' ';
        commandLine += quoteArgument(argv[i]);
    }
    const DWORD status = runAndWait(argv[4], commandLine);
    ConsoleLook after;
    look(output, after);
    int failures = 0;
    auto differs = [&](const char* what) {
        std::fprintf(report, "%s changed\n", what);
        ++failures;
    };
    if (status != 0) {
        std::fprintf(report, "exit status %lu\n", status);
        ++failures;
    }
    if (std::wcscmp(before.title, after.title) != 0 || before.title != testTitle()) {
        differs("title");
    }
    if (before.inputCodePage != after.inputCodePage) differs("input code page");
    if (before.outputCodePage != after.outputCodePage) differs("output code page");
    if (before.screen.dwSize.X != after.screen.dwSize.X ||
        before.screen.dwSize.Y != after.screen.dwSize.Y) {
        differs("buffer size");
    }
    const SMALL_RECT& a = before.screen.srWindow;
    const SMALL_RECT& b = after.screen.srWindow;
    if (a.Left != b.Left || a.Right != b.Right || b.Bottom - b.Top != a.Bottom - a.Top) {
        differs("window");
    }
    if (!screenHolds(output, after.screen, "Daymarks") ||
        !screenHolds(output, after.screen, "Last light:")) {
        std::fprintf(report, "report not on the screen\n");
        ++failures;
    }
    if (std::strcmp(expected, "-") != 0 && !screenHolds(output, after.screen, expected)) {
        std::fprintf(report, "not on the screen: %s\n", expected);
        ++failures;
    }
    if (failures == 0) std::fprintf(report, "ok\n");
    std::fclose(report);
    return failures == 0 ? 0 : 1;
}

// The console's active screen buffer.
HANDLE activeBuffer() {
    return CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, 0, nullptr);
}

// The active buffer's text, through the toolkit's dump, into `path`; and
// the text read back.
std::string dumpActive(const char* path) {
    HANDLE active = activeBuffer();
    HANDLE file = CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, 0, nullptr);
    std::string text;
    if (active == INVALID_HANDLE_VALUE || file == INVALID_HANDLE_VALUE) return text;
    const HANDLE output = consoleState.outputHandle;
    consoleState.outputHandle = file;
    const DWORD cells = static_cast<DWORD>(consoleBufferWidth(active)) * static_cast<DWORD>(consoleBufferHeight(active));
    consoleDumpText(active, 0, 0, cells);
    consoleState.outputHandle = output;
    CloseHandle(file);
    CloseHandle(active);
    if (std::FILE* dumped = std::fopen(path, "rb")) {
        char chunk[4096];
        for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, dumped)) > 0;) text.append(chunk, got);
        std::fclose(dumped);
    }
    return text;
}

void pressKey(WORD key, char character) {
    INPUT_RECORD presses[2]{};
    for (int i = 0; i < 2; ++i) {
        presses[i].EventType = KEY_EVENT;
        presses[i].Event.KeyEvent.bKeyDown = i == 0;
        presses[i].Event.KeyEvent.wRepeatCount = 1;
        presses[i].Event.KeyEvent.wVirtualKeyCode = key;
        presses[i].Event.KeyEvent.uChar.AsciiChar = character;
    }
    DWORD written = 0;
    WriteConsoleInputA(GetStdHandle(STD_INPUT_HANDLE), presses, 2, &written);
}

// A hundred Rights written at once, each press with its release, as a
// console queues keys that come together.
constexpr int arrowCount = 100;
void pressRights() {
    INPUT_RECORD presses[2 * arrowCount]{};
    for (int i = 0; i < 2 * arrowCount; ++i) {
        presses[i].EventType = KEY_EVENT;
        presses[i].Event.KeyEvent.bKeyDown = i % 2 == 0;
        presses[i].Event.KeyEvent.wRepeatCount = 1;
        presses[i].Event.KeyEvent.wVirtualKeyCode = VK_RIGHT;
    }
    DWORD written = 0;
    WriteConsoleInputA(GetStdHandle(STD_INPUT_HANDLE), presses, 2 * arrowCount, &written);
}

// The first "YYYY-MM-DD" of a text moved by `days`, or "" when it has none.
std::string dateAfter(const std::string& text, int days) {
    for (std::size_t at = 0; at + 10 <= text.size(); ++at) {
        int year = 0;
        int month = 0;
        int day = 0;
        if (std::sscanf(text.c_str() + at, "%4d-%2d-%2d", &year, &month, &day) != 3 || text[at + 4] != '-') continue;
        SYSTEMTIME date{};
        date.wYear = static_cast<WORD>(year);
        date.wMonth = static_cast<WORD>(month);
        date.wDay = static_cast<WORD>(day);
        FILETIME file{};
        if (!SystemTimeToFileTime(&date, &file)) return "";
        ULARGE_INTEGER ticks{};
        ticks.LowPart = file.dwLowDateTime;
        ticks.HighPart = file.dwHighDateTime;
        ticks.QuadPart += static_cast<ULONGLONG>(days) * 864000000000ULL;
        file.dwLowDateTime = ticks.LowPart;
        file.dwHighDateTime = ticks.HighPart;
        FileTimeToSystemTime(&file, &date);
        char later[16];
        std::snprintf(later, sizeof later, "%04u-%02u-%02u", date.wYear, date.wMonth, date.wDay);
        return later;
    }
    return "";
}

int checkWatch(int argc, char** argv) {
    std::FILE* report = std::fopen(argv[2], "wb");
    if (report == nullptr) return 2;
    consoleOpen();
    const char mark[] = "the console was here";
    DWORD written = 0;
    WriteConsoleA(GetStdHandle(STD_OUTPUT_HANDLE), mark, sizeof mark - 1, &written, nullptr);
    WriteConsoleA(GetStdHandle(STD_OUTPUT_HANDLE), "\r\n", 2, &written, nullptr);
    std::string commandLine = quoteArgument(argv[4]);
    for (int i = 5; i < argc; ++i) {
        commandLine += ' ';
        commandLine += quoteArgument(argv[i]);
    }
    int failures = 0;
    // Its keys from the NUL device, not the console: refused at once.
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE nul = CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0,
                             nullptr);
    const DWORD refused = runAndWait(argv[4], commandLine, nullptr, nul);
    CloseHandle(nul);
    if (refused != 2) {
        std::fprintf(report, "input from NUL ended with %lu, not 2\n", refused);
        ++failures;
    }
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(argv[4], commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &process)) {
        std::fprintf(report, "not started: error %lu\n", GetLastError());
        std::fclose(report);
        return 1;
    }
    // A whole frame: two dumps a moment apart that agree, the view's last
    // row among them (the view redraws each second, a row at a time).
    std::string screen;
    std::string before;
    for (int tries = 0; tries < 200; ++tries) {
        Sleep(50);
        before = screen;
        screen = dumpActive(argv[3]);
        if (screen == before && screen.find("Q or Esc end") != std::string::npos &&
            screen.find("Sun  altitude") != std::string::npos) {
            break;
        }
    }
    if (screen.find("Q or Esc end") == std::string::npos || screen.find("Sun  altitude") == std::string::npos) {
        std::fprintf(report, "the view is not on the console\n");
        ++failures;
    }
    // A hundred arrows at once step a hundred days.
    const std::string later = dateAfter(screen, arrowCount);
    pressRights();
    bool stepped = false;
    for (int tries = 0; tries < 100 && !stepped && !later.empty(); ++tries) {
        Sleep(50);
        stepped = dumpActive(argv[3]).find(" " + later + " ") != std::string::npos;
    }
    if (!stepped) {
        std::fprintf(report, "a hundred Rights did not show %s\n", later.c_str());
        ++failures;
    }
    pressKey('Q', 'q');
    DWORD status = 1;
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) {
        std::fprintf(report, "Q did not end the view\n");
        TerminateProcess(process.hProcess, 9);
        ++failures;
    }
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    if (status != 0) {
        std::fprintf(report, "exit status %lu\n", status);
        ++failures;
    }
    // Wine's console on a pseudo-terminal keeps one screen for all its
    // buffers and draws the console's own again only as it is written, so
    // what the view gives back is checked on Linux; here the console must
    // still take the helper's writes, with its cursor shown.
    if (!WriteConsoleA(GetStdHandle(STD_OUTPUT_HANDLE), mark, sizeof mark - 1, &written, nullptr)) {
        std::fprintf(report, "the console takes no more writes: error %lu\n", GetLastError());
        ++failures;
    }
    CONSOLE_CURSOR_INFO cursor{};
    HANDLE console = CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, 0, nullptr);
    if (!GetConsoleCursorInfo(console, &cursor) || !cursor.bVisible) {
        std::fprintf(report, "the console's cursor is hidden after the view\n");
        ++failures;
    }
    CloseHandle(console);
    // The dump of the view stays for the test to compare.
    if (FILE* dumped = std::fopen(argv[3], "wb")) {
        std::fwrite(screen.data(), 1, screen.size(), dumped);
        std::fclose(dumped);
    }
    if (failures == 0) std::fprintf(report, "ok\n");
    std::fclose(report);
    consoleClose();
    return failures == 0 ? 0 : 1;
}

void printScreen(const char* when) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    const BOOL known = GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info);
    std::printf("%s: %s buffer %d x %d, window %d,%d-%d,%d\r\n", when, known ? "" : "(no information)",
                info.dwSize.X, info.dwSize.Y, info.srWindow.Left, info.srWindow.Top, info.srWindow.Right,
                info.srWindow.Bottom);
    std::fflush(stdout);
}

int probeEvents(const char* seconds) {
    HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    SetConsoleMode(input, ENABLE_WINDOW_INPUT);
    printScreen("start");
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(std::atoi(seconds)) * 1000;
    while (GetTickCount64() < end) {
        if (WaitForSingleObject(input, 100) != WAIT_OBJECT_0) continue;
        INPUT_RECORD event{};
        DWORD read = 0;
        if (!ReadConsoleInputW(input, &event, 1, &read) || read == 0) continue;
        if (event.EventType == WINDOW_BUFFER_SIZE_EVENT) {
            std::printf("buffer-size event %d x %d\r\n", event.Event.WindowBufferSizeEvent.dwSize.X,
                        event.Event.WindowBufferSizeEvent.dwSize.Y);
        } else {
            std::printf("event %u\r\n", static_cast<unsigned>(event.EventType));
        }
        std::fflush(stdout);
    }
    printScreen("end");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "events") == 0) return probeEvents(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "raw") == 0) {
        return static_cast<int>(runAndWait(argv[2], std::string("daymarks ") + argv[3]));
    }
    if (argc == 4 && std::strcmp(argv[1], "nul") == 0) {
        SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
        HANDLE nul = CreateFileA("NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                 OPEN_EXISTING, 0, nullptr);
        if (nul == INVALID_HANDLE_VALUE) return 3;
        return static_cast<int>(runAndWait(argv[2], std::string("daymarks ") + argv[3], nul));
    }
    if (argc >= 5 && std::strcmp(argv[1], "console") == 0) return checkConsole(argc, argv);
    if (argc >= 5 && std::strcmp(argv[1], "watch") == 0) return checkWatch(argc, argv);
    std::fprintf(stderr,
                 "usage: win_helper raw|nul PROGRAM TAIL | console REPORT TEXT PROGRAM [ARG...]"
                 " | watch REPORT DUMP PROGRAM [ARG...]\n");
    return 2;
}
