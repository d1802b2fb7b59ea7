/*
 * Sizes the arrays for a chart's curves up front, so rows can be filled by index in any order.
 */
#include "charts/DofCurves.h"

#include <cassert>

namespace charts
{

DofCurves MakeDofCurves(std::size_t distanceCount, std::span<const FStopEntry> fStops,
                        std::span<const double> hyperfocals)
{
    assert(fStops.size() == hyperfocals.size());
    DofCurves curves;
    curves.distances.resize(distanceCount);
    curves.fStops.reserve(fStops.size());
    for (std::size_t k = 0; k < fStops.size(); ++k)
        curves.fStops.push_back({std::string(fStops[k].label), hyperfocals[k]});
    // Two per f-stop and row: 3 rows of 4 f-stops take 24.
    curves.limits.resize(distanceCount * fStops.size() * 2);
    return curves;
}

} // namespace charts
