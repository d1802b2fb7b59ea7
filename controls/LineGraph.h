#pragma once

// CLineGraph: curves over one shared, ascending x series, painted in a dialog item of kind
// Drawn. The curves come in groups of one look each (CurveLooks.h): a band between a lower and an
// upper curve, with one vertical mark, as a depth-of-field graph shows each aperture's near and
// far limits and its hyperfocal distance. The y axis starts at 0; an upper curve may rise to
// +infinity. A click on a group's entry in the legend hides its curves and mark, and a second
// shows them again; the axes stay as they are.

#include "controls/GraphAxis.h"
#include "controls/GraphLegend.h"
#include "controls/PaintedWnd.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct LineGraphGroup {
    std::string label; // in the legend
    double mark = 0.0; // the x of the vertical mark, drawn where it lies in the x range
};

struct LineGraphData {
    std::vector<double> x; // ascending
    std::vector<LineGraphGroup> groups;
    // The groups' curves x by x, each group's lower and upper value side by side, as a chart
    // computes them row by row: a large chart's values are one block that moves in whole. An
    // upper value of +infinity lies above every plot.
    std::vector<float> values;
    std::string xTitle;
    std::string yTitle;
    std::string markTitle; // what the vertical marks stand for, told in the legend

    // A group's values at x[index].
    float Lower(std::size_t group, std::size_t index) const { return values[At(group, index)]; }
    float Upper(std::size_t group, std::size_t index) const { return values[At(group, index) + 1]; }
    // Where in `values` a group's lower value at x[index] lies; its upper value follows.
    std::size_t At(std::size_t group, std::size_t index) const
    {
        return (index * groups.size() + group) * 2;
    }
};

// Where a graph drawn into a rectangle puts its plot, and the axes along it.
struct LineGraphPlot {
    CRect area;
    GraphAxis x;
    GraphAxis y;
};

class CLineGraph : public CPaintedWnd
{
public:
    // Takes the data over, shows every group and repaints. A large chart's curves are tens of
    // megabytes: move them in.
    void SetData(LineGraphData data);
    const LineGraphData& Data() const { return m_data; }
    // What the graph says while it has no curves to draw.
    void SetEmptyText(std::string_view text);

    // Shows or hides group `group`'s curves and mark, as a click on its legend entry does.
    void ShowGroup(std::size_t group, bool show);
    bool IsGroupShown(std::size_t group) const;

    // Draws the whole graph into `rect` of `dc`: legend, axes, grid, curves and marks.
    void Draw(CDC& dc, const CRect& rect) const override;
    // With the keyboard in the graph, a dotted frame shows the legend entry it is on.
    void DrawFocus(CDC& dc, const CRect& rect) const override;
    // Where Draw puts the plot; nothing while there are no curves or `rect` is too small.
    std::optional<LineGraphPlot> PlotIn(CDC& dc, const CRect& rect) const;
    // Where Draw puts the legend; nothing when it has none.
    std::optional<LegendLayout> LegendIn(CDC& dc, const CRect& rect) const;

    // The colour of group `group`'s lines (CurveLookOf).
    static COLORREF GroupColour(std::size_t group);

protected:
    void OnLButtonDown(UINT flags, CPoint point) override;
    // The arrow keys move between the legend's entries, Space hides or shows the one on.
    void OnKeyDown(UINT virtualKey, UINT repeatCount, UINT flags) override;
    void OnSetFocus(CWnd* oldFocus) override;
    void OnKillFocus(CWnd* newFocus) override;

private:
    struct Arrangement {
        LineGraphPlot plot;
        std::optional<LegendLayout> legend;
        std::optional<LOGFONT> font; // the DC's, from which the legend's are made
    };

    bool HasCurves() const;
    double YTop() const;
    // Whether any group shown has its mark between `low` and `high`.
    bool DrawsMarks(double low, double high) const;
    std::optional<Arrangement> Arrange(CDC& dc, const CRect& rect) const;
    std::optional<LOGFONT> FontOf(CDC& dc) const;
    void Describe();
    void DrawAxes(CDC& dc, const LineGraphPlot& plot) const;
    void DrawCurves(CDC& dc, const LineGraphPlot& plot) const;
    void DrawMarks(CDC& dc, const LineGraphPlot& plot) const;

    LineGraphData m_data;
    std::vector<bool> m_hidden;           // by group
    std::size_t m_keyboardGroup = 0;      // the legend entry the keyboard is on
    mutable std::optional<double> m_yTop; // the value the y axis reaches at least
    std::string m_emptyText;
};
