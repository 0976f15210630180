// The one way an argument is refused: one line on standard error,
// "DAYMARKS: ", what is refused, a blank and what is wrong with it. The run
// then ends with runRefusedStatus, before any output.
#pragma once

constexpr int runRefusedStatus = 2;

void appRefuse(const char* what, const char* problem);
