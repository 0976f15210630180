// Code page 437 on a UTF-8 terminal. The console layer writes the bytes of
// the console's OEM code page (the degree sign is 0xF8); a Windows console
// draws them from that code page, so a UTF-8 terminal is sent the same
// characters in UTF-8. Files and pipes never come here.
#include "terminal_text.h"
#include "base.h"
#include "platform/code_page_437.h"

#include <cstdint>
#include <cstdlib>
#include <strings.h>

namespace {

constexpr std::size_t chunkSize = 512;   // bytes of UTF-8 gathered per write
constexpr std::size_t longestChar = 3;   // UTF-8 bytes of a code point below 0x10000

int wantsUtf8 = -1;  // -1 not yet asked

bool namesUtf8(const char* locale) {
    // "UTF-8", "utf8" and the like, in any case, anywhere in the name.
    for (const char* at = locale; *at != '\0'; ++at) {
        if (strncasecmp(at, "utf", 3) != 0) continue;  // the program never sets a locale: "C" rules
        const char* rest = at + 3;
        if (*rest == '-') ++rest;
        if (*rest == '8') return true;
    }
    return false;
}

}  // namespace

bool terminalWantsUtf8() {
    if (wantsUtf8 < 0) {
        const char* names[] = {"LC_ALL", "LC_CTYPE", "LANG"};
        wantsUtf8 = 0;
        for (const char* name : names) {
            const char* value = std::getenv(name);
            if (value != nullptr && *value != '\0') {
                wantsUtf8 = namesUtf8(value) ? 1 : 0;
                break;
            }
        }
    }
    return wantsUtf8 == 1;
}

std::size_t terminalWriteCodePage437(int fd, const unsigned char* bytes, std::size_t count) {
    unsigned char chunk[chunkSize];
    std::size_t taken = 0;   // caller's bytes converted so far
    std::size_t filled = 0;  // bytes waiting in the chunk
    std::size_t sent = 0;    // caller's bytes whose conversion has been written
    while (taken < count) {
        const unsigned char byte = bytes[taken++];
        if (byte < 0x80) {
            chunk[filled++] = byte;
        } else {
            filled += terminalUtf8(codePage437Point(byte), chunk + filled);
        }
        if (filled + longestChar > chunkSize || taken == count) {
            if (posixWriteAll(fd, chunk, filled) < filled) return sent;
            sent = taken;
            filled = 0;
        }
    }
    return sent;
}

std::size_t terminalUtf8(unsigned point, unsigned char* to) {
    if (point < 0x80) {
        to[0] = static_cast<unsigned char>(point);
        return 1;
    }
    if (point < 0x800) {
        to[0] = static_cast<unsigned char>(0xC0 | (point >> 6));
        to[1] = static_cast<unsigned char>(0x80 | (point & 0x3F));
        return 2;
    }
    to[0] = static_cast<unsigned char>(0xE0 | (point >> 12));
    to[1] = static_cast<unsigned char>(0x80 | ((point >> 6) & 0x3F));
    to[2] = static_cast<unsigned char>(0x80 | (point & 0x3F));
    return 3;
}
