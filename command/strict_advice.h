// What to write instead of an argument the command line cannot read as it
// looks: the forms people type on a first try (a place as a map gives it,
// a date day first or with slashes, degrees with their symbols, an option
// without its slash or its colon), each with the form it takes here.
#pragma once

// What is wrong with the argument and what to write, as a refusal or a
// word on the console ends: `problem` (what "/strict" finds), then "; " and
// the advice when there is one ("is a zone beyond 24 hours; for a latitude
// write 48.85N"); a date of another order says "is no date; write
// 2026-06-21". Into `text`, `room` bytes and a terminator.
void strictExplain(const char* argument, const char* problem, char* text, int room);

// The advice alone ("for a latitude write 48.85N", "write 2026-06-21"),
// into `text`; false when there is none to give. `notADate` says that the
// argument is a date written in another order.
bool strictAdvice(const char* argument, char* text, int room, bool& notADate);
