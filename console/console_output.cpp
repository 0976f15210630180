// Text output through the standard handles and the layer's error line.
#include "console/console.h"

#include <charconv>

namespace {

const char errorPrefix[] = "DAYMARKS: ";
const char codeSeparator[] = ": ";
const char writeFailed[] = "Error writing to buffer ";

// Flags and language of the system-text query: allocate the block, take the
// system's message table, in the user's default language
// (LANG_NEUTRAL with SUBLANG_DEFAULT).
constexpr DWORD systemTextFlags = FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM;
constexpr DWORD userDefaultLanguage = 0x0400;

// Room for a 32-bit unsigned value in decimal and its terminator.
constexpr int codeDigitsRoom = 11;

unsigned char heldByte;  // consoleWriteChar's one-byte buffer

bool isStandardHandle(HANDLE handle) {
    return handle == consoleState.outputHandle || handle == consoleState.errorHandle;
}

// One platform write by the handle rule. When `report` is set a failure
// produces the error line; the error line's own writes pass false, so a
// failing standard error can never start another error line.
DWORD writeBytes(HANDLE handle, const void* bytes, DWORD count, bool report) {
    DWORD written = 0;
    BOOL ok = isStandardHandle(handle) ? WriteFile(handle, bytes, count, &written, nullptr)
                                       : WriteConsoleA(handle, bytes, count, &written, nullptr);
    if (!ok) {
        ++consoleState.writeFailures;
        if (report) consoleReportError(writeFailed, GetLastError());
    }
    return written;
}

void writeQuietly(const char* text) {
    writeBytes(consoleState.errorHandle, text, static_cast<DWORD>(lstrlenA(text)), false);
}

}  // namespace

unsigned consoleWriteText(HANDLE handle, const char* text) {
    return writeBytes(handle, text, static_cast<DWORD>(lstrlenA(text)), true);
}

unsigned consoleWriteOutput(const char* text) { return consoleWriteText(consoleState.outputHandle, text); }

unsigned consoleWriteBuffer(HANDLE handle, const void* bytes, DWORD count) {
    return writeBytes(handle, bytes, count, true);
}

bool consoleWriteAnswer(const void* bytes, DWORD count) {
    DWORD written = 0;
    if (WriteFile(consoleState.outputHandle, bytes, count, &written, nullptr)) return true;
    ++consoleState.writeFailures;
    const DWORD code = GetLastError();
    // A pipe whose reader has closed it: ERROR_NO_DATA on Windows,
    // ERROR_PIPE_NOT_CONNECTED under Wine, ERROR_BROKEN_PIPE for one whose
    // reader has gone.
    const bool readerGone =
        code == ERROR_NO_DATA || code == ERROR_PIPE_NOT_CONNECTED || code == ERROR_BROKEN_PIPE;
    if (!readerGone) consoleReportError(writeFailed, code);
    return false;
}

unsigned consoleWriteChar(HANDLE handle, int byte) {
    heldByte = static_cast<unsigned char>(byte);
    return writeBytes(handle, &heldByte, 1, false) == 1 ? 1 : 0;
}

void consoleReportError(const char* message, DWORD code) {
    char* systemText = nullptr;
    FormatMessageA(systemTextFlags, nullptr, code, userDefaultLanguage,
                   reinterpret_cast<LPSTR>(&systemText), 0, nullptr);
    writeQuietly(errorPrefix);
    writeQuietly(message);
    if (systemText != nullptr) {
        char digits[codeDigitsRoom] = {};
        std::to_chars(digits, digits + codeDigitsRoom - 1, code);
        writeQuietly(digits);
        writeQuietly(codeSeparator);
        writeQuietly(systemText);
        LocalFree(systemText);
    }
}
