/*
 * Paints through Draw, then DrawFocus on top while the control holds the keyboard focus.
 */
#include "controls/PaintedWnd.h"

#include "platform/window/WindowDC.h"

void CPaintedWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    Draw(dc, client);
    if (GetFocus() == this)
        DrawFocus(dc, client);
}

void CPaintedWnd::DrawFocus(CDC&, const CRect&) const {}
