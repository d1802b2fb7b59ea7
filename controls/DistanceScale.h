#pragma once

// Where a distance from the camera lies along a drawn axis: linear near the camera, logarithmic
// beyond a knee distance. A subject a few metres away and a hyperfocal distance a hundred times
// farther both stay readable, the sharp zone keeps the proportions a photographer judges by eye
// (twice as far is always the same step once past the knee), and the camera end keeps room for
// close-ups.
//
// x(d) = left + (right - left) * ln(1 + d / knee) / ln(1 + end / knee)

class DistanceScale
{
public:
    // Distances from 0 to `end` (both > 0, in one unit) over the pixels `left` to `right`.
    DistanceScale(double knee, double end, int left, int right);

    // The pixel column of `distance`; 0 gives `left`, `end` and beyond (infinity too) `right`.
    int X(double distance) const;

private:
    double m_knee;
    double m_logEnd;
    int m_left;
    int m_right;
};
