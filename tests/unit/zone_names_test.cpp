// The table of zones by name: lookups in any case, the database's shape,
// and the names suggested for a misspelt one.
#include "zone/zone_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Building a std::string from a null pointer is undefined, so null becomes a visible marker. It
// also keeps a null name apart from an empty one and makes the comparisons go by content, not by
// address.
std::string orNull(const char* text) { return text != nullptr ? text : "(null)"; }
}  // namespace

// The rows cover three outcomes: a known zone, with its name in the table's own spelling; an
// unknown name of the database's shape, handed back with no key; and text with neither, which
// gives two nulls. A known zone may still have a null key, so callers must test known and key
// separately.
TEST(ZoneLookup, FindsDatabaseNamesAndWindowsKeysInAnyCase) {
    struct Row {
        const char* given;
        bool known;
        const char* name;
        const char* key;
    };
    const Row rows[] = {
        {"Europe/Paris", true, "Europe/Paris", "Romance Standard Time"},
        {"eUROPE/pARIS", true, "Europe/Paris", "Romance Standard Time"},
        {"w. europe standard time", true, "Europe/Berlin", "W. Europe Standard Time"},
        {"Europe/Kyiv", true, "Europe/Kyiv", "FLE Standard Time"},   // by its link to Europe/Kiev
        {"Asia/Calcutta", true, "Asia/Calcutta", "India Standard Time"},
        // A key gives the database's current name of its main zone, not
        // CLDR's older one (Asia/Calcutta, Europe/Kiev, America/Godthab).
        {"India Standard Time", true, "Asia/Kolkata", "India Standard Time"},
        {"FLE Standard Time", true, "Europe/Kyiv", "FLE Standard Time"},
        {"Greenland Standard Time", true, "America/Nuuk", "Greenland Standard Time"},
        {"Antarctica/Troll", true, "Antarctica/Troll", nullptr},     // no Windows zone
        {"posix/Asia/Tokyo", false, "posix/Asia/Tokyo", nullptr},    // the database's shape
        {"../etc/passwd", false, nullptr, nullptr},
        {"Europe/Paris ", false, nullptr, nullptr},
        {"", false, nullptr, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.given);
        const ZoneLookup found = zoneLookup(row.given);
        EXPECT_EQ(found.known, row.known);
        EXPECT_EQ(orNull(found.name), orNull(row.name));
        EXPECT_EQ(orNull(found.key), orNull(row.key));
    }
}

// A round trip over the whole key table: each key's main zone must be found and lead back to that
// same key, so a changed entry on either side shows up here.
TEST(ZoneLookup, EveryKeyHasAMainZoneOfTheTable) {
    for (int i = 0; i < zoneKeyCount; ++i) {
        SCOPED_TRACE(zoneKeys[i].key);
        const ZoneLookup found = zoneLookup(zoneKeys[i].golden);
        EXPECT_TRUE(found.known);
        EXPECT_EQ(orNull(found.key), zoneKeys[i].key);
    }
}

// The marks accepted are slash, plus, hyphen and underscore. A point or a space is refused, which
// rules out ".." as a part and also Windows keys such as "W. Europe Standard Time", though
// zoneLookup finds those.
TEST(ZoneShape, IsLettersDigitsAndFourMarksInNonEmptyParts) {
    // Exactly at the length limit, which is inclusive: this name passes and the same with one more
    // letter fails.
    const std::string longest(zoneNameLongest, 'a');
    const struct {
        std::string name;
        bool shaped;
    } rows[] = {
        {"Europe/Paris", true}, {"Etc/GMT+5", true}, {"America/Port-au-Prince", true},
        {"America/Argentina/Buenos_Aires", true}, {longest, true}, {longest + "a", false},
        {"", false}, {"/etc/passwd", false}, {"Europe/", false}, {"Europe//Paris", false},
        {"..", false}, {"Europe/../x", false}, {".hidden", false}, {"Europe\\Paris", false},
        {"Europe/Paris\n", false}, {"W. Europe Standard Time", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(zoneHasDatabaseShape(row.name.c_str()), row.shaped);
    }
}

// Only the first suggestion is fixed, so the order of the later ones may change without breaking
// the rows.
TEST(ZoneNearNames, SuggestsTheClosestFirstAndNothingFarOff) {
    const struct {
        const char* given;
        const char* first;  // null: nothing suggested
    } rows[] = {
        {"Europe/Pariss", "Europe/Paris"},
        {"europe/pairs", "Europe/Paris"},
        {"sydney", "Australia/Sydney"},  // by the last part alone
        {"Romance Standrd Time", "Romance Standard Time"},
        {"Mars/Olympus_Mons", nullptr},
        {"x", nullptr},
        {"", nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.given);
        const char* nearby[3] = {};
        const int count = zoneNearNames(row.given, nearby, 3);
        if (row.first == nullptr) {
            EXPECT_EQ(count, 0);
        } else {
            // Stops the test here when nothing was suggested, since nearby[0] would still be null.
            ASSERT_GE(count, 1);
            EXPECT_STREQ(nearby[0], row.first);
        }
    }
    // At most as many as asked, each once.
    const char* nearby[2] = {};
    // A name with enough close neighbours to fill both places. The assertion must hold before the
    // two entries are compared, and they are compared as text, so one name reached through two
    // pointers would count as a repeat.
    ASSERT_EQ(zoneNearNames("Etc/GMT+13", nearby, 2), 2);
    EXPECT_STRNE(nearby[0], nearby[1]);
}
