#pragma once

// The stops a lens's aperture ring or a camera's dial offers: whole stops (the calculator's
// classic list), or the half and third stops cameras of the last decades set. Every stop carries
// its exact f-number, so a calculation at "f/7.1" uses 2^(17/6), not 7.1.

#include "optics/FStopEntry.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace optics
{

enum class ApertureSteps : int { Whole = 0, Half = 1, Third = 2 };

// The steps' names as the menu, the remembered choices and 'plan --stops' write them.
inline constexpr std::array<std::string_view, 3> kApertureStepNames = {"whole", "half", "third"};

// The stops from f/1 to f/64 in `steps`. Whole stops are the calculator's list.
std::span<const FStopEntry> StopsFor(ApertureSteps steps);

// The stops of `stops` a lens whose widest stop is `widestFNumber` can set: from the first whose
// marked value (its label) is at least the lens's, so an f/2.8 lens starts at "f/2.8", whose
// exact f-number is 2.828427. A widest f-number of 0 (unknown) keeps every stop; one past the
// last stop keeps the last.
std::span<const FStopEntry> StopsFrom(std::span<const FStopEntry> stops, double widestFNumber);

// The place of the stop labelled exactly `label` ("f/5" is not "f/5.6"); nothing when `stops`
// has none.
std::optional<std::size_t> FindStop(std::span<const FStopEntry> stops, std::string_view label);

} // namespace optics
