// Start values of a request and the system's zone with its bias rule.
#include "request/run_request.h"

// Builds the zone and default parts of a request: a reset that leaves every field zero unless set
// otherwise, a fixed zone that replaces a named one, and a system zone whose minutes and name
// follow the same state.
const char runZoneLetters[] = "MLKIHGFEDCBAZNOPQRSTUVWXYMM";
static_assert(sizeof runZoneLetters == runZoneLetterCount + 1, "27 letters and a terminator");

void initRunRequest(RunRequest& request) {
    request = RunRequest{};
    request.showSeconds = 1;
    request.symbols = 1;
    request.itemKind = ItemKind::None;
    // Zero would pass runSelectsEvent as a real event index, so "none" has to be -1.
    request.itemEvent = runNoEvent;
    request.itemValue = RunValue::None;
    request.place = runNoPlace;
}

void runGiveZone(RunRequest& request, double minutes) {
    request.zone = DayZone{};
    request.zone.minutes = minutes;
    request.zone.state = TIME_ZONE_ID_UNKNOWN;
    request.zoneGiven = 1;
    request.zoneNamed = 0;
}

DayZone runSystemZone(const TIME_ZONE_INFORMATION& zone, ZoneState state, int adjust) {
    DayZone day{};
    day.minutes = zone.Bias;
    day.state = state;
    // With Bias -60 and DaylightBias -60, daylight time gives -120 with adjust and stays at -60
    // without.
    if (adjust != 0 && state == TIME_ZONE_ID_DAYLIGHT) {
        day.minutes += zone.DaylightBias;
    } else if (state == TIME_ZONE_ID_STANDARD) {
        day.minutes += zone.StandardBias;
    }
    const WCHAR* name = state == TIME_ZONE_ID_STANDARD   ? zone.StandardName
                        : state == TIME_ZONE_ID_DAYLIGHT ? zone.DaylightName
                                                         : nullptr;
    // Copies at most 31 characters; the zeroed day supplies the terminator.
    for (int i = 0; name != nullptr && i + 1 < runZoneNameRoom && name[i] != 0; ++i) day.name[i] = name[i];
    return day;
}
