// Windows: from the ANSI code page to the console's output code page, or
// the OEM code page where there is no console, through UTF-16.
#include "platform/argument_text.h"

#include "platform/win32.h"

int platformArgumentText(const char* argument, char* text, std::size_t room) {
    constexpr int wideRoom = 512;
    WCHAR wide[wideRoom];
    if (room == 0) return 0;
    text[0] = '\0';
    if (MultiByteToWideChar(CP_ACP, 0, argument, -1, wide, wideRoom) == 0) return 0;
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
