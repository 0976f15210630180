// The answers a run can give, as data. A row says which requests it
// serves, how many days it takes and every how many it writes, whether it
// needs the precise solver, which options it cannot go with, and how it
// starts, writes a day and ends. The run picks the first row that serves
// its request and one loop over the days serves every row.
#pragma once

#include "request/answer_asks.h"
#include "request/run_request.h"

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
