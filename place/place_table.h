// The gazetteer as data: every place of 15,000 people or more in GeoNames,
// most populous first, written by tools/places/make_places.py.
#pragma once

#include <cstdint>

struct PlaceRow {
    // Where its text starts in placeText: its name (UTF-8), a NUL, its
    // other keys (folded names, '|' between them), a NUL.
    std::uint32_t text;
    std::int32_t latitude;   // hundred-thousandths of a degree, north positive
    std::int32_t longitude;  // east positive
    std::uint32_t population;
    std::uint16_t zone;      // in placeZones
    std::uint16_t region;    // in placeRegions: GeoNames' first-level code
    char country[2];         // ISO 3166 as GeoNames gives it
};

// A Latin letter beyond ASCII and the plain letters it folds to.
struct PlaceFold {
    unsigned point;
    const char* plain;
};

// A US state's code and its name folded.
struct PlaceState {
    const char* code;
    const char* name;
};

constexpr double placeDegreesPerUnit = 1e-5;

extern const PlaceRow placeRows[];
extern const int placeCount;
extern const char placeText[];
extern const unsigned placeTextSize;  // its bytes, the NULs between texts among them
extern const char* const placeZones[];
extern const char* const placeRegions[];
extern const PlaceFold placeFolds[];  // by code point
extern const int placeFoldCount;
extern const PlaceState placeStates[];
extern const int placeStateCount;
