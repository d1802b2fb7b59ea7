#include "controls/GraphCurves.h"

#include <algorithm>
#include <cmath>
#include <utility>

std::vector<std::size_t> FirstSampleOfEachColumn(std::span<const double> x, const GraphAxis& axis)
{
    std::vector<std::size_t> drawn;
    auto from = x.begin();
    for (int column = axis.LowPixel(); column <= axis.HighPixel(); ++column) {
        // A column holds the values that round to its pixel.
        const double columnEnd = axis.ValueAt(column + 0.5);
        const auto sample = std::lower_bound(from, x.end(), axis.ValueAt(column - 0.5));
        if (sample == x.end())
            break;
        if (*sample < columnEnd) {
            drawn.push_back(static_cast<std::size_t>(sample - x.begin()));
            from = sample + 1;
        }
    }
    return drawn;
}

namespace
{

CPoint PointAt(double pixelX, double pixelY)
{
    return {static_cast<int>(std::lround(pixelX)), static_cast<int>(std::lround(pixelY))};
}

// Where the curve between an (x, y) inside the plot and one above it crosses the top edge. An
// infinite value is reached at its own sample.
CPoint TopCrossing(double insideX, double insideY, double aboveX, double aboveY,
                   const GraphAxis& xAxis, const GraphAxis& yAxis)
{
    const double crossingX =
        std::isinf(aboveY)
            ? aboveX
            : insideX + (yAxis.High() - insideY) / (aboveY - insideY) * (aboveX - insideX);
    return PointAt(xAxis.PixelOf(crossingX), yAxis.HighPixel());
}

} // namespace

std::vector<GraphRun> CurveRuns(std::span<const double> x, std::span<const float> y,
                                std::span<const std::size_t> drawn, const GraphAxis& xAxis,
                                const GraphAxis& yAxis)
{
    std::vector<GraphRun> runs;
    GraphRun run;
    const auto endRun = [&runs, &run] {
        if (!run.points.empty())
            runs.push_back(std::exchange(run, {}));
    };
    bool havePrevious = false;
    double previousX = 0.0;
    double previousY = 0.0;
    for (const std::size_t sample : drawn) {
        const double sampleX = x[sample];
        const double sampleY = y[sample];
        if (std::isnan(sampleY)) {
            endRun();
            havePrevious = false;
            continue;
        }
        const bool above = sampleY > yAxis.High();
        const bool previousAbove = havePrevious && previousY > yAxis.High();
        if (above && !run.points.empty()) {
            run.points.push_back(TopCrossing(previousX, previousY, sampleX, sampleY, xAxis, yAxis));
            run.leavesAtTop = true;
            endRun();
        } else if (!above) {
            if (previousAbove)
                run.points.push_back(
                    TopCrossing(sampleX, sampleY, previousX, previousY, xAxis, yAxis));
            run.points.push_back(
                PointAt(xAxis.PixelOf(sampleX), yAxis.PixelOf(std::max(sampleY, yAxis.Low()))));
        }
        havePrevious = true;
        previousX = sampleX;
        previousY = sampleY;
    }
    endRun();
    return runs;
}
