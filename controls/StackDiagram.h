#pragma once

// A focus stack along the calculator's distance axis: every frame's sharp zone as a band, in
// alternating shades on two alternating rows, so that overlaps and gaps between neighbours show
// at a glance, with the frame numbers that have room; under them the zone wanted, thick on the
// axis, and the axis's round distances.

#include "controls/PaintedWnd.h"

#include <optional>
#include <string>
#include <vector>

struct StackDiagramZone {
    double nearLimit = 0.0; // > 0
    double farLimit = 0.0;  // not drawn when farIsInfinite
    bool farIsInfinite = false;
};

// A plan as the picture draws it: distances in one unit.
struct StackDiagramPicture {
    std::vector<StackDiagramZone> frames; // nearest first
    StackDiagramZone wanted;
    std::string description; // what a screen reader reads for the picture
};

class CStackDiagram : public CPaintedWnd
{
public:
    // What the picture shows without a plan.
    static constexpr std::string_view kEmptyHint = "Plan a stack to see its frames here.";

    // Shows `picture` from the next paint on; nothing shows the hint.
    void SetPicture(std::optional<StackDiagramPicture> picture);
    const std::optional<StackDiagramPicture>& Picture() const { return m_picture; }

    void Draw(CDC& dc, const CRect& area) const override;

private:
    std::optional<StackDiagramPicture> m_picture;
};
