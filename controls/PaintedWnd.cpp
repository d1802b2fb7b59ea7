#include "controls/PaintedWnd.h"

#include "platform/draw/PainterDC.h"

void CPaintedWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    Draw(dc, client);
}
