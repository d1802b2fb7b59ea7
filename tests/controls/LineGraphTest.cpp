#include "controls/LineGraph.h"

#include "RecordingDC.h"
#include "ScopedLocale.h"
#include "controls/GraphCurves.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>

namespace
{

using ::testing::Contains;
using ::testing::Field;
using ::testing::IsEmpty;

constexpr float kInfinity = std::numeric_limits<float>::infinity();
const CRect kRect{0, 0, 600, 400};

// Records what the graph draws into kRect, and where it put its plot.
struct Drawing {
    explicit Drawing(const CLineGraph& graph) : plot(graph.PlotIn(dc, kRect))
    {
        graph.Draw(dc, kRect);
    }

    std::vector<RecordingDC::Polyline> PolylinesIn(COLORREF colour) const
    {
        std::vector<RecordingDC::Polyline> found;
        for (const RecordingDC::Polyline& line : dc.polylines) {
            if (line.colour == colour)
                found.push_back(line);
        }
        return found;
    }

    // The pixel of (x, y) worked out from the plot's edges and the axes' ranges.
    CPoint At(double x, double y) const
    {
        const CRect& area = plot->area;
        const double across = (x - plot->x.Low()) / (plot->x.High() - plot->x.Low());
        const double up = y / plot->y.High();
        return {static_cast<int>(std::lround(area.left + across * (area.Width() - 1))),
                static_cast<int>(std::lround(area.bottom - 1 - up * (area.Height() - 1)))};
    }

    RecordingDC dc{kRect.Width(), kRect.Height()}; // made before the plot is asked for
    std::optional<LineGraphPlot> plot;
};

// A group as a test writes it: its curves one after the other.
struct Band {
    std::string label;
    std::vector<float> lower;
    std::vector<float> upper;
    double mark;
};

// The graph of `bands` over `x`, their values side by side as LineGraphData keeps them.
LineGraphData GraphOf(std::vector<double> x, const std::vector<Band>& bands)
{
    LineGraphData data;
    for (std::size_t index = 0; index < x.size(); ++index) {
        for (const Band& band : bands) {
            data.values.push_back(band.lower[index]);
            data.values.push_back(band.upper[index]);
        }
    }
    for (const Band& band : bands)
        data.groups.push_back({band.label, band.mark});
    data.x = std::move(x);
    data.xTitle = "Distance (meters)";
    data.yTitle = "Near and far limits (meters)";
    data.markTitle = "Hyperfocal distance";
    return data;
}

// Distances 10 to 40 with two groups whose bands are easy to follow.
const std::vector<double> kSmallX = {10, 20, 30, 40};
std::vector<Band> SmallBands()
{
    return {
        {"f/4", {8, 15, 20, 24}, {13, 30, 55, 110}, 35.0},
        {"f/8", {6, 10, 12, 14}, {25, 40, kInfinity, kInfinity}, 25.0},
    };
}

LineGraphData SmallGraph()
{
    return GraphOf(kSmallX, SmallBands());
}

TEST(LineGraph, DrawsEachGroupsTwoCurvesThroughItsValues)
{
    CLineGraph graph;
    graph.SetData(SmallGraph());
    const Drawing drawing(graph);
    ASSERT_TRUE(drawing.plot);
    // x from 0 to the last value; y up to twice the highest lower value (24), rounded up.
    EXPECT_EQ(drawing.plot->x.Low(), 0.0);
    EXPECT_EQ(drawing.plot->x.High(), 40.0);
    EXPECT_EQ(drawing.plot->y.High(), 50.0);

    const auto f4 = drawing.PolylinesIn(CLineGraph::GroupColour(0));
    ASSERT_EQ(f4.size(), 2u);
    EXPECT_THAT(f4[0].points, ::testing::ElementsAre(drawing.At(10, 8), drawing.At(20, 15),
                                                     drawing.At(30, 20), drawing.At(40, 24)));
    EXPECT_EQ(f4[1].points.front(), drawing.At(10, 13));
    EXPECT_EQ(f4[1].points[1], drawing.At(20, 30));
    EXPECT_EQ(f4[0].style, PS_SOLID);
    EXPECT_EQ(drawing.PolylinesIn(CLineGraph::GroupColour(1)).size(), 2u);
    EXPECT_NE(CLineGraph::GroupColour(0), CLineGraph::GroupColour(1));

    for (const char* text : {"f/4", "f/8", "Hyperfocal distance", "Distance (meters)",
                             "Near and far limits (meters)", "0", "40", "50"})
        EXPECT_THAT(drawing.dc.texts, Contains(Field(&RecordingDC::Text::text, text))) << text;
}

// A curve that rises above the plot runs to its top edge, stops there under an arrowhead, and
// comes back down where its values do.
TEST(LineGraph, CurvesAboveThePlotLeaveItAtTheTop)
{
    CLineGraph graph;
    graph.SetData(SmallGraph());
    const Drawing drawing(graph);
    ASSERT_TRUE(drawing.plot);
    const int top = drawing.plot->area.top;

    struct Case {
        std::size_t group;
        std::vector<CPoint> upper;
    };
    // f/4 crosses 50 between 20 (30) and 30 (55): at 20 + 20 / 25 * 10. f/8 leaves the plot at
    // its first infinite value, at 30.
    const Case cases[] = {
        {0,
         {drawing.At(10, 13), drawing.At(20, 30), {drawing.At(20 + 20.0 / 25.0 * 10.0, 0).x, top}}},
        {1, {drawing.At(10, 25), drawing.At(20, 40), {drawing.At(30, 0).x, top}}},
    };
    for (const Case& c : cases) {
        const COLORREF colour = CLineGraph::GroupColour(c.group);
        const auto curves = drawing.PolylinesIn(colour);
        ASSERT_EQ(curves.size(), 2u);
        EXPECT_EQ(curves[1].points, c.upper) << c.group;
        const CPoint exit = c.upper.back();
        std::size_t arrowhead = 0;
        for (const RecordingDC::Line& line : drawing.dc.lines)
            arrowhead += line.colour == colour && (line.to == exit || line.from == exit) &&
                         line.from.y != line.to.y;
        EXPECT_EQ(arrowhead, 2u) << c.group;
    }

    std::vector<Band> returning = SmallBands();
    returning[1].upper = {25, kInfinity, 45, kInfinity};
    graph.SetData(GraphOf(kSmallX, returning));
    const Drawing again(graph);
    const auto pieces = again.PolylinesIn(CLineGraph::GroupColour(1));
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[2].points,
              (std::vector<CPoint>{
                  {again.At(20, 0).x, top}, again.At(30, 45), {again.At(40, 0).x, top}}));
}

TEST(LineGraph, MarksEachGroupsValueWhereItFallsInRange)
{
    CLineGraph graph;
    LineGraphData data = SmallGraph();
    data.groups[0].mark = 55.0; // beyond the last distance
    graph.SetData(std::move(data));
    const Drawing drawing(graph);
    ASSERT_TRUE(drawing.plot);
    const auto verticalsIn = [&drawing](COLORREF colour) {
        std::vector<RecordingDC::Line> found;
        for (const RecordingDC::Line& line : drawing.dc.lines) {
            if (line.colour == colour && line.from.x == line.to.x &&
                line.to.y == drawing.plot->area.top && line.from.y == drawing.plot->area.bottom - 1)
                found.push_back(line);
        }
        return found;
    };
    EXPECT_THAT(verticalsIn(CLineGraph::GroupColour(0)), IsEmpty());
    const auto f8 = verticalsIn(CLineGraph::GroupColour(1));
    ASSERT_EQ(f8.size(), 1u);
    EXPECT_EQ(f8[0].from.x, drawing.At(25, 0).x);
}

// Of 100,000 values, a graph looks at the first one in each pixel column only.
TEST(GraphCurves, SamplesTheFirstValueOfEachPixelColumn)
{
    std::vector<double> x;
    for (std::size_t k = 0; k < 100'000; ++k)
        x.push_back(0.05 * static_cast<double>(k + 20));
    const GraphAxis axis(0.0, x.back(), 40, 539, 1000.0);
    const std::vector<std::size_t> drawn = FirstSampleOfEachColumn(x, axis);

    ASSERT_EQ(drawn.size(), 500u);
    const auto columnOf = [&axis](double value) { return std::lround(axis.PixelOf(value)); };
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        const std::size_t sample = drawn[k];
        EXPECT_EQ(columnOf(x[sample]), 40 + static_cast<long>(k)) << k;
        if (sample > 0) {
            EXPECT_LT(columnOf(x[sample - 1]), columnOf(x[sample])) << k;
        }
    }
}

// Drawn through one value a column at most, and fewer where a straight line passes them within
// half a pixel, a curve of 100,000 values still follows them.
TEST(LineGraph, DrawsLongCurvesThroughFewPointsThatFollowThem)
{
    constexpr double kHyperfocal = 4000.0;
    std::vector<double> x;
    Band band{"f/8", {}, {}, kHyperfocal};
    for (std::size_t k = 0; k < 100'000; ++k) {
        x.push_back(0.05 * static_cast<double>(k + 20));
        band.lower.push_back(static_cast<float>(x.back() * kHyperfocal / (kHyperfocal + x.back())));
        band.upper.push_back(x.back() < kHyperfocal ? static_cast<float>(x.back() * kHyperfocal /
                                                                         (kHyperfocal - x.back()))
                                                    : kInfinity);
    }
    CLineGraph graph;
    graph.SetData(GraphOf(x, {band}));
    const Drawing drawing(graph);
    ASSERT_TRUE(drawing.plot);

    const auto curves = drawing.PolylinesIn(CLineGraph::GroupColour(0));
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[0].points.front(), drawing.At(1.0, band.lower.front()));
    EXPECT_EQ(curves[0].points.back(), drawing.At(x.back(), band.lower.back()));
    for (std::size_t curve = 0; curve < 2; ++curve) {
        const std::vector<CPoint>& points = curves[curve].points;
        const std::vector<float>& values = curve == 0 ? band.lower : band.upper;
        EXPECT_LE(points.size(), static_cast<std::size_t>(drawing.plot->area.Width()));
        for (std::size_t k = 1; k < points.size(); ++k)
            ASSERT_GT(points[k].x, points[k - 1].x) << k;
        // Between its points the line stays within a pixel and a half of the values it stands for.
        for (std::size_t sample = 0; sample < x.size(); sample += 97) {
            const double across = drawing.plot->x.PixelOf(x[sample]);
            const double y = drawing.plot->y.PixelOf(values[sample]);
            const auto after = std::find_if(points.begin(), points.end(),
                                            [across](const CPoint& p) { return p.x >= across; });
            if (y < drawing.plot->area.top || after == points.begin() || after == points.end())
                continue;
            const CPoint& before = *(after - 1);
            const double line =
                before.y + (after->y - before.y) * (across - before.x) / (after->x - before.x);
            ASSERT_NEAR(line, y, 1.5) << curve << " " << x[sample];
        }
    }
}

TEST(LineGraph, LabelsItsTicksInTheUsersFormat)
{
    ScopedEnvironment comma("LC_ALL", kCommaLocale);
    CLineGraph graph;
    LineGraphData data = SmallGraph();
    for (double& x : data.x)
        x *= 100.0;
    for (float& value : data.values)
        value /= 100.0f;
    graph.SetData(std::move(data));
    const Drawing drawing(graph);
    for (const char* text : {"1.000", "4.000", "0,05", "0,50"})
        EXPECT_THAT(drawing.dc.texts, Contains(Field(&RecordingDC::Text::text, text))) << text;
}

// On a dark desktop the graph is dark too: its background and texts are the window's.
TEST(LineGraph, TakesItsBackgroundAndTextsFromThePalette)
{
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    CLineGraph graph;
    graph.SetData(SmallGraph());
    const Drawing drawing(graph);
    QApplication::setPalette(light);

    ASSERT_FALSE(drawing.dc.fills.empty());
    EXPECT_EQ(drawing.dc.fills[0].rect, kRect);
    EXPECT_EQ(drawing.dc.fills[0].colour, RGB(30, 30, 30));
    for (const RecordingDC::Text& text : drawing.dc.texts)
        EXPECT_EQ(text.colour, RGB(230, 230, 230)) << text.text;
}

TEST(LineGraph, WithoutCurvesSaysSoAndDrawsNoAxes)
{
    CLineGraph graph;
    graph.SetEmptyText("Generate a chart to see it here.");
    const Drawing empty(graph);
    EXPECT_FALSE(empty.plot);
    ASSERT_EQ(empty.dc.texts.size(), 1u);
    EXPECT_EQ(empty.dc.texts[0].text, "Generate a chart to see it here.");
    EXPECT_THAT(empty.dc.lines, IsEmpty());

    LineGraphData distancesOnly = SmallGraph();
    distancesOnly.groups.clear();
    distancesOnly.values.clear();
    graph.SetData(std::move(distancesOnly));
    EXPECT_FALSE(Drawing(graph).plot);
}

} // namespace
