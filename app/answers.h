// The answers a run can give, as data. A row says which requests it
// serves, how many days it takes and every how many it writes, whether it
// needs the precise solver, which options it cannot go with, and how it
// starts, writes a day and ends. The run picks the first row that serves
// its request and one loop over the days serves every row.
#pragma once

#include "request/run_request.h"

// What a request asks, as bits, for choosing its answer and refusing what
// cannot go together.
enum AnswerAsk : unsigned {
    AskJson = 1u << 0,
    AskDays = 1u << 1,         // "/days:N"
    AskIcs = 1u << 2,
    AskSvg = 1u << 3,
    AskWait = 1u << 4,
    AskIs = 1u << 5,
    AskItem = 1u << 6,         // a print option
    AskClockItem = 1u << 7,    // a print option of a time of the day's clock
    AskWaitShape = 1u << 8,    // "/notbefore", "/notafter", "/late" or "/next"
    AskChosenItem = 1u << 9,   // the time of a chosen altitude alone
    AskAltitude = 1u << 10,    // one altitude chosen
    AskAltitudes = 1u << 11,   // several
    AskWatch = 1u << 12,
    AskMoon = 1u << 13,          // "/moon"
    AskCalendarItem = 1u << 14,  // a print option a calendar holds: a time, or the Moon's phase
    AskShape = AskJson | AskDays | AskIcs | AskSvg,
};

unsigned answerAsks(const RunRequest& request);

// The first pair of options that cannot go together, refused with one
// line on standard error; false when there is none.
bool answerRefused(const RunRequest& request);

// What the answer asked for cannot write, for the date as completed by
// today's, refused with one line on standard error; false when it can
// write all of it.
bool answerCannotWrite(const RunRequest& request);

// Whether the run takes the precise solver: asked for, or its answer, its
// item or one of its questions has no answer by the default model.
bool answerTakesPrecise(const RunRequest& request);

// Writes the request's answer over its days. Returns the run's status: 0,
// how a wait ended, or whether "/is:" holds.
int answerWrite(const RunRequest& request, char* buffer);

// Each answer by its row, for the fuzzer and the tests: its name and the
// bits that choose it.
struct AnswerName {
    const char* name;
    unsigned chosen;
};
int answerCount();
AnswerName answerName(int index);
