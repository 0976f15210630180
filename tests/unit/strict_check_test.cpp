// What "/strict" accepts and refuses among the forms it is given, at the
// edges of each form.
#include "command/strict_advice.h"
#include "command/strict_check.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks two things over fixed tables: which argument texts the strict checkers accept for a given
// form, and what advice is offered for texts written some other way. In the first test each row
// carries its form, and problemOf turns that into a call of the matching checker, where a null
// result means accepted. The second test passes the text alone to strictAdvice, which has to
// recognise the shape itself, and compares its return value, the text it writes and its flag. The
// tests share no state, so rows can be added to either table in any order.
enum Form { Zone, Dashed, Pointed, Degrees, Coordinate };

struct Case {
    const char* argument;
    Form form;
    bool accepted;
};

// Returns the checker's own message, or null when the argument is accepted. Both date forms go
// through one checker and differ only in the separator passed. Coordinate has no case of its own:
// it is what default handles, so a new Form without a case would be checked as a coordinate.
const char* problemOf(const Case& c) {
    switch (c.form) {
    case Zone: return strictZoneProblem(c.argument);
    case Dashed: return strictDateProblem(c.argument, '-');
    case Pointed: return strictDateProblem(c.argument, '.');
    case Degrees: return strictDegreesProblem(c.argument);
    default: return strictCoordinateProblem(c.argument);
    }
}

}  // namespace

TEST(StrictCheck, AcceptsTheFormsWholeAndRefusesTheRest) {
    // Rows sit in pairs on either side of a limit. 2000-02-29 passes and 1900-02-29 does not,
    // since a century year is a leap year only when 400 divides it. 90/0/0/S passes, while one
    // second more, 90/0/1/S, is refused. The same text may be judged differently under another
    // form, so the form in each row matters.
    const Case cases[] = {
        {"5", Zone, true},           {"-5.5", Zone, true},       {"24", Zone, true},
        {"-24", Zone, true},         {"-0", Zone, true},         {"24.01", Zone, false},
        {"-", Zone, false},          {"5:30", Zone, false},      {"1-2-3", Zone, false},
        {"2024-02-29", Dashed, true}, {"2023-02-29", Dashed, false}, {"1900-02-29", Dashed, false},
        {"2000-02-29", Dashed, true}, {"2005-06", Dashed, true},    {"2005-13", Dashed, false},
        {"65535-12-31", Dashed, true}, {"65536-01-01", Dashed, false}, {"2005-06-", Dashed, false},
        {"2005--06", Dashed, false},  {"2005-06-15-1", Dashed, false}, {"2005- 06-15", Dashed, false},
        {"2005.6.1", Pointed, true},  {"2005.06.31", Pointed, false},
        {"40/30/15/N", Degrees, true}, {"-10/30/0/N", Degrees, true}, {"90/0/0/S", Degrees, true},
        {"90/0/1/S", Degrees, false}, {"180/0/0/E", Degrees, true},  {"40/60/0/N", Degrees, false},
        {"40/30/15/Nx", Degrees, false}, {"40/30N", Degrees, false}, {"40/-30/0/N", Degrees, false},
        {"40/30/15.5/N", Degrees, false},
        {"40.5N", Coordinate, true},  {"N40.5", Coordinate, true},  {"40.5n", Coordinate, true},
        {"s33.865", Coordinate, true}, {"N.5", Coordinate, true},   {"1e1N", Coordinate, true},
        {"180W", Coordinate, true},   {"180.1W", Coordinate, false}, {".5N", Coordinate, false},
        {"40NW", Coordinate, false},  {"40S74E", Coordinate, false}, {"N-40", Coordinate, false},
        {"N", Coordinate, false},     {"40E5", Coordinate, false},  {"N40 ", Coordinate, false},
    };
    for (const Case& c : cases) {
        const char* problem = problemOf(c);
        // An EXPECT rather than an ASSERT, so one failing row does not hide the rows after it. The
        // message is tested for null before printing because streaming a null char pointer is not
        // allowed.
        EXPECT_EQ(problem == nullptr, c.accepted)
            << c.argument << ": " << (problem != nullptr ? problem : "accepted");
    }
}

// The advice for the shapes of a first try, at the edges of each shape:
// what to write, or none where the argument has no other reading.
TEST(StrictAdvice, NamesTheFormEachFirstTryTakesHere) {
    // Some literals are split, as in "\xC2\xB0" "51'N", because a hex escape takes every hex digit
    // that follows: unsplit, the 51 would become part of the escape. Slashed dates show when two
    // readings are offered: 06/21/2026 has only one, as 21 is no month, 06/07/2026 has two, and
    // 06/06/2026 gives the same day both ways.
    const struct {
        const char* argument;
        const char* advice;  // null: none
        // The value expected in strictAdvice's last argument. It is true only in rows whose advice
        // is a rewritten date; 2026/02/30 has the shape of a date but expects no advice and false.
        bool notADate;
    } rows[] = {
        {"48.85", "for a latitude write 48.85N", false},
        {"-33.87", "for a latitude write 33.87S", false},
        {"90", "for a latitude write 90N", false},
        {"90.5", "for a longitude write 90.5E", false},
        {"-180", "for a longitude write 180W", false},
        {"180.5", nullptr, false},  // no angle of the Earth
        {"24", nullptr, false},     // a zone indeed
        {"48.85,2.35", "for a place write 48.85N 2.35E", false},
        {"-33.87, -151.21", "for a place write 33.87S 151.21W", false},
        {"91,0", nullptr, false},
        {"1,2,3", nullptr, false},
        {"21.06.2026", "write 2026-06-21", true},
        {"21-06-2026", "write 2026-06-21", true},
        {"06/21/2026", "write 2026-06-21", true},
        {"31/12/2026", "write 2026-12-31", true},
        {"06/07/2026", "write 2026-06-07 (month first) or 2026-07-06 (day first)", true},
        {"06/06/2026", "write 2026-06-06", true},
        {"2026/06/21", "write 2026-06-21", true},
        {"20260621", "write 2026-06-21", true},
        {"2026/02/30", nullptr, false},
        {"20260230", nullptr, false},
        {"2026.06", nullptr, false},
        {"48\xC2\xB0" "51'N", "write 48/51/0/N", false},
        {"48\xF8" "51'30\"n", "write 48/51/30/N", false},
        {"48\xC2\xB0N", "write 48N", false},
        {"48.85\xC2\xB0N", "write 48.85N", false},
        {"48.85\xB0", "for a latitude write 48.85N, for a longitude 48.85E", false},
        {"-122.4\xC2\xB0", "for a longitude write 122.4W", false},
        {"48\xC2\xB0 51\xE2\x80\xB2 05\xE2\x80\xB3 N", "write 48/51/5/N", false},
        {"48\xC2\xBA" "51\x92" "30\x94S", "write 48/51/30/S", false},
        {"48\xC2\xB0" "51'", "for a latitude write 48/51/0/N, for a longitude 48/51/0/E", false},
        {"48.5\xC2\xB0" "51'N", nullptr, false},
        {"200\xC2\xB0", nullptr, false},
        {"88080000800\xF8 00' N", nullptr, false},
        {"48'N", nullptr, false},
        {"2.35", "for a longitude write 2.35E", false},
        {"-5.75", nullptr, false},
        {"-json", "for the option write /json", false},
        {"/days=7", "write /days:7", false},
        {"sunrise", "for the option write /sunrise", false},
        {"days", "for the option write /days:N", false},
        {"/altitude", "its value follows a colon: /altitude:DEG", false},
        {"/json:yes", "it takes no value: /json", false},
        {"/sunrse", "--help lists the options", false},
        {"Paris", "a place is 48.85N 2.35E, a date 2026-06-21", false},
        {"x1", nullptr, false},
        {"", nullptr, false},
    };
    for (const auto& row : rows) {
        // Adds the argument to any failure below, since the expectations themselves do not say
        // which row they belong to.
        SCOPED_TRACE(row.argument);
        // One char larger than the 160 passed on, which leaves room for a terminator even if that
        // limit does not count it.
        char advice[161] = "";
        // Starts as true, so a call that left the flag unset would fail every row expecting false.
        bool notADate = true;
        const bool given = strictAdvice(row.argument, advice, 160, notADate);
        EXPECT_EQ(given, row.advice != nullptr);
        // The buffer is compared only where advice is expected; its content after a refusal is
        // left unchecked.
        if (row.advice != nullptr) {
            EXPECT_STREQ(advice, row.advice);
        }
        EXPECT_EQ(notADate, row.notADate);
    }
}
