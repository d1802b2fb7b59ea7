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

// One selected f-stop: its limits at each of the chart's distances, in row order.
struct DofCurve {
    std::string label; // "f/8", as the chart's headings name it
    std::vector<float> nearLimits;
    std::vector<float> farLimits; // +infinity where the far limit lies at infinity
    double hyperfocal = 0.0;      // the closing row's value
};

struct DofCurves {
    std::vector<double> distances; // of the rows, as their texts read, in row order
    std::vector<DofCurve> fStops;  // in the chart's column order

    // Stores one f-stop's limits at one row; `farLimit` may be +infinity. Called for every cell
    // of the largest charts, so it is inline.
    void SetLimits(std::size_t row, std::size_t fStop, double nearLimit, double farLimit)
    {
        // A float keeps six digits, finer than a graph's pixels, in half the room of a double.
        DofCurve& curve = fStops[fStop];
        curve.nearLimits[row] = static_cast<float>(nearLimit);
        curve.farLimits[row] = static_cast<float>(farLimit);
    }
};

// Curves for `distanceCount` rows of the f-stops, whose hyperfocal distances (in the chart's
// unit) are given in the same order; every row still to be filled, in any order.
DofCurves MakeDofCurves(std::size_t distanceCount, std::span<const FStopEntry> fStops,
                        std::span<const double> hyperfocals);

} // namespace charts
