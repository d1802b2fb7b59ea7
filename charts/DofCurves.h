#pragma once

// The numbers behind a depth-of-field chart's Near and Far columns, for drawing the chart as a
// graph: in the chart's unit, the very values its cells were formatted from. BuildDofTable fills
// them in the pass that writes the cells, as reading millions of cell texts back would cost more
// than writing them.

#include "charts/FStopTable.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace charts
{

// One selected f-stop, in the chart's column order.
struct DofStop {
    std::string label;       // "f/8", as the chart's headings name it
    double hyperfocal = 0.0; // the closing row's value
};

struct DofCurves {
    std::vector<double> distances; // of the rows, as their texts read, in row order
    std::vector<DofStop> fStops;
    // Row by row, each f-stop's near and far limit side by side: the order in which the chart's
    // pass computes them, so that it writes them one after the other. A far limit at infinity is
    // +infinity. A float keeps six digits, finer than a graph's pixels, in half a double's room.
    std::vector<float> limits;

    float NearLimit(std::size_t row, std::size_t fStop) const
    {
        return limits[(row * fStops.size() + fStop) * 2];
    }
    float FarLimit(std::size_t row, std::size_t fStop) const
    {
        return limits[(row * fStops.size() + fStop) * 2 + 1];
    }
};

// Curves for `distanceCount` rows of the f-stops, whose hyperfocal distances (in the chart's
// unit) are given in the same order; every row still to be filled, in any order.
DofCurves MakeDofCurves(std::size_t distanceCount, std::span<const FStopEntry> fStops,
                        std::span<const double> hyperfocals);

} // namespace charts
