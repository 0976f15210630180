// Code page 437 on a UTF-8 terminal. The console layer writes the bytes of
// the console's OEM code page (the degree sign is 0xF8); a Windows console
// draws them from that code page, so a UTF-8 terminal is sent the same
// characters in UTF-8. Files and pipes never come here.
#include "terminal_text.h"
#include "base.h"

#include <cstdint>
#include <cstdlib>
#include <strings.h>

namespace {

// Unicode of the bytes 0x80 to 0xFF of code page 437, sixteen to a row.
const std::uint16_t codePage437High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Unicode of the bytes 0x01 to 0x1F and 0x7F as a console draws them.
const std::uint16_t codePage437Low[32] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};
constexpr std::uint16_t codePage437Delete = 0x2302;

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
            filled += terminalUtf8(codePage437High[byte - 0x80], chunk + filled);
        }
        if (filled + longestChar > chunkSize || taken == count) {
            if (posixWriteAll(fd, chunk, filled) < filled) return sent;
            sent = taken;
            filled = 0;
        }
    }
    return sent;
}

unsigned terminalCodePoint437(unsigned char byte) {
    if (byte < 0x20) return codePage437Low[byte];
    if (byte == 0x7F) return codePage437Delete;
    if (byte < 0x80) return byte;
    return codePage437High[byte - 0x80];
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
