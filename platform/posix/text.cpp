// String length and the ANSI code page. The ANSI code page here is 1252,
// whose printable bytes from 0xA0 up are the Latin-1 characters of the same
// number; anything else outside ASCII becomes '?', as Windows' default
// character does.
#include "base.h"

#include <cstring>

namespace {

constexpr UINT ansiCodePage = 1252;

char ansiByte(WCHAR unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return static_cast<char>(unit);
    return '?';
}

}  // namespace

int lstrlenA(LPCSTR lpString) {
    return lpString == nullptr ? 0 : static_cast<int>(std::strlen(lpString));
}

UINT GetACP() { return ansiCodePage; }

// One byte per UTF-16 unit. A length of -1 converts up to and including the
// terminator; a capacity of 0 asks for the size needed.
int WideCharToMultiByte(UINT, DWORD, LPCWCH lpWideCharStr, int cchWideChar, LPSTR lpMultiByteStr,
                        int cbMultiByte, LPCSTR, BOOL* lpUsedDefaultChar) {
    if (lpWideCharStr == nullptr || cchWideChar == 0 || cchWideChar < -1 || cbMultiByte < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    int length = cchWideChar;
    if (length == -1) {
        length = 0;
        while (lpWideCharStr[length] != 0) ++length;
        ++length;
    }
    if (lpUsedDefaultChar != nullptr) *lpUsedDefaultChar = FALSE;
    if (cbMultiByte == 0) return length;
    if (cbMultiByte < length || lpMultiByteStr == nullptr) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    for (int i = 0; i < length; ++i) {
        lpMultiByteStr[i] = ansiByte(lpWideCharStr[i]);
        if (lpMultiByteStr[i] == '?' && lpWideCharStr[i] != u'?' && lpUsedDefaultChar != nullptr) {
            *lpUsedDefaultChar = TRUE;
        }
    }
    return length;
}
