/*
 * Turns a static label into a clickable link. PreSubclassWindow takes the address from the
 * caption, makes the two fonts and fits the window to the text; after that, mouse messages and a
 * timer drive m_bHover, which together with m_bLinkVisited decides the colour CtlColor hands out.
 * A click runs through OnLButtonUp to OnClicked, which opens the address, marks the link visited
 * and may notify the parent.
 */
#include "controls/XHyperLink.h"

#include "platform/system/MessageBeep.h"
#include "platform/system/ShellOpen.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WindowDC.h"
#include "platform/window/WindowFont.h"

// The number is assigned at run time, so a handler has to compare with this variable and can't use
// it as a case label.
const UINT WM_XHYPERLINK_CLICKED = RegisterWindowMessage("WM_XHYPERLINK_CLICKED");

namespace
{

// While the mouse is over the link, this timer watches for it to leave: a label is told when the
// mouse moves over it, not when the mouse goes.
constexpr UINT_PTR kHoverTimerId = 100;
constexpr UINT kHoverCheckMs = 100;

// The desktop's URL opener, else the configured browser started directly.
bool OpenTarget(std::string_view address)
{
    // An empty address fails without trying anything, and the browser is started only if the first
    // opener fails.
    return !address.empty() && (ShellOpenUrl(address) || StartDefaultBrowser(address));
}

} // namespace

void CXHyperLink::SetColours(COLORREF link, COLORREF visited, COLORREF hover, COLORREF background)
{
    m_crLink = link;
    m_crVisited = visited;
    m_crHover = hover;
    m_crBackground = background;
    // The old brush has to go first: with CLR_NONE no new one is made, and CtlColor takes a
    // missing brush as the sign to paint no background.
    m_brBackground.DeleteObject();
    if (background != CLR_NONE)
        m_brBackground.CreateSolidBrush(background);
    Invalidate();
}

void CXHyperLink::SetUnderlineMode(int mode)
{
    m_nUnderlineMode = mode;
    // Before the window exists only the mode is stored; PreSubclassWindow applies it once the
    // fonts are made.
    if (GetSafeHwnd())
        SetFont(mode == 1 || (mode == -1 && m_bHover) ? &m_fontUnderline : &m_fontNormal);
}

// A bound label sees its own clicks (OnLButtonUp).
void CXHyperLink::PreSubclassWindow()
{
    m_strLinkTarget = GetWindowText();

    LOGFONT font;
    GetWindowLogFont(*this, &font);
    // Both fonts come from the label's own, so they differ in the underline alone.
    m_fontNormal.CreateFontIndirect(font);
    font.lfUnderline = true;
    m_fontUnderline.CreateFontIndirect(font);

    // This needs m_fontUnderline for measuring, and it must run before the tip is added, whose
    // area is the client rectangle after shrinking.
    FitToText();
    m_hHandCursor = LoadCursor(IDC_HAND);
    SetUnderlineMode(m_nUnderlineMode);

    if (m_tip.Create(this)) {
        CRect client;
        GetClientRect(&client);
        m_tip.AddTool(this, m_strLinkTarget, &client);
    }
    CStatic::PreSubclassWindow();
}

// Shrinks the label to its text, keeping the side (or centre) its alignment holds in place.
void CXHyperLink::FitToText()
{
    CWnd* parent = GetParent();
    if (!GetSafeHwnd() || !parent)
        return;
    CRect window;
    GetWindowRect(&window);
    parent->ScreenToClient(&window);
    CRect client;
    GetClientRect(&client);

    // Measured in the underlined font, so the text fits in either look.
    CClientDC dc(this);
    CRect text;
    {
        const ScopedFont underlined(dc, &m_fontUnderline);
        dc.DrawText(GetWindowText(), &text, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    }
    // The difference between window and client size is the border, which is added so that the
    // client area itself fits the text.
    const int width = text.Width() + window.Width() - client.Width();
    const int height = text.Height() + window.Height() - client.Height();

    const unsigned style = GetStyle();
    // A vertically centred label gives up the same amount above and below: a window 30 high that
    // needs 16 moves each edge in by 7.
    if (style & SS_CENTERIMAGE) {
        const int surplus = (window.Height() - height) / 2;
        window.top += surplus;
        window.bottom -= surplus;
    } else {
        window.bottom = window.top + height;
    }
    if (style & SS_CENTER) {
        const int surplus = (window.Width() - width) / 2;
        window.left += surplus;
        window.right -= surplus;
    } else if (style & SS_RIGHT) {
        window.left = window.right - width;
    } else {
        window.right = window.left + width;
    }
    MoveWindow(window);
}

CBrush* CXHyperLink::CtlColor(CDC* dc, UINT)
{
    dc->SetTextColor(m_bHover ? m_crHover : m_bLinkVisited ? m_crVisited : m_crLink);
    dc->SetBkMode(TRANSPARENT);
    if (m_brBackground.IsCreated()) {
        dc->SetBkColor(m_crBackground);
        return &m_brBackground;
    }
    return CBrush::Hollow();
}

bool CXHyperLink::OnSetCursor()
{
    if (!m_hHandCursor)
        return false;
    SetCursor(*this, m_hHandCursor);
    return true;
}

void CXHyperLink::OnMouseMove(UINT flags, CPoint point)
{
    // Only the first move over the link starts the timer and repaints; later moves change nothing
    // until OnTimer ends the hover.
    if (!m_bHover) {
        m_bHover = true;
        if (m_nUnderlineMode == -1)
            SetFont(&m_fontUnderline);
        Invalidate();
        SetTimer(kHoverTimerId, kHoverCheckMs);
    }
    CStatic::OnMouseMove(flags, point);
}

void CXHyperLink::OnTimer(UINT_PTR)
{
    // The timer brings no mouse position, so the cursor's screen position is fetched and converted
    // to client coordinates for the test below.
    CPoint mouse = GetCursorPos();
    ScreenToClient(&mouse);
    CRect client;
    GetClientRect(&client);
    if (client.PtInRect(mouse))
        return;
    m_bHover = false;
    KillTimer(kHoverTimerId);
    // Mode 1 keeps its underline when the mouse leaves.
    if (m_nUnderlineMode != 1)
        SetFont(&m_fontNormal);
    Invalidate();
}

void CXHyperLink::OnLButtonUp(UINT flags, CPoint point)
{
    CStatic::OnLButtonUp(flags, point);
    CRect client;
    GetClientRect(&client);
    // Releasing the button outside the label doesn't count as a click.
    if (client.PtInRect(point))
        OnClicked();
}

void CXHyperLink::OnClicked()
{
    // CtlColor puts the hover colour before the visited one, so without this the repaint from
    // MarkVisited would still show the hover colour while the mouse rests on the link.
    m_bHover = false;
    if (!m_bOpenOnClick || OpenTarget(m_strLinkTarget))
        MarkVisited();
    else
        MessageBeep(MB_ICONEXCLAMATION);
    // The parent hears of the click even when the address could not be opened.
    TellParent();
}

void CXHyperLink::MarkVisited()
{
    m_bLinkVisited = true;
    Invalidate();
}

void CXHyperLink::TellParent()
{
    if (CWnd* parent = GetParent(); m_bTellParent && parent)
        parent->SendMessage(WM_XHYPERLINK_CLICKED, static_cast<WPARAM>(GetDlgCtrlID()), 0);
}
