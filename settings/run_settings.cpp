// Start values of the run's settings and the zone adjustment.
#include "settings/run_settings.h"

// Sets the start values field by field, then adds the bias to zoneMinutes in place. zoneMinutes,
// zoneState and timeZone get no start value here, so they must be filled before
// applyZoneAdjustment reads them.
const char runZoneLetters[] = "MLKIHGFEDCBAZNOPQRSTUVWXYMM";
static_assert(sizeof runZoneLetters == runZoneLetterCount + 1, "27 letters and a terminator");

void initRunSettings(RunSettings& settings) {
    settings.latitude = 0.0;
    settings.longitude = 0.0;
    settings.decimal = 0;
    settings.showSeconds = 1;
    settings.adjust = 0;
    settings.symbols = 1;
    settings.itemKind = None;
    settings.itemEvent = runNoEvent;
    settings.itemSetting = nullptr;
    settings.zoneGiven = 0;
    settings.dateGiven = 0;
    settings.precise = 0;
    settings.json = 0;
    settings.days = 0;
    settings.strict = 0;
    settings.customGiven = 0;
    settings.customAltitude = 0.0;
    settings.elevationGiven = 0;
    settings.elevation = 0.0;
    settings.offsetGiven = 0;
    settings.offsetMinutes = 0.0;
    settings.momentGiven = 0;
    settings.momentHours = 0.0;
}

// Call it once only, since each call adds again: -60 with a DaylightBias of -60 becomes -120, then
// -180. TIME_ZONE_ID_UNKNOWN matches neither branch and leaves the minutes alone.
void applyZoneAdjustment(RunSettings& settings) {
    if (settings.adjust != 0 && settings.zoneState == TIME_ZONE_ID_DAYLIGHT) {
        settings.zoneMinutes += settings.timeZone.DaylightBias;
    } else if (settings.zoneState == TIME_ZONE_ID_STANDARD) {
        settings.zoneMinutes += settings.timeZone.StandardBias;
    }
}
