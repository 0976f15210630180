// The one way an argument is refused: one line on standard error,
// "DAYMARKS: ", what is refused, a blank and what is wrong with it. The run
// then ends with runRefusedStatus, before any output. A wait that ends
// early says why in the same line, with a status of its own (wait/wait.h).
#pragma once

#include <cstddef>

constexpr int runRefusedStatus = 2;

// Of an argument shown in a refusal, in bytes, and the room to show it in
// double quotes with "..." after a cut.
constexpr std::size_t refusalMostShown = 40;
constexpr std::size_t refusalQuotedRoom = refusalMostShown + 6;

void appRefuse(const char* what, const char* problem);

// Where the arguments being read came from, when not the command line
// (the variable DAYMARKS): a refusal then says so. Null: the command line.
void appRefusalSource(const char* source);

// `text` as the command line got it, in double quotes, for a refusal:
// bytes that would break the line show as '?', and a long one is cut.
void appQuoted(const char* text, char (&quoted)[refusalQuotedRoom]);
