// Windows: from UTF-8 to the console's output code page, or the OEM code
// page where there is no console, through UTF-16; and the arguments as
// UTF-8 from the wide command line.
#include "platform/argument_text.h"

#include "platform/win32.h"

#include <cstdlib>

// The Microsoft runtime's splitting of the wide command line, as it splits
// the ANSI one into argv (no wildcards expanded, as startup.cpp asks).
struct RuntimeStartInfo {
    int newMode;
};
extern "C" int __wgetmainargs(int* argc, wchar_t*** argv, wchar_t*** environment, int expandWildcards,
                              RuntimeStartInfo* start);


int platformArgumentText(const char* argument, char* text, std::size_t room) {
    constexpr int wideRoom = 512;
    WCHAR wide[wideRoom];
    if (room == 0) return 0;
    text[0] = '\0';
    if (MultiByteToWideChar(CP_UTF8, 0, argument, -1, wide, wideRoom) == 0) return 0;
    UINT page = GetConsoleOutputCP();
    if (page == 0) page = CP_OEMCP;
    const int length = WideCharToMultiByte(page, 0, wide, -1, text, static_cast<int>(room), "?", nullptr);
    if (length == 0) {
        text[0] = '\0';
        return 0;
    }
    text[room - 1] = '\0';
    return length - 1;
}



void platformUtf8Arguments(int& argc, char**& argv) {
    int count = 0;
    wchar_t** wide = nullptr;
    wchar_t** environment = nullptr;
    RuntimeStartInfo start = {0};
    if (__wgetmainargs(&count, &wide, &environment, 0, &start) != 0 || wide == nullptr || count != argc) return;
    char** utf8 = static_cast<char**>(std::calloc(static_cast<std::size_t>(count) + 1, sizeof(char*)));
    if (utf8 == nullptr) return;
    for (int i = 0; i < count; ++i) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        utf8[i] = size > 0 ? static_cast<char*>(std::malloc(static_cast<std::size_t>(size))) : nullptr;
        if (utf8[i] == nullptr || WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, utf8[i], size, nullptr, nullptr) == 0) {
            return;  // the ANSI arguments stay; what was taken lasts with the process
        }
    }
    argv = utf8;
}

std::size_t platformEnvironmentUtf8(const char* name, char* text, std::size_t room) {
    constexpr DWORD wideRoom = 4096;
    static WCHAR wideName[64];
    static WCHAR wide[wideRoom];
    if (room == 0) return 0;
    text[0] = '\0';
    if (MultiByteToWideChar(CP_UTF8, 0, name, -1, wideName, 64) == 0) return 0;
    const DWORD length = GetEnvironmentVariableW(wideName, wide, wideRoom);
    if (length == 0 || length >= wideRoom) return 0;
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, text, static_cast<int>(room), nullptr, nullptr);
    if (size <= 1) {
        text[0] = '\0';
        return 0;
    }
    return static_cast<std::size_t>(size - 1);
}
