#pragma once

// The round distances that label a DistanceScale. Past its knee the scale gives equal steps to
// equal ratios, so the ticks are one series of ratios: 1, 2 and 5 times the powers of ten where
// their labels stand well apart, else the powers of ten, else every second or third of them.
// Near the camera, where the scale is linear, the series simply ends before it crowds the 0.

#include "controls/DistanceScale.h"
#include "platform/Types.h"

#include <span>
#include <string>
#include <vector>

class CDC;

struct DistanceTick {
    int x;
    std::string label; // in the user's number format: "0.5", "1,000"
    CRect box;         // the label's, centred under the tick
};

// Ticks from 0 to `end` along `scale`, their labels at `top` in the DC's font, from left to
// right. Every label lies between `left` and `right`, `spacing` or more from the next; the densest
// series whose labels all keep that spacing is chosen. A tick whose label would come within
// `spacing` of a box in `taken` is left out.
std::vector<DistanceTick> DistanceTicks(CDC& dc, const DistanceScale& scale, double end, int top,
                                        int left, int right, int spacing,
                                        std::span<const CRect> taken);
