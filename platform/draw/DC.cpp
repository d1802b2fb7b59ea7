#include "platform/draw/DC.h"

#include "platform/draw/QtConversions.h"

#include <QApplication>
#include <QPalette>

COLORREF GetSysColor(int index)
{
    const QPalette palette = QApplication::palette();
    switch (index) {
    case COLOR_WINDOW:
        return ColourOf(palette.color(QPalette::Base));
    case COLOR_WINDOWTEXT:
        return ColourOf(palette.color(QPalette::Text));
    case COLOR_HIGHLIGHT:
        return ColourOf(palette.color(QPalette::Highlight));
    case COLOR_HIGHLIGHTTEXT:
        return ColourOf(palette.color(QPalette::HighlightedText));
    case COLOR_BTNFACE:
        return ColourOf(palette.color(QPalette::Button));
    default:
        return 0;
    }
}

CBrush::CBrush(COLORREF colour)
{
    CreateSolidBrush(colour);
}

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
