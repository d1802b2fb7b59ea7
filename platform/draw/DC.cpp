/*
 * Pens, brushes and fonts here are plain values with a created flag, and the device context draws
 * with whichever ones are selected. Selections, colours and the pen position sit together in
 * m_state, so saving a context is one copy. Setters hand back the previous value for the caller to
 * restore later. Shapes end in DrawLine, DrawPolyline or FillSolidRect.
 */
#include "platform/draw/DC.h"

#include <utility>

bool CBrush::CreateSolidBrush(COLORREF colour)
{
    m_colour = colour;
    m_created = true;
    m_hollow = false;
    return true;
}

void CBrush::DeleteObject()
{
    m_created = false;
}

CBrush* CBrush::Hollow()
{
    // One brush shared by every caller, so changing it would change it for all of them.
    static CBrush hollow = [] {
        CBrush brush;
        brush.m_created = true;
        brush.m_hollow = true;
        return brush;
    }();
    return &hollow;
}

bool CPen::CreatePen(int style, int width, COLORREF colour)
{
    m_style = style;
    m_width = width;
    m_colour = colour;
    m_created = true;
    return true;
}

void CPen::DeleteObject()
{
    m_created = false;
}

bool CFont::CreateFontIndirect(const LOGFONT& font)
{
    m_font = font;
    m_created = true;
    return true;
}

bool CFont::GetLogFont(LOGFONT* font) const
{
    if (!m_created || !font)
        return false;
    *font = m_font;
    return true;
}

void CFont::DeleteObject()
{
    m_created = false;
}

bool CFont::CreatePointFont(int pointTenths, std::string_view face, CDC* dc)
{
    LOGFONT font;
    // 720 is tenths of a point per inch: 120 (12 points) at 96 dpi gives -16. The minus sign asks
    // for character height rather than cell height.
    font.lfHeight = -MulDiv(pointTenths, dc->GetDeviceCaps(LOGPIXELSY), 720);
    font.lfFaceName = face;
    return CreateFontIndirect(font);
}

COLORREF CDC::SetTextColor(COLORREF colour)
{
    return std::exchange(m_state.textColour, colour);
}

COLORREF CDC::SetBkColor(COLORREF colour)
{
    return std::exchange(m_state.backgroundColour, colour);
}

int CDC::SetBkMode(int mode)
{
    return std::exchange(m_state.backgroundMode, mode);
}

CFont* CDC::SelectObject(CFont* font)
{
    CFont* previous = std::exchange(m_state.font, font);
    OnFontSelected();
    return previous;
}

CPen* CDC::SelectObject(CPen* pen)
{
    return std::exchange(m_state.pen, pen);
}

int CDC::SaveDC()
{
    m_saved.push_back(m_state);
    return static_cast<int>(m_saved.size());
}

bool CDC::RestoreDC(int saved)
{
    const int count = static_cast<int>(m_saved.size());
    // SaveDC numbers levels from 1, and negatives count back from the newest: with three saved, 2
    // gives index 1 and -1 gives index 2. Zero gives -1 and fails.
    const int index = saved < 0 ? count + saved : saved - 1;
    if (index < 0 || index >= count)
        return false;
    m_state = m_saved[static_cast<std::size_t>(index)];
    // Drops the restored level and all saved after it.
    m_saved.resize(static_cast<std::size_t>(index));
    OnFontSelected();
    return true;
}

CPoint CDC::MoveTo(int x, int y)
{
    return std::exchange(m_state.penPosition, CPoint{x, y});
}

bool CDC::LineTo(int x, int y)
{
    DrawLine(m_state.penPosition, {x, y});
    m_state.penPosition = {x, y};
    return true;
}

void CDC::Line(CPoint from, CPoint to)
{
    MoveTo(from.x, from.y);
    LineTo(to.x, to.y);
}

bool CDC::Polyline(const CPoint* points, int count)
{
    if (!points || count < 2)
        return false;
    DrawPolyline({points, static_cast<std::size_t>(count)});
    return true;
}

void CDC::HIMETRICtoDP(CSize* size) const
{
    // 2540 HIMETRIC units make an inch, so 1270 at 96 dpi is 48 pixels.
    size->cx = MulDiv(size->cx, GetDeviceCaps(LOGPIXELSX), 2540);
    size->cy = MulDiv(size->cy, GetDeviceCaps(LOGPIXELSY), 2540);
}

void CDC::FillRect(const CRect& rect, const CBrush* brush)
{
    if (brush && brush->IsCreated() && !brush->IsHollow())
        FillSolidRect(rect, brush->Colour());
}
