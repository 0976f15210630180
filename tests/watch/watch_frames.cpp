// Frames of "/watch" drawn into a buffer on the tests' clock, as text: the
// view's own layout for a place, a moment, a console's size and keys,
// with no console at all.
//   watch_frames COLUMNS ROWS CLOCK KEYS ARGUMENT...
// CLOCK is the UTC instant, seconds since 1970. KEYS are taken one by one,
// a frame after each: L and R (Left, Right), T, Q, E (Esc), and digits
// for that many seconds passing. The first frame comes before any key.
// Each frame is its rows of text (UTF-8, code page 437's glyphs), then
// its rows of attributes as runs: "1F*40 07*40".
#include "app/run.h"
#include "console/console.h"
#include "platform/code_page_437.h"
#include "platform/posix/terminal_text.h"
#include "platform/posix/test_hooks.h"
#include "watch/watch.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

WatchFrame frame;
DayMemory memory;

void printFrame(int number) {
    std::printf("frame %d: %d x %d\n", number, frame.columns, frame.rows);
    for (int y = 0; y < frame.rows; ++y) {
        std::string line;
        for (int x = 0; x < frame.columns; ++x) {
            unsigned char glyph[4];
            const unsigned char byte = static_cast<unsigned char>(frame.cells[y * frame.columns + x].Char.AsciiChar);
            line.append(reinterpret_cast<const char*>(glyph), terminalUtf8(codePage437Point(byte), glyph));
        }
        std::printf("|%s|\n", line.c_str());
    }
    for (int y = 0; y < frame.rows; ++y) {
        std::string runs;
        int x = 0;
        while (x < frame.columns) {
            const WORD attribute = frame.cells[y * frame.columns + x].Attributes;
            int end = x;
            while (end < frame.columns && frame.cells[y * frame.columns + end].Attributes == attribute) ++end;
            char run[32];
            std::snprintf(run, sizeof run, "%s%02X*%d", runs.empty() ? "" : " ", attribute, end - x);
            runs += run;
            x = end;
        }
        std::printf("%s\n", runs.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: watch_frames COLUMNS ROWS CLOCK KEYS ARGUMENT...\n");
        return 2;
    }
    const int columns = std::atoi(argv[1]);
    const int rows = std::atoi(argv[2]);
    long long nowMs = std::atoll(argv[3]) * 1000;
    const std::string keys = argv[4];
    std::time_t now = static_cast<std::time_t>(nowMs / 1000);
    testSetClock(&now);
    std::vector<char*> arguments = {argv[0]};
    for (int i = 5; i < argc; ++i) arguments.push_back(argv[i]);
    char watch[] = "/watch";
    arguments.push_back(watch);
    consoleOpen();
    RunRequest request;
    int status = 0;
    if (!runReadRequest(static_cast<int>(arguments.size()), arguments.data(), request, status)) return status;
    WatchSession session{};
    // A date given is shown first, as the view opens on it.
    CivilDate date;
    RunRequest asked;
    if (request.dateGiven != 0) {
        watchMoment(request, memory, session, nowMs, date, asked);
        session.daysFromToday = static_cast<int>(calendarDaysFromCivil(request.date.year, request.date.month,
                                                                       request.date.day) -
                                                 session.today);
    }
    int number = 0;
    for (std::size_t k = 0; k <= keys.size(); ++k) {
        if (k > 0) {
            const char key = keys[k - 1];
            bool goesOn = true;
            if (key >= '0' && key <= '9') {
                nowMs += (key - '0') * 1000LL;
                now = static_cast<std::time_t>(nowMs / 1000);
                testSetClock(&now);
            } else if (key == 'L') {
                goesOn = watchTakeKey(session, VK_LEFT);
            } else if (key == 'R') {
                goesOn = watchTakeKey(session, VK_RIGHT);
            } else if (key == 'E') {
                goesOn = watchTakeKey(session, VK_ESCAPE);
            } else {
                goesOn = watchTakeKey(session, static_cast<WORD>(key));
            }
            if (!goesOn) {
                std::printf("ended by %c\n", key);
                break;
            }
        }
        watchMoment(request, memory, session, nowMs, date, asked);
        const RunDay& day = watchDayOf(asked, date, memory, session);
        watchFrameOf(asked, day, memory, session, columns, rows, frame);
        printFrame(number++);
    }
    consoleClose();
    return 0;
}
