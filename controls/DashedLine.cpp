/*
 * Walks a polyline segment by segment while stepping through the pattern's lengths. The current
 * phase, what is left of it and whether a dash is open outlive each segment, which carries the
 * pattern round corners.
 */
#include "controls/DashedLine.h"

#include <algorithm>
#include <cmath>

namespace
{

CPoint Between(CPoint from, CPoint to, double share)
{
    return {static_cast<int>(std::lround(from.x + (to.x - from.x) * share)),
            static_cast<int>(std::lround(from.y + (to.y - from.y) * share))};
}

} // namespace

std::vector<std::vector<CPoint>> Dashes(std::span<const CPoint> points,
                                        std::span<const int> lengths)
{
    // Also keeps lengths[0] below valid.
    if (lengths.empty())
        return {{points.begin(), points.end()}};
    std::vector<std::vector<CPoint>> dashes;
    std::size_t phase = 0; // even phases draw
    double phaseLeft = lengths[0];
    bool inDash = false;
    for (std::size_t k = 1; k < points.size(); ++k) {
        const CPoint from = points[k - 1];
        const CPoint to = points[k];
        const double length = std::hypot(to.x - from.x, to.y - from.y);
        double along = 0.0;
        // A segment of no length skips this loop, so nothing divides by zero.
        while (along < length) {
            if (phase % 2 == 0 && !inDash) {
                dashes.push_back({Between(from, to, along / length)});
                inDash = true;
            }
            const double step = std::min(phaseLeft, length - along);
            along += step;
            phaseLeft -= step;
            // With lengths 6, 6 and a 10-pixel segment, the dash ends at 6 and the gap has 2 left
            // for the next segment.
            if (phaseLeft > 0.0)
                break; // the phase goes on into the next segment
            if (inDash) {
                dashes.back().push_back(Between(from, to, along / length));
                inDash = false;
            }
            phase = (phase + 1) % lengths.size();
            phaseLeft = lengths[phase];
        }
        // An open dash takes the corner as a point.
        if (inDash)
            dashes.back().push_back(to);
    }
    return dashes;
}
