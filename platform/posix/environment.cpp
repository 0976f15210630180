// Environment variables with the Windows return rules.
#include "base.h"

#include <cstdlib>
#include <cstring>

// Copies the value with its terminator when it fits in nSize bytes and
// returns its length. A value that does not fit is not copied: the result
// is then the size it needs, terminator included. Unset gives 0 and
// ERROR_ENVVAR_NOT_FOUND; an empty value gives 0 too.
DWORD GetEnvironmentVariableA(LPCSTR lpName, LPSTR lpBuffer, DWORD nSize) {
    const char* value = lpName != nullptr ? std::getenv(lpName) : nullptr;
    if (value == nullptr) {
        SetLastError(ERROR_ENVVAR_NOT_FOUND);
        return 0;
    }
    const std::size_t length = std::strlen(value);
    if (length < nSize && lpBuffer != nullptr) {
        std::memcpy(lpBuffer, value, length + 1);
        return static_cast<DWORD>(length);
    }
    constexpr std::size_t largest = 0xFFFFFFFE;  // a result must fit a DWORD
    return static_cast<DWORD>((length < largest ? length : largest) + 1);
}
