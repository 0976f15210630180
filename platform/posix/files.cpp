// Writes. WriteFile behaves like a synchronous Windows write: it writes
// every byte it is given or fails with the last error set. A terminal whose
// locale is UTF-8 is shown what a Windows console in code page 437 would
// show; files and pipes receive the bytes unchanged. A screen buffer made at
// run time is written by the writer its handle carries.
#include "base.h"
#include "errors.h"
#include "terminal_text.h"

#include <cerrno>

BOOL WriteFile(HANDLE hFile, LPCVOID lpBuffer, DWORD nNumberOfBytesToWrite,
               DWORD* lpNumberOfBytesWritten, LPOVERLAPPED) {
    if (lpNumberOfBytesWritten != nullptr) *lpNumberOfBytesWritten = 0;
    PosixHandle* handle = posixHandle(hFile);
    if (handle == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (faultFailWrite()) {
        SetLastError(ERROR_WRITE_FAULT);
        return FALSE;
    }
    const unsigned char* bytes = static_cast<const unsigned char*>(lpBuffer);
    if (handle->writeScreen != nullptr) {
        handle->writeScreen(handle->screen, bytes, nNumberOfBytesToWrite);
        if (lpNumberOfBytesWritten != nullptr) *lpNumberOfBytesWritten = nNumberOfBytesToWrite;
        return TRUE;
    }
    if ((handle->access & GENERIC_WRITE) == 0) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (faultCaptureWrite(handle->fd, bytes, nNumberOfBytesToWrite)) {
        if (lpNumberOfBytesWritten != nullptr) *lpNumberOfBytesWritten = nNumberOfBytesToWrite;
        return TRUE;
    }
    std::size_t done = 0;
    if (posixIsTerminal(handle) && terminalWantsUtf8()) {
        done = terminalWriteCodePage437(handle->fd, bytes, nNumberOfBytesToWrite);
    } else {
        done = posixWriteAll(handle->fd, bytes, nNumberOfBytesToWrite);
    }
    if (lpNumberOfBytesWritten != nullptr) *lpNumberOfBytesWritten = static_cast<DWORD>(done);
    if (done < nNumberOfBytesToWrite) {
        posixSetErrno(errno);
        return FALSE;
    }
    return TRUE;
}

// A console write goes to a console only: a screen buffer made at run time,
// or a standard handle on a terminal, which the terminal itself shows.
BOOL WriteConsoleA(HANDLE hConsoleOutput, const void* lpBuffer, DWORD nNumberOfCharsToWrite,
                   DWORD* lpNumberOfCharsWritten, LPVOID) {
    if (lpNumberOfCharsWritten != nullptr) *lpNumberOfCharsWritten = 0;
    if (posixScreen(hConsoleOutput) == nullptr) return FALSE;
    return WriteFile(hConsoleOutput, lpBuffer, nNumberOfCharsToWrite, lpNumberOfCharsWritten,
                     nullptr);
}

