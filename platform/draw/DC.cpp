#include "platform/draw/DC.h"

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
    static CBrush hollow = [] {
        CBrush brush;
        brush.m_created = true;
        brush.m_hollow = true;
        return brush;
    }();
    return &hollow;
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

COLORREF CDC::SetTextColor(COLORREF colour)
{
    const COLORREF previous = m_textColour;
    m_textColour = colour;
    return previous;
}

COLORREF CDC::SetBkColor(COLORREF colour)
{
    const COLORREF previous = m_backgroundColour;
    m_backgroundColour = colour;
    return previous;
}

int CDC::SetBkMode(int mode)
{
    const int previous = m_backgroundMode;
    m_backgroundMode = mode;
    return previous;
}

CFont* CDC::SelectObject(CFont* font)
{
    CFont* previous = m_font;
    m_font = font;
    OnFontSelected();
    return previous;
}

void CDC::FillRect(const CRect& rect, const CBrush* brush)
{
    if (brush && brush->IsCreated() && !brush->IsHollow())
        FillSolidRect(rect, brush->Colour());
}
