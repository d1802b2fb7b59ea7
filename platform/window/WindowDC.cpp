#include "platform/window/WindowDC.h"

#include "platform/window/Wnd.h"

#include <QImage>
#include <QWidget>

CPaintDC::CPaintDC(CWnd* window) : PainterDC(*window->GetSafeHwnd(), window->GetSafeHwnd()->font())
{
}

namespace
{

// Where a CClientDC "draws": one pixel, enough for the painter to measure with a window's font.
QImage& MeasuringSurface()
{
    static QImage surface(1, 1, QImage::Format_ARGB32);
    return surface;
}

} // namespace

CClientDC::CClientDC(CWnd* window) : PainterDC(MeasuringSurface(), window->GetSafeHwnd()->font()) {}

CClientDC::~CClientDC() = default;
