/*
 * Checks how graph axes choose and label their ticks, and how a curve's values become runs of
 * pixel points. The curve tests share two fixed axes and three x samples through one helper, so
 * their expected pixels can be worked out by hand.
 */
#include "controls/GraphAxis.h"

#include "ScopedLocale.h"
#include "controls/GraphCurves.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>

namespace
{

using ::testing::ElementsAre;

TEST(GraphAxis, TickStepsAndLabelsAreRound)
{
    struct Step {
        double span;
        int maxSteps;
        double step;
    };
    // The step is the smallest round one that fits: 100 in at most 4 steps gives 50, since 20
    // would need 5.
    const Step steps[] = {{100, 4, 50}, {100, 5, 20}, {100, 10, 10},   {1234, 12, 200},
                          {7, 10, 1},   {1, 4, 0.5},  {0.03, 3, 0.01}, {0.9, 1, 1}};
    for (const Step& s : steps)
        EXPECT_DOUBLE_EQ(RoundTickStep(s.span, s.maxSteps), s.step) << s.span << " " << s.maxSteps;

    // Labels follow the locale's decimal sign, so the expected points need the C locale.
    const ScopedEnvironment classic("LC_ALL", "C");
    struct Label {
        double value;
        double step;
        const char* text;
    };
    // Negative zero must lose its sign.
    const Label labels[] = {{2.5, 0.5, "2.5"}, {40, 20, "40"},   {0.25, 0.05, "0.25"},
                            {0.1, 0.1, "0.1"}, {3, 1, "3"},      {-0.0, 1, "0"},
                            {-2, 1, "-2"},     {0.3, 0.1, "0.3"}};
    for (const Label& l : labels)
        EXPECT_EQ(TickLabel(l.value, l.step), l.text) << l.value << " by " << l.step;
}

// 0 to 10 across pixels 0 to 100, both ways; y goes up the screen.
const GraphAxis kX(0.0, 10.0, 0, 100, 5.0);
const GraphAxis kY(0.0, 10.0, 100, 0, 5.0);
const double kSamples[] = {0.0, 5.0, 10.0};
const std::size_t kAllDrawn[] = {0, 1, 2};

// Needs three values, one for each of kSamples, which fall on pixels 0, 50 and 100.
std::vector<GraphRun> RunsOf(std::vector<float> values)
{
    return CurveRuns(kSamples, {values.data(), 1}, kAllDrawn, kX, kY);
}

TEST(GraphCurves, AStraightCurveIsOneRunOfItsEnds)
{
    const std::vector<GraphRun> runs = RunsOf({0.0f, 5.0f, 10.0f});
    ASSERT_EQ(runs.size(), 1u);
    // The middle sample lies on the line between the ends, so it is dropped.
    EXPECT_THAT(runs[0].points, ElementsAre(CPoint{0, 100}, CPoint{100, 0}));
    EXPECT_FALSE(runs[0].leavesAtTop);
}

// Above the plot the curve runs to the top edge, stops, and comes back where it falls below it.
TEST(GraphCurves, ACurveAboveThePlotLeavesAtTheTopAndComesBack)
{
    const std::vector<GraphRun> runs = RunsOf({0.0f, 20.0f, 5.0f});
    ASSERT_EQ(runs.size(), 2u);
    // Rising from 0 to 20, the curve meets 10 halfway between pixels 0 and 50, at 25.
    EXPECT_THAT(runs[0].points, ElementsAre(CPoint{0, 100}, CPoint{25, 0}));
    EXPECT_TRUE(runs[0].leavesAtTop);
    // Falling from 20 to 5, it meets 10 after two thirds of the way from 50 to 100, at 83.
    EXPECT_THAT(runs[1].points, ElementsAre(CPoint{83, 0}, CPoint{100, 50}));
    EXPECT_FALSE(runs[1].leavesAtTop);
}

TEST(GraphCurves, BelowTheAxisIsOnItsEdgeAndNaNBreaksTheCurve)
{
    const std::vector<GraphRun> below = RunsOf({-5.0f, 5.0f, 10.0f});
    ASSERT_EQ(below.size(), 1u);
    // The value -5 is held at the axis, pixel 100.
    EXPECT_EQ(below[0].points.front(), (CPoint{0, 100}));

    const std::vector<GraphRun> broken =
        RunsOf({0.0f, std::numeric_limits<float>::quiet_NaN(), 10.0f});
    EXPECT_EQ(broken.size(), 2u);
}

} // namespace
