#include "optics/FocusStack.h"

#include "optics/FocusReach.h"

#include <gtest/gtest.h>

namespace
{

using namespace optics;

constexpr double kF = 24.0;
constexpr double kCoc = 0.03;
constexpr double kH = 2424.0; // 24 mm at f/8 with 0.03 mm: h = 2400, H = h + f

TEST(FocusStack, FramesWithoutOverlapJoinEndToEnd)
{
    const FocusStack stack =
        PlanFocusStack(kF, kCoc, 8.0, kUnlimitedReachMm, {500.0, 0.0, true}, 0.0);
    ASSERT_EQ(stack.frames.size(), 3u);
    EXPECT_EQ(stack.frameCount, 3u);
    struct Expected {
        double focus, nearLimit, farLimit;
    };
    const Expected expected[] = {{625.3, 500.0, 834.3}, {1266.0, 834.3, 2623.9}};
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_NEAR(stack.frames[k].focusMm, expected[k].focus, 0.05) << k;
        EXPECT_NEAR(stack.frames[k].limits.nearMm, expected[k].nearLimit, 0.05) << k;
        EXPECT_NEAR(stack.frames[k].limits.farMm, expected[k].farLimit, 0.05) << k;
    }
    // Each frame starts exactly where the one before ends.
    EXPECT_NEAR(stack.frames[1].limits.nearMm, stack.frames[0].limits.farMm, 1e-9);
    // The last frame is focused at the hyperfocal distance and covers half of it to infinity.
    EXPECT_DOUBLE_EQ(stack.frames[2].focusMm, kH);
    EXPECT_NEAR(stack.frames[2].limits.nearMm, kH / 2.0, 1e-9);
    EXPECT_TRUE(stack.frames[2].limits.farIsInfinite);
}

TEST(FocusStack, AFrameAtAThirdOfTheHyperfocalCoversAQuarterToAHalf)
{
    const double f = 50.0; // f much shorter than H, where the old rule of thumb holds
    const double h = HyperfocalDistance(f, kCoc, 8.0);
    const DofLimits third = DepthOfFieldLimits(f, h, h / 3.0);
    EXPECT_NEAR(third.nearMm / (h / 4.0), 1.0, 0.01);
    EXPECT_NEAR(third.farMm / (h / 2.0), 1.0, 0.01);
}

// An overlap moves each next frame nearer by its share of the previous frame's zone in
// 1 / distance; the list ends with the first frame reaching the zone's far end.
TEST(FocusStack, OverlapAndAFiniteFarEnd)
{
    const SharpZone zone{300.0, 900.0, false};
    for (const double overlap : {0.0, 0.2, 0.5, 0.9}) {
        const FocusStack stack = PlanFocusStack(kF, kCoc, 8.0, kUnlimitedReachMm, zone, overlap);
        ASSERT_FALSE(stack.frames.empty()) << overlap;
        EXPECT_NEAR(stack.frames.front().limits.nearMm, zone.nearMm, 1e-9) << overlap;
        EXPECT_GE(stack.frames.back().limits.farMm, zone.farMm) << overlap;
        for (std::size_t k = 1; k < stack.frames.size(); ++k) {
            const DofLimits& before = stack.frames[k - 1].limits;
            const double shared = (1.0 / stack.frames[k].limits.nearMm - 1.0 / before.farMm) /
                                  (1.0 / before.nearMm - 1.0 / before.farMm);
            EXPECT_NEAR(shared, overlap, 1e-9) << overlap << " frame " << k;
            EXPECT_LT(before.farMm, zone.farMm) << "frame " << k << " comes after the end";
        }
    }
    EXPECT_LT(PlanFocusStack(kF, kCoc, 8.0, kUnlimitedReachMm, zone, 0.0).frameCount,
              PlanFocusStack(kF, kCoc, 8.0, kUnlimitedReachMm, zone, 0.5).frameCount);
}

TEST(FocusStack, AZoneASingleFrameCoversIsOneFrame)
{
    const FocusStack stack =
        PlanFocusStack(kF, kCoc, 8.0, kUnlimitedReachMm, {1500.0, 0.0, true}, 0.2);
    ASSERT_EQ(stack.frames.size(), 1u);
    EXPECT_DOUBLE_EQ(stack.frames[0].focusMm, kH);
}

// The count of a plan, from its closed form, agrees with listing the frames; a plan of more
// frames than a plan lists says how many without listing them.
TEST(FocusStack, TheFrameCountAgreesWithTheList)
{
    struct Case {
        double focalMm, coc, fNumber;
        SharpZone zone;
        double overlap;
    };
    const Case cases[] = {
        {kF, kCoc, 8.0, {500.0, 0.0, true}, 0.0},
        {kF, kCoc, 8.0, {300.0, 900.0, false}, 0.2},
        {100.0, 0.02, 2.0, {210.0, 260.0, false}, 0.5},
        {100.0, 0.02, 2.0, {102.0, 0.0, true}, 0.5}, // 9827 frames
        {60.0, 0.0203, 2.828427, {120.0, 0.0, true}, 0.2},
    };
    for (const Case& c : cases) {
        const FocusStack listed =
            PlanFocusStack(c.focalMm, c.coc, c.fNumber, kUnlimitedReachMm, c.zone, c.overlap);
        const std::size_t counted = StackFrameCount(c.focalMm, c.coc, c.fNumber, c.zone, c.overlap);
        ASSERT_FALSE(listed.TooManyFrames()) << counted;
        EXPECT_EQ(listed.frames.size(), counted) << c.focalMm << " " << c.zone.nearMm;
    }
    const SharpZone macro{100.2, 0.0, true};
    const FocusStack tooMany = PlanFocusStack(100.0, 0.002, 1.0, kUnlimitedReachMm, macro, 0.9);
    EXPECT_TRUE(tooMany.TooManyFrames());
    EXPECT_TRUE(tooMany.frames.empty());
    EXPECT_EQ(tooMany.frameCount, StackFrameCount(100.0, 0.002, 1.0, macro, 0.9));
}

// With a +4 diopter close-up lens (reach 250 mm) nothing farther is focused on: the list ends
// with a frame focused at the reach and says it stops short of the zone; a zone its frames cover
// before the reach ends as it would without the lens.
TEST(FocusStack, NoFrameIsFocusedBeyondACloseUpLensesReach)
{
    const double f = EffectiveFocalLength(50.0, 4.0);
    const double reach = FarthestFocusMm(4.0);
    const FocusStack open = PlanFocusStack(f, kCoc, 8.0, reach, {200.0, 0.0, true}, 0.2);
    ASSERT_GE(open.frames.size(), 2u);
    EXPECT_TRUE(open.stopsAtReach);
    EXPECT_EQ(open.frameCount, open.frames.size());
    EXPECT_DOUBLE_EQ(open.frames.back().focusMm, reach);
    for (std::size_t k = 0; k + 1 < open.frames.size(); ++k)
        EXPECT_LT(open.frames[k].focusMm, reach) << k;

    const SharpZone within{200.0, 220.0, false};
    const FocusStack closed = PlanFocusStack(f, kCoc, 8.0, reach, within, 0.2);
    EXPECT_FALSE(closed.stopsAtReach);
    EXPECT_EQ(closed.frames.size(),
              PlanFocusStack(f, kCoc, 8.0, kUnlimitedReachMm, within, 0.2).frames.size());
}

} // namespace
