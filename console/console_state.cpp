// Opening and closing the console layer: what the console looked like when
// the run began, the repair of a size or window that cannot be drawn, and
// the restoring of code pages and title at the end.
#include "console/console.h"

ConsoleState consoleState;

namespace {

constexpr WORD plainAttribute = 7;  // light grey on black, when no console answers

void* takeBlock(SIZE_T bytes) { return GlobalAlloc(GMEM_ZEROINIT, bytes); }

void releaseBlock(void*& block) {
    if (block != nullptr) {
        GlobalFree(block);
        block = nullptr;
    }
}

// A window must span at least one step and, measured as Right - Left (one
// less than its width), may not exceed the largest window; otherwise it is
// rebuilt from the origin. The same rule holds for rows.
void repairSpan(SHORT& low, SHORT& high, SHORT largest, SHORT bufferLength) {
    if (high <= low) {
        low = 0;
        high = 1;
    } else if (high - low > largest) {
        low = 0;
        high = static_cast<SHORT>(bufferLength - 1);
    }
}

// Whether the console's title reads now as it did at open. Both reads are
// cut at the same length, so a title longer than the block compares by its
// start; the run itself never sets a title.
bool titleUnchanged(const WCHAR* saved) {
    WCHAR now[consoleTitleSize] = {};
    GetConsoleTitleW(now, consoleTitleSize);
    for (DWORD i = 0; i < consoleTitleSize; ++i) {
        if (now[i] != saved[i]) return false;
        if (now[i] == 0) return true;
    }
    return true;
}

}  // namespace

void consoleRepairScreen(CONSOLE_SCREEN_BUFFER_INFO& screen) {
    COORD& size = screen.dwSize;
    if (size.X < 1) size.X = 1;
    if (size.Y < 1) size.Y = 1;
    SMALL_RECT& window = screen.srWindow;
    repairSpan(window.Left, window.Right, screen.dwMaximumWindowSize.X, size.X);
    repairSpan(window.Top, window.Bottom, screen.dwMaximumWindowSize.Y, size.Y);
}

int consoleOpen() {
    ConsoleState& state = consoleState;
    state.inputHandle = GetStdHandle(STD_INPUT_HANDLE);
    state.outputHandle = GetStdHandle(STD_OUTPUT_HANDLE);
    state.errorHandle = GetStdHandle(STD_ERROR_HANDLE);

    state.statusSave = nullptr;
    state.savedTitle = static_cast<WCHAR*>(takeBlock(consoleTitleSize * sizeof(WCHAR)));
    if (state.savedTitle != nullptr) GetConsoleTitleW(state.savedTitle, consoleTitleSize);

    // Redirected standard output has no screen buffer; standard error
    // may still be the console.
    if (!GetConsoleScreenBufferInfo(state.outputHandle, &state.screenInfo) &&
        !GetConsoleScreenBufferInfo(state.errorHandle, &state.screenInfo)) {
        state.screenInfo.wAttributes = plainAttribute;
    }

    // On a healthy console both calls hand it its own size and window
    // back; only a degenerate one changes.
    consoleRepairScreen(state.screenInfo);
    SetConsoleScreenBufferSize(state.outputHandle, state.screenInfo.dwSize);
    SetConsoleWindowInfo(state.outputHandle, TRUE, &state.screenInfo.srWindow);

    state.savedAttribute = state.screenInfo.wAttributes;
    state.opened = 1;
    state.savedInputCodePage = GetConsoleCP();
    state.savedOutputCodePage = GetConsoleOutputCP();
    return state.opened;
}

int consoleClose() {
    ConsoleState& state = consoleState;
    void* cells = state.statusSave;
    releaseBlock(cells);
    state.statusSave = nullptr;
    if (state.opened == 1) {
        SetConsoleCP(state.savedInputCodePage);
        SetConsoleOutputCP(state.savedOutputCodePage);
    }
    if (state.savedTitle != nullptr) {
        if (!titleUnchanged(state.savedTitle)) SetConsoleTitleW(state.savedTitle);
        void* title = state.savedTitle;
        releaseBlock(title);
        state.savedTitle = nullptr;
    }
    return state.opened;
}
