// The gazetteer against GeoNames' own fields, and the finding of places.
#include "place/place_find.h"
#include "zone/zone_names.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace {

int first(const char* text) {
    int found[1];
    PlaceProblem problem = PlaceFound;
    return placeFindAll(text, found, 1, problem) > 0 ? found[0] : placeNone;
}

}  // namespace

// Every entry is its GeoNames row: the name, the coordinates within
// 0.0001 degrees, the country, the region, the population and the zone,
// which the table of zones knows; and the name finds the place or a more
// populous one of the same name.
TEST(PlaceTable, EveryPlaceIsItsGeoNamesRow) {
    std::ifstream reference(DAYMARKS_TEST_DATA "/places_reference.tsv");
    ASSERT_TRUE(reference.is_open());
    std::string line;
    int row = 0;
    while (std::getline(reference, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name, latitude, longitude, country, region, population, zone;
        std::getline(fields, name, '\t');
        std::getline(fields, latitude, '\t');
        std::getline(fields, longitude, '\t');
        std::getline(fields, country, '\t');
        std::getline(fields, region, '\t');
        std::getline(fields, population, '\t');
        std::getline(fields, zone, '\t');
        SCOPED_TRACE(line);
        EXPECT_EQ(name, placeName(row));
        EXPECT_NEAR(std::stod(latitude), placeLatitude(row), 0.0001);
        EXPECT_NEAR(std::stod(longitude), placeLongitude(row), 0.0001);
        char code[3];
        placeCountry(row, code);
        EXPECT_EQ(country, code);
        EXPECT_EQ(region, placeRegion(row));
        EXPECT_EQ(std::stoul(population), placePopulation(row));
        EXPECT_EQ(zone, placeZone(row));
        EXPECT_NE(zoneLookup(placeZone(row)).name, nullptr);
        const std::string typed = name.substr(0, name.find(','));
        const int found = first(typed.c_str());
        EXPECT_NE(found, placeNone);
        EXPECT_LE(found, row);
        if (found != placeNone) {
            EXPECT_GE(placePopulation(found), placePopulation(row));
        }
        ++row;
    }
    EXPECT_GT(row, 24000);
}

// Why a text names no place.
TEST(PlaceFind, ProblemsOfTheText) {
    const struct {
        std::string text;
        PlaceProblem problem;
    } cases[] = {
        {"", PlaceEmpty},
        {" ,, ", PlaceEmpty},
        {",", PlaceEmpty},
        {std::string(10000, 'a'), PlaceTooLong},
        {"Par\x01is", PlaceBadText},
        {"Par\xC3is", PlaceBadText},
        {"Par\xC0\xAFis", PlaceBadText},
        {"Paris\xED\xA0\x80", PlaceBadText},
        {"Xqzxqz", PlaceNoSuchName},
        {"Paris,ZZ", PlaceNoneThere},
        {"Paris,US,Ohio", PlaceNoneThere},
        {"Paris,FR,US,TX,x", PlaceNoneThere},
        {"Paris", PlaceFound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        int found[1];
        PlaceProblem problem = PlaceFound;
        placeFindAll(c.text.c_str(), found, 1, problem);
        EXPECT_EQ(c.problem, problem);
    }
}

// The near names of a misspelt one: a swap of two letters is one slip,
// and the most populous of equals comes first.
TEST(PlaceFind, NearNames) {
    int found[3];
    ASSERT_GT(placeNearNames("Parsi", found, 3), 0);
    EXPECT_STREQ("Paris", placeName(found[0]));
    ASSERT_GT(placeNearNames("Lodnon", found, 3), 0);
    EXPECT_STREQ("London", placeName(found[0]));
    EXPECT_EQ(0, placeNearNames("Qqqqqqqqqq", found, 3));
}
