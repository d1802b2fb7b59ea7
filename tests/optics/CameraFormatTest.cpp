/*
 * Checks that a CameraFormat can be built from a table record or from typed sensor sides, and that
 * a crop factor and an aspect ratio lead back to a sensor size. The 36 x 24 mm frame is the
 * yardstick in both directions: its diagonal, about 43.27 mm, belongs to crop factor 1.0.
 */
#include "optics/CameraFormat.h"

#include "optics/CameraTable.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{

using namespace optics;

TEST(CameraFormat, ATableRecordKeepsItsIndexCropFactorAndPixels)
{
    const CameraFormat d70 = TableFormat(CameraTable[27]);
    EXPECT_EQ(d70.source, FormatSource::Table);
    EXPECT_EQ(d70.name, "Nikon D70");
    EXPECT_EQ(d70.tableIndex, 27);
    EXPECT_EQ(d70.cropFactor, 1.5279);
    EXPECT_EQ(d70.imageWidthPixels, 3008);
    EXPECT_EQ(TableFormat(CameraTable[49]).imageWidthPixels, 0); // film
}

TEST(CameraFormat, ATypedSensorsCropFactorIsTheFullFrameDiagonalOverItsOwn)
{
    struct Case {
        double width, height, crop;
    };
    // A 23.5 x 15.6 mm sensor has a diagonal of 28.207 mm, so its crop factor is 43.267 / 28.207 =
    // 1.5339.
    const Case cases[] = {{36.0, 24.0, 1.0}, {23.5, 15.6, 1.5339}, {17.3, 13.0, 1.9994}};
    for (const Case& c : cases) {
        const CameraFormat sensor = TypedSensor("Mine", c.width, c.height, 6000);
        EXPECT_EQ(sensor.source, FormatSource::TypedSensor);
        // -1 marks a format that has no table record behind it.
        EXPECT_EQ(sensor.tableIndex, -1);
        EXPECT_NEAR(sensor.cropFactor, c.crop, 0.00005) << c.width;
        EXPECT_EQ(sensor.sensorWidthMm, c.width);
        EXPECT_EQ(sensor.imageWidthPixels, 6000);
    }
}

TEST(CameraFormat, ACropFactorGivesTheSensorAtItsAspectRatio)
{
    const SensorSize fullFrame = SensorSizeFor(1.0, 1.5);
    EXPECT_NEAR(fullFrame.widthMm, 36.0, 1e-9);
    EXPECT_NEAR(fullFrame.heightMm, 24.0, 1e-9);
    // Crop factor 2 halves the diagonal to 21.63 mm, which at 4:3 gives about 17.31 x 12.98 mm.
    const SensorSize fourThirds = SensorSizeFor(2.0, 4.0 / 3.0);
    EXPECT_NEAR(fourThirds.widthMm / fourThirds.heightMm, 4.0 / 3.0, 1e-12);
    EXPECT_NEAR(std::hypot(fourThirds.widthMm, fourThirds.heightMm), std::hypot(36.0, 24.0) / 2,
                1e-9);
}

} // namespace
