// Writing a refusal.
#include "command/refusal.h"

#include "console/console.h"
#include "platform/argument_text.h"
#include "report/line_format.h"

namespace {

const char* refusalSource = nullptr;

}  // namespace

void appRefusalSource(const char* source) { refusalSource = source; }

void appRefuse(const char* what, const char* problem) {
    // Room for the longest: an argument shown in quotes and a problem that
    // may show it again with three names near it.
    char line[3 * reportLineWidth + 1];
    if (refusalSource != nullptr) {
        reportFormat(line, sizeof line - 1, "DAYMARKS: %s %s (in the variable %s)\r\n", what, problem, refusalSource);
    } else {
        reportFormat(line, sizeof line - 1, "DAYMARKS: %s %s\r\n", what, problem);
    }
    consoleWriteText(consoleState.errorHandle, line);
}

void appQuoted(const char* text, char (&quoted)[refusalQuotedRoom]) {
    // In the console's code page, as everything else the program writes:
    // one byte a character, so a cut never falls inside one.
    char converted[refusalMostShown + 2];
    const std::size_t length = static_cast<std::size_t>(platformArgumentText(text, converted, sizeof converted));
    const bool cut = length > refusalMostShown;
    const std::size_t shownLength = cut ? refusalMostShown : length;
    char shown[refusalMostShown + 1];
    for (std::size_t i = 0; i < shownLength; ++i) {
        const unsigned char byte = static_cast<unsigned char>(converted[i]);
        shown[i] = byte < 0x20 || byte == 0x7F ? '?' : static_cast<char>(byte);
    }
    shown[shownLength] = '\0';
    reportFormat(quoted, sizeof quoted - 1, "\"%s%s\"", shown, cut ? "..." : "");
}
