// Places by name: what a person types ("Paris", "koln", "Paris,FR",
// "Paris,US,TX", "Paris, Texas") folded as the table's keys are (lower
// case, accents and ligatures to plain letters, blanks, hyphens, points and
// apostrophes to one blank), matched against every name a place has, and
// the matches narrowed by the qualifiers after commas: a country's code, a
// region's code as GeoNames gives it, or a US state's name.
#pragma once

constexpr int placeNone = -1;
// The longest text taken, in bytes: longer than any place's name and its
// qualifiers.
constexpr int placeLongestText = 200;

// Why a text names no place.
enum PlaceProblem : int {
    PlaceFound = 0,
    PlaceEmpty = 1,        // nothing, or only blanks and commas
    PlaceTooLong = 2,
    PlaceBadText = 3,      // control bytes or bytes that are not UTF-8
    PlaceNoSuchName = 4,
    PlaceNoneThere = 5,    // the name is a place's, but not with these qualifiers
};

// The places the text names, most populous first: up to `room` of their
// rows into `found`. Returns how many match (all of them, even beyond
// `room`), with `problem` saying why none do.
int placeFindAll(const char* text, int* found, int room, PlaceProblem& problem);

// The places whose names are nearest the name of the text (its part before
// the first comma), for one that names none: up to `room` rows, nearest
// first. Returns how many.
int placeNearNames(const char* text, int* found, int room);

// A row's fields.
const char* placeName(int row);
const char* placeRegion(int row);
void placeCountry(int row, char (&country)[3]);
double placeLatitude(int row);
double placeLongitude(int row);
const char* placeZone(int row);
unsigned placePopulation(int row);
