/*
 * Pins the whole header text of both charts, CR LF line ends and blank line included, with the
 * units, camera and numbers appearing just as they were passed.
 */
#include "charts/ChartPrintTexts.h"

#include <gtest/gtest.h>

namespace
{

TEST(ChartPrintTexts, HeadersNameTheChartAndTheValuesItWasComputedWith)
{
    EXPECT_EQ(charts::DofChartHeader("meters", "Nikon D70", "50.0", "0.0300"),
              "Mirsek.DOF\r\nDepth of Field Chart\r\n\r\n"
              "Units = meters\r\n"
              "Camera = Nikon D70\r\n"
              "Focal Length = 50.0 mm\r\n"
              "Circle of Confusion = 0.0300 mm\r\n");
    // This header has no focal length, but explains the column names HF and NF.
    EXPECT_EQ(charts::HyperfocalChartHeader("feet", "35 mm film", "0.0203"),
              "Mirsek.DOF\r\nHyperfocal Chart\r\n\r\n"
              "Units = feet\r\n"
              "Camera = 35 mm film\r\n"
              "Circle of Confusion = 0.0203 mm\r\n"
              "HF = Hyperfocal Distance\r\nNF = Near Focus Distance\r\n");
}

} // namespace
