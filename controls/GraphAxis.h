#pragma once

// One axis of a graph: the values it spans, the pixels it covers, and ticks at round steps.

#include <string>
#include <vector>

class GraphAxis
{
public:
    // `low` lies at pixel `lowPixel` and `high` at `highPixel`, which is the smaller one on an
    // axis that goes up the screen; ticks every `tickStep`. `high` must exceed `low`.
    GraphAxis(double low, double high, int lowPixel, int highPixel, double tickStep);

    double Low() const { return m_low; }
    double High() const { return m_high; }
    int LowPixel() const { return m_lowPixel; }
    int HighPixel() const { return m_highPixel; }

    // Where `value` lies, also beyond the axis's ends.
    double PixelOf(double value) const;
    double ValueAt(double pixel) const;

    // The multiples of the tick step from low to high, ends included where they are multiples.
    std::vector<double> Ticks() const;
    // A tick's label in the user's number format, with as many decimals as the tick step needs:
    // steps of 0.5 give "2.5", steps of 20 give "1,240".
    std::string TickLabel(double value) const;

private:
    double m_low;
    double m_high;
    int m_lowPixel;
    int m_highPixel;
    double m_tickStep;
};

// The distance between ticks: 1, 2 or 5 times a power of ten, the smallest that cuts `span` into
// at most `maxSteps` steps. RoundTickStep(100, 4) == 50.
double RoundTickStep(double span, int maxSteps);

// The label of `value` on an axis whose ticks are `tickStep` apart (GraphAxis::TickLabel).
std::string TickLabel(double value, double tickStep);
