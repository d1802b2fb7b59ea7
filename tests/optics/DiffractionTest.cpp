/*
 * Checks the f-number at which diffraction blur catches up with a format's circle of confusion,
 * and the note built from it. The Airy disk grows in proportion to the f-number, so the limit is
 * the circle of confusion divided by the disk's diameter at f/1. A larger format tolerates a
 * larger circle and so has a higher limit.
 */
#include "optics/Diffraction.h"

#include "optics/CameraTable.h"
#include "optics/DepthOfField.h"

#include <gtest/gtest.h>

namespace
{

using namespace optics;

constexpr double kReferenceCocMm = 0.031;

TEST(Diffraction, TheAiryDiskOfGreenLight)
{
    EXPECT_DOUBLE_EQ(AiryDiskDiameterMm(1.0), 0.001342);
    EXPECT_DOUBLE_EQ(AiryDiskDiameterMm(16.0), 0.021472);
}

// The limit is where the Airy disk reaches the format's circle of confusion.
TEST(Diffraction, TheLimitOfAFormatToTheFStop)
{
    struct Case {
        const char* camera;
        std::size_t index;
        double limit;
        const char* text;
    };
    // For the D70, 0.031 / 1.5279 / 0.001342 = 15.1187, which the note rounds to f/15.
    const Case cases[] = {
        {"35 mm film 24x36", 49, 23.0999, "Diffraction softens detail beyond f/23"},
        {"Nikon D70", 27, 15.1187, "Diffraction softens detail beyond f/15"},
        {"Large format 4x5 inches", 54, 86.8324, "Diffraction softens detail beyond f/87"},
    };
    for (const Case& c : cases) {
        const CameraInfo& camera = CameraTable[c.index];
        // Guards the bare index: if the table's order changed, the limits below would belong to
        // another camera.
        ASSERT_EQ(camera.name, std::string_view(c.camera));
        const double coc = CircleOfConfusion(kReferenceCocMm, camera.cropFactor);
        EXPECT_NEAR(DiffractionLimitFNumber(coc), c.limit, 1e-4) << c.camera;
        EXPECT_DOUBLE_EQ(AiryDiskDiameterMm(DiffractionLimitFNumber(coc)), coc) << c.camera;
        // f/8 is within all three limits, so the note has no second sentence.
        EXPECT_EQ(DiffractionNoteFor(coc, 8.0, "f/8").text,
                  std::string(c.text) + " on this format.")
            << c.camera;
    }
}

TEST(Diffraction, AStopPastTheLimitIsNamed)
{
    const double d70 = CircleOfConfusion(kReferenceCocMm, CameraTable[27].cropFactor);
    const DiffractionNote past = DiffractionNoteFor(d70, 16.0, "f/16");
    EXPECT_TRUE(past.pastLimit);
    EXPECT_EQ(past.text, "Diffraction softens detail beyond f/15 on this format. f/16 is past it.");

    // The exact f-number, 8 times the square root of 2, is what is compared; the label "f/11" is
    // only for the text.
    const DiffractionNote within = DiffractionNoteFor(d70, 11.313708, "f/11");
    EXPECT_FALSE(within.pastLimit);
    EXPECT_EQ(within.text, "Diffraction softens detail beyond f/15 on this format.");
}

TEST(Diffraction, FNumbersRoundToTwoSignificantFigures)
{
    // 9.96 carries over into "10" without a decimal, and 111.8 is rounded to whole tens.
    const std::pair<double, const char*> cases[] = {
        {15.12, "15"}, {3.73, "3.7"}, {86.8, "87"}, {9.96, "10"}, {0.951, "0.95"}, {111.8, "110"},
    };
    for (const auto& [fNumber, text] : cases)
        EXPECT_EQ(RoundedFNumberText(fNumber), text) << fNumber;
}

} // namespace
