#include "controls/StackDiagram.h"

#include "controls/ColourMix.h"
#include "controls/DistanceScale.h"
#include "controls/DistanceTicks.h"
#include "controls/PaletteColours.h"
#include "platform/draw/DC.h"

#include <algorithm>
#include <utility>

namespace
{

// The rows of the picture, top to bottom: the numbers of the frames on the upper band row, the
// two band rows, the numbers of those on the lower one, the axis with the zone wanted, and the
// axis's round distances.
struct Layout {
    CRect inner;
    int lineHeight;
    int upperNumbersRow;
    int upperBandTop;
    int lowerBandTop;
    int lowerNumbersRow;
    int axisY;
    int ticksRow;
    int axisLeft;
    int axisRight; // an open zone runs on to inner.right
};

Layout PictureLayout(const CRect& area, int lineHeight)
{
    Layout layout{};
    const int pad = lineHeight / 2;
    const int gap = lineHeight / 4;
    layout.inner = {area.left + pad, area.top + gap, area.right - pad, area.bottom - gap};
    layout.lineHeight = lineHeight;
    const int rowsHeight = 5 * lineHeight + 3 * gap;
    layout.upperNumbersRow = layout.inner.top + std::max(0, layout.inner.Height() - rowsHeight) / 2;
    layout.upperBandTop = layout.upperNumbersRow + lineHeight;
    layout.lowerBandTop = layout.upperBandTop + lineHeight;
    layout.lowerNumbersRow = layout.lowerBandTop + lineHeight;
    layout.axisY = layout.lowerNumbersRow + lineHeight + 2 * gap;
    layout.ticksRow = layout.axisY + gap;
    layout.axisLeft = layout.inner.left + lineHeight;
    layout.axisRight = layout.inner.right - lineHeight;
    return layout;
}

// The farthest finite distance the picture must show: a zone open to infinity starts at half the
// hyperfocal distance, so twice its start is where it was focused.
double FarthestDistance(const StackDiagramPicture& picture)
{
    const auto farthestOf = [](const StackDiagramZone& zone) {
        return zone.farIsInfinite ? 2.0 * zone.nearLimit : zone.farLimit;
    };
    double farthest = farthestOf(picture.wanted);
    for (const StackDiagramZone& frame : picture.frames)
        farthest = std::max(farthest, farthestOf(frame));
    return farthest;
}

// Where a zone lies across, however thin it is: never less than two pixels.
std::pair<int, int> ZoneColumns(const StackDiagramZone& zone, const DistanceScale& scale,
                                const Layout& layout)
{
    const int nearX = scale.X(zone.nearLimit);
    const int farX =
        zone.farIsInfinite ? layout.inner.right : std::max(scale.X(zone.farLimit), nearX + 2);
    return {nearX, farX};
}

// The bands, each closed by its limits' lines, and the numbers that stand clear of the number
// before them on the same row.
void DrawFrames(CDC& dc, const StackDiagramPicture& picture, const DistanceScale& scale,
                const Layout& layout, const PaletteColours& colours)
{
    const COLORREF shades[] = {colours.zone, MixColours(colours.zone, colours.background, 0.5)};
    const int bandTops[] = {layout.upperBandTop, layout.lowerBandTop};
    const int numberRows[] = {layout.upperNumbersRow, layout.lowerNumbersRow};
    int numbersEnd[] = {layout.inner.left - layout.lineHeight,
                        layout.inner.left - layout.lineHeight};
    const ScopedPen pen(dc, PS_SOLID, 1, colours.text);
    dc.SetTextColor(colours.text);
    for (std::size_t k = 0; k < picture.frames.size(); ++k) {
        const std::size_t row = k % 2;
        const auto [nearX, farX] = ZoneColumns(picture.frames[k], scale, layout);
        const int top = bandTops[row];
        const int bottom = top + layout.lineHeight - 1;
        dc.FillSolidRect({nearX, top, farX, bottom}, shades[row]);
        dc.Line({nearX, top}, {nearX, bottom});
        if (!picture.frames[k].farIsInfinite)
            dc.Line({farX, top}, {farX, bottom});

        const std::string number = std::to_string(k + 1);
        const CSize size = dc.GetTextExtent(number);
        const int left = std::clamp((nearX + farX - size.cx) / 2, layout.inner.left,
                                    layout.inner.right - size.cx);
        if (left < numbersEnd[row] + layout.lineHeight / 2)
            continue;
        CRect box{left, numberRows[row], left + size.cx, numberRows[row] + size.cy};
        dc.DrawText(number, &box, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
        numbersEnd[row] = box.right;
    }
}

// The axis, with the zone wanted drawn thick on it.
void DrawAxis(CDC& dc, const StackDiagramPicture& picture, const DistanceScale& scale,
              const Layout& layout, const PaletteColours& colours)
{
    {
        const ScopedPen thin(dc, PS_SOLID, 1, colours.ruler);
        dc.Line({layout.axisLeft, layout.axisY}, {layout.inner.right, layout.axisY});
    }
    const auto [nearX, farX] = ZoneColumns(picture.wanted, scale, layout);
    const int thickness = std::max(3, layout.lineHeight / 4);
    dc.FillSolidRect({nearX, layout.axisY - thickness + 1, farX, layout.axisY + 1}, colours.text);
}

void DrawRuler(CDC& dc, const Layout& layout, const DistanceScale& scale, double axisEnd,
               COLORREF colour)
{
    const std::vector<DistanceTick> ticks =
        DistanceTicks(dc, scale, axisEnd, layout.ticksRow, layout.inner.left, layout.inner.right,
                      2 * layout.lineHeight, {});
    dc.SetTextColor(colour);
    const ScopedPen pen(dc, PS_SOLID, 1, colour);
    for (const DistanceTick& tick : ticks) {
        dc.Line({tick.x, layout.axisY - layout.lineHeight / 4}, {tick.x, layout.axisY});
        CRect box = tick.box;
        dc.DrawText(tick.label, &box, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    }
}

} // namespace

void CStackDiagram::SetPicture(std::optional<StackDiagramPicture> picture)
{
    m_picture = std::move(picture);
    SetAccessibleDescription(m_picture ? m_picture->description : std::string(kEmptyHint));
    Invalidate();
}

void CStackDiagram::Draw(CDC& dc, const CRect& area) const
{
    const PaletteColours colours = BeginDiagram(dc, area);
    if (!m_picture || m_picture->frames.empty()) {
        dc.SetTextColor(colours.quiet);
        CRect box = area;
        dc.DrawText(kEmptyHint, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        return;
    }
    const StackDiagramPicture& picture = *m_picture;
    const Layout layout = PictureLayout(area, dc.GetTextExtent("0").cy);
    // The axis runs a quarter past the farthest distance, as the calculator's; its knee at the
    // zone's start leaves the camera's end short and the frames the room.
    const double axisEnd = FarthestDistance(picture) * 1.25;
    const DistanceScale scale(picture.wanted.nearLimit, axisEnd, layout.axisLeft, layout.axisRight);
    DrawFrames(dc, picture, scale, layout, colours);
    DrawAxis(dc, picture, scale, layout, colours);
    DrawRuler(dc, layout, scale, axisEnd, colours.ruler);
}
