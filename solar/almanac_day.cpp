// The default model's day. In a polar night the horizon's arc and those of
// the twilights the Sun does not reach have no result; the model still
// gives them the transit's time, and the day says that they do not happen.
#include "solar/almanac_day.h"

#include "solar/sun_events.h"

namespace {

// The morning and evening events of each arc.
struct ArcPair {
    SunArc arc;
    SunEventIndex morning;
    SunEventIndex evening;
};
constexpr ArcPair arcPairs[sunArcCount] = {
    {ArcHorizon, EventSunrise, EventSunset},
    {ArcCivil, EventCivilAm, EventCivilPm},
    {ArcNautical, EventNauticalAm, EventNauticalPm},
    {ArcAstronomical, EventAstronomicalAm, EventAstronomicalPm},
    {ArcLight, EventFirstLight, EventLastLight},
};

}  // namespace

void computeAlmanacSunDay(double latitude, double longitude, double zoneHours, const CivilDate& date,
                          SunDay& day) {
    unsigned below = 0;
    SunEvents events{};
    computeSunEventsNoting(latitude, longitude, zoneHours, date, events, below);
    sunDayTakeAlmanac(events, day);
    for (const ArcPair& pair : arcPairs) {
        const EventState state = (below & (1u << pair.arc)) != 0 ? StaysBelow : Happens;
        day.state[pair.morning] = state;
        day.state[pair.evening] = state;
    }
}
