/*
 * Turns a group number into a colour and dash pattern and paints a curve with them. DrawCurve has
 * the polyline cut into pieces by Dashes and strokes each one with a solid pen, so the pattern
 * comes from the geometry and not from the pen.
 */
#include "controls/CurveLooks.h"

#include "controls/DashedLine.h"
#include "platform/draw/DC.h"

#include <array>

namespace
{

// Mid-light colours: blue, orange, green, pink, violet, teal, red, ochre, brown.
constexpr std::array kColours = {
    RGB(58, 123, 213), RGB(220, 120, 0), RGB(46, 158, 71),  RGB(217, 74, 154), RGB(142, 107, 216),
    RGB(30, 154, 168), RGB(224, 75, 63), RGB(168, 138, 26), RGB(176, 112, 80),
};

constexpr std::array kPatterns = {DashPattern::Solid, DashPattern::Dashed, DashPattern::Dotted,
                                  DashPattern::DashDotted};

static_assert(kColours.size() * kPatterns.size() == kDistinctCurveLooks);

// With a pixel added at each end, 6 and 6 show as 8 drawn and 4 bare.
constexpr std::array kDashed = {6, 6};
constexpr std::array kDotted = {1, 5};
constexpr std::array kDashDotted = {8, 5, 1, 5};

} // namespace

CurveLook CurveLookOf(std::size_t group)
{
    // Colour changes fastest: group 12 gets colour 12 % 9 = 3 and pattern 12 / 9 = 1, dashed pink.
    return {kColours[group % kColours.size()],
            kPatterns[(group / kColours.size()) % kPatterns.size()]};
}

std::span<const int> DashLengths(DashPattern pattern)
{
    switch (pattern) {
    case DashPattern::Dashed:
        return kDashed;
    case DashPattern::Dotted:
        return kDotted;
    case DashPattern::DashDotted:
        return kDashDotted;
    case DashPattern::Solid:
        break;
    }
    // Empty lengths make Dashes return the line in one piece.
    return {};
}

void DrawCurve(CDC& dc, std::span<const CPoint> points, const CurveLook& look, int width)
{
    const ScopedPen pen(dc, PS_SOLID, width, look.colour);
    for (const std::vector<CPoint>& dash : Dashes(points, DashLengths(look.dashes)))
        dc.Polyline(dash.data(), static_cast<int>(dash.size()));
}
