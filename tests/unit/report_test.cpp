// The full report's rows and the single item, from records built here, so
// that the named zone row and rare values can be shown exactly.
#include "request/run_request.h"
#include "console/console.h"
#include "report/full_report.h"
#include "report/sexagesimal.h"
#include "report/single_item.h"

#include "capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

namespace {

// The worked example: 40N 75W on 2001-06-21, on Eastern Standard Time.
struct Example {
    // Holds the place, the item asked for and the output format, while the date, the zone and the
    // Sun's values sit in run. Both printers take the two together, so a test can change either
    // one alone.
    RunRequest settings;
    RunDay run;  // every event happens unless a test says otherwise
};

// Builds a fresh record on each call, so a test may alter its copy freely. Nothing is computed
// from the place or date: changing the latitude leaves the Sun's values as they are, and a test
// that needs a matching declination or zenith angle sets it itself.
Example workedExample() {
    Example e{};
    // The defaults come first because the lines below overwrite some of them. The tests lean on
    // the rest: a time item prints as 04:32:51 without asking for seconds or symbols.
    initRunRequest(e.settings);
    e.settings.latitude = 40.0;
    e.settings.longitude = -75.0;
    e.run.date = CivilDate{2001, 6, 21};
    // Minutes are positive west of Greenwich, so 300 prints as 5(R) and the -330 of a later case
    // as -5.5(E).
    e.run.zone.minutes = 300;
    e.run.zone.state = TIME_ZONE_ID_STANDARD;
    const char16_t name[] = u"Eastern Standard Time";
    // The bound counts the terminating zero as well, 22 units for 21 letters and spaces, so the
    // copied name is ended.
    for (std::size_t i = 0; i < sizeof name / sizeof name[0]; ++i) {
        e.run.zone.name[i] = name[i];
    }
    // The order is positional: declination, day length, sunrise, sunset, transit, the Sun's noon
    // altitude, then morning and evening pairs from civil twilight out to first and last light.
    // Times are decimal hours. The figures agree with one another: sunset less sunrise is 19.5118
    // - 4.5476 = 14.9642, and the noon altitude is 90 - 40 + 23.4390 = 73.4390.
    const SunEvents events = {23.4389830667, 14.9642075177, 4.5475585558, 19.5117660735,
                12.0296623146, 73.4389830667, 4.1461935969, 19.9131310324,
                3.5943205875,  20.4650040418, 2.8862970954, 21.1730275339,
                1.6276368787,  22.4316877506};
    // Moves the positional figures into the day's record, which is indexed by event. Tests
    // override single entries of value and state after this, since the printers read that record.
    sunDayTakeAlmanac(events, e.run.sun);
    return e;
}

// Runs the real printer with descriptor 1 captured and returns the bytes it wrote. Only the print
// call is inside the capture, so opening and closing the console add nothing to the text.
std::string report(const Example& e) {
    // The console state is shared by the whole program, so it is reset before opening and one
    // report can't inherit anything from the last.
    consoleState = ConsoleState{};
    consoleOpen();
    // The caller owns the row buffer. Its size is what cuts the absurdly long rows in the tests
    // below.
    char buffer[runTextBufferSize] = {};
    std::string out = captureDescriptor(1, [&] { printFullReport(e.settings, e.run, buffer); });
    consoleClose();
    return out;
}

// The same capture for the single item, which is written without a line end, so expected texts are
// compared bare.
std::string item(const Example& e) {
    consoleState = ConsoleState{};
    consoleOpen();
    char buffer[runTextBufferSize] = {};
    std::string out = captureDescriptor(1, [&] { printSingleItem(e.settings, e.run, buffer); });
    consoleClose();
    return out;
}

// Line n (from 0) of the report, with its CR LF.
std::string line(const std::string& text, int n) {
    // Steps over n line ends, then takes the text up to and including the next one. The report
    // opens with an empty line, which is row 0, so the latitude is row 3 and last light row 19. A
    // missing line end is not checked for, so n must name a row that exists.
    std::size_t start = 0;
    for (int i = 0; i < n; ++i) start = text.find("\r\n", start) + 2;
    return text.substr(start, text.find("\r\n", start) + 2 - start);
}

}  // namespace

TEST(PrintFullReport, PrintsTheWorkedExample) {
    // Clock times are cut to the second while decimal hours are rounded. The transit at
    // 12.0296623146 h is 12:01:46.78, shown as 12:01:46 beside 12.029662h. The byte F8 is the
    // degree sign of the console's code page 437.
    const std::string want =
        "\r\n"
        "Daymarks\r\n"
        "=========\r\n"
        "Latitude:                40\xF8 00' 00\" N (40.000000\xF8)\r\n"
        "Longitude:               75\xF8 00' 00\" W (-75.000000\xF8)\r\n"
        "Date:                   2001-06-21\r\n"
        "Time zone:              5(R) Eastern Standard Time\r\n"
        "Declination:            23\xF8 26' 20.339\" N (23.438983\xF8)\r\n"
        "Daylength:              14:57:51 (14.964208h)\r\n"
        "First light:            01:37:39 (1.627637h)\r\n"
        " Astronomical twilight: 02:53:10 (2.886297h)\r\n"
        "  Nautical twilight:    03:35:39 (3.594321h)\r\n"
        "   Civil twilight:      04:08:46 (4.146194h)\r\n"
        "    Sunrise:            04:32:51 (4.547559h)\r\n"
        "     Zenith (noon):     12:01:46 (12.029662h) 73\xF8 26' 20.339\" S (73.438983\xF8S)\r\n"
        "    Sunset:             19:30:42 (19.511766h)\r\n"
        "   Civil twilight:      19:54:47 (19.913131h)\r\n"
        "  Nautical twilight:    20:27:54 (20.465004h)\r\n"
        " Astronomical twilight: 21:10:22 (21.173028h)\r\n"
        "Last light:             22:25:54 (22.431688h)\r\n";
    EXPECT_EQ(report(workedExample()), want);
}

TEST(PrintFullReport, PrintsEachRowsEdgeCases) {
    struct Row {
        const char* name;
        // A plain function pointer, so the lambdas below can't capture anything and must get all
        // they need from the example passed in.
        void (*change)(Example&);
        int line;
        const char* want;
    };
    // Seconds of an angle are printed to six significant digits with no carry into the minutes.
    // For 40.99999999 the remainder is 59.999964 seconds, which prints as 60 under 59 minutes,
    // while the decimal form rounds to 41.000000. For 89.9999999 it is 59.99964, which still shows
    // as 59.9996. A latitude of 40.1 is not exact in binary, and its tiny remainder shows in
    // exponent form.
    const Row rows[] = {
        {"whole seconds", [](Example& e) { e.settings.latitude = 40.5; }, 3,
         "Latitude:                40\xF8 30' 00\" N (40.500000\xF8)\r\n"},
        {"fraction of seconds", [](Example& e) { e.settings.latitude = 40.7128; }, 3,
         "Latitude:                40\xF8 42' 46.08\" N (40.712800\xF8)\r\n"},
        {"west", [](Example& e) { e.settings.longitude = -74.006; }, 4,
         "Longitude:               74\xF8 00' 21.6\" W (-74.006000\xF8)\r\n"},
        {"south", [](Example& e) { e.settings.latitude = -33.865; }, 3,
         "Latitude:                33\xF8 51' 54\" S (-33.865000\xF8)\r\n"},
        {"zero", [](Example& e) { e.settings.latitude = 0; }, 3,
         "Latitude:                 0\xF8 00' 00\" N (0.000000\xF8)\r\n"},
        {"negative zero", [](Example& e) { e.settings.longitude = -0.0; }, 4,
         "Longitude:               -0\xF8 00' 00\" E (-0.000000\xF8)\r\n"},
        {"180", [](Example& e) { e.settings.longitude = 180; }, 4,
         "Longitude:              180\xF8 00' 00\" E (180.000000\xF8)\r\n"},
        {"remainder in exponent form", [](Example& e) { e.settings.latitude = 40.1; }, 3,
         "Latitude:                40\xF8 06' 5.11591e-12\" N (40.100000\xF8)\r\n"},
        {"rounds up only in decimal", [](Example& e) { e.settings.latitude = 89.9999999; }, 3,
         "Latitude:                89\xF8 59' 59.9996\" N (90.000000\xF8)\r\n"},
        {"sixty seconds", [](Example& e) { e.settings.latitude = 40.99999999; }, 3,
         "Latitude:                40\xF8 59' 60\" N (41.000000\xF8)\r\n"},
        {"time just under a day", [](Example& e) { e.run.sun.value[EventFirstLight] = 23.9999999; }, 9,
         "First light:            23:59:59 (24.000000h)\r\n"},
        {"negative time", [](Example& e) { e.run.sun.value[EventFirstLight] = -0.25; }, 9,
         "First light:            00:15:00 (-0.250000h)\r\n"},
        {"whole day", [](Example& e) { e.run.sun.value[EventDayLength] = 24; }, 8,
         "Daylength:              24:00:00 (24.000000h)\r\n"},
        {"sun north of the zenith",
         [](Example& e) {
             // The letter after the noon altitude follows the latitude against the declination. At
             // 10 degrees, south of the declination of 23.44, the Sun stands to the north; the
             // next case shows that equality gives S.
             e.settings.latitude = 10;
             e.run.sun.value[EventZenithAngle] = 76.5;
         },
         14, "     Zenith (noon):     12:01:46 (12.029662h) 76\xF8 30' 00\" N (76.500000\xF8N)\r\n"},
        {"latitude on the declination",
         [](Example& e) { e.settings.latitude = e.run.sun.value[EventDeclination]; }, 14,
         "     Zenith (noon):     12:01:46 (12.029662h) 73\xF8 26' 20.339\" S (73.438983\xF8S)\r\n"},
        {"daylight name", [](Example& e) {
             // Any state but unknown shows the name. The new name is shorter than the old, whose
             // tail stays in the array after the zero and must not be printed.
             e.run.zone.state = TIME_ZONE_ID_DAYLIGHT;
             e.run.zone.name[0] = u'E';
             e.run.zone.name[1] = u'D';
             // The name goes out one byte a character: U+00E9 becomes the byte E9, while U+2013
             // has no single byte there and becomes a question mark.
             e.run.zone.name[2] = u'\u00e9';
             e.run.zone.name[3] = u'\u2013';
             e.run.zone.name[4] = 0;
         }, 6, "Time zone:              5(R) ED\xE9?\r\n"},
        {"no name", [](Example& e) { e.run.zone.state = TIME_ZONE_ID_UNKNOWN; }, 6,
         "Time zone:              5(R) \r\n"},
        {"empty name", [](Example& e) { e.run.zone.name[0] = 0; }, 6,
         "Time zone:              5(R) \r\n"},
        {"half hours east", [](Example& e) { e.run.zone.minutes = -330; }, 6,
         "Time zone:              -5.5(E) Eastern Standard Time\r\n"},
        {"odd minutes", [](Example& e) { e.run.zone.minutes = 337.5; }, 6,
         "Time zone:              5.625(R) Eastern Standard Time\r\n"},
        {"under an hour", [](Example& e) { e.run.zone.minutes = -59; }, 6,
         "Time zone:              -0.983333(Z) Eastern Standard Time\r\n"},
        {"twelve west", [](Example& e) { e.run.zone.minutes = 720; }, 6,
         "Time zone:              12(Y) Eastern Standard Time\r\n"},
        {"thirteen west", [](Example& e) { e.run.zone.minutes = 780; }, 6,
         "Time zone:              13(M) Eastern Standard Time\r\n"},
        {"fourteen west", [](Example& e) { e.run.zone.minutes = 899; }, 6,
         "Time zone:              14.9833(M) Eastern Standard Time\r\n"},
        {"twelve east", [](Example& e) { e.run.zone.minutes = -779; }, 6,
         "Time zone:              -12.9833(M) Eastern Standard Time\r\n"},
        {"thirteen east has no letter", [](Example& e) { e.run.zone.minutes = -780; }, 6,
         "Time zone:              -13(J) Eastern Standard Time\r\n"},
        {"fifteen west has no letter", [](Example& e) { e.run.zone.minutes = 900; }, 6,
         "Time zone:              15(J) Eastern Standard Time\r\n"},
        {"huge zone", [](Example& e) { e.run.zone.minutes = 1e308; }, 6,
         "Time zone:              1.66667e+306(J) Eastern Standard Time\r\n"},
        {"not a zone", [](Example& e) { e.run.zone.minutes = INFINITY; }, 6,
         "Time zone:              inf(J) Eastern Standard Time\r\n"},
        {"huge latitude is cut, line end kept", [](Example& e) { e.settings.latitude = 1e300; },
         3,
         "Latitude:               100000000000000005250476025520442024870446858110815915\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new example for each row keeps one case's change out of the next.
        Example e = workedExample();
        row.change(e);
        EXPECT_EQ(line(report(e), row.line), row.want);
    }
}

// The zenith line is written as two pieces, the transit and the altitude, and the limit applies to
// each by itself.
TEST(PrintFullReport, BoundsEachRowOfTheZenithLineByTheBuffer) {
    Example e = workedExample();
    // A negative hour makes the transit piece longer by its sign. The clock form shows the
    // magnitude, and the decimal form keeps the minus.
    e.run.sun.value[EventZenithHour] = -23.999999;
    const std::string transit = "     Zenith (noon):     23:59:59 (-23.999999h)";
    // An ordinary altitude is printed whole, closing parenthesis and all,
    // however long the transit row before it.
    e.run.sun.value[EventZenithAngle] = -11.655253;
    // 0.655253 of a degree is 39.31518 minutes, and 0.31518 of a minute is 18.9108 seconds. The
    // sign appears only in the decimal form.
    EXPECT_EQ(line(report(e), 14), transit + " 11\xF8 39' 18.9108\" S (-11.655253\xF8S)\r\n");
    // An absurd one is cut at the buffer's 80 characters, its line end kept.
    e.run.sun.value[EventZenithAngle] = -1e300;
    const std::string zenith = line(report(e), 14);
    ASSERT_EQ(zenith.substr(0, transit.size()), transit);
    // The 80 include the CR LF, so 78 characters of the altitude remain.
    EXPECT_EQ(zenith.size() - transit.size(), 80u);
    EXPECT_EQ(zenith.substr(zenith.size() - 2), "\r\n");
}

TEST(SplitSexagesimal, SplitsTheMagnitude) {
    SexagesimalParts parts;
    splitSexagesimal(-20.5, parts);
    // The whole part keeps its fraction; only the sign is taken off. 20.5 is exact in binary, so
    // exact comparison holds for the 30 minutes and 0 seconds too.
    EXPECT_EQ(parts.whole, 20.5);
    EXPECT_EQ(parts.minutes, 30.0);
    EXPECT_EQ(parts.seconds, 0.0);
    EXPECT_EQ(parts.negative, 1);
    // The same record is used again with its flag still 1, so this also shows that the flag is
    // written on each call. Negative zero counts as not negative, in line with the E that the
    // report gives a longitude of -0.0.
    splitSexagesimal(-0.0, parts);
    EXPECT_EQ(parts.negative, 0);
}

TEST(PrintSingleItem, PrintsEachFormExactly) {
    struct Row {
        const char* name;
        void (*change)(Example&);
        const char* want;
    };
    const Row rows[] = {
        {"sunrise", [](Example& e) { e.settings.itemKind = ItemKind::Time; e.settings.itemEvent = EventSunrise; },
         "04:32:51"},
        {"declination south has no sign",
         [](Example& e) {
             // An item angle is padded to three digits, and a declination gets neither sign nor
             // letter, so -20.5 reads the same as 20.5.
             e.settings.itemKind = ItemKind::Angle;
             e.run.sun.value[EventDeclination] = -20.5;
             e.settings.itemEvent = EventDeclination;
         },
         "020\xF8 30' 00\""},
        {"longitude 180",
         [](Example& e) {
             e.settings.itemKind = ItemKind::Angle;
             e.settings.longitude = 180;
             e.settings.itemValue = RunValue::Longitude;
         },
         "180\xF8 00' 00\" E"},
        {"negative time",
         [](Example& e) {
             e.settings.itemKind = ItemKind::Time;
             e.run.sun.value[EventSunset] = -0.25;
             e.settings.itemEvent = EventSunset;
         },
         "00:15:00"},
        {"negative time decimal",
         [](Example& e) {
             e.settings.itemKind = ItemKind::Time;
             e.settings.decimal = 1;
             // The same -0.25 as in the case before: the decimal form keeps the sign that the
             // clock form drops.
             e.run.sun.value[EventSunset] = -0.25;
             e.settings.itemEvent = EventSunset;
         },
         "-0.25"},
        {"zone after adjustment",
         [](Example& e) {
             e.settings.itemKind = ItemKind::ZoneHours;
             e.run.zone.minutes = -330;
             // Zone hours print as a decimal number even with the decimal format off: -330 / 60 =
             // -5.5.
             e.settings.decimal = 0;
             e.settings.itemValue = RunValue::Zone;
         },
         "-5.5"},
        {"huge latitude without seconds is cut, its letter with it",
         [](Example& e) {
             e.settings.itemKind = ItemKind::Angle;
             e.settings.showSeconds = 0;
             e.settings.latitude = -1e300;
             e.settings.itemValue = RunValue::Latitude;
         },
         nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Example e = workedExample();
        row.change(e);
        char digits[400];
        // A null want stands for the first 80 digits of 1e300, made here because the number has
        // 301 digits. The 400 characters hold them and the terminating zero.
        std::snprintf(digits, sizeof digits, "%.0f", 1e300);
        EXPECT_EQ(item(e), row.want != nullptr ? row.want : std::string(digits).substr(0, 80));
    }
}

TEST(PrintSingleItem, StaysOnOneLineForHugeValues) {
    Example e = workedExample();
    e.settings.itemKind = ItemKind::Angle;
    e.settings.latitude = 1e300;
    e.settings.itemValue = RunValue::Latitude;
    // The item has no line end to keep, so all 80 characters are digits.
    EXPECT_EQ(item(e).size(), 80u);
    e.settings.latitude = 1e40;
    const std::string text = item(e);
    // 1e40 has 41 digits, and the degree sign, minutes, seconds and letter add 11, so the text
    // fits uncut at 52.
    EXPECT_EQ(text.size(), 52u);
    EXPECT_EQ(text.substr(text.size() - 11), "\xF8 00' 00\" N");
}

// An event that does not happen that day: dashes and the side the Sun
// stays on in the report, "none" alone as an item, in every format.
TEST(PrintFullReport, ShowsEventsThatDoNotHappen) {
    Example e = workedExample();
    // Only the state changes. The old sunrise hour stays in value, so the dashes show that the
    // printer goes by the state.
    e.run.sun.state[EventSunrise] = StaysAbove;
    e.run.sun.state[EventLastLight] = StaysBelow;
    const std::string out = report(e);
    // The row before sunrise is checked to show that its neighbour is untouched.
    EXPECT_EQ(line(out, 12), "   Civil twilight:      04:08:46 (4.146194h)\r\n");
    EXPECT_EQ(line(out, 13), "    Sunrise:            --:--:-- (Sun stays above)\r\n");
    EXPECT_EQ(line(out, 19), "Last light:             --:--:-- (Sun stays below)\r\n");
}

TEST(PrintSingleItem, PrintsNoneForAnEventThatDoesNotHappen) {
    Example e = workedExample();
    e.run.sun.state[EventSunrise] = StaysBelow;
    e.settings.itemKind = ItemKind::Time;
    e.settings.itemEvent = EventSunrise;
    for (const char* format : {"", "dd", "hm", "plain"}) {
        SCOPED_TRACE(format);
        // Each format name turns one setting away from the default, and the empty one turns none.
        // All three are assigned on each pass, so nothing carries over from the format before.
        e.settings.decimal = std::string(format) == "dd";
        e.settings.showSeconds = std::string(format) != "hm";
        e.settings.symbols = std::string(format) != "plain";
        EXPECT_EQ(item(e), "none");
    }
    e.settings.itemEvent = EventSunset;  // the others print as ever
    // The loop leaves the settings at its last format, plain, so 19:30:42 prints without its
    // colons.
    EXPECT_EQ(item(e), "193042");
}
