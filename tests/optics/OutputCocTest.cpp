/*
 * Derives a circle of confusion from how a picture is used, as a print or pixel by pixel, and
 * turns it into a reference value for the calculator. ReferenceFor multiplies by the crop factor,
 * the reverse of CircleOfConfusion, and picks a four-decimal entry between 0.0050 and 0.0400.
 */
#include "optics/OutputCoc.h"

#include "optics/CameraFormat.h"
#include "optics/CameraTable.h"

#include <gtest/gtest.h>

namespace
{

using namespace optics;

constexpr double kInchMm = 25.4;
// Built before main runs, so CameraTable has to be initialised by then.
const CameraFormat kFilm35 = TableFormat(CameraTable[49]);
const CameraFormat kNikonD70 = TableFormat(CameraTable[27]);

TEST(OutputCoc, APrintSeenFromADistance)
{
    ASSERT_EQ(kFilm35.name, "35 mm film 24x36");
    struct Case {
        double acuity, coc;
        const char* reference;
    };
    // At 250 mm, acuity 5 allows 1 / 5 = 0.2 mm of blur on the print. The print's diagonal is
    // 7.518 times the film's, so 0.2 / 7.518 = 0.0266 mm on film.
    const Case cases[] = {{5.0, 0.0266, "0.0266"}, {4.0, 0.0333, "0.0333"}};
    for (const Case& c : cases) {
        const double coc = CocForPrint(kFilm35, {8 * kInchMm, 10 * kInchMm, 250.0, c.acuity});
        EXPECT_NEAR(coc, c.coc, 0.00005) << c.acuity;
        EXPECT_EQ(ReferenceFor(coc, kFilm35.cropFactor).text, c.reference);
        EXPECT_FALSE(ReferenceFor(coc, kFilm35.cropFactor).held);
    }
    // Seen from twice as far, twice the blur passes for sharp.
    EXPECT_NEAR(CocForPrint(kFilm35, {8 * kInchMm, 10 * kInchMm, 500.0, 5.0}), 0.0532, 0.0001);
}

TEST(OutputCoc, PixelsOfASensor)
{
    ASSERT_EQ(kNikonD70.name, "Nikon D70");
    const std::optional<double> coc = CocForPixels(kNikonD70, 2.0);
    ASSERT_TRUE(coc);
    // Two pixels of 23.7 / 3008 mm are 0.015758 mm; times 1.5279 that is the reference 0.0241.
    EXPECT_NEAR(*coc, 0.015758, 0.0000005);
    EXPECT_EQ(ReferenceFor(*coc, kNikonD70.cropFactor).text, "0.0241");
    EXPECT_FALSE(CocForPixels(kFilm35, 2.0)) << "film has no pixels";
}

TEST(OutputCoc, AReferenceBeyondTheListIsHeldAtItsEnd)
{
    struct Case {
        double coc;
        const char* text;
        bool held;
    };
    // A value that merely rounds to an end of the list, such as 0.04004, does not count as held;
    // only held values carry a note.
    const Case cases[] = {{0.001, "0.0050", true},
                          {0.00504, "0.0050", false},
                          {0.04004, "0.0400", false},
                          {0.2, "0.0400", true}};
    for (const Case& c : cases) {
        const ReferenceChoice choice = ReferenceFor(c.coc, 1.0);
        EXPECT_EQ(choice.text, c.text) << c.coc;
        EXPECT_EQ(choice.held, c.held) << c.coc;
        EXPECT_EQ(choice.note.empty(), !c.held) << c.coc;
    }
}

} // namespace
