#pragma once

// A polyline cut into the dashes of a pattern. The platform's pens know one dash and one dot;
// a graph with many curves needs more patterns than that, so it draws the dashes itself.

#include "platform/Types.h"

#include <span>
#include <vector>

// The pieces of the polyline through `points` that the pattern `lengths` draws: lengths in pixels
// along the line, alternately drawn and left out, starting with a drawn one at the first point
// and going on round the corners (a dash that turns a corner keeps it). An empty pattern draws
// the line whole.
std::vector<std::vector<CPoint>> Dashes(std::span<const CPoint> points,
                                        std::span<const int> lengths);
