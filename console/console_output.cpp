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

// Which failed writes produce the error line.
enum class Failures : int {
    Quiet,           // the error line's own writes: a failing standard error never starts another
    Reported,        // every one
    UnlessReaderGone,  // all but a pipe whose reader has closed it: ERROR_NO_DATA on Windows,
                       // ERROR_PIPE_NOT_CONNECTED under Wine, ERROR_BROKEN_PIPE once it has gone
};

bool readerGone(DWORD code) {
    return code == ERROR_NO_DATA || code == ERROR_PIPE_NOT_CONNECTED || code == ERROR_BROKEN_PIPE;
}

// One platform write by the handle rule; a failure is counted, and
// reported as `failures` says. Returns the count written.
DWORD writeBytes(HANDLE handle, const void* bytes, DWORD count, Failures failures) {
    DWORD written = 0;
    BOOL ok = isStandardHandle(handle) ? WriteFile(handle, bytes, count, &written, nullptr)
                                       : WriteConsoleA(handle, bytes, count, &written, nullptr);
    if (!ok) {
        ++consoleState.writeFailures;
        const DWORD code = GetLastError();
        const bool report = failures == Failures::Reported ||
                            (failures == Failures::UnlessReaderGone && !readerGone(code));
        if (report) consoleReportError(writeFailed, code);
    }
    return written;
}

void writeQuietly(const char* text) {
    writeBytes(consoleState.errorHandle, text, static_cast<DWORD>(lstrlenA(text)), Failures::Quiet);
}

}  // namespace

unsigned consoleWriteText(HANDLE handle, const char* text) {
    return writeBytes(handle, text, static_cast<DWORD>(lstrlenA(text)), Failures::Reported);
}

unsigned consoleWriteOutput(const char* text) { return consoleWriteText(consoleState.outputHandle, text); }

unsigned consoleWriteBuffer(HANDLE handle, const void* bytes, DWORD count) {
    return writeBytes(handle, bytes, count, Failures::Reported);
}

bool consoleWriteAnswer(const void* bytes, DWORD count) {
    const unsigned failures = consoleState.writeFailures;
    writeBytes(consoleState.outputHandle, bytes, count, Failures::UnlessReaderGone);
    return consoleState.writeFailures == failures;
}

unsigned consoleWriteChar(HANDLE handle, int byte) {
    heldByte = static_cast<unsigned char>(byte);
    return writeBytes(handle, &heldByte, 1, Failures::Quiet) == 1 ? 1 : 0;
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
