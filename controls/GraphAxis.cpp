/*
 * Maps values to pixels and back by linear interpolation, and picks, lists and labels round ticks.
 */
#include "controls/GraphAxis.h"

#include "text/ClassicNumberText.h"
#include "text/LocalNumberFormat.h"

#include <algorithm>
#include <cassert>
#include <cmath>

GraphAxis::GraphAxis(double low, double high, int lowPixel, int highPixel, double tickStep)
    : m_low(low), m_high(high), m_lowPixel(lowPixel), m_highPixel(highPixel), m_tickStep(tickStep)
{
    assert(high > low && tickStep > 0.0);
}

double GraphAxis::PixelOf(double value) const
{
    // A smaller high pixel makes the last factor negative, so values grow upwards: 2.5 on 0 to 10
    // over pixels 200 to 100 lies at 175.
    return m_lowPixel + (value - m_low) / (m_high - m_low) * (m_highPixel - m_lowPixel);
}

double GraphAxis::ValueAt(double pixel) const
{
    return m_low + (pixel - m_lowPixel) / (m_highPixel - m_lowPixel) * (m_high - m_low);
}

std::vector<double> GraphAxis::Ticks() const
{
    std::vector<double> ticks;
    // A multiple a rounding error short of an end still counts.
    const double slack = m_tickStep * 1e-9;
    // Multiplying a counter keeps rounding errors from adding up from tick to tick.
    for (double multiple = std::ceil((m_low - slack) / m_tickStep);
         multiple * m_tickStep <= m_high + slack; ++multiple)
        ticks.push_back(multiple * m_tickStep);
    return ticks;
}

std::string GraphAxis::TickLabel(double value) const
{
    return ::TickLabel(value, m_tickStep);
}

double RoundTickStep(double span, int maxSteps)
{
    // The span must be positive for the logarithm; 100 in 4 steps gives 25, power 10, and 50 as
    // the first factor to reach it.
    const double rough = span / std::max(maxSteps, 1);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough)
            return factor * power;
    }
    return 10.0 * power;
}

std::string TickLabel(double value, double tickStep)
{
    // Step 0.5 has a logarithm near -0.3, floored to -1: one decimal. The 1e-9 guards exact powers
    // of ten against rounding just below a whole number.
    const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(tickStep) + 1e-9)));
    // -0.0 would read "-0".
    const double shown = value == 0.0 ? 0.0 : value;
    return text::FormatLocalNumber(text::FormatFixed(shown, decimals), decimals);
}
