#include "controls/LineGraph.h"

#include "controls/GraphCurves.h"
#include "platform/draw/PainterDC.h"
#include "platform/draw/SystemColour.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

namespace
{

// Mid-light colours of distinct hues: each keeps about the same contrast against a white and a
// near-black window.
constexpr std::array kGroupColours = {
    RGB(58, 123, 213),  RGB(224, 123, 0),  RGB(46, 158, 71), RGB(217, 74, 154),
    RGB(142, 107, 216), RGB(30, 154, 168), RGB(224, 75, 63), RGB(168, 138, 26),
};

constexpr int kCurveWidth = 2;
constexpr int kTickLength = 4;
constexpr int kGap = 6;
// A larger window spreads the ticks of an axis out rather than adding more of them.
constexpr int kMostTicks = 12;

// The window's palette, so the graph follows light and dark desktops.
struct GraphColours {
    COLORREF background = GetSysColor(COLOR_WINDOW);
    COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    COLORREF grid = Mix(background, text, 0.15);
    COLORREF frame = Mix(background, text, 0.55);

    static COLORREF Mix(COLORREF from, COLORREF to, double share)
    {
        const auto channel = [share](int a, int b) {
            return static_cast<int>(std::lround(a + (b - a) * share));
        };
        return RGB(channel(GetRValue(from), GetRValue(to)), channel(GetGValue(from), GetGValue(to)),
                   channel(GetBValue(from), GetBValue(to)));
    }
};

// The second eight groups take the colours of the first eight in dashed lines.
int GroupStyle(std::size_t group)
{
    return (group / kGroupColours.size()) % 2 == 0 ? PS_SOLID : PS_DASH;
}

void Line(CDC& dc, CPoint from, CPoint to)
{
    dc.MoveTo(from.x, from.y);
    dc.LineTo(to.x, to.y);
}

// The legend: for each group a short line in its pen and its label, then the marks' dotted line
// and title, flowing left to right in lines across the area.
struct LegendEntry {
    CRect swatch;
    CRect label;
    std::string_view text;
    std::optional<std::size_t> group; // none: the marks' entry
};

std::vector<LegendEntry> LegendEntries(CDC& dc, const LineGraphData& data, const CRect& area)
{
    std::vector<LegendEntry> entries;
    const int lineHeight = dc.GetTextExtent("0").cy;
    const int swatchWidth = 2 * lineHeight;
    CPoint at{area.left, area.top};
    const auto add = [&](std::string_view text, std::optional<std::size_t> group) {
        const int textWidth = dc.GetTextExtent(text).cx;
        const int width = swatchWidth + kGap / 2 + textWidth;
        if (at.x > area.left && at.x + width > area.right)
            at = {area.left, at.y + lineHeight};
        const CRect swatch{at.x, at.y, at.x + swatchWidth, at.y + lineHeight};
        const CRect label{swatch.right + kGap / 2, at.y, swatch.right + kGap / 2 + textWidth,
                          at.y + lineHeight};
        entries.push_back({swatch, label, text, group});
        at.x = label.right + 2 * kGap;
    };
    for (std::size_t group = 0; group < data.groups.size(); ++group)
        add(data.groups[group].label, group);
    if (!data.markTitle.empty())
        add(data.markTitle, std::nullopt);
    return entries;
}

constexpr UINT kOneLine = DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP;

} // namespace

COLORREF CLineGraph::GroupColour(std::size_t group)
{
    return kGroupColours[group % kGroupColours.size()];
}

// A screen reader hears what is plotted against what, and for which groups.
void CLineGraph::SetData(LineGraphData data)
{
    m_data = std::move(data);
    assert(m_data.values.size() == m_data.x.size() * m_data.groups.size() * 2);
    m_yTop.reset();
    std::string description;
    if (HasCurves()) {
        description = m_data.yTitle + " against " + m_data.xTitle + ":";
        for (const LineGraphGroup& group : m_data.groups)
            description += " " + group.label + (&group == &m_data.groups.back() ? "." : ",");
    }
    SetAccessibleDescription(description);
    Invalidate();
}

// The y axis shows every lower curve whole. The upper curves may rise without bound: it goes up to
// the highest of them, but no further than twice the highest lower value, so the lower curves
// keep at least half of the plot's height and a steep upper curve leaves the plot rather than
// pressing every other curve flat against the bottom. Found when first drawn: a chart may be
// made many times before it is looked at.
double CLineGraph::YTop() const
{
    if (m_yTop)
        return *m_yTop;
    // Lower and upper values take turns.
    std::array<float, 2> highest{};
    for (std::size_t k = 0; k < m_data.values.size(); ++k) {
        const float value = m_data.values[k];
        if (std::isfinite(value))
            highest[k % 2] = std::max(highest[k % 2], value);
    }
    const double lowerTop = highest[0];
    const double top = std::max(lowerTop, std::min<double>(highest[1], 2.0 * lowerTop));
    m_yTop = top > 0.0 ? top : 1.0;
    return *m_yTop;
}

void CLineGraph::SetEmptyText(std::string_view text)
{
    m_emptyText = text;
    Invalidate();
}

bool CLineGraph::HasCurves() const
{
    return !m_data.x.empty() && !m_data.groups.empty();
}

int CLineGraph::LegendHeight(CDC& dc, int width) const
{
    const std::vector<LegendEntry> entries = LegendEntries(dc, m_data, {0, 0, width, 0});
    return entries.empty() ? 0 : entries.back().label.bottom;
}

std::optional<LineGraphPlot> CLineGraph::PlotIn(CDC& dc, const CRect& rect) const
{
    if (!HasCurves())
        return std::nullopt;
    const int lineHeight = dc.GetTextExtent("0").cy;
    const CRect inside{rect.left + kGap, rect.top + kGap, rect.right - kGap, rect.bottom - kGap};
    // The legend, then the y axis's title and half a tick label's room above the plot; below it
    // the x axis's ticks, labels and title.
    const int top = inside.top + LegendHeight(dc, inside.Width()) + kGap + 2 * lineHeight;
    const int bottom = inside.bottom - kTickLength - 2 * lineHeight;
    if (bottom - top < 2 * lineHeight)
        return std::nullopt;
    // Tick labels a line and a half apart at the least: close enough for the rounding up to the
    // next tick to leave little of the plot empty.
    const double yTop = YTop();
    const double yStep =
        RoundTickStep(yTop, std::min(kMostTicks, 2 * (bottom - top) / (3 * lineHeight)));
    const GraphAxis y(0.0, std::ceil(yTop / yStep) * yStep, bottom - 1, top, yStep);
    int yLabelWidth = 0;
    for (const double tick : y.Ticks())
        yLabelWidth = std::max(yLabelWidth, dc.GetTextExtent(y.TickLabel(tick)).cx);

    const double xLow = std::min(0.0, m_data.x.front());
    const double xHigh = m_data.x.back() > xLow ? m_data.x.back() : xLow + 1.0;
    // The last label may reach past the plot by half its width; none is wider than it with two
    // decimals.
    const int xLabelWidth = dc.GetTextExtent(TickLabel(xHigh, 0.01)).cx;
    const int left = inside.left + yLabelWidth + kTickLength + kGap / 2;
    const int right = inside.right - xLabelWidth / 2;
    if (right - left < 2 * lineHeight)
        return std::nullopt;
    const double xStep = RoundTickStep(
        xHigh - xLow, std::min(kMostTicks, (right - left) / (xLabelWidth + 2 * kGap)));
    return LineGraphPlot{
        {left, top, right, bottom}, GraphAxis(xLow, xHigh, left, right - 1, xStep), y};
}

void CLineGraph::Draw(CDC& dc, const CRect& rect) const
{
    const GraphColours colours;
    const int saved = dc.SaveDC();
    dc.FillSolidRect(rect, colours.background);
    dc.SetBkMode(TRANSPARENT);
    if (!HasCurves()) {
        dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
        CRect hint = rect;
        dc.DrawText(m_emptyText, &hint, DT_CENTER | DT_VCENTER | DT_WORDBREAK | DT_NOPREFIX);
    } else if (const std::optional<LineGraphPlot> plot = PlotIn(dc, rect)) {
        DrawLegend(dc, {rect.left + kGap, rect.top + kGap, rect.right - kGap, plot->area.top});
        DrawAxes(dc, *plot);
        DrawMarks(dc, *plot);
        DrawCurves(dc, *plot);
    }
    dc.RestoreDC(saved);
}

void CLineGraph::DrawLegend(CDC& dc, const CRect& area) const
{
    const GraphColours colours;
    dc.SetTextColor(colours.text);
    for (const LegendEntry& entry : LegendEntries(dc, m_data, area)) {
        const ScopedPen pen = entry.group ? ScopedPen(dc, GroupStyle(*entry.group), kCurveWidth,
                                                      GroupColour(*entry.group))
                                          : ScopedPen(dc, PS_DOT, 1, colours.text);
        const int middle = (entry.swatch.top + entry.swatch.bottom) / 2;
        Line(dc, {entry.swatch.left, middle}, {entry.swatch.right, middle});
        CRect label = entry.label;
        dc.DrawText(entry.text, &label, kOneLine | DT_VCENTER);
    }
}

void CLineGraph::DrawAxes(CDC& dc, const LineGraphPlot& plot) const
{
    const GraphColours colours;
    const CRect& area = plot.area;
    const auto pixelOf = [](const GraphAxis& axis, double tick) {
        return static_cast<int>(std::lround(axis.PixelOf(tick)));
    };
    {
        const ScopedPen grid(dc, PS_SOLID, 1, colours.grid);
        for (const double tick : plot.y.Ticks())
            Line(dc, {area.left, pixelOf(plot.y, tick)}, {area.right, pixelOf(plot.y, tick)});
        for (const double tick : plot.x.Ticks())
            Line(dc, {pixelOf(plot.x, tick), area.top}, {pixelOf(plot.x, tick), area.bottom});
    }

    const ScopedPen frame(dc, PS_SOLID, 1, colours.frame);
    const int lineHeight = dc.GetTextExtent("0").cy;
    dc.SetTextColor(colours.text);
    for (const double tick : plot.y.Ticks()) {
        const int y = pixelOf(plot.y, tick);
        Line(dc, {area.left - kTickLength, y}, {area.left, y});
        CRect label{area.left - kTickLength - 2 * area.Width(), y - lineHeight / 2,
                    area.left - kTickLength - kGap / 2, y + lineHeight / 2};
        dc.DrawText(plot.y.TickLabel(tick), &label, kOneLine | DT_RIGHT | DT_VCENTER);
    }
    for (const double tick : plot.x.Ticks()) {
        const int x = pixelOf(plot.x, tick);
        Line(dc, {x, area.bottom}, {x, area.bottom + kTickLength});
        CRect label{x - area.Width(), area.bottom + kTickLength, x + area.Width(),
                    area.bottom + kTickLength + lineHeight};
        dc.DrawText(plot.x.TickLabel(tick), &label, kOneLine | DT_CENTER);
    }
    Line(dc, {area.left, area.top}, {area.left, area.bottom});
    Line(dc, {area.left, area.bottom}, {area.right, area.bottom});

    CRect xTitle{area.left, area.bottom + kTickLength + lineHeight, area.right,
                 area.bottom + kTickLength + 2 * lineHeight};
    dc.DrawText(m_data.xTitle, &xTitle, kOneLine | DT_CENTER);
    CRect yTitle{area.left - kTickLength - kGap, area.top - 2 * lineHeight, area.right,
                 area.top - lineHeight};
    dc.DrawText(m_data.yTitle, &yTitle, kOneLine | DT_LEFT);
}

void CLineGraph::DrawMarks(CDC& dc, const LineGraphPlot& plot) const
{
    for (std::size_t group = 0; group < m_data.groups.size(); ++group) {
        const double mark = m_data.groups[group].mark;
        if (mark < plot.x.Low() || mark > plot.x.High())
            continue;
        const ScopedPen pen(dc, PS_DOT, 1, GroupColour(group));
        const int x = static_cast<int>(std::lround(plot.x.PixelOf(mark)));
        Line(dc, {x, plot.area.bottom - 1}, {x, plot.area.top});
    }
}

void CLineGraph::DrawCurves(CDC& dc, const LineGraphPlot& plot) const
{
    const std::vector<std::size_t> drawn = FirstSampleOfEachColumn(m_data.x, plot.x);
    for (std::size_t group = 0; group < m_data.groups.size(); ++group) {
        const COLORREF colour = GroupColour(group);
        const std::size_t stride = 2 * m_data.groups.size();
        const float* lower = m_data.values.data() + m_data.At(group, 0);
        for (const CurveValues values :
             {CurveValues{lower, stride}, CurveValues{lower + 1, stride}}) {
            for (const GraphRun& run : CurveRuns(m_data.x, values, drawn, plot.x, plot.y)) {
                const CPoint& end = run.points.back();
                if (run.points.size() == 1) {
                    // A single value has no line to show it: a dot does.
                    dc.FillSolidRect({end.x - 2, end.y - 2, end.x + 3, end.y + 3}, colour);
                    continue;
                }
                {
                    const ScopedPen pen(dc, GroupStyle(group), kCurveWidth, colour);
                    dc.Polyline(run.points.data(), static_cast<int>(run.points.size()));
                }
                if (run.leavesAtTop) {
                    // An arrowhead on the top edge: the curve goes on above the plot.
                    const ScopedPen pen(dc, PS_SOLID, kCurveWidth, colour);
                    Line(dc, {end.x - kTickLength, end.y + kTickLength}, end);
                    Line(dc, end, {end.x + kTickLength, end.y + kTickLength});
                }
            }
        }
    }
}

void CLineGraph::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    Draw(dc, client);
}
