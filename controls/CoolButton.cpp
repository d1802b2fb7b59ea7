#include "controls/CoolButton.h"

#include "platform/draw/DC.h"
#include "platform/draw/SystemColour.h"

bool g_bHoverDrawn = false;

namespace
{

constexpr UINT_PTR kTrackTimerId = 1;
// Short enough that leaving the button shows at once.
constexpr UINT kTrackIntervalMs = 10;

// The button face a shade darker in red and green; a face that is then all but black in red and
// green gets a touch more blue, so the fill never matches the face exactly.
COLORREF BackgroundColour()
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    int red = GetRValue(face);
    int green = GetGValue(face);
    int blue = GetBValue(face);
    if (red > 1)
        red -= 2;
    if (green > 1)
        green -= 2;
    if (red < 3 && green < 3 && blue < 253)
        blue += 2;
    return RGB(red, green, blue);
}

} // namespace

// The program's own hand cursor (resource 145, IDC_HAND_CURSOR) gives way to the desktop's
// pointing hand, the one users know from links.
CCoolButton::CCoolButton() : m_hCursor(LoadCursor(IDC_HAND)) {}

void CCoolButton::OnMouseMove(UINT flags, CPoint point)
{
    SetTimer(kTrackTimerId, kTrackIntervalMs);
    CButton::OnMouseMove(flags, point);
}

void CCoolButton::StopTracking()
{
    KillTimer(kTrackTimerId);
    if (g_bHoverDrawn)
        Invalidate();
    g_bHoverDrawn = false;
}

void CCoolButton::OnTimer(UINT_PTR id)
{
    if (m_bPressed) {
        StopTracking();
        return;
    }
    CRect window;
    GetWindowRect(&window);
    if (!window.PtInRect(GetCursorPos())) {
        m_bHover = false;
        StopTracking();
        return;
    }
    m_bHover = true;
    if (!g_bHoverDrawn) {
        g_bHoverDrawn = true;
        Invalidate();
    }
    CButton::OnTimer(id);
}

bool CCoolButton::OnSetCursor()
{
    if (!m_bHover)
        return CButton::OnSetCursor();
    SetCursor(*this, m_hCursor);
    return true;
}

void CCoolButton::OnLButtonDown(UINT flags, CPoint point)
{
    m_bPressed = true;
    CButton::OnLButtonDown(flags, point);
}

void CCoolButton::OnLButtonUp(UINT flags, CPoint point)
{
    m_bPressed = false;
    if (m_bHover) {
        m_bHover = false;
        Invalidate();
    }
    CButton::OnLButtonUp(flags, point);
}

bool CCoolButton::OnEraseBkgnd(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(client, BackgroundColour());
    return true;
}
