// libFuzzer target for the frames of "/watch": random places, zones,
// clocks, console sizes and keys, each frame drawn into a buffer and its
// cells checked: within the frame's bounds, and at every size from the
// least up the title's clock and the keys whole.
//
// Input: bytes 0-1 the columns and 2-3 the rows (each modulo 300), 4-11 the
// clock (seconds since 1970, modulo 20,000 years around 1970), 12-13 the
// latitude and 14-15 the longitude (in hundredths of a degree, brought
// into range), 16 the zone (one of a few, or none); the rest are keys:
// L, R, T and digits as the tests' frames take them, any other byte passed
// over.
#include "app/run.h"
#include "console/console.h"
#include "platform/posix/test_hooks.h"
#include "watch/watch.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr std::size_t headerBytes = 17;
constexpr int mostSize = 300;
constexpr long long clockSpan = 20000LL * 366 * 86400;
constexpr std::size_t mostKeys = 8;

const char* const zones[] = {"/zone:Europe/London", "/zone:Asia/Tokyo", "/zone:America/New_York",
                             "/zone:Pacific/Kiritimati", "/zone:Australia/Lord_Howe", "/utc:-11"};

WatchFrame frame;

unsigned number(const std::uint8_t* data, std::size_t count) {
    unsigned value = 0;
    for (std::size_t i = 0; i < count; ++i) value = value << 8 | data[i];
    return value;
}

std::string rowText(int row) {
    std::string text;
    for (int x = 0; x < frame.columns; ++x) text += frame.cells[row * frame.columns + x].Char.AsciiChar;
    return text;
}

void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "frame fault: %s (%d x %d)\n", what, frame.columns, frame.rows);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < headerBytes) return 0;
    const int columns = static_cast<int>(number(data, 2) % mostSize);
    const int rows = static_cast<int>(number(data + 2, 2) % mostSize);
    long long clock = 0;
    std::memcpy(&clock, data + 4, sizeof clock);
    clock = clock % clockSpan;
    const double latitude = static_cast<int>(number(data + 12, 2) % 18001) / 100.0 - 90.0;
    const double longitude = static_cast<int>(number(data + 14, 2) % 36001) / 100.0 - 180.0;
    const unsigned zone = data[16] % (sizeof zones / sizeof zones[0] + 1);

    std::time_t now = static_cast<std::time_t>(clock);
    testSetClock(&now);
    std::string output;
    std::string error;
    testCaptureOutput(&output, &error);
    char lat[32];
    char lon[32];
    std::snprintf(lat, sizeof lat, "%.2f", latitude);
    std::snprintf(lon, sizeof lon, "%.2f", longitude);
    std::vector<std::string> words = {"daymarks", lat, lon, "/watch"};
    if (zone < sizeof zones / sizeof zones[0]) words.push_back(zones[zone]);
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    consoleOpen();
    RunRequest request;
    int status = 0;
    if (runReadRequest(static_cast<int>(arguments.size()), arguments.data(), request, status)) {
        static DayMemory memory;
        memory = DayMemory{};
        WatchSession session{};
        long long nowMs = clock * 1000;
        std::size_t keys = 0;
        for (std::size_t k = headerBytes; k <= size && keys <= mostKeys; ++k, ++keys) {
            if (k > headerBytes) {
                const char key = static_cast<char>(data[k - 1]);
                if (key >= '0' && key <= '9') nowMs += (key - '0') * 1000LL * 3600;
                if (key == 'L') watchTakeKey(session, VK_LEFT);
                if (key == 'R') watchTakeKey(session, VK_RIGHT);
                if (key == 'T') watchTakeKey(session, 'T');
            }
            CivilDate date;
            RunRequest asked;
            watchMoment(request, memory, session, nowMs, date, asked);
            const RunDay& day = watchDayOf(asked, date, memory, session);
            watchFrameOf(asked, day, memory, session, columns, rows, frame);
            check(frame.columns >= 1 && frame.columns <= watchMostColumns, "columns out of bounds");
            check(frame.rows >= 1 && frame.rows <= watchMostRows, "rows out of bounds");
            if (frame.columns >= watchLeastColumns && frame.rows >= watchLeastRows) {
                const std::string title = rowText(0);
                const std::size_t at = title.find("now ");
                check(at != std::string::npos && at + 12 <= title.size() && title[at + 6] == ':' &&
                          title[at + 9] == ':',
                      "the title's clock is not whole");
                check(rowText(frame.rows - 1).find("Q or Esc end") != std::string::npos, "the keys are cut");
            }
        }
    }
    consoleClose();
    testCaptureOutput(nullptr, nullptr);
    testSetClock(nullptr);
    return 0;
}
