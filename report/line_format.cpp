// Bounded line formatting. Every line goes through here, so no value, however
// absurd (1e300 degrees, a zone of 1e308 hours), can write past the 81-byte
// text buffer: vsnprintf is always given the room left, and a cut line keeps
// its line end.
#include "report/line_format.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// A NaN prints as "nan" on every platform. The C library here writes "-nan"
// for a NaN whose sign bit is set (what inf - inf gives) and the Windows
// runtime never does; the sign of a NaN means nothing, so it is dropped.
int dropNanSigns(char* text, int length) {
    int kept = 0;
    for (int i = 0; i < length; ++i) {
        if (text[i] == '-' && std::strncmp(text + i + 1, "nan", 3) == 0) continue;
        text[kept++] = text[i];
    }
    text[kept] = '\0';
    return kept;
}

}  // namespace

int reportFormat(char* buffer, int room, const char* format, ...) {
    if (room > reportLineWidth) room = reportLineWidth;
    if (room < 0) room = 0;
    va_list arguments;
    va_start(arguments, format);
    const int wanted = std::vsnprintf(buffer, static_cast<std::size_t>(room) + 1, format, arguments);
    va_end(arguments);
    if (wanted < 0) {
        buffer[0] = '\0';
        return 0;
    }
    if (wanted <= room) return dropNanSigns(buffer, wanted);
    // Cut: the text holds `room` characters now. Keep the line end.
    const std::size_t formatLength = std::strlen(format);
    const bool endsLine = formatLength >= 2 && format[formatLength - 2] == '\r' &&
                          format[formatLength - 1] == '\n';
    if (endsLine && room >= 2) {
        buffer[room - 2] = '\r';
        buffer[room - 1] = '\n';
    }
    return dropNanSigns(buffer, room);
}
