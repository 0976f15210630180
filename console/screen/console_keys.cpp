// The toolkit's console input: readers in the input mode each needs, the
// pending-key test, the key wait and the pushed key press.
#include "console/screen/console_screen.h"

#include <cstring>

namespace {

// Console input modes the readers set; they stay set after the call.
constexpr DWORD lineMode = ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT;
constexpr DWORD keyMode = ENABLE_PROCESSED_INPUT;
constexpr DWORD echoedKeyMode = ENABLE_PROCESSED_INPUT | ENABLE_ECHO_INPUT;
constexpr DWORD waitMode = ENABLE_WINDOW_INPUT;  // no processing, no line input, no echo

constexpr DWORD countPreset = 128;      // the event count's start value
constexpr WORD middleButtonKey = 4;     // VK_MBUTTON: ends a wait on its release too
constexpr WORD bufferResized = 251;     // what a wait returns for a buffer-size event
constexpr WORD noKey = 0;               // what a wait returns when input cannot be read

char heldKey;  // the one-character readers' buffer

// One character in the given mode, by the console read or the file read;
// 0 when none could be read.
char readOne(HANDLE handle, DWORD mode, bool fileRead) {
    SetConsoleMode(handle, mode);
    DWORD read = 0;
    heldKey = 0;
    const BOOL ok = fileRead ? ReadFile(handle, &heldKey, 1, &read, nullptr)
                             : ReadConsoleA(handle, &heldKey, 1, &read, nullptr);
    return ok && read == 1 ? heldKey : 0;
}

}  // namespace

DWORD consoleReadText(HANDLE handle, char* buffer, DWORD count) {
    SetConsoleMode(handle, lineMode);
    DWORD read = 0;
    return ReadConsoleA(handle, buffer, count, &read, nullptr) ? read : 0;
}

DWORD consoleReadFile(HANDLE handle, void* buffer, DWORD count) {
    SetConsoleMode(handle, lineMode);
    DWORD read = 0;
    return ReadFile(handle, buffer, count, &read, nullptr) ? read : 0;
}

char consoleReadKey(HANDLE handle) { return readOne(handle, keyMode, false); }

char consoleReadKeyEcho(HANDLE handle) { return readOne(handle, echoedKeyMode, false); }

char consoleReadByte(HANDLE handle) { return readOne(handle, keyMode, true); }

int consoleEventCountFails(HANDLE handle) {
    DWORD count = countPreset;
    return GetNumberOfConsoleInputEvents(handle, &count) ? 0 : 1;
}

// A pending event whose first four bytes of data are set (for a key event,
// its key-down flag; the event's type is not looked at) counts as a key and
// stays queued; anything else pending is discarded.
int consoleKeyPending(HANDLE handle) {
    for (;;) {
        INPUT_RECORD event{};
        DWORD count = 0;
        if (!PeekConsoleInputA(handle, &event, 1, &count) || count == 0) return 0;
        unsigned char data[4];
        std::memcpy(data, &event.Event, sizeof data);
        if (data[0] != 0 || data[1] != 0 || data[2] != 0 || data[3] != 0) return 1;
        if (!FlushConsoleInputBuffer(handle)) return 1;
    }
}

WORD consoleWaitKey(HANDLE handle) {
    SetConsoleMode(handle, waitMode);
    for (;;) {
        INPUT_RECORD event{};
        DWORD count = 0;
        if (!ReadConsoleInputA(handle, &event, 1, &count) || count == 0) return noKey;
        if (event.EventType == KEY_EVENT) {
            const KEY_EVENT_RECORD& key = event.Event.KeyEvent;
            if (key.bKeyDown) return key.wVirtualKeyCode;
            if (key.wVirtualKeyCode == middleButtonKey) return middleButtonKey;
        } else if (event.EventType == WINDOW_BUFFER_SIZE_EVENT) {
            return bufferResized;
        }
    }
}

// One key press in place of whatever was pending: a repeat count of 1, no
// scan code, character or control keys.
BOOL consolePushKey(WORD virtualKey) {
    HANDLE input = consoleState.inputHandle;
    if (consoleKeyPending(input) == 1) consoleWaitKey(input);
    FlushConsoleInputBuffer(input);
    INPUT_RECORD press{};
    press.EventType = KEY_EVENT;
    press.Event.KeyEvent.bKeyDown = TRUE;
    press.Event.KeyEvent.wRepeatCount = 1;
    press.Event.KeyEvent.wVirtualKeyCode = virtualKey;
    DWORD written = 0;
    return WriteConsoleInputA(input, &press, 1, &written);
}
