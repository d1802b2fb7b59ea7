#include "controls/LineGraph.h"

#include "RecordingDC.h"
#include "ScopedLocale.h"
#include "UiTestSupport.h"
#include "controls/CurveLooks.h"
#include "controls/DashedLine.h"
#include "controls/GraphCurves.h"
#include "platform/dialog/Dialog.h"
#include "platform/window/WindowDC.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <set>

namespace
{

using ::testing::Contains;
using ::testing::Field;
using ::testing::IsEmpty;

constexpr float kInfinity = std::numeric_limits<float>::infinity();
const CRect kRect{0, 0, 600, 400};

// The font a graph's window gives it, 16 units high: the legend may take smaller ones.
CFont WindowFont()
{
    LOGFONT description;
    description.lfHeight = -16;
    CFont font;
    font.CreateFontIndirect(description);
    return font;
}

// Records what the graph draws into `rect` in the window's font, and where it put its plot and
// legend.
struct Drawing {
    explicit Drawing(const CLineGraph& graph, const CRect& rect = kRect)
        : font(WindowFont()), selected(dc, &font), plot(graph.PlotIn(dc, rect)),
          legend(graph.LegendIn(dc, rect))
    {
        graph.Draw(dc, rect);
    }

    // The curves in `colour`: its polylines inside the plot (the legend has one of its own).
    std::vector<RecordingDC::Polyline> PolylinesIn(COLORREF colour) const
    {
        std::vector<RecordingDC::Polyline> found;
        for (const RecordingDC::Polyline& line : dc.polylines) {
            const bool inPlot = std::all_of(line.points.begin(), line.points.end(),
                                            [this](CPoint point) { return InPlot(point); });
            if (line.colour == colour && inPlot)
                found.push_back(line);
        }
        return found;
    }
    bool InPlot(CPoint point) const
    {
        const CRect& area = plot->area;
        return point.x >= area.left && point.x < area.right && point.y >= area.top &&
               point.y < area.bottom;
    }
    bool Shows(const std::string& text) const
    {
        return std::any_of(dc.texts.begin(), dc.texts.end(),
                           [&](const RecordingDC::Text& drawn) { return drawn.text == text; });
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

    std::optional<COLORREF> TextColour(const std::string& text) const
    {
        const auto found =
            std::find_if(dc.texts.begin(), dc.texts.end(),
                         [&](const RecordingDC::Text& drawn) { return drawn.text == text; });
        return found == dc.texts.end() ? std::nullopt : std::optional(found->colour);
    }

    // Made before the plot is asked for.
    RecordingDC dc{2000, 2000};
    CFont font;
    ScopedFont selected;
    std::optional<LineGraphPlot> plot;
    std::optional<LegendLayout> legend;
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

    for (const char* text : {"f/4", "f/8", "Hyperfocal", "distance", "Distance (meters)",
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
    // From the first value to the first of the last pixel column.
    const std::vector<std::size_t> drawn = FirstSampleOfEachColumn(x, drawing.plot->x);
    EXPECT_EQ(curves[0].points.front(), drawing.At(1.0, band.lower.front()));
    EXPECT_EQ(curves[0].points.back(), drawing.At(x[drawn.back()], band.lower[drawn.back()]));
    for (std::size_t curve = 0; curve < 2; ++curve) {
        const std::vector<CPoint>& points = curves[curve].points;
        const std::vector<float>& values = curve == 0 ? band.lower : band.upper;
        EXPECT_LE(points.size(), static_cast<std::size_t>(drawing.plot->area.Width()));
        for (std::size_t k = 1; k < points.size(); ++k)
            ASSERT_GT(points[k].x, points[k - 1].x) << k;
        // Between its points the line passes within a pixel and a half of the values it was
        // drawn through (measured across the line: where it is steep, a pixel sideways is
        // several up or down).
        for (std::size_t column = 0; column < drawn.size(); column += 7) {
            const std::size_t sample = drawn[column];
            const double across = drawing.plot->x.PixelOf(x[sample]);
            const double y = drawing.plot->y.PixelOf(values[sample]);
            const auto after = std::find_if(points.begin(), points.end(),
                                            [across](const CPoint& p) { return p.x >= across; });
            if (y < drawing.plot->area.top || after == points.begin() || after == points.end())
                continue;
            const CPoint& before = *(after - 1);
            const double dx = after->x - before.x;
            const double dy = after->y - before.y;
            const double distance =
                std::abs(dx * (y - before.y) - dy * (across - before.x)) / std::hypot(dx, dy);
            ASSERT_LE(distance, 1.5) << curve << " " << x[sample];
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

// The calculator's 36 f-stops, as the depth-of-field chart labels them.
const std::vector<std::string> kFStops = {
    "f/1.1", "f/1.2", "f/1.3", "f/1.4", "f/1.6", "f/1.7", "f/1.8",  "f/2",   "f/2.2",
    "f/2.4", "f/2.5", "f/2.8", "f/3.2", "f/3.4", "f/3.6", "f/4",    "f/4.5", "f/4.8",
    "f/5",   "f/5.6", "f/6.7", "f/8",   "f/9.5", "f/11",  "f/13.5", "f/16",  "f/19",
    "f/22",  "f/27",  "f/32",  "f/38",  "f/45",  "f/53",  "f/64",   "f/76",  "f/90"};

// A graph of the first `count` f-stops over kSmallX, each band a little above the last.
LineGraphData FStopGraph(std::size_t count)
{
    std::vector<Band> bands;
    for (std::size_t k = 0; k < count; ++k) {
        const float lift = static_cast<float>(k) / 4.0f;
        bands.push_back({kFStops[k],
                         {8 + lift, 15 + lift, 20 + lift, 24 + lift},
                         {13 + lift, 30 + lift, 55 + lift, kInfinity},
                         20.0 + static_cast<double>(k)});
    }
    return GraphOf(kSmallX, bands);
}

// WCAG's relative luminance and contrast, and the CIE 1976 colour difference.
double Linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::array<double, 3> Xyz(COLORREF colour)
{
    const double r = Linear(GetRValue(colour));
    const double g = Linear(GetGValue(colour));
    const double b = Linear(GetBValue(colour));
    return {0.4124 * r + 0.3576 * g + 0.1805 * b, 0.2126 * r + 0.7152 * g + 0.0722 * b,
            0.0193 * r + 0.1192 * g + 0.9505 * b};
}

double Contrast(COLORREF a, COLORREF b)
{
    const double la = Xyz(a)[1] + 0.05;
    const double lb = Xyz(b)[1] + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}

double ColourDifference(COLORREF a, COLORREF b)
{
    const auto lab = [](COLORREF colour) {
        const std::array<double, 3> xyz = Xyz(colour);
        const auto f = [](double t) {
            return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0;
        };
        const double fx = f(xyz[0] / 0.95047);
        const double fy = f(xyz[1]);
        const double fz = f(xyz[2] / 1.08883);
        return std::array{116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
    };
    const std::array<double, 3> p = lab(a);
    const std::array<double, 3> q = lab(b);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

// All 36 f-stops of a chart can be told apart, on a light and on a dark window: no two share a
// colour and a dash pattern, each colour stands out from both windows (3:1, the least for lines
// a reader must see) and clearly from every other colour.
TEST(CurveLooks, ThirtySixGroupsLookDistinctOnLightAndDarkWindows)
{
    std::set<std::pair<COLORREF, DashPattern>> looks;
    std::set<COLORREF> colours;
    for (std::size_t group = 0; group < kFStops.size(); ++group) {
        const CurveLook look = CurveLookOf(group);
        looks.insert({look.colour, look.dashes});
        colours.insert(look.colour);
    }
    EXPECT_EQ(looks.size(), kFStops.size());
    for (const COLORREF colour : colours) {
        for (const COLORREF window : {RGB(255, 255, 255), RGB(30, 30, 30)})
            EXPECT_GE(Contrast(colour, window), 3.0) << std::hex << colour << " on " << window;
        for (const COLORREF other : colours) {
            if (other != colour) {
                EXPECT_GE(ColourDifference(colour, other), 25.0)
                    << std::hex << colour << " " << other;
            }
        }
    }
    // A few f-stops draw plain lines of different colours.
    for (std::size_t group = 0; group < 4; ++group) {
        EXPECT_EQ(CurveLookOf(group).dashes, DashPattern::Solid);
        EXPECT_NE(CurveLookOf(group).colour, CurveLookOf(group + 1).colour);
    }
}

// The patterns run on along the line: a dash that turns a corner keeps it, and the next starts
// after its gap whichever segment that lies on.
TEST(DashedLine, CutsAPolylineIntoItsPatternsDashes)
{
    using Piece = std::vector<CPoint>;
    const CPoint straight[] = {{0, 0}, {30, 0}};
    EXPECT_THAT(Dashes(straight, std::array{6, 6}),
                ::testing::ElementsAre(Piece{{0, 0}, {6, 0}}, Piece{{12, 0}, {18, 0}},
                                       Piece{{24, 0}, {30, 0}}));
    const CPoint corner[] = {{0, 0}, {10, 0}, {10, 10}};
    EXPECT_THAT(Dashes(corner, std::array{15, 3}),
                ::testing::ElementsAre(Piece{{0, 0}, {10, 0}, {10, 5}}, Piece{{10, 8}, {10, 10}}));
    EXPECT_THAT(Dashes(corner, std::array{1, 5, 8, 5}),
                ::testing::ElementsAre(Piece{{0, 0}, {1, 0}}, Piece{{6, 0}, {10, 0}, {10, 4}},
                                       Piece{{10, 9}, {10, 10}}));
    EXPECT_THAT(Dashes(corner, DashLengths(DashPattern::Solid)),
                ::testing::ElementsAre(Piece{{0, 0}, {10, 0}, {10, 10}}));
}

// Few f-stops stand in one column in the window's font; many spread into columns, then take a
// smaller font, then drop the "f/" they share into a heading above them. Whichever, the legend
// stands beside the plot, at most a fifth of the graph's width, its entries whole and apart; a
// graph too small for any legend keeps its plot.
TEST(LineGraph, TheLegendIsACompactBlockBesideThePlot)
{
    struct Case {
        std::size_t groups;
        CRect rect;
        std::size_t columns;
        int fontHeight;
        const char* heading;
    };
    const Case cases[] = {
        {4, {0, 0, 600, 400}, 1, 0, ""},      {36, {0, 0, 1400, 500}, 2, 0, ""},
        {36, {0, 0, 1000, 500}, 2, -14, ""},  {36, {0, 0, 800, 500}, 1, -11, ""},
        {36, {0, 0, 760, 300}, 2, -11, "f/"}, {36, {0, 0, 300, 200}, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.groups << " f-stops in " << c.rect.Width());
        CLineGraph graph;
        graph.SetData(FStopGraph(c.groups));
        const Drawing drawing(graph, c.rect);
        ASSERT_TRUE(drawing.plot);
        if (c.columns == 0) {
            EXPECT_FALSE(drawing.legend);
            continue;
        }
        ASSERT_TRUE(drawing.legend);
        const LegendLayout& legend = *drawing.legend;
        std::set<int> columns;
        for (const LegendEntryPlace& entry : legend.entries)
            columns.insert(entry.swatch.left);
        EXPECT_EQ(columns.size(), c.columns);
        EXPECT_EQ(legend.fontHeight, c.fontHeight);
        EXPECT_EQ(legend.heading, c.heading);

        EXPECT_LE(legend.area.Width(), c.rect.Width() / 5);
        EXPECT_GT(legend.area.left, drawing.plot->area.right);
        EXPECT_GE(legend.area.top, c.rect.top);
        EXPECT_LE(legend.area.bottom, c.rect.bottom);
        EXPECT_LE(legend.area.right, c.rect.right);
        ASSERT_EQ(legend.entries.size(), c.groups);
        for (std::size_t k = 0; k < c.groups; ++k) {
            const LegendEntryPlace& entry = legend.entries[k];
            EXPECT_EQ(legend.heading + legend.labels[k], kFStops[k]);
            EXPECT_TRUE(drawing.Shows(legend.labels[k])) << legend.labels[k];
            EXPECT_LE(entry.label.right, legend.area.right) << kFStops[k];
            EXPECT_LE(entry.target.bottom, legend.area.bottom) << kFStops[k];
            for (std::size_t other = 0; other < k; ++other) {
                const CRect& a = entry.target;
                const CRect& b = legend.entries[other].target;
                EXPECT_TRUE(a.right <= b.left || b.right <= a.left || a.bottom <= b.top ||
                            b.bottom <= a.top)
                    << kFStops[k] << " over " << kFStops[other];
            }
        }
        if (!legend.heading.empty()) {
            EXPECT_TRUE(drawing.Shows(legend.heading));
        }
    }
}

// The legend names the marks only while one of them is drawn: within the distances, of a group
// that is shown.
TEST(LineGraph, ItsLegendListsTheMarksOnlyWhenOneIsDrawn)
{
    struct Case {
        double f4Mark;
        double f8Mark;
        bool f8Shown;
        bool listed;
    };
    const Case cases[] = {
        {35.0, 25.0, true, true},
        {35.0, 60.0, true, true},
        {55.0, 60.0, true, false},
        {55.0, 25.0, false, false},
    };
    for (const Case& c : cases) {
        LineGraphData data = SmallGraph();
        data.groups[0].mark = c.f4Mark;
        data.groups[1].mark = c.f8Mark;
        CLineGraph graph;
        graph.SetData(std::move(data));
        graph.ShowGroup(1, c.f8Shown);
        const Drawing drawing(graph);
        ASSERT_TRUE(drawing.legend);
        EXPECT_EQ(!drawing.legend->markTitle.empty(), c.listed) << c.f4Mark << " " << c.f8Mark;
        EXPECT_EQ(drawing.Shows("Hyperfocal"), c.listed) << c.f4Mark << " " << c.f8Mark;
    }
}

// Hiding a group takes its curves and mark out of the plot and dims its legend entry; the axes
// stay as they were, and showing it again brings everything back.
TEST(LineGraph, AHiddenGroupLeavesThePlotAndItsEntryDims)
{
    CLineGraph graph;
    graph.SetData(SmallGraph());
    const Drawing before(graph);
    const COLORREF f4 = CLineGraph::GroupColour(0);
    const COLORREF f8 = CLineGraph::GroupColour(1);

    graph.ShowGroup(0, false);
    EXPECT_FALSE(graph.IsGroupShown(0));
    const Drawing hidden(graph);
    ASSERT_TRUE(hidden.plot);
    EXPECT_EQ(hidden.plot->area, before.plot->area);
    EXPECT_EQ(hidden.plot->y.High(), before.plot->y.High());
    EXPECT_THAT(hidden.PolylinesIn(f4), IsEmpty());
    EXPECT_EQ(hidden.PolylinesIn(f8).size(), 2u);
    const auto inColour = [](COLORREF colour) {
        return [colour](const auto& drawn) { return drawn.colour == colour; };
    };
    EXPECT_FALSE(std::any_of(hidden.dc.lines.begin(), hidden.dc.lines.end(), inColour(f4)))
        << "no mark";
    EXPECT_FALSE(std::any_of(hidden.dc.polylines.begin(), hidden.dc.polylines.end(), inColour(f4)))
        << "its legend line is dimmed too";
    EXPECT_NE(hidden.TextColour("f/4"), before.TextColour("f/4"));
    EXPECT_EQ(hidden.TextColour("f/8"), before.TextColour("f/8"));

    graph.ShowGroup(0, true);
    const Drawing shown(graph);
    EXPECT_EQ(shown.PolylinesIn(f4).size(), 2u);
    EXPECT_EQ(shown.TextColour("f/4"), before.TextColour("f/4"));
}

constexpr int kGraphId = 1077;

class GraphDialog : public CDialog
{
public:
    explicit GraphDialog(const DialogTemplate& dialogTemplate) : CDialog(dialogTemplate) {}
    CLineGraph graph;

protected:
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, kGraphId, graph); }
};

// The small graph in a shown dialog, reachable by Tab as in the chart dialog.
class ShownGraph : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dialog.Create());
        dialog.ShowWindow(SW_SHOW);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget()));
        dialog.graph.SetData(SmallGraph());
    }
    void TearDown() override { dialog.DestroyWindow(); }

    QWidget* widget() { return dialog.graph.GetSafeHwnd(); }

    const DialogItem item{kGraphId, ItemKind::Drawn, "", 4, 4, 292, 172, ItemStyle::TabStop};
    const DialogTemplate dialogTemplate{
        902, "Graph", 300, 180, "MS Sans Serif", 8, DialogStyle::Caption, {&item, 1}};
    GraphDialog dialog{dialogTemplate};
};

// On the screen: a click on an f-stop's legend entry hides its curves, a second click shows them,
// and a click in the plot changes nothing. A screen reader hears which are hidden.
TEST_F(ShownGraph, AClickOnALegendEntryHidesItsGroupAndASecondShowsIt)
{
    CRect client;
    dialog.graph.GetClientRect(&client);
    std::optional<LegendLayout> legend;
    std::optional<LineGraphPlot> plot;
    {
        CClientDC dc(&dialog.graph);
        legend = dialog.graph.LegendIn(dc, client);
        plot = dialog.graph.PlotIn(dc, client);
    }
    ASSERT_TRUE(legend && plot);
    const auto centre = [](const CRect& rect) {
        return QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    };
    const COLORREF f8 = CLineGraph::GroupColour(1);
    ASSERT_TRUE(ShowsColour(*widget(), f8));

    QTest::mouseClick(widget(), Qt::LeftButton, {}, centre(legend->entries[1].target));
    EXPECT_FALSE(dialog.graph.IsGroupShown(1));
    EXPECT_TRUE(dialog.graph.IsGroupShown(0));
    EXPECT_FALSE(ShowsColour(*widget(), f8));
    EXPECT_THAT(widget()->accessibleDescription().toStdString(),
                ::testing::HasSubstr("f/4, f/8 (hidden)."));

    QTest::mouseClick(widget(), Qt::LeftButton, {}, centre(plot->area));
    EXPECT_FALSE(dialog.graph.IsGroupShown(1));
    QTest::mouseClick(widget(), Qt::LeftButton, {}, centre(legend->entries[1].label));
    EXPECT_TRUE(dialog.graph.IsGroupShown(1));
    EXPECT_TRUE(ShowsColour(*widget(), f8));
}

// From the keyboard: the graph takes focus, the arrows move along the legend (round from the last
// entry to the first) and Space hides or shows the entry's f-stop.
TEST_F(ShownGraph, TheKeyboardWalksTheLegendAndSpaceHidesOrShows)
{
    dialog.GetSafeHwnd()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.GetSafeHwnd()));
    widget()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(widget()->hasFocus());

    QTest::keyClick(widget(), Qt::Key_Space);
    EXPECT_FALSE(dialog.graph.IsGroupShown(0));
    QTest::keyClick(widget(), Qt::Key_Right);
    QTest::keyClick(widget(), Qt::Key_Space);
    EXPECT_FALSE(dialog.graph.IsGroupShown(1));
    QTest::keyClick(widget(), Qt::Key_Down);
    QTest::keyClick(widget(), Qt::Key_Space);
    EXPECT_TRUE(dialog.graph.IsGroupShown(0)) << "past the last entry comes the first";
    QTest::keyClick(widget(), Qt::Key_Up);
    QTest::keyClick(widget(), Qt::Key_Space);
    EXPECT_TRUE(dialog.graph.IsGroupShown(1));
}

} // namespace
