/*
 * Follows the depth of field calculation from a DofInput to the texts shown to the user. The
 * reference circle of confusion is scaled by the crop factor, the distance is turned into
 * millimetres, and both lead through the hyperfocal distance to the near and far limits, which are
 * given back in the input's unit. Most tests start from one worked example and change a few
 * fields, so a change to that example moves many expected values. Exact comparisons pin the
 * arithmetic to the last bit, so even reordering a formula can fail them.
 */
#include "optics/DepthOfField.h"

#include "optics/CameraTable.h"
#include "text/NumberFormatSettings.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{

using namespace optics;

constexpr DistanceUnit kFeet = DistanceUnit::Feet;
constexpr DistanceUnit kMeters = DistanceUnit::Meters;
constexpr DistanceUnit kCentimeters = DistanceUnit::Centimeters;

// Fixed separators keep the expected texts independent of the machine's regional settings.
text::NumberFormatSettings EnglishSettings()
{
    text::NumberFormatSettings settings;
    settings.decimalSeparator = ".";
    settings.thousandSeparator = ",";
    settings.grouping = 3;
    return settings;
}

// "Nikon D70", 50.0 mm, f/8, reference 0.031 mm, no close-up lens, 10 feet.
DofInput WorkedExample()
{
    DofInput input;
    input.focalLengthMm = 50.0;
    input.fNumber = 8.0;
    input.referenceCocMm = 0.031;
    input.cropFactor = CameraTable[27].cropFactor;
    input.distance = 10.0;
    input.unit = kFeet;
    return input;
}

DofResultTexts TextsOf(const DofInput& input)
{
    return FormatResultTexts(CalculateDepthOfField(input), EnglishSettings());
}

// Compares field by field so that a failure names the text that differs.
void ExpectTexts(const DofResultTexts& texts, const DofResultTexts& expected)
{
    EXPECT_EQ(texts.effectiveFocal, expected.effectiveFocal);
    EXPECT_EQ(texts.nearLimit, expected.nearLimit);
    EXPECT_EQ(texts.farLimit, expected.farLimit);
    EXPECT_EQ(texts.hyperfocal, expected.hyperfocal);
    EXPECT_EQ(texts.circleOfConfusion, expected.circleOfConfusion);
    EXPECT_EQ(texts.totalDepth, expected.totalDepth);
}

TEST(DepthOfField, WorkedExampleStepByStep)
{
    const DofInput input = WorkedExample();
    // 0.031 / 1.5279 = 0.020289: a smaller sensor is enlarged more, so it tolerates less blur.
    const double c = CircleOfConfusion(input.referenceCocMm, input.cropFactor);
    EXPECT_EQ(c, 0.020289285948033246);
    const double s = ToMillimetres(input.distance, input.unit);
    EXPECT_EQ(s, 3048.0000376701355);
    // f * f / (N * c) + f, here 2500 / (8 * 0.020289) + 50 = 15452.2 mm.
    const double h = HyperfocalDistance(input.focalLengthMm, c, input.fNumber);
    EXPECT_EQ(h, 15452.217741935485);
    // Near is s * (h - f) / (h + s - 2f) = 3048 * 15402.2 / 18400.2 = 2551.4 mm; far is s * (h -
    // f) / (h - s) = 3048 * 15402.2 / 12404.2 = 3784.7 mm.
    const DofLimits limits = DepthOfFieldLimits(input.focalLengthMm, h, s);
    EXPECT_EQ(limits.nearMm, 2551.380685812144);
    EXPECT_EQ(limits.farMm, 3784.6772264791853);
    EXPECT_FALSE(limits.farIsInfinite);
}

TEST(DepthOfField, WorkedExampleAndVariantsToTheDigit)
{
    // The total depth comes from the unrounded limits: subtracting the two printed ones would give
    // 4.046249, not 4.046248.
    ExpectTexts(TextsOf(WorkedExample()),
                {"50.00 mm", "8.370671", "12.416920", "50.696252", "0.020289", "4.046248"});

    // 2 diopters on 50 mm give 1000 * 50 / (1000 + 2 * 50) = 45.45 mm.
    DofInput closeUp = WorkedExample();
    closeUp.diopter = 2.0;
    EXPECT_EQ(TextsOf(closeUp).effectiveFocal, "45.45 mm");

    // Here the hyperfocal distance of 3.33 feet lies before the subject at 10 feet, so the far
    // limit, and with it the total depth, is infinite.
    DofInput wide = WorkedExample();
    wide.focalLengthMm = 18.0;
    wide.fNumber = 16.0;
    const DofResultTexts wideTexts = TextsOf(wide);
    EXPECT_EQ(wideTexts.effectiveFocal, "18.00 mm");
    EXPECT_EQ(wideTexts.nearLimit, "2.477775");
    EXPECT_EQ(wideTexts.hyperfocal, "3.333542");
    EXPECT_EQ(wideTexts.farLimit, "Infinity");
    EXPECT_EQ(wideTexts.totalDepth, "Infinity");
}

TEST(DepthOfField, InfinityBorderIsAtTheThreshold)
{
    constexpr double f = 0.0;
    constexpr double h = 2 * kInfinityThresholdMm; // H - S below is exact
    // The border is inclusive: h minus the distance equal to the threshold already counts as
    // infinite, and the next smaller double makes the far limit finite again.
    EXPECT_TRUE(DepthOfFieldLimits(f, h, kInfinityThresholdMm).farIsInfinite);
    EXPECT_FALSE(DepthOfFieldLimits(f, h, std::nextafter(kInfinityThresholdMm, 0.0)).farIsInfinite);

    // A real lens focused just short of its hyperfocal distance.
    const double hyperfocalMm = HyperfocalDistance(50.0, 0.03, 8.0);
    EXPECT_TRUE(DepthOfFieldLimits(50.0, hyperfocalMm, hyperfocalMm - 0.000009).farIsInfinite);
    EXPECT_FALSE(DepthOfFieldLimits(50.0, hyperfocalMm, hyperfocalMm - 0.00002).farIsInfinite);
    EXPECT_TRUE(DepthOfFieldLimits(50.0, hyperfocalMm, hyperfocalMm + 1000.0).farIsInfinite);
}

TEST(DepthOfField, SubjectCloserThanTheFocalLengthHasNoDepth)
{
    DofInput input = WorkedExample();
    input.unit = kMeters;
    input.distance = 0.03; // 30 mm before a 50 mm lens
    const DofResult result = CalculateDepthOfField(input);
    // The plain formulas would put the far limit at 29.96 mm, before the near limit at 30.04 mm.
    // The far limit is expected to equal the near one instead, so the total depth is zero and not
    // negative.
    EXPECT_FALSE(result.farIsInfinite);
    EXPECT_EQ(result.farLimit, result.nearLimit);
    EXPECT_EQ(TextsOf(input).totalDepth, "0.000000");
}

TEST(DepthOfField, UnitFactorsAreSinglePrecisionValues)
{
    // Factors are metres per unit. 0.3048 stored as a float and widened to double becomes
    // 0.30480000376701355, and the expected distances elsewhere in these tests depend on that
    // tail.
    EXPECT_EQ(UnitFactor(DistanceUnit::Feet), 0.30480000376701355);
    EXPECT_EQ(UnitFactor(DistanceUnit::Inches), 0.02539999969303608);
    EXPECT_EQ(UnitFactor(DistanceUnit::Meters), 1.0);
    EXPECT_EQ(UnitFactor(DistanceUnit::Centimeters), 0.009999999776482582);
    // Millimeters are the exception: this is the double 0.001, which a widened float would not
    // equal.
    EXPECT_EQ(UnitFactor(DistanceUnit::Millimeters), 0.001);
    // A value that names no unit gives 0.
    EXPECT_EQ(UnitFactor(DistanceUnit{5}), 0.0);
    EXPECT_EQ(UnitFactor(DistanceUnit{-1}), 0.0);

    // 100 centimeters is not quite 1 meter.
    DofInput centimeters = WorkedExample();
    centimeters.unit = kCentimeters;
    centimeters.distance = 100.0;
    DofInput meters = WorkedExample();
    meters.unit = kMeters;
    meters.distance = 1.0;
    EXPECT_EQ(ToMillimetres(centimeters.distance, kCentimeters), 999.9999776482582);
    const DofResult inCentimeters = CalculateDepthOfField(centimeters);
    const DofResult inMeters = CalculateDepthOfField(meters);
    EXPECT_NE(inCentimeters.nearLimit / 100.0, inMeters.nearLimit);
    EXPECT_NEAR(inCentimeters.nearLimit / 100.0, inMeters.nearLimit, 1e-7);
}

TEST(DepthOfField, NoCloseUpLensLeavesTheFocalLength)
{
    EXPECT_EQ(EffectiveFocalLength(18.0, 0.0), 18.0);
    EXPECT_EQ(EffectiveFocalLength(18.0, -0.0), 18.0);
    EXPECT_LT(EffectiveFocalLength(50.0, 2.0), 50.0);
    EXPECT_GT(EffectiveFocalLength(50.0, -2.0), 50.0);
}

// A diverging close-up lens that cancels the lens divides by zero; the texts say so in words.
TEST(DepthOfField, CancellingCloseUpLensShowsWordsNotGarbage)
{
    DofInput input = WorkedExample();
    // -1000 / 50 = -20 diopters makes the divisor 1000 + (-20) * 50 exactly zero. The focal length
    // and hyperfocal distance become infinite, and the near limit, infinity over infinity, is not
    // a number. The circle of confusion does not depend on the lens and stays as it was.
    input.diopter = -1000.0 / input.focalLengthMm;
    const DofResultTexts texts = TextsOf(input);
    EXPECT_EQ(texts.effectiveFocal, "Infinity mm");
    EXPECT_EQ(texts.hyperfocal, "Infinity");
    EXPECT_EQ(texts.nearLimit, "Undefined");
    EXPECT_EQ(texts.circleOfConfusion, "0.020289");
}

TEST(DepthOfField, LargeResultsShowTheThousandsSeparator)
{
    DofInput input = WorkedExample();
    input.focalLengthMm = 1200.0;
    input.distance = 3000.0;
    const DofResultTexts texts = TextsOf(input);
    EXPECT_EQ(texts.nearLimit, "2,720.016929");
    EXPECT_EQ(texts.hyperfocal, "29,110.489861");
    EXPECT_EQ(texts.totalDepth, "624.219775");
}

} // namespace
