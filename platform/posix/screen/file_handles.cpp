// Files of the toolkit: opening with Windows' creation values, reading, and
// closing files and screen buffers made at run time.
#include "../base.h"
#include "../errors.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr DWORD bothAccess = GENERIC_READ | GENERIC_WRITE;

}  // namespace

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
    PosixHandle* handle = posixNewHandle(fd, access, nullptr, nullptr);
    if (handle == nullptr) {
        close(fd);
        return INVALID_HANDLE_VALUE;
    }
    return handle;
}

// Closes a file or a screen buffer made at run time.
BOOL CloseHandle(HANDLE hObject) {
    PosixHandle* handle = posixHandle(hObject);
    if (handle == nullptr || posixIsStandardHandle(handle)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (handle->fd >= 0) close(handle->fd);
    if (handle->screen != nullptr) {
        std::free(handle->screen->cells);
        std::free(handle->screen);
    }
    posixForgetHandle(handle);
    return TRUE;
}
