// The zone at an instant, through the C library's own reading of TZ.
#include "zone_at.h"

#include <cstring>
#include <time.h>

ZoneAt posixZoneAt(std::time_t t) {
    // localtime_r need not look at TZ again; tzset does, and rereads the
    // zone only when TZ has changed.
    tzset();
    ZoneAt at{};
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return at;
    at.offset = local.tm_gmtoff;
    if (local.tm_zone != nullptr) {
        std::strncpy(at.name, local.tm_zone, sizeof at.name - 1);
    }
    return at;
}
