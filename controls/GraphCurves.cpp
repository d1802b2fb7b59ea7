#include "controls/GraphCurves.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

// A point in pixels, before it is rounded to whole ones.
struct PixelPoint {
    double x;
    double y;
};

CPoint Rounded(PixelPoint point)
{
    return {static_cast<int>(std::lround(point.x)), static_cast<int>(std::lround(point.y))};
}

// Where the curve between an (x, y) inside the plot and one above it crosses the top edge. An
// infinite value is reached at its own sample.
PixelPoint TopCrossing(double insideX, double insideY, double aboveX, double aboveY,
                       const GraphAxis& xAxis, const GraphAxis& yAxis)
{
    const double crossingX =
        std::isinf(aboveY)
            ? aboveX
            : insideX + (yAxis.High() - insideY) / (aboveY - insideY) * (aboveX - insideX);
    return {xAxis.PixelOf(crossingX), static_cast<double>(yAxis.HighPixel())};
}

// The points of a run, left to right, without those that a straight line between the points kept
// passes within half a pixel of. Rounded one by one, a gently sloping curve would climb in steps
// of whole pixels, which a display of twice the pixels shows; a line drawn between points further
// apart is smooth. Each point kept narrows the slopes a line from the last kept one may take to
// pass them all (the cone of those slopes); the point before the first that leaves the cone is
// kept next.
std::vector<CPoint> Smoothed(std::span<const PixelPoint> points)
{
    constexpr double kTolerance = 0.5;
    std::vector<CPoint> kept;
    if (points.empty())
        return kept;
    std::size_t from = 0;
    kept.push_back(Rounded(points[from]));
    double lowest = -std::numeric_limits<double>::infinity();
    double highest = std::numeric_limits<double>::infinity();
    for (std::size_t k = 1; k < points.size(); ++k) {
        double across = points[k].x - points[from].x;
        double rise = points[k].y - points[from].y;
        const bool inCone = across > 0.0 && lowest * across <= rise && rise <= highest * across;
        if (!inCone && k - 1 > from) {
            from = k - 1;
            kept.push_back(Rounded(points[from]));
            lowest = -std::numeric_limits<double>::infinity();
            highest = std::numeric_limits<double>::infinity();
            across = points[k].x - points[from].x;
            rise = points[k].y - points[from].y;
        }
        if (across > 0.0) {
            lowest = std::max(lowest, (rise - kTolerance) / across);
            highest = std::min(highest, (rise + kTolerance) / across);
        }
    }
    if (from + 1 < points.size())
        kept.push_back(Rounded(points.back()));
    return kept;
}

} // namespace

std::vector<GraphRun> CurveRuns(std::span<const double> x, CurveValues y,
                                std::span<const std::size_t> drawn, const GraphAxis& xAxis,
                                const GraphAxis& yAxis)
{
    std::vector<GraphRun> runs;
    std::vector<PixelPoint> run;
    const auto endRun = [&runs, &run](bool leavesAtTop) {
        if (!run.empty())
            runs.push_back({Smoothed(run), leavesAtTop});
        run.clear();
    };
    bool havePrevious = false;
    double previousX = 0.0;
    double previousY = 0.0;
    for (const std::size_t sample : drawn) {
        const double sampleX = x[sample];
        const double sampleY = y[sample];
        if (std::isnan(sampleY)) {
            endRun(false);
            havePrevious = false;
            continue;
        }
        const bool above = sampleY > yAxis.High();
        const bool previousAbove = havePrevious && previousY > yAxis.High();
        if (above && !run.empty()) {
            run.push_back(TopCrossing(previousX, previousY, sampleX, sampleY, xAxis, yAxis));
            endRun(true);
        } else if (!above) {
            if (previousAbove)
                run.push_back(TopCrossing(sampleX, sampleY, previousX, previousY, xAxis, yAxis));
            run.push_back({xAxis.PixelOf(sampleX), yAxis.PixelOf(std::max(sampleY, yAxis.Low()))});
        }
        havePrevious = true;
        previousX = sampleX;
        previousY = sampleY;
    }
    endRun(false);
    return runs;
}
