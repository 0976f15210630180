// Standard handles and writes. WriteFile behaves like a synchronous Windows
// write: it writes every byte it is given or fails with the last error set.
// A terminal whose locale is UTF-8 is shown what a Windows console in code
// page 437 would show; files and pipes receive the bytes unchanged.
#include "internal.h"
#include "terminal_text.h"

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <unistd.h>

namespace {

PosixHandle standardHandles[] = {
    {STDIN_FILENO, -1},
    {STDOUT_FILENO, -1},
    {STDERR_FILENO, -1},
};

bool brokenPipeIgnored = false;

// A reader that has gone away must make the write fail, not end the
// process: Windows reports a closed pipe as an error of the write.
void ignoreBrokenPipe() {
    if (brokenPipeIgnored) return;
    std::signal(SIGPIPE, SIG_IGN);
    brokenPipeIgnored = true;
}

// A descriptor left non-blocking by whoever started us still gets a
// synchronous write: wait until it takes more.
bool waitWritable(int fd) {
    pollfd watch = {fd, POLLOUT, 0};
    for (;;) {
        const int ready = poll(&watch, 1, -1);
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
    }
}

}  // namespace

HANDLE GetStdHandle(DWORD nStdHandle) {
    switch (nStdHandle) {
    case STD_INPUT_HANDLE: return &standardHandles[0];
    case STD_OUTPUT_HANDLE: return &standardHandles[1];
    case STD_ERROR_HANDLE: return &standardHandles[2];
    default: SetLastError(ERROR_INVALID_HANDLE); return INVALID_HANDLE_VALUE;
    }
}

PosixHandle* posixHandle(HANDLE handle) {
    for (PosixHandle& known : standardHandles) {
        if (handle == &known) return &known;
    }
    return nullptr;
}

bool posixIsTerminal(PosixHandle* handle) {
    if (handle->terminal < 0) handle->terminal = isatty(handle->fd) ? 1 : 0;
    return handle->terminal == 1;
}

std::size_t posixWriteAll(int fd, const unsigned char* bytes, std::size_t count) {
    ignoreBrokenPipe();
    std::size_t done = 0;
    while (done < count) {
        const ssize_t wrote = write(fd, bytes + done, count - done);
        if (wrote > 0) {
            done += static_cast<std::size_t>(wrote);
        } else if (wrote < 0 && errno == EINTR) {
            continue;
        } else if (wrote < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitWritable(fd)) return done;
        } else {
            if (wrote == 0) errno = EIO;  // a write that takes nothing would loop for ever
            return done;
        }
    }
    return done;
}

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

// The standard handles are the only console handles here, and a console
// write to them is the same write.
BOOL WriteConsoleA(HANDLE hConsoleOutput, const void* lpBuffer, DWORD nNumberOfCharsToWrite,
                   DWORD* lpNumberOfCharsWritten, LPVOID) {
    return WriteFile(hConsoleOutput, lpBuffer, nNumberOfCharsToWrite, lpNumberOfCharsWritten,
                     nullptr);
}
