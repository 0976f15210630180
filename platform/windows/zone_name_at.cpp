// Windows keeps a zone's names by the year's record: none for an instant.
#include "platform/zone_name_at.h"

bool platformZoneNameAt(long long, WCHAR (&)[platformZoneNameRoom]) { return false; }
