#include "controls/DofDiagram.h"

#include "controls/DistanceScale.h"
#include "controls/DistanceTicks.h"
#include "controls/PaletteColours.h"
#include "controls/TextFlow.h"
#include "platform/draw/DC.h"

#include <algorithm>
#include <span>
#include <utility>

namespace
{

// The rows of the picture, top to bottom, and the axis across it.
struct Layout {
    CRect inner;
    int lineHeight;
    int gap;
    int hyperfocalRow;
    int subjectRow; // the hyperfocal row too, when both labels fit on one line apart
    int zoneTop;
    int zoneBottom; // the axis
    int limitsRow;  // the near and far labels, and the axis's round distances
    int noteTop;
    int axisLeft;  // the camera stands left of it
    int axisRight; // an open zone's arrow runs on to inner.right
};

// The area inside the frame and the axis across it; the rows follow once the labels are measured.
Layout FrameLayout(const CRect& area, int lineHeight)
{
    Layout layout{};
    const int pad = lineHeight / 2;
    layout.gap = lineHeight / 4;
    layout.inner = {area.left + pad, area.top + layout.gap, area.right - pad,
                    area.bottom - layout.gap};
    layout.lineHeight = lineHeight;
    layout.axisLeft = layout.inner.left + lineHeight * 3 / 2;
    layout.axisRight = layout.inner.right - lineHeight;
    return layout;
}

// The rows stand in the middle of the inner area, with the note's `noteHeight` below them.
void PlaceRows(Layout& layout, bool marksShareARow, int noteHeight)
{
    const int lineHeight = layout.lineHeight;
    const int markRows = marksShareARow ? 1 : 2;
    const int rowsHeight = (markRows + 1) * lineHeight + lineHeight * 3 / 2 + 3 * layout.gap;
    layout.hyperfocalRow =
        layout.inner.top + std::max(0, layout.inner.Height() - rowsHeight - noteHeight) / 2;
    layout.subjectRow = layout.hyperfocalRow + (markRows - 1) * lineHeight;
    layout.zoneTop = layout.subjectRow + lineHeight + layout.gap;
    layout.zoneBottom = layout.zoneTop + lineHeight * 3 / 2;
    layout.limitsRow = layout.zoneBottom + layout.gap;
    layout.noteTop = layout.limitsRow + lineHeight + layout.gap;
}

// Where the marks stand on the axis.
struct MarkColumns {
    int nearX;
    int farX;
    int subjectX;
    int hyperfocalX;
};

// Where `text` goes on one line from `left`, moved sideways as little as needed to stay inside
// `inner`.
CRect LabelBox(CDC& dc, std::string_view text, int left, int top, const CRect& inner)
{
    const CSize size = dc.GetTextExtent(text);
    left = std::max(inner.left, std::min(left, inner.right - size.cx));
    return {left, top, left + size.cx, top + size.cy};
}

CRect CentredLabelBox(CDC& dc, std::string_view text, int x, int top, const CRect& inner)
{
    return LabelBox(dc, text, x - dc.GetTextExtent(text).cx / 2, top, inner);
}

void DrawLabel(CDC& dc, std::string_view text, CRect box)
{
    dc.DrawText(text, &box, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
}

// A label over the marks' lines: the lines that would cross it stop `margin` short of its sides.
void DrawLabelOverLines(CDC& dc, std::string_view text, const CRect& box, int margin,
                        COLORREF background)
{
    dc.FillSolidRect({box.left - margin, box.top, box.right + margin, box.bottom}, background);
    DrawLabel(dc, text, box);
}

bool Apart(const CRect& a, const CRect& b, int spacing)
{
    return a.right + spacing <= b.left || b.right + spacing <= a.left;
}

// The near label ends short of its limit and the far label starts past its own (or at the end, for
// infinity); both stay inside and apart, the near one moving right only where the edge makes it.
std::pair<CRect, CRect> LimitLabelBoxes(CDC& dc, const DofDiagramPicture& picture,
                                        const MarkColumns& marks, const Layout& layout)
{
    const int gap = layout.lineHeight / 2;
    const int top = layout.limitsRow;
    const int nearWidth = dc.GetTextExtent(picture.nearLabel).cx;
    const int farWidth = dc.GetTextExtent(picture.farLabel).cx;
    const int lastFarLeft = layout.inner.right - farWidth;
    int farLeft = picture.farIsInfinite ? lastFarLeft : std::min(marks.farX + gap / 2, lastFarLeft);
    int nearRight = std::min(marks.nearX - gap / 2, farLeft - gap);
    if (nearRight - nearWidth < layout.inner.left) {
        nearRight = layout.inner.left + nearWidth;
        farLeft = std::max(farLeft, nearRight + gap);
    }
    return {{nearRight - nearWidth, top, nearRight, top + dc.GetTextExtent("0").cy},
            {farLeft, top, farLeft + farWidth, top + dc.GetTextExtent("0").cy}};
}

// The depth stands in the zone's band beside the zone, past the far limit where there is room,
// else before the near limit.
CRect DepthLabelBox(CDC& dc, std::string_view text, const MarkColumns& marks, const Layout& layout)
{
    const CSize size = dc.GetTextExtent(text);
    const int clearance = layout.lineHeight / 2;
    int left = marks.farX + clearance;
    if (left + size.cx > layout.inner.right)
        left = std::max(layout.axisLeft, marks.nearX - clearance - size.cx);
    const int top = (layout.zoneTop + layout.zoneBottom - size.cy) / 2;
    return {left, top, left + size.cx, top + size.cy};
}

// A small camera at the axis's start: a body and, towards the subject, its lens.
void DrawCamera(CDC& dc, const Layout& layout, COLORREF colour)
{
    const int unit = layout.lineHeight / 4;
    const int left = layout.inner.left;
    const int body = left + 3 * unit;
    dc.FillSolidRect({left, layout.zoneTop, body, layout.zoneBottom}, colour);
    dc.FillSolidRect({body, layout.zoneTop + unit, body + 2 * unit, layout.zoneBottom - unit},
                     colour);
}

// The sharp zone on the axis, closed at a finite far limit and open with an arrow at infinity.
void DrawZone(CDC& dc, const Layout& layout, const MarkColumns& marks, bool farIsInfinite,
              const PaletteColours& colours)
{
    dc.FillSolidRect({marks.nearX, layout.zoneTop, marks.farX, layout.zoneBottom}, colours.zone);
    const ScopedPen solid(dc, PS_SOLID, 1, colours.text);
    dc.Line({marks.nearX, layout.zoneTop}, {marks.nearX, layout.zoneBottom});
    if (farIsInfinite) {
        const int zoneMiddle = (layout.zoneTop + layout.zoneBottom) / 2;
        const CPoint arrow[] = {{layout.axisRight, layout.zoneTop},
                                {layout.inner.right - 1, zoneMiddle},
                                {layout.axisRight, layout.zoneBottom}};
        dc.Polyline(arrow, 3);
    } else {
        dc.Line({marks.farX, layout.zoneTop}, {marks.farX, layout.zoneBottom});
    }
    dc.Line({layout.axisLeft, layout.zoneBottom},
            {farIsInfinite ? layout.inner.right : layout.axisRight, layout.zoneBottom});
}

// The subject's mark, bold, and the hyperfocal distance's, dashed, from under their labels down
// to the axis.
void DrawMarkLines(CDC& dc, const Layout& layout, const MarkColumns& marks, COLORREF colour)
{
    {
        const ScopedPen bold(dc, PS_SOLID, 2, colour);
        dc.Line({marks.subjectX, layout.subjectRow + layout.lineHeight},
                {marks.subjectX, layout.zoneBottom});
    }
    const ScopedPen dashed(dc, PS_DASH, 1, colour);
    dc.Line({marks.hyperfocalX, layout.hyperfocalRow + layout.lineHeight},
            {marks.hyperfocalX, layout.zoneBottom});
}

// The axis's round distances, clear of the limits' labels in their row.
void DrawRuler(CDC& dc, const Layout& layout, const DistanceScale& scale, double axisEnd,
               std::span<const CRect> limitBoxes, COLORREF colour)
{
    const std::vector<DistanceTick> ticks =
        DistanceTicks(dc, scale, axisEnd, layout.limitsRow, layout.inner.left, layout.inner.right,
                      2 * layout.lineHeight, limitBoxes);
    dc.SetTextColor(colour);
    const ScopedPen pen(dc, PS_SOLID, 1, colour);
    for (const DistanceTick& tick : ticks) {
        // Up from the axis: below it the labels stand close.
        dc.Line({tick.x, layout.zoneBottom - layout.gap}, {tick.x, layout.zoneBottom});
        DrawLabel(dc, tick.label, tick.box);
    }
}

// The knee sits below the nearest mark, so every mark lies where ratios read evenly; the axis
// runs a quarter past the farthest finite mark.
double AxisEnd(const DofDiagramPicture& picture)
{
    const double farthest = std::max(picture.farIsInfinite ? picture.subject : picture.farLimit,
                                     std::max(picture.subject, picture.hyperfocal));
    return farthest * 1.25;
}

MarkColumns MarksOn(const DofDiagramPicture& picture, const DistanceScale& scale,
                    const Layout& layout)
{
    MarkColumns marks{scale.X(picture.nearLimit), 0, scale.X(picture.subject),
                      scale.X(picture.hyperfocal)};
    // However thin, the zone stays visible.
    marks.farX = picture.farIsInfinite ? layout.axisRight
                                       : std::max(scale.X(picture.farLimit), marks.nearX + 2);
    return marks;
}

// The subject's and the hyperfocal distance's labels share a line where they stand apart.
bool MarksShareARow(CDC& dc, const DofDiagramPicture& picture, const MarkColumns& marks,
                    const Layout& layout)
{
    return Apart(CentredLabelBox(dc, picture.hyperfocalLabel, marks.hyperfocalX, 0, layout.inner),
                 CentredLabelBox(dc, picture.subjectLabel, marks.subjectX, 0, layout.inner),
                 layout.lineHeight / 2);
}

// On two lines the upper label's mark runs down past the lower label.
void DrawMarkLabels(CDC& dc, const DofDiagramPicture& picture, const MarkColumns& marks,
                    const Layout& layout, COLORREF background)
{
    DrawLabel(dc, picture.hyperfocalLabel,
              CentredLabelBox(dc, picture.hyperfocalLabel, marks.hyperfocalX, layout.hyperfocalRow,
                              layout.inner));
    DrawLabelOverLines(
        dc, picture.subjectLabel,
        CentredLabelBox(dc, picture.subjectLabel, marks.subjectX, layout.subjectRow, layout.inner),
        0, background);
}

// The near and far labels, and the depth where the zone is too narrow to show it; their boxes.
std::pair<CRect, CRect> DrawLimitLabels(CDC& dc, const DofDiagramPicture& picture,
                                        const MarkColumns& marks, const Layout& layout,
                                        COLORREF background)
{
    const auto [nearBox, farBox] = LimitLabelBoxes(dc, picture, marks, layout);
    DrawLabel(dc, picture.nearLabel, nearBox);
    DrawLabel(dc, picture.farLabel, farBox);
    // A zone narrower than its labels shows no depth to the eye: the number does.
    if (!picture.depthLabel.empty() &&
        marks.farX - marks.nearX < std::max(nearBox.Width(), farBox.Width())) {
        DrawLabelOverLines(dc, picture.depthLabel,
                           DepthLabelBox(dc, picture.depthLabel, marks, layout), layout.gap,
                           background);
    }
    return {nearBox, farBox};
}

} // namespace

// A screen reader reads the labels and the notes in the order an eye takes them in.
void CDofDiagram::SetPicture(DofDiagramPicture picture)
{
    m_picture = std::move(picture);
    std::string description = m_picture->nearLabel + ", " + m_picture->subjectLabel + ", " +
                              m_picture->farLabel + ", " + m_picture->hyperfocalLabel + ". ";
    if (!m_picture->depthLabel.empty())
        description += m_picture->depthLabel + ". ";
    description += m_picture->note;
    if (!m_picture->warning.empty())
        description += " " + m_picture->warning;
    SetAccessibleDescription(description);
    Invalidate();
}

void CDofDiagram::Draw(CDC& dc, const CRect& area) const
{
    const PaletteColours colours = BeginDiagram(dc, area);
    if (!m_picture) {
        dc.SetTextColor(colours.quiet);
        CRect box = area;
        dc.DrawText(kEmptyHint, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        return;
    }
    const DofDiagramPicture& picture = *m_picture;
    Layout layout = FrameLayout(area, dc.GetTextExtent("0").cy);
    const double axisEnd = AxisEnd(picture);
    const DistanceScale scale(std::min(picture.nearLimit, picture.hyperfocal) / 4, axisEnd,
                              layout.axisLeft, layout.axisRight);
    const MarkColumns marks = MarksOn(picture, scale, layout);

    const TextRun noteRuns[] = {
        {picture.note, picture.noteIsWarning ? colours.warning : colours.text},
        {picture.warning, colours.warning}};
    const std::vector<PlacedText> note =
        FlowText(dc, noteRuns, {layout.inner.left, 0}, layout.inner.Width());
    PlaceRows(layout, MarksShareARow(dc, picture, marks, layout), FlowHeight(note, 0));

    DrawZone(dc, layout, marks, picture.farIsInfinite, colours);
    DrawCamera(dc, layout, colours.text);
    DrawMarkLines(dc, layout, marks, colours.text);
    dc.SetTextColor(colours.text);
    DrawMarkLabels(dc, picture, marks, layout, colours.background);
    const auto [nearBox, farBox] = DrawLimitLabels(dc, picture, marks, layout, colours.background);
    const CRect limitBoxes[] = {nearBox, farBox};
    DrawRuler(dc, layout, scale, axisEnd, limitBoxes, colours.ruler);
    DrawFlow(dc, note, layout.noteTop);
}
