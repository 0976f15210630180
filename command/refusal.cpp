// Writing a refusal.
#include "command/refusal.h"

#include "console/console.h"
#include "report/line_format.h"

void appRefuse(const char* what, const char* problem) {
    // Room for the longest: an argument shown in quotes and a problem that
    // may show it again with three names near it.
    char line[3 * reportLineWidth + 1];
    reportFormat(line, sizeof line - 1, "DAYMARKS: %s %s\r\n", what, problem);
    consoleWriteText(consoleState.errorHandle, line);
}

void appQuoted(const char* text, char (&quoted)[refusalQuotedRoom]) {
    char shown[refusalMostShown + 1];
    std::size_t length = 0;
    for (; text[length] != '\0' && length < refusalMostShown; ++length) {
        const unsigned char byte = static_cast<unsigned char>(text[length]);
        shown[length] = byte < 0x20 || byte == 0x7F ? '?' : static_cast<char>(byte);
    }
    // A cut falls at the start of a UTF-8 character, never inside one.
    if (text[length] != '\0') {
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    }
    shown[length] = '\0';
    reportFormat(quoted, sizeof quoted - 1, "\"%s%s\"", shown, text[length] != '\0' ? "..." : "");
}
