#pragma once

// From a curve's values to the polylines that draw it in a plot. A curve is sampled at most once
// per pixel column, so one of 100,000 values draws as fast as one of 500, and it is cut where it
// rises above the plot: it runs to the top edge and stops there.

#include "controls/GraphAxis.h"
#include "platform/Types.h"

#include <cstddef>
#include <span>
#include <vector>

// The samples of an ascending series `x` that a graph draws: the first one in each pixel column
// of `axis`, whose pixels grow with its values, in order.
std::vector<std::size_t> FirstSampleOfEachColumn(std::span<const double> x, const GraphAxis& axis);

// One curve's values among others stored side by side: the value at sample i is first[i × stride].
struct CurveValues {
    const float* first;
    std::size_t stride;

    float operator[](std::size_t sample) const { return first[sample * stride]; }
};

// A piece of a curve drawn without a break.
struct GraphRun {
    std::vector<CPoint> points;
    bool leavesAtTop = false; // its last point is where the curve rises above the plot
};

// The runs that draw the values `y` at the samples `drawn` of `x`. Values below the y axis are
// drawn on its bottom edge; values above its top, +infinity too, are not drawn: the curve leaves
// the plot at the top edge (between the samples, where both are finite) and comes back there.
// A NaN value breaks the curve. A run leaves out the samples that the straight line between its
// neighbouring points passes within half a pixel of.
std::vector<GraphRun> CurveRuns(std::span<const double> x, CurveValues y,
                                std::span<const std::size_t> drawn, const GraphAxis& xAxis,
                                const GraphAxis& yAxis);
