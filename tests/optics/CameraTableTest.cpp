/*
 * Pins the camera table that other tests reach by bare position, such as CameraTable[27] for the
 * Nikon D70. One test ties each record's index to its place and fixes the table's size and ends;
 * the other compares sample records field by field, so a shifted or swapped column shows up.
 */
#include "optics/CameraTable.h"

#include <gtest/gtest.h>

namespace
{

using optics::CameraTable;

TEST(CameraTable, IndexEqualsPosition)
{
    // An assertion that ends the test, because the checks after it presume a table of this size.
    ASSERT_EQ(CameraTable.size(), 57u);
    for (std::size_t position = 0; position < CameraTable.size(); ++position)
        EXPECT_EQ(CameraTable[position].index, static_cast<int>(position));
    EXPECT_EQ(CameraTable.front().name, "Canon 1D");
    EXPECT_EQ(CameraTable.back().name, "Large format 8x10 inches");
}

TEST(CameraTable, RecordsHoldEveryField)
{
    struct Expected {
        int index;
        optics::CameraInfo record;
    };
    // Besides an ordinary record, the samples cover three spellings of a missing EXIF name (empty,
    // "N/A" and "(none)"), which the table keeps as they are, and a film format whose pixel size
    // is "0 x 0".
    const Expected cases[] = {
        {27,
         {27, "Nikon D70", "NIKON D70", "23.70 x 15.50", "3008 x 2000", "6.0", "2:3", "28.3",
          1.5279, 0.0203, 23.7, 15.5}},
        {47,
         {47, "Sony P200", "", "7.18 x 5.32", "3072 x 2304", "7.1", "3:4", "8.9", 4.8418, 0.0064,
          7.18, 5.32}},
        {34,
         {34, "Nikon Coolpix 4500", "N/A", "7.176 x 5.319", "2272 x 1704", "4.1", "3:4", "10.3",
          4.84402, 0.006, 7.176, 5.319}},
        {54,
         {54, "Large format 4x5 inches", "(none)", "127 x 101.6", "0 x 0", "0.0", "4:5", "162.8",
          0.266028, 0.1, 127.0, 101.6}},
    };
    for (const Expected& expected : cases) {
        SCOPED_TRACE(expected.index);
        const optics::CameraInfo& actual = CameraTable[expected.index];
        const optics::CameraInfo& want = expected.record;
        EXPECT_EQ(actual.index, want.index);
        EXPECT_EQ(actual.name, want.name);
        EXPECT_EQ(actual.exifName, want.exifName);
        EXPECT_EQ(actual.sensorSizeText, want.sensorSizeText);
        EXPECT_EQ(actual.imageSizeText, want.imageSizeText);
        EXPECT_EQ(actual.megapixelsText, want.megapixelsText);
        EXPECT_EQ(actual.aspectRatioText, want.aspectRatioText);
        EXPECT_EQ(actual.imageCircleText, want.imageCircleText);
        // Exact comparison works for the doubles here because nothing is calculated: equal decimal
        // literals give equal values.
        EXPECT_EQ(actual.cropFactor, want.cropFactor);
        EXPECT_EQ(actual.cocMm, want.cocMm);
        EXPECT_EQ(actual.sensorWidthMm, want.sensorWidthMm);
        EXPECT_EQ(actual.sensorHeightMm, want.sensorHeightMm);
    }
}

} // namespace
