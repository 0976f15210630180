// Linux: from UTF-8 to code page 437, the console the stand-in shows. A
// byte that starts no UTF-8 character is taken as code page 437's own.
#include "platform/argument_text.h"

#include "characters/utf8.h"

#include "platform/code_page_437.h"
#include "terminal_text.h"
#include "platform/win32.h"

namespace {

// The byte of code page 437's upper half that shows `point`, or '?'.
char byteOf437(unsigned point) {
    const int byte = point >= 0x80 ? codePage437Byte(point) : -1;
    return byte >= 0x80 ? static_cast<char>(byte) : '?';
}

}  // namespace

int platformArgumentText(const char* argument, char* text, std::size_t room) {
    if (room == 0) return 0;
    std::size_t length = 0;
    const unsigned char* at = reinterpret_cast<const unsigned char*>(argument);
    while (*at != 0 && length + 1 < room) {
        unsigned point = 0;
        const int width = *at >= 0x80 ? charactersUtf8(at, point) : 0;
        if (width == 0) {
            text[length++] = static_cast<char>(*at++);
            continue;
        }
        text[length++] = byteOf437(point);
        at += width;
    }
    text[length] = '\0';
    return static_cast<int>(length);
}


void platformUtf8Arguments(int&, char**&) {}

std::size_t platformEnvironmentUtf8(const char* name, char* text, std::size_t room) {
    if (room == 0) return 0;
    const DWORD length = GetEnvironmentVariableA(name, text, static_cast<DWORD>(room));
    if (length == 0 || length >= room) {
        text[0] = '\0';
        return 0;
    }
    return length;
}
