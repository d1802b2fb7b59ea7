#pragma once

// How a graph tells its groups of curves apart: by colour and by dash pattern. Nine colours of
// distinct hues, each at least 3:1 against a white and a near-black window, so one set serves light
// and dark desktops; the first nine groups draw solid lines in them, the next nine dashed, then
// dotted, then dash-dotted. That is 36 looks, no two alike, as many as there are f-stops; further
// groups take them again.

#include "platform/Types.h"

#include <cstddef>
#include <span>

class CDC;

enum class DashPattern { Solid, Dashed, Dotted, DashDotted };

struct CurveLook {
    COLORREF colour;
    DashPattern dashes;
    friend bool operator==(const CurveLook&, const CurveLook&) = default;
};

inline constexpr std::size_t kDistinctCurveLooks = 36;

// The width of a curve, and of its line in the legend, in pixels.
inline constexpr int kCurveWidth = 2;

CurveLook CurveLookOf(std::size_t group);

// The pattern's lengths for DashedLine's Dashes, at kCurveWidth: the pen's square ends lengthen
// each dash by a pixel at both ends, so the gaps are set wider than they show.
std::span<const int> DashLengths(DashPattern pattern);

// The polyline through `points` in `look`'s colour and dashes, `width` wide.
void DrawCurve(CDC& dc, std::span<const CPoint> points, const CurveLook& look, int width);
