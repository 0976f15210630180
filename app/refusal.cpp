// Writing a refusal.
#include "app/refusal.h"

#include "console/console.h"
#include "report/line_format.h"

void appRefuse(const char* what, const char* problem) {
    // Room for the longest: an argument shown in quotes and a problem.
    char line[2 * reportLineWidth + 1];
    reportFormat(line, sizeof line - 1, "DAYMARKS: %s %s\r\n", what, problem);
    consoleWriteText(consoleState.errorHandle, line);
}
