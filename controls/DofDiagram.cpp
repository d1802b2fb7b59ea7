#include "controls/DofDiagram.h"

#include "controls/DistanceScale.h"
#include "platform/draw/DC.h"
#include "platform/draw/PainterDC.h"
#include "platform/draw/SystemColour.h"

#include <algorithm>
#include <utility>

namespace
{

struct Colours {
    COLORREF background;
    COLORREF frame;
    COLORREF text;
    COLORREF quiet; // the hint
    COLORREF zone;
    COLORREF warning;
};

bool IsDark(COLORREF colour)
{
    const int sum = GetRValue(colour) + GetGValue(colour) + GetBValue(colour);
    return sum < 3 * 128;
}

// The palette's own colours, so the picture follows a light or a dark desktop; the warning is an
// orange that reads on either.
Colours PaletteColours()
{
    const COLORREF background = GetSysColor(COLOR_WINDOW);
    return {background,
            GetSysColor(COLOR_BTNSHADOW),
            GetSysColor(COLOR_WINDOWTEXT),
            GetSysColor(COLOR_GRAYTEXT),
            GetSysColor(COLOR_HIGHLIGHT),
            IsDark(background) ? RGB(255, 150, 70) : RGB(190, 60, 0)};
}

// The rows of the picture, top to bottom, and the axis across it.
struct Layout {
    CRect inner;
    int lineHeight;
    int hyperfocalRow;
    int subjectRow;
    int zoneTop;
    int zoneBottom;
    int limitsRow;
    int noteTop;
    int axisLeft;  // the camera stands left of it
    int axisRight; // an open zone's arrow runs on to inner.right
};

// The rows stand in the middle of `area`, with the note's `noteHeight` below them.
Layout LayoutFor(const CRect& area, int lineHeight, int noteHeight)
{
    Layout layout;
    const int pad = lineHeight / 2;
    const int gap = lineHeight / 4;
    layout.inner = {area.left + pad, area.top + gap, area.right - pad, area.bottom - gap};
    layout.lineHeight = lineHeight;
    const int rowsHeight = 4 * lineHeight + lineHeight / 2 + 3 * gap;
    layout.hyperfocalRow =
        layout.inner.top + std::max(0, layout.inner.Height() - rowsHeight - noteHeight) / 2;
    layout.subjectRow = layout.hyperfocalRow + lineHeight;
    layout.zoneTop = layout.subjectRow + lineHeight + gap;
    layout.zoneBottom = layout.zoneTop + lineHeight * 3 / 2;
    layout.limitsRow = layout.zoneBottom + gap;
    layout.noteTop = layout.limitsRow + lineHeight + gap;
    layout.axisLeft = layout.inner.left + lineHeight * 3 / 2;
    layout.axisRight = layout.inner.right - lineHeight;
    return layout;
}

void Segment(CDC& dc, CPoint from, CPoint to)
{
    dc.MoveTo(from.x, from.y);
    dc.LineTo(to.x, to.y);
}

// Draws `text` on one line from `left`, moved sideways as little as needed to stay inside
// `inner`; returns where it went.
CRect Label(CDC& dc, std::string_view text, int left, int top, const CRect& inner)
{
    const CSize size = dc.GetTextExtent(text);
    left = std::max(inner.left, std::min(left, inner.right - size.cx));
    CRect box{left, top, left + size.cx, top + size.cy};
    dc.DrawText(text, &box, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    return box;
}

int WidthOf(CDC& dc, std::string_view text)
{
    return dc.GetTextExtent(text).cx;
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

void DrawFrame(CDC& dc, const CRect& area, COLORREF colour)
{
    const ScopedPen pen(dc, PS_SOLID, 1, colour);
    dc.MoveTo(area.left, area.top);
    dc.LineTo(area.right - 1, area.top);
    dc.LineTo(area.right - 1, area.bottom - 1);
    dc.LineTo(area.left, area.bottom - 1);
    dc.LineTo(area.left, area.top);
}

} // namespace

// A screen reader reads the labels and the note in the order an eye takes them in.
void CDofDiagram::SetPicture(DofDiagramPicture picture)
{
    m_picture = std::move(picture);
    SetAccessibleDescription(m_picture->nearLabel + ", " + m_picture->subjectLabel + ", " +
                             m_picture->farLabel + ", " + m_picture->hyperfocalLabel + ". " +
                             m_picture->note);
    Invalidate();
}

void CDofDiagram::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    Draw(dc, client);
}

void CDofDiagram::Draw(CDC& dc, const CRect& area) const
{
    const Colours colours = PaletteColours();
    dc.FillSolidRect(area, colours.background);
    DrawFrame(dc, area, colours.frame);
    dc.SetBkMode(TRANSPARENT);
    const int lineHeight = dc.GetTextExtent("0").cy;
    if (!m_picture) {
        dc.SetTextColor(colours.quiet);
        CRect box = area;
        dc.DrawText(kEmptyHint, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        return;
    }
    const DofDiagramPicture& picture = *m_picture;
    CRect noteSize{area.left + lineHeight / 2, 0, area.right - lineHeight / 2, 0};
    dc.DrawText(picture.note, &noteSize, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
    const Layout layout = LayoutFor(area, lineHeight, noteSize.Height());

    // The knee sits below the nearest mark, so every mark lies where ratios read evenly; the axis
    // runs a quarter past the farthest finite mark.
    const double farthest = std::max(picture.farIsInfinite ? picture.subject : picture.farLimit,
                                     std::max(picture.subject, picture.hyperfocal));
    const DistanceScale scale(std::min(picture.nearLimit, picture.hyperfocal) / 4, farthest * 1.25,
                              layout.axisLeft, layout.axisRight);
    const int nearX = scale.X(picture.nearLimit);
    // However thin, the zone stays visible.
    const int farX =
        picture.farIsInfinite ? layout.axisRight : std::max(scale.X(picture.farLimit), nearX + 2);
    const int subjectX = scale.X(picture.subject);
    const int hyperfocalX = scale.X(picture.hyperfocal);
    const int zoneMiddle = (layout.zoneTop + layout.zoneBottom) / 2;

    dc.FillSolidRect({nearX, layout.zoneTop, farX, layout.zoneBottom}, colours.zone);
    {
        const ScopedPen solid(dc, PS_SOLID, 1, colours.text);
        Segment(dc, {nearX, layout.zoneTop}, {nearX, layout.zoneBottom});
        if (picture.farIsInfinite) {
            // The zone goes on past the end of the axis.
            const CPoint arrow[] = {{layout.axisRight, layout.zoneTop},
                                    {layout.inner.right - 1, zoneMiddle},
                                    {layout.axisRight, layout.zoneBottom}};
            dc.Polyline(arrow, 3);
        } else {
            Segment(dc, {farX, layout.zoneTop}, {farX, layout.zoneBottom});
        }
        Segment(dc, {layout.axisLeft, layout.zoneBottom},
                {picture.farIsInfinite ? layout.inner.right : layout.axisRight, layout.zoneBottom});
    }
    DrawCamera(dc, layout, colours.text);
    {
        const ScopedPen bold(dc, PS_SOLID, 2, colours.text);
        Segment(dc, {subjectX, layout.subjectRow + layout.lineHeight},
                {subjectX, layout.zoneBottom});
    }
    {
        const ScopedPen dashed(dc, PS_DASH, 1, colours.text);
        Segment(dc, {hyperfocalX, layout.hyperfocalRow + layout.lineHeight},
                {hyperfocalX, layout.zoneBottom});
    }

    dc.SetTextColor(colours.text);
    Label(dc, picture.hyperfocalLabel, hyperfocalX - WidthOf(dc, picture.hyperfocalLabel) / 2,
          layout.hyperfocalRow, layout.inner);
    Label(dc, picture.subjectLabel, subjectX - WidthOf(dc, picture.subjectLabel) / 2,
          layout.subjectRow, layout.inner);
    // The far label starts at its limit and the near label ends at its own, short of the far
    // label when the zone is narrow.
    const int gap = layout.lineHeight / 2;
    const CRect farBox =
        Label(dc, picture.farLabel, picture.farIsInfinite ? layout.inner.right : farX + gap / 2,
              layout.limitsRow, layout.inner);
    Label(dc, picture.nearLabel,
          std::min(nearX - gap / 2, farBox.left - gap) - WidthOf(dc, picture.nearLabel),
          layout.limitsRow, layout.inner);

    dc.SetTextColor(picture.noteIsWarning ? colours.warning : colours.text);
    CRect note{layout.inner.left, layout.noteTop, layout.inner.right, layout.inner.bottom};
    dc.DrawText(picture.note, &note, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
}
