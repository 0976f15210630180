// What a request asks, as bits: the answers it chooses, and what of it the
// answers' conflicts look at. The options say which bit each sets; the
// table of answers (app/answers.cpp) is chosen by them.
#pragma once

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
    AskEvery = 1u << 15,         // "/every:MIN"
    AskAzimuthItem = 1u << 16,   // the time of a chosen azimuth alone
    AskAzimuth = 1u << 17,       // "/azimuth:DEG"
    AskSeasons = 1u << 18,       // "/seasons"
    AskDatedItem = 1u << 19,     // a print option of a time weeks from the date: a season
    AskWindow = 1u << 20,        // "/notbefore" or "/notafter"
    AskEclipse = 1u << 21,       // "/eclipse"
    AskEclipses = 1u << 22,      // "/eclipses"

    AskShape = AskJson | AskDays | AskIcs | AskSvg,
};

// The answers for programs, which read their arguments as "/strict"
// does: the table of answers marks its rows so, and checks them against
// this as it compiles; the command line reads its options' bits by it.
constexpr unsigned runAsksForPrograms = AskJson | AskDays | AskIcs | AskSvg | AskWait | AskIs | AskEvery | AskEclipses;

