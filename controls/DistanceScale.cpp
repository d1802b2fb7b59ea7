/*
 * Maps distances to pixel columns: with knee 1 and end 99, distance 9 gives ln 10 / ln 100,
 * halfway along the axis.
 */
#include "controls/DistanceScale.h"

#include <algorithm>
#include <cmath>

DistanceScale::DistanceScale(double knee, double end, int left, int right)
    : m_knee(knee), m_logEnd(std::log1p(end / knee)), m_left(left), m_right(right)
{
}

int DistanceScale::X(double distance) const
{
    const double fraction = std::clamp(std::log1p(distance / m_knee) / m_logEnd, 0.0, 1.0);
    return m_left + static_cast<int>(std::lround(fraction * (m_right - m_left)));
}
