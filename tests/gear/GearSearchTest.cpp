/*
 * Searches the fixture's few cameras and lenses with words as a photographer types them and
 * compares the names that come back, order included. The tests go from the search and its ranks to
 * FindCamera, which wants a whole name, and on to LensesFor, which offers what fits a camera's
 * mount. They share one const database, loaded at the first call of FixtureDatabase, so an entry
 * added to the fixture can change the expected lists of several tests at once.
 */
#include "GearFixture.h"
#include "gear/SearchText.h"
#include "optics/CameraTable.h"

#include <gmock/gmock.h>

namespace
{

using testing::ElementsAreArray;

// Keeps the order of the entries, so that comparing names checks the ranking too. Cameras and
// lenses both go through it, as each has a name.
template <typename Entry> std::vector<std::string> Names(const std::vector<const Entry*>& entries)
{
    std::vector<std::string> names;
    for (const Entry* entry : entries)
        names.push_back(entry->name);
    return names;
}

// An empty list of names means that the query must find nothing.
struct SearchRow {
    const char* query;
    std::vector<std::string> names; // best first
};

TEST(GearSearch, FindsCamerasAsPhotographersTypeThem)
{
    const SearchRow rows[] = {
        {"a7 iii", {"Sony ILCE-7M3"}},
        {"A7III", {"Sony ILCE-7M3"}},
        {"alpha 7", {"Sony ILCE-7M3"}},
        {"sony alpha", {"Sony ILCE-7M3"}},
        {"7m3", {"Sony ILCE-7M3"}},
        {"x-t4", {"Fujifilm X-T4"}},
        {"xt4", {"Fujifilm X-T4"}},
        {"z 7", {"Nikon Z 7"}},
        {"z7", {"Nikon Z 7"}},
        {"lumix", {"Panasonic DMC-FZ1000"}},
        {"fz1000", {"Panasonic DMC-FZ1000"}},
        // A whole word before a word it only begins, then by name.
        {"r5", {"Canon EOS R5", "Canon EOS R50"}},
        {"eos r5", {"Canon EOS R5", "Canon EOS R50"}},
        {"r50", {"Canon EOS R50"}},
        {"CANON", {"Canon EOS R5", "Canon EOS R50"}},
        // A word that begins a word before one inside a word: "z" of "Nikon Z 7" and of "FZ1000".
        {"z", {"Nikon Z 7", "Panasonic DMC-FZ1000"}},
        // Every word must match.
        {"sony r5", {}},
        {"leica", {}},
        {"a8", {}},
    };
    for (const SearchRow& row : rows) {
        SCOPED_TRACE(row.query);
        // The match is on length and order as well: a camera too many fails the row just as a
        // missing one does.
        EXPECT_THAT(Names(FixtureDatabase().SearchCameras(row.query)), ElementsAreArray(row.names));
    }
}

// Whole words first, then a word run over the starts of words that ends on a whole one, then a
// word's start, then the inside of a word.
TEST(GearSearch, RanksWhatAPhotographerMeantFirst)
{
    const gear::SearchText alpha7({"Sony ILCE-7M3", "Sony Alpha 7 III"});
    const gear::SearchText powerShot({"Canon PowerShot A70"});
    const gear::SearchText ilce({"Sony ILCE-7M3"});
    const std::vector<std::string> a7 = gear::QueryWords("a7");
    // A lower rank is a better match, and whole words rank 0. Here both words stand whole in the
    // second of the two names.
    EXPECT_EQ(alpha7.Rank(gear::QueryWords("alpha 7")), 0);
    // "a7" runs over the starts of "Alpha 7" and ends on the whole word 7, while in "A70" it only
    // begins a word.
    EXPECT_LT(alpha7.Rank(a7), powerShot.Rank(a7));
    // "Sony ILCE-7M3" holds no "a7", so the last class needs a query of its own; ranks must
    // therefore compare across queries too.
    EXPECT_LT(powerShot.Rank(a7), ilce.Rank(gear::QueryWords("7m")));
    const std::vector<std::string> fifty = gear::QueryWords("50");
    EXPECT_EQ(gear::SearchText({"Canon EF 50mm f/1.8 STM"}).Rank(fifty), 0);
    // The number counts apart from its unit: "50" is whole in "50mm" but only begins the number in
    // "500mm".
    EXPECT_LT(gear::SearchText({"Canon EF 50mm f/1.8 STM"}).Rank(fifty),
              gear::SearchText({"Canon EF 500mm f/4L IS II USM"}).Rank(fifty));
    EXPECT_EQ(gear::SearchText({"Canon EF 50mm f/1.8 STM"}).Rank(gear::QueryWords("50mm f/1.8")),
              0);
}

// Blanks and a lone hyphen hold no word to match, so they act as the empty query does and nothing
// is filtered out.
TEST(GearSearch, NoWordsListEveryCameraByName)
{
    for (const char* query : {"", "  ", " - "}) {
        SCOPED_TRACE(query);
        EXPECT_THAT(Names(FixtureDatabase().SearchCameras(query)),
                    ElementsAreArray({"Canon EOS R5", "Canon EOS R50", "Fujifilm X-T4", "Nikon Z 7",
                                      "Panasonic DMC-FZ1000", "Sony ILCE-7M3"}));
    }
}

TEST(GearSearch, FindsACameraByItsNameOrMakerAndDisplayNameInAnyCase)
{
    const std::pair<const char*, const char*> rows[] = {
        {"Canon EOS R5", "Canon EOS R5"},   {"canon eos r50", "Canon EOS R50"},
        {"SONY ILCE-7M3", "Sony ILCE-7M3"}, {"sony alpha 7 iii", "Sony ILCE-7M3"},
        {"Nikon Z 7", "Nikon Z 7"},         {"panasonic lumix dmc-fz1000", "Panasonic DMC-FZ1000"},
    };
    for (const auto& [query, name] : rows) {
        SCOPED_TRACE(query);
        const optics::CameraFormat* camera = FixtureDatabase().FindCamera(query);
        // Ends the test on a name not found, before the next line would follow a null pointer.
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->name, name);
    }
    // A search finds these; a name must be whole.
    for (const char* query : {"Alpha 7 III", "EOS R5", "Canon EOS R", "Sony ", "Fujifilm "}) {
        SCOPED_TRACE(query);
        // "Fujifilm " is what maker and display name would join to for the X-T4, whose display
        // name is empty; such a half name must not find it.
        EXPECT_EQ(FixtureDatabase().FindCamera(query), nullptr);
    }
}

TEST(GearSearch, ACameraTakesTheLensesOfItsMountAndOfTheMountsItTakes)
{
    const gear::LensDatabase& database = FixtureDatabase();
    // The R5 has the mount Canon RF and is offered the Canon EF lenses as well; the empty query
    // leaves them all in, by name.
    EXPECT_THAT(Names(database.LensesFor(*database.FindCamera("Canon EOS R5"), "")),
                ElementsAreArray({"Canon EF 50mm f/1.8 STM", "Canon EF 70-200mm f/4L USM",
                                  "Canon RF 24-70mm f/2.8L IS USM", "Canon RF 85mm f/1.2L USM"}));
    EXPECT_THAT(Names(database.LensesFor(*database.FindCamera("Sony ILCE-7M3"), "")),
                ElementsAreArray({"Sony FE 85mm f/1.8"}));
    // The mount that takes another does not give its own lenses to that one's cameras.
    optics::CameraFormat efBody = *database.FindCamera("Canon EOS R5");
    // Changed on a copy, as the database is shared with the other tests.
    efBody.mount = "Canon EF";
    EXPECT_THAT(Names(database.LensesFor(efBody, "")),
                ElementsAreArray({"Canon EF 50mm f/1.8 STM", "Canon EF 70-200mm f/4L USM"}));
}

TEST(GearSearch, AFormatWithoutAMountTakesEveryLens)
{
    const gear::LensDatabase& database = FixtureDatabase();
    const optics::CameraFormat formats[] = {
        optics::TableFormat(optics::CameraTable[0]),
        optics::TypedSensor("Phone", 9.8, 7.3, 8064),
    };
    for (const optics::CameraFormat& format : formats) {
        SCOPED_TRACE(format.name);
        EXPECT_EQ(database.LensesFor(format, "").size(), database.Lenses().size());
        // The fixed count keeps the line above from passing on a database without lenses, where
        // both sizes would be 0.
        EXPECT_EQ(database.LensesFor(format, "").size(), 8u);
    }
}

// The query only picks among lenses that fit the camera: "sony" finds nothing for the R5, though
// the fixture has a Sony lens. In "ef 2470" the first word fits just the two EF lenses, and
// neither of them holds a 24.
TEST(GearSearch, SearchesTheLensesACameraTakes)
{
    const gear::LensDatabase& database = FixtureDatabase();
    const optics::CameraFormat& r5 = *database.FindCamera("Canon EOS R5");
    const SearchRow rows[] = {
        // "70-200mm" begins with 70, "24-70mm" holds it.
        {"70", {"Canon EF 70-200mm f/4L USM", "Canon RF 24-70mm f/2.8L IS USM"}},
        {"rf 85", {"Canon RF 85mm f/1.2L USM"}},
        {"f/1.8", {"Canon EF 50mm f/1.8 STM"}},
        {"ef 2470", {}},
        // The ends of a range are two numbers: "24-70" holds no 47.
        {"47", {}},
        {"sony", {}},
    };
    for (const SearchRow& row : rows) {
        SCOPED_TRACE(row.query);
        EXPECT_THAT(Names(database.LensesFor(r5, row.query)), ElementsAreArray(row.names));
    }
}

} // namespace
