// What "/strict" accepts and refuses among the forms it is given, at the
// edges of each form.
#include "app/strict_check.h"

#include <gtest/gtest.h>

#include <string>

namespace {

enum Form { Zone, Dashed, Pointed, Degrees, Coordinate };

struct Case {
    const char* argument;
    Form form;
    bool accepted;
};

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
        EXPECT_EQ(problem == nullptr, c.accepted)
            << c.argument << ": " << (problem != nullptr ? problem : "accepted");
    }
}
