// The usage text: one literal, one source line per printed line. Lines end
// with CR LF; 0xF8 is the console's degree sign.
#include "report/usage_text.h"

#include "console/console.h"

namespace {

// Holds the program's fixed texts as constant arrays and writes each with a single console call;
// nothing is formatted or computed when it runs. The usage text is one literal that the compiler
// joins from its lines, and its length is checked during the build. The version comes in as a
// macro from the build, and both the printed line and the bare string are made from it, so the two
// cannot differ.
const char usageText[] =
    "Prints the Daymarks for the current or given day.\r\n"
    "\r\n"
    "DAYMARKS [latitude] [longitude] [date] [/adjust] [Print Options]\r\n"
    "\r\n"
    "latitude\r\n"
    "longitude  Can be of the form degrees.decimalQ, Qdegrees.decimal, or\r\n"
    "           degrees/minutes/seconds/Q (numbers separated by '/'), where Q is the\r\n"
    "           quadrant N, S, E, or W. The environment variables %LATITUDE% and\r\n"
    "           %LONGITUDE% will be used if they are defined but they must be in the\r\n"
    "           form degrees.decimal. If those values are defined, they can be\r\n"
    "           superceded by replacements on the command line. If neither is\r\n"
    "           present, 0N 0E will be used.\r\n"
    "\r\n"
    "date       Can be of the form YYYY-MM-DD or YYYY.MM.DD, where YYYY is the 4-\r\n"
    "           digit year, MM is the 2-digit month, and DD is the two digit day.\r\n"
    "           If the date is not specified the current date will be used.\r\n"
    "\r\n"
    "adjust     If Daylight Time is currently applicable, apply the adjustment.\r\n"
    "\r\n"
    "Print Options\r\n"
    "The following options may be used to select a single item for printing and the\r\n"
    "format that it is to be printed in:\r\n"
    "\r\n"
    "/Latitude        Prints only the latitude.\r\n"
    "/Longitude       Prints only the longitude.\r\n"
    "/TimeZone        Prints only the time zone.\r\n"
    "/Declination     Prints only the Sun's declination.\r\n"
    "/DayLength       Prints only the length of day.\r\n"
    "/FirstLight      Prints only the time of first light.\r\n"
    "/LastLight       Prints only the time of last light.\r\n"
    "/AstronomicalAM  Prints only the time of astronomical twilight AM.\r\n"
    "/AstronomicalPM  Prints only the time of astronomical twilight PM.\r\n"
    "/NauticalAM      Prints only the time of nautical twilight AM.\r\n"
    "/NauticalPM      Prints only the time of nautical twilight PM.\r\n"
    "/CivilAM         Prints only the time of civil twilight AM.\r\n"
    "/CivilPM         Prints only the time of civil twilight PM.\r\n"
    "/Sunrise         Prints only the time of sunrise.\r\n"
    "/Sunset          Prints only the time of sunset.\r\n"
    "/ZenithHour      Prints only the time of the Sun's greatest altitude.\r\n"
    "/ZenithAngle     Prints only the angle of the Sun at it's greatest altitude.\r\n"
    "/DMS             Prints angles and times in DMS or HMS format (default).\r\n"
    "/HMS             Prints angles and times in DMS or HMS format (default).\r\n"
    "/DM              Prints angles and times in DM or HM format (no seconds).\r\n"
    "/HM              Prints angles and times in DM or HM format (no seconds).\r\n"
    "/DD              Prints angles in degrees decimal.\r\n"
    "/Symbols         Print the symbols \xF8, ', \", and : between angles and times\r\n"
    "                 (default).\r\n"
    "/NoSymbols       Does not print the symbols \xF8, ', \", and :.\r\n"
    "\r\n";

// The size of the array counts the terminator, hence the less one; CR and LF count one byte each,
// and so does \xF8. An edit that changes the length stops the build until this number is changed
// with it. A hex escape takes in every hex digit that follows it, so the comma after each \xF8
// also ends the escape.
static_assert(sizeof usageText - 1 == 2573, "the usage text is 2573 bytes");

#ifndef DAYMARKS_VERSION
#error "the build gives DAYMARKS_VERSION, the project's version"
#endif
// The three literals are joined while compiling, so the macro has to expand to a quoted string;
// bare digits and dots would not compile here.
const char versionLine[] = "DAYMARKS " DAYMARKS_VERSION "\r\n";

}  // namespace

void printUsage() { consoleWriteOutput(usageText); }

void printVersion() { consoleWriteOutput(versionLine); }

// A string literal lasts as long as the program, so the caller may keep the pointer and must not
// free it.
const char* reportVersion() { return DAYMARKS_VERSION; }
