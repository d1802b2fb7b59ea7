#pragma once

#include "optics/FStopEntry.h"

#include <array>

namespace optics
{

// The calculator's aperture list: whole stops from f/1 to f/64.
extern const std::array<FStopEntry, 14> CalculatorFStops;

} // namespace optics
