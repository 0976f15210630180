// Errors of the C library as the Windows codes that mean the same, and the
// system's message text: FormatMessageA gives the C library's own text for
// such a code, ended with CR LF as Windows texts are.
#include "errors.h"
#include "base.h"

#include <cerrno>
#include <cstring>

namespace {

struct ErrnoCode {
    int error;   // errno value
    DWORD code;  // Windows error code
};

// errno values with a Windows code of the same meaning; the first row of an
// errno is the code it becomes.
const ErrnoCode errnoCodes[] = {
    {ENOENT, ERROR_FILE_NOT_FOUND},
    {EACCES, ERROR_ACCESS_DENIED},
    {EPERM, ERROR_ACCESS_DENIED},
    {EBADF, ERROR_INVALID_HANDLE},
    {ENOMEM, ERROR_NOT_ENOUGH_MEMORY},
    {EEXIST, ERROR_FILE_EXISTS},
    {EINVAL, ERROR_INVALID_PARAMETER},
    {ENOSPC, ERROR_DISK_FULL},
    {EFBIG, ERROR_FILE_TOO_LARGE},
    {EPIPE, ERROR_NO_DATA},
    {EIO, ERROR_IO_DEVICE},
    {EIO, ERROR_WRITE_FAULT},
};

// An errno with no Windows counterpart travels as an application code
// (bit 29 set, as Windows reserves for them) holding the errno itself.
constexpr DWORD applicationCodeBit = 0x20000000;
// HRESULT_FROM_WIN32 wraps a Windows code as 0x8007xxxx; Windows gives the
// wrapped code's text for it.
constexpr DWORD win32FacilityMask = 0xFFFF0000;
constexpr DWORD win32FacilityError = 0x80070000;

const char messageEnd[] = "\r\n";

// The errno whose text the system gives for a Windows code, or 0 for none.
int posixErrnoOfCode(DWORD code) {
    if ((code & win32FacilityMask) == win32FacilityError) code &= 0xFFFF;
    if ((code & ~static_cast<DWORD>(0xFFFF)) == applicationCodeBit) {
        return static_cast<int>(code & 0xFFFF);
    }
    for (const ErrnoCode& row : errnoCodes) {
        if (row.code == code) return row.error;
    }
    return 0;
}

}  // namespace

void posixSetErrno(int error) {
    for (const ErrnoCode& row : errnoCodes) {
        if (row.error == error) {
            SetLastError(row.code);
            return;
        }
    }
    SetLastError(applicationCodeBit | static_cast<DWORD>(error & 0xFFFF));
}

// Only the form DAYMARKS uses: allocate-buffer from-system, where lpBuffer
// is really the address of the pointer that receives the block.
DWORD FormatMessageA(DWORD dwFlags, LPCVOID, DWORD dwMessageId, DWORD, LPSTR lpBuffer, DWORD,
                     void*) {
    const DWORD wanted = FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM;
    char** out = reinterpret_cast<char**>(lpBuffer);
    if ((dwFlags & wanted) != wanted || out == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    *out = nullptr;
    const int error = posixErrnoOfCode(dwMessageId);
    if (error == 0) {
        SetLastError(ERROR_MR_MID_NOT_FOUND);
        return 0;
    }
    // The English description, as strerror gives it in the "C" locale,
    // without the message catalogues that strerror may read.
    const char* text = strerrordesc_np(error);
    if (text == nullptr) {
        SetLastError(ERROR_MR_MID_NOT_FOUND);
        return 0;
    }
    const std::size_t textLength = std::strlen(text);
    const std::size_t length = textLength + sizeof messageEnd - 1;
    char* block = static_cast<char*>(LocalAlloc(LMEM_ZEROINIT, length + 1));
    if (block == nullptr) return 0;
    std::memcpy(block, text, textLength);
    std::memcpy(block + textLength, messageEnd, sizeof messageEnd);
    *out = block;
    return static_cast<DWORD>(length);
}
