// Handles, reads and writes. WriteFile behaves like a synchronous Windows
// write: it writes every byte it is given or fails with the last error set.
// A terminal whose locale is UTF-8 is shown what a Windows console in code
// page 437 would show; files and pipes receive the bytes unchanged. A screen
// buffer made at run time is written into its cells.
#include "internal.h"
#include "terminal_text.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <new>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr DWORD bothAccess = GENERIC_READ | GENERIC_WRITE;

PosixHandle standardHandles[] = {
    {STDIN_FILENO, -1, bothAccess, nullptr, nullptr},
    {STDOUT_FILENO, -1, bothAccess, nullptr, nullptr},
    {STDERR_FILENO, -1, bothAccess, nullptr, nullptr},
};

PosixHandle* madeHandles = nullptr;  // files and screen buffers, newest first

bool writeSignalsIgnored = false;

// A reader that has gone away, or a file grown to the size limit of
// `ulimit -f`, must make the write fail (EPIPE, EFBIG), not end the
// process: Windows reports both as errors of the write.
void ignoreWriteSignals() {
    if (writeSignalsIgnored) return;
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    writeSignalsIgnored = true;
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
    for (PosixHandle* made = madeHandles; made != nullptr; made = made->next) {
        if (handle == made) return made;
    }
    return nullptr;
}

PosixHandle* posixNewHandle(int fd, DWORD access, ScreenBuffer* screen) {
    PosixHandle* handle = new (std::nothrow) PosixHandle{fd, -1, access, screen, madeHandles};
    if (handle == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    madeHandles = handle;
    return handle;
}

void posixForgetHandle(PosixHandle* handle) {
    for (PosixHandle** link = &madeHandles; *link != nullptr; link = &(*link)->next) {
        if (*link == handle) {
            *link = handle->next;
            delete handle;
            return;
        }
    }
}

bool posixIsTerminal(PosixHandle* handle) {
    if (handle->terminal < 0) handle->terminal = handle->fd >= 0 && isatty(handle->fd) ? 1 : 0;
    return handle->terminal == 1;
}

std::size_t posixWriteAll(int fd, const unsigned char* bytes, std::size_t count) {
    ignoreWriteSignals();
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
    if (handle->screen != nullptr) {
        posixScreenWrite(handle->screen, bytes, nNumberOfBytesToWrite);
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

// Reads what the descriptor has, up to the count: a file, a pipe or a
// terminal's standard input. 0 bytes read at the end of a file.
BOOL ReadFile(HANDLE hFile, LPVOID lpBuffer, DWORD nNumberOfBytesToRead, DWORD* lpNumberOfBytesRead,
              LPOVERLAPPED) {
    if (lpNumberOfBytesRead != nullptr) *lpNumberOfBytesRead = 0;
    PosixHandle* handle = posixHandle(hFile);
    if (handle == nullptr || handle->fd < 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if ((handle->access & GENERIC_READ) == 0) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    ssize_t got;
    do {
        got = read(handle->fd, lpBuffer, nNumberOfBytesToRead);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        posixSetErrno(errno);
        return FALSE;
    }
    if (lpNumberOfBytesRead != nullptr) *lpNumberOfBytesRead = static_cast<DWORD>(got);
    return TRUE;
}

// The creation values of Windows as open(2) flags; sharing has no meaning
// here (Linux locks nothing on open), and of the attributes only read-only
// is kept, as the new file's permissions.
HANDLE CreateFileA(LPCSTR lpFileName, DWORD dwDesiredAccess, DWORD, SECURITY_ATTRIBUTES*,
                   DWORD dwCreationDisposition, DWORD dwFlagsAndAttributes, HANDLE) {
    int flags = O_CLOEXEC;
    switch (dwCreationDisposition) {
    case CREATE_NEW: flags |= O_CREAT | O_EXCL; break;
    case CREATE_ALWAYS: flags |= O_CREAT | O_TRUNC; break;
    case OPEN_EXISTING: break;
    case OPEN_ALWAYS: flags |= O_CREAT; break;
    case TRUNCATE_EXISTING: flags |= O_TRUNC; break;
    default: SetLastError(ERROR_INVALID_PARAMETER); return INVALID_HANDLE_VALUE;
    }
    const DWORD access = dwDesiredAccess & bothAccess;
    if (lpFileName == nullptr ||
        (dwCreationDisposition == TRUNCATE_EXISTING && (access & GENERIC_WRITE) == 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    if (access == bothAccess) {
        flags |= O_RDWR;
    } else if (access == GENERIC_WRITE) {
        flags |= O_WRONLY;
    } else {
        flags |= O_RDONLY;  // no access at all still opens, as on Windows
    }
    const mode_t permissions = (dwFlagsAndAttributes & FILE_ATTRIBUTE_READONLY) ? 0444 : 0666;
    const int fd = open(lpFileName, flags, permissions);
    if (fd < 0) {
        posixSetErrno(errno);
        return INVALID_HANDLE_VALUE;
    }
    PosixHandle* handle = posixNewHandle(fd, access, nullptr);
    if (handle == nullptr) {
        close(fd);
        return INVALID_HANDLE_VALUE;
    }
    return handle;
}

// Closes a file or a screen buffer made at run time.
BOOL CloseHandle(HANDLE hObject) {
    PosixHandle* handle = posixHandle(hObject);
    bool standard = false;
    for (PosixHandle& known : standardHandles) standard = standard || handle == &known;
    if (handle == nullptr || standard) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (handle->fd >= 0) close(handle->fd);
    if (handle->screen != nullptr) {
        delete[] handle->screen->cells;
        delete handle->screen;
    }
    posixForgetHandle(handle);
    return TRUE;
}
