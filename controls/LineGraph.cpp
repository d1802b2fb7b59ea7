#include "controls/LineGraph.h"

#include "controls/ColourMix.h"
#include "controls/CurveLooks.h"
#include "controls/GraphCurves.h"
#include "controls/PaletteColours.h"
#include "platform/draw/SystemColour.h"
#include "platform/window/WindowDC.h"
#include "platform/window/WindowFont.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

namespace
{

constexpr int kTickLength = 4;
constexpr int kGap = 6;
// A larger window spreads the ticks of an axis out rather than adding more of them.
constexpr int kMostTicks = 12;
// The legend takes at most this share of the graph's width.
constexpr int kLegendWidthDivisor = 5;

constexpr UINT kOneLine = DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP;

} // namespace

COLORREF CLineGraph::GroupColour(std::size_t group)
{
    return CurveLookOf(group).colour;
}

void CLineGraph::SetData(LineGraphData data)
{
    m_data = std::move(data);
    assert(m_data.values.size() == m_data.x.size() * m_data.groups.size() * 2);
    m_hidden.assign(m_data.groups.size(), false);
    m_keyboardGroup = 0;
    m_yTop.reset();
    Describe();
    Invalidate();
}

void CLineGraph::ShowGroup(std::size_t group, bool show)
{
    m_hidden.at(group) = !show;
    Describe();
    Invalidate();
}

bool CLineGraph::IsGroupShown(std::size_t group) const
{
    return !m_hidden.at(group);
}

// A screen reader hears what is plotted against what, and for which groups.
void CLineGraph::Describe()
{
    std::string description;
    if (HasCurves()) {
        description = m_data.yTitle + " against " + m_data.xTitle + ":";
        for (std::size_t group = 0; group < m_data.groups.size(); ++group) {
            description += " " + m_data.groups[group].label;
            if (m_hidden[group])
                description += " (hidden)";
            description += group + 1 == m_data.groups.size() ? "." : ",";
        }
    }
    SetAccessibleDescription(description);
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

bool CLineGraph::DrawsMarks(double low, double high) const
{
    for (std::size_t group = 0; group < m_data.groups.size(); ++group) {
        const double mark = m_data.groups[group].mark;
        if (!m_hidden[group] && mark >= low && mark <= high)
            return true;
    }
    return false;
}

// The font the DC draws with: the one selected into it, else its window's.
std::optional<LOGFONT> CLineGraph::FontOf(CDC& dc) const
{
    LOGFONT font;
    if (dc.GetCurrentFont() && dc.GetCurrentFont()->GetLogFont(&font))
        return font;
    if (GetSafeHwnd() && GetWindowLogFont(*this, &font))
        return font;
    return std::nullopt;
}

std::optional<CLineGraph::Arrangement> CLineGraph::Arrange(CDC& dc, const CRect& rect) const
{
    if (!HasCurves())
        return std::nullopt;
    const int lineHeight = dc.GetTextExtent("0").cy;
    const CRect inside{rect.left + kGap, rect.top + kGap, rect.right - kGap, rect.bottom - kGap};
    // Above the plot the y axis's title and half a tick label's room; below it the x axis's
    // ticks, labels and title.
    const int top = inside.top + 2 * lineHeight;
    const int bottom = inside.bottom - kTickLength - 2 * lineHeight;
    if (bottom - top < 2 * lineHeight)
        return std::nullopt;
    const double xLow = std::min(0.0, m_data.x.front());
    const double xHigh = m_data.x.back() > xLow ? m_data.x.back() : xLow + 1.0;

    // The legend stands beside the plot, from its top down.
    const std::optional<LOGFONT> font = FontOf(dc);
    std::vector<std::string> labels;
    for (const LineGraphGroup& group : m_data.groups)
        labels.push_back(group.label);
    std::optional<LegendLayout> legend = LayoutLegend(
        dc, labels, DrawsMarks(xLow, xHigh) ? std::string_view(m_data.markTitle) : "",
        {inside.left, top, inside.right, inside.bottom}, rect.Width() / kLegendWidthDivisor, font);
    const int plotEnd = legend ? legend->area.left - 2 * kGap : inside.right;

    // Tick labels a line and a half apart at the least: close enough for the rounding up to the
    // next tick to leave little of the plot empty.
    const double yTop = YTop();
    const double yStep =
        RoundTickStep(yTop, std::min(kMostTicks, 2 * (bottom - top) / (3 * lineHeight)));
    const GraphAxis y(0.0, std::ceil(yTop / yStep) * yStep, bottom - 1, top, yStep);
    int yLabelWidth = 0;
    for (const double tick : y.Ticks())
        yLabelWidth = std::max(yLabelWidth, dc.GetTextExtent(y.TickLabel(tick)).cx);

    // The last label may reach past the plot by half its width; none is wider than it with two
    // decimals.
    const int xLabelWidth = dc.GetTextExtent(TickLabel(xHigh, 0.01)).cx;
    const int left = inside.left + yLabelWidth + kTickLength + kGap / 2;
    const int right = plotEnd - xLabelWidth / 2;
    if (right - left < 2 * lineHeight)
        return std::nullopt;
    const double xStep = RoundTickStep(
        xHigh - xLow, std::min(kMostTicks, (right - left) / (xLabelWidth + 2 * kGap)));
    return Arrangement{
        {{left, top, right, bottom}, GraphAxis(xLow, xHigh, left, right - 1, xStep), y},
        std::move(legend),
        font};
}

std::optional<LineGraphPlot> CLineGraph::PlotIn(CDC& dc, const CRect& rect) const
{
    const std::optional<Arrangement> arrangement = Arrange(dc, rect);
    return arrangement ? std::optional(arrangement->plot) : std::nullopt;
}

std::optional<LegendLayout> CLineGraph::LegendIn(CDC& dc, const CRect& rect) const
{
    const std::optional<Arrangement> arrangement = Arrange(dc, rect);
    return arrangement ? arrangement->legend : std::nullopt;
}

void CLineGraph::Draw(CDC& dc, const CRect& rect) const
{
    const PaletteColours colours = CurrentPalette();
    const int saved = dc.SaveDC();
    dc.FillSolidRect(rect, colours.background);
    dc.SetBkMode(TRANSPARENT);
    if (!HasCurves()) {
        dc.SetTextColor(colours.quiet);
        CRect hint = rect;
        dc.DrawText(m_emptyText, &hint, DT_CENTER | DT_VCENTER | DT_WORDBREAK | DT_NOPREFIX);
    } else if (const std::optional<Arrangement> arrangement = Arrange(dc, rect)) {
        if (arrangement->legend) {
            DrawLegend(dc, *arrangement->legend, arrangement->font, m_hidden, colours.text,
                       colours.background);
        }
        DrawAxes(dc, arrangement->plot);
        DrawMarks(dc, arrangement->plot);
        DrawCurves(dc, arrangement->plot);
    }
    dc.RestoreDC(saved);
}

void CLineGraph::DrawAxes(CDC& dc, const LineGraphPlot& plot) const
{
    const PaletteColours colours = CurrentPalette();
    const CRect& area = plot.area;
    const auto pixelOf = [](const GraphAxis& axis, double tick) {
        return static_cast<int>(std::lround(axis.PixelOf(tick)));
    };
    {
        const ScopedPen grid(dc, PS_SOLID, 1, colours.grid);
        for (const double tick : plot.y.Ticks())
            dc.Line({area.left, pixelOf(plot.y, tick)}, {area.right, pixelOf(plot.y, tick)});
        for (const double tick : plot.x.Ticks())
            dc.Line({pixelOf(plot.x, tick), area.top}, {pixelOf(plot.x, tick), area.bottom});
    }

    const ScopedPen frame(dc, PS_SOLID, 1, colours.axis);
    const int lineHeight = dc.GetTextExtent("0").cy;
    dc.SetTextColor(colours.text);
    for (const double tick : plot.y.Ticks()) {
        const int y = pixelOf(plot.y, tick);
        dc.Line({area.left - kTickLength, y}, {area.left, y});
        CRect label{area.left - kTickLength - 2 * area.Width(), y - lineHeight / 2,
                    area.left - kTickLength - kGap / 2, y + lineHeight / 2};
        dc.DrawText(plot.y.TickLabel(tick), &label, kOneLine | DT_RIGHT | DT_VCENTER);
    }
    for (const double tick : plot.x.Ticks()) {
        const int x = pixelOf(plot.x, tick);
        dc.Line({x, area.bottom}, {x, area.bottom + kTickLength});
        CRect label{x - area.Width(), area.bottom + kTickLength, x + area.Width(),
                    area.bottom + kTickLength + lineHeight};
        dc.DrawText(plot.x.TickLabel(tick), &label, kOneLine | DT_CENTER);
    }
    dc.Line({area.left, area.top}, {area.left, area.bottom});
    dc.Line({area.left, area.bottom}, {area.right, area.bottom});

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
        if (m_hidden[group] || mark < plot.x.Low() || mark > plot.x.High())
            continue;
        const ScopedPen pen(dc, PS_DOT, 1, GroupColour(group));
        const int x = static_cast<int>(std::lround(plot.x.PixelOf(mark)));
        dc.Line({x, plot.area.bottom - 1}, {x, plot.area.top});
    }
}

void CLineGraph::DrawCurves(CDC& dc, const LineGraphPlot& plot) const
{
    const std::vector<std::size_t> drawn = FirstSampleOfEachColumn(m_data.x, plot.x);
    for (std::size_t group = 0; group < m_data.groups.size(); ++group) {
        if (m_hidden[group])
            continue;
        const CurveLook look = CurveLookOf(group);
        const std::size_t stride = 2 * m_data.groups.size();
        const float* lower = m_data.values.data() + m_data.At(group, 0);
        for (const CurveValues values :
             {CurveValues{lower, stride}, CurveValues{lower + 1, stride}}) {
            for (const GraphRun& run : CurveRuns(m_data.x, values, drawn, plot.x, plot.y)) {
                const CPoint& end = run.points.back();
                if (run.points.size() == 1) {
                    // A single value has no line to show it: a dot does.
                    dc.FillSolidRect({end.x - 2, end.y - 2, end.x + 3, end.y + 3}, look.colour);
                    continue;
                }
                DrawCurve(dc, run.points, look, kCurveWidth);
                if (run.leavesAtTop) {
                    // An arrowhead on the top edge: the curve goes on above the plot.
                    const ScopedPen pen(dc, PS_SOLID, kCurveWidth, look.colour);
                    dc.Line({end.x - kTickLength, end.y + kTickLength}, end);
                    dc.Line(end, {end.x + kTickLength, end.y + kTickLength});
                }
            }
        }
    }
}

// A dotted frame around the legend entry the arrow keys are on.
void CLineGraph::DrawFocus(CDC& dc, const CRect& area) const
{
    const std::optional<LegendLayout> legend = LegendIn(dc, area);
    if (!legend || m_keyboardGroup >= legend->entries.size())
        return;
    const CRect& entry = legend->entries[m_keyboardGroup].target;
    const ScopedPen dotted(dc, PS_DOT, 1, CurrentPalette().text);
    const CPoint corners[] = {{entry.left, entry.top},
                              {entry.right - 1, entry.top},
                              {entry.right - 1, entry.bottom - 1},
                              {entry.left, entry.bottom - 1},
                              {entry.left, entry.top}};
    dc.Polyline(corners, 5);
}

void CLineGraph::OnKeyDown(UINT virtualKey, UINT repeatCount, UINT flags)
{
    const std::size_t groups = m_data.groups.size();
    if (groups == 0) {
        CWnd::OnKeyDown(virtualKey, repeatCount, flags);
        return;
    }
    switch (virtualKey) {
    case VK_LEFT:
    case VK_UP:
        m_keyboardGroup = (m_keyboardGroup + groups - 1) % groups;
        break;
    case VK_RIGHT:
    case VK_DOWN:
        m_keyboardGroup = (m_keyboardGroup + 1) % groups;
        break;
    case VK_SPACE:
        ShowGroup(m_keyboardGroup, !IsGroupShown(m_keyboardGroup));
        break;
    default:
        CWnd::OnKeyDown(virtualKey, repeatCount, flags);
        return;
    }
    Invalidate();
}

void CLineGraph::OnSetFocus(CWnd* oldFocus)
{
    Invalidate();
    CWnd::OnSetFocus(oldFocus);
}

void CLineGraph::OnKillFocus(CWnd* newFocus)
{
    Invalidate();
    CWnd::OnKillFocus(newFocus);
}

// A click on a legend entry hides or shows its group.
void CLineGraph::OnLButtonDown(UINT flags, CPoint point)
{
    CClientDC dc(this);
    CRect client;
    GetClientRect(&client);
    if (const std::optional<LegendLayout> legend = LegendIn(dc, client)) {
        if (const std::optional<std::size_t> group = legend->EntryAt(point)) {
            ShowGroup(*group, !IsGroupShown(*group));
            return;
        }
    }
    CWnd::OnLButtonDown(flags, point);
}
