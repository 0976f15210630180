// The readers of the options that take a value ("/days:7"), one a row of
// the table of options: each checks the text after the colon against the
// row's range, `low` to `high`, and sets what it gives in the request.
#pragma once

#include "request/run_request.h"

bool readDays(const char* value, double low, double high, RunRequest& request);
// "/every:MIN": whole minutes, `low` to `high`.
bool readEvery(const char* value, double low, double high, RunRequest& request);
// One altitude or several, joined by commas, up to as many as the table of
// events has pairs for.
bool readAltitude(const char* value, double low, double high, RunRequest& request);
// What a refused list of altitudes is wrong with; the option is shown
// without its colon.
bool explainAltitude(const char* value, double low, double high, char* problem, int room);
// "/azimuth:DEG[,DEG...]": up to as many azimuths as altitudes, each from
// 0 up to 360 degrees east of north.
bool readAzimuth(const char* value, double low, double high, RunRequest& request);
bool explainAzimuth(const char* value, double low, double high, char* problem, int room);
bool readElevation(const char* value, double low, double high, RunRequest& request);
bool readOffset(const char* value, double low, double high, RunRequest& request);
// ISO 8601's offset from UTC, east positive: Z, or a sign and hours of one
// or two digits with minutes after a colon or straight after them; the
// range is in hours.
bool readUtc(const char* value, double low, double high, RunRequest& request);
// A time of day on the date's clock: HH:MM or HH:MM:SS, hours of one or two
// digits.
bool readMoment(const char* value, double low, double high, RunRequest& request);
// The window of the local day that "/wait" moves its time into, in the
// same form as the moment.
bool readNotBefore(const char* value, double low, double high, RunRequest& request);
bool readNotAfter(const char* value, double low, double high, RunRequest& request);
// How many minutes past its time "/wait" may still end with success.
bool readLate(const char* value, double low, double high, RunRequest& request);
// The phases "/is:" asks about: the words of "/phase", in any case, joined
// by commas.
bool readPhases(const char* value, double low, double high, RunRequest& request);
