#include "controls/ColorStatic.h"

#include "platform/draw/SystemColour.h"

// The background is the button face of the moment of construction; a later change of the
// system colours leaves it as it was.
CColorStatic::CColorStatic() : m_crBackground(GetSysColor(COLOR_BTNFACE))
{
    m_brBackground.CreateSolidBrush(m_crBackground);
}

CColorStatic::~CColorStatic()
{
    m_brBackground.DeleteObject();
}

void CColorStatic::SetTextColor(COLORREF colour)
{
    m_crText = colour;
    RedrawWindow();
}

CBrush* CColorStatic::CtlColor(CDC* dc, UINT)
{
    dc->SetBkColor(m_crBackground);
    dc->SetTextColor(m_crText);
    return &m_brBackground;
}
