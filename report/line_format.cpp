// Bounded formatting of the report's lines. Every line goes through here, so
// no value, however absurd (1e300 degrees, a zone of 1e308 hours), can write
// past the 81-byte text buffer, and a cut line keeps its line end.
//
// The formats are printf's, and so is the text they give; the digits come
// from std::to_chars, which rounds exactly as printf does in the "C" locale
// and is the same on every platform, whatever its C runtime (the Windows
// one, for one, writes three exponent digits).
// Only what the report's formats use is understood: the flag 0, a width
// (digits or *), a precision, and the conversions c, s, u, f and g.
#include "report/line_format.h"

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstring>

namespace {

constexpr std::size_t numberRoom = reportNumberRoom;
constexpr int defaultPrecision = reportDecimals;

struct Output {
    char* text;
    int room;    // characters that may be kept
    int kept;    // characters kept so far
    int wanted;  // characters the whole text would have
    bool failed; // a conversion could not be rendered
};

void put(Output& out, char c) {
    if (out.kept < out.room) out.text[out.kept++] = c;
    ++out.wanted;
}

void putRun(Output& out, const char* text, std::size_t length) {
    const std::size_t room = static_cast<std::size_t>(out.room - out.kept);
    const std::size_t kept = length < room ? length : room;
    std::memcpy(out.text + out.kept, text, kept);
    out.kept += static_cast<int>(kept);
    out.wanted += static_cast<int>(length);
}

struct Conversion {
    bool zeroPad;
    int width;
    int precision;  // -1: none given
    char kind;
};

// Pads to the width: with zeros after the sign for a number, as printf does,
// with blanks otherwise (and for inf and nan, which the 0 flag leaves alone).
void putField(Output& out, const Conversion& c, const char* text, std::size_t length, bool zeros) {
    std::size_t padding = c.width > 0 && static_cast<std::size_t>(c.width) > length
                              ? static_cast<std::size_t>(c.width) - length
                              : 0;
    if (zeros && c.zeroPad) {
        const bool sign = length > 0 && (text[0] == '-' || text[0] == '+');
        if (sign) put(out, text[0]);
        for (; padding > 0; --padding) put(out, '0');
        putRun(out, text + (sign ? 1 : 0), length - (sign ? 1 : 0));
        return;
    }
    for (; padding > 0; --padding) put(out, ' ');
    putRun(out, text, length);
}

// A NaN prints as "nan" on every platform: its sign means nothing (inf - inf
// gives one with the sign bit set, which some C libraries print as "-nan").
void putDouble(Output& out, const Conversion& c, double value) {
    if (std::isnan(value)) {
        putField(out, c, "nan", 3, false);
        return;
    }
    if (std::isinf(value)) {
        putField(out, c, value < 0 ? "-inf" : "inf", value < 0 ? 4 : 3, false);
        return;
    }
    const int precision = c.precision < 0 ? defaultPrecision : c.precision;
    if (precision > reportMostDecimals) {
        out.failed = true;  // more digits than any of our numbers has room for
        return;
    }
    char digits[numberRoom];
    putField(out, c, digits, static_cast<std::size_t>(reportNumber(digits, value, c.kind, precision)),
             true);
}

void putUnsigned(Output& out, const Conversion& c, unsigned value) {
    char digits[20];
    const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, value);
    putField(out, c, digits, static_cast<std::size_t>(r.ptr - digits), true);
}

// A width or a precision of the format: our own literals, a few digits.
int readNumber(const char*& at) {
    int value = 0;
    const std::from_chars_result r = std::from_chars(at, at + std::strlen(at), value);
    at = r.ptr;
    while (*at >= '0' && *at <= '9') ++at;  // too many digits: leave the value at 0
    return value;
}

void formatInto(Output& out, const char* format, va_list arguments) {
    for (const char* at = format; *at != '\0'; ++at) {
        if (*at != '%') {
            // The text up to the next conversion, in one piece.
            const char* next = at;
            while (*next != '\0' && *next != '%') ++next;
            putRun(out, at, static_cast<std::size_t>(next - at));
            at = next - 1;
            continue;
        }
        const char* start = at++;
        Conversion c = {false, 0, -1, '\0'};
        while (*at == '0') {
            c.zeroPad = true;
            ++at;
        }
        if (*at == '*') {
            c.width = va_arg(arguments, int);
            ++at;
        } else {
            c.width = readNumber(at);
        }
        if (*at == '.') {
            ++at;
            c.precision = readNumber(at);
        }
        c.kind = *at;
        switch (c.kind) {
        case 'f':
        case 'g': putDouble(out, c, va_arg(arguments, double)); break;
        case 'u': putUnsigned(out, c, va_arg(arguments, unsigned)); break;
        case 'c': {
            const char byte = static_cast<char>(va_arg(arguments, int));
            putField(out, c, &byte, 1, false);
            break;
        }
        case 's': {
            const char* text = va_arg(arguments, const char*);
            putField(out, c, text, std::strlen(text), false);
            break;
        }
        case '%': put(out, '%'); break;
        default:  // not a conversion of ours: the text stands as written
            putRun(out, start, static_cast<std::size_t>(at - start) + (*at != '\0' ? 1 : 0));
            if (*at == '\0') return;
            break;
        }
    }
}

}  // namespace

int reportNumber(char* text, double value, char kind, int precision) {
    if (precision < 0) precision = 0;
    if (precision > reportMostDecimals) precision = reportMostDecimals;
    const std::to_chars_result r =
        std::to_chars(text, text + numberRoom, value,
                      kind == 'f' ? std::chars_format::fixed : std::chars_format::general, precision);
    return r.ec == std::errc{} ? static_cast<int>(r.ptr - text) : 0;
}

int reportFormat(char* buffer, int room, const char* format, ...) {
    if (room < 0) room = 0;
    Output out = {buffer, room, 0, 0, false};
    va_list arguments;
    va_start(arguments, format);
    formatInto(out, format, arguments);
    va_end(arguments);
    if (out.failed) {
        buffer[0] = '\0';
        return 0;
    }
    buffer[out.kept] = '\0';
    if (out.wanted <= room) return out.kept;
    // Cut: keep the line end the whole text would have had.
    const std::size_t formatLength = std::strlen(format);
    const bool endsLine = formatLength >= 2 && format[formatLength - 2] == '\r' &&
                          format[formatLength - 1] == '\n';
    if (endsLine && room >= 2) {
        buffer[room - 2] = '\r';
        buffer[room - 1] = '\n';
    }
    return out.kept;
}
