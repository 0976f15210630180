// Bounded line formatting. Every line goes through here, so no value, however
// absurd (1e300 degrees, a zone of 1e308 hours), can write past the 81-byte
// text buffer: vsnprintf is always given the room left, and a cut line keeps
// its line end.
#include "report/line_format.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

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
    if (wanted <= room) return wanted;
    // Cut: the text holds `room` characters now. Keep the line end.
    const std::size_t formatLength = std::strlen(format);
    const bool endsLine = formatLength >= 2 && format[formatLength - 2] == '\r' &&
                          format[formatLength - 1] == '\n';
    if (endsLine && room >= 2) {
        buffer[room - 2] = '\r';
        buffer[room - 1] = '\n';
    }
    return room;
}
