#pragma once

// A label that is a web link: drawn in link colours, underlined while the mouse is over it, with
// a hand cursor and a tip showing the address; a click opens the address in the user's browser,
// after which the link is drawn in the visited colour. Bound to a dialog's label, it takes the
// address from the label's caption and shrinks the label to its text, so that only the text is
// clickable.

#include "platform/controls/Static.h"
#include "platform/controls/ToolTipCtrl.h"
#include "platform/draw/DC.h"
#include "platform/window/Cursor.h"

#include <string>

// Sent to the link's parent on a click when SetTellParent(true) was called; wParam is the link's
// dialog item id, lParam 0.
extern const UINT WM_XHYPERLINK_CLICKED;

class CXHyperLink : public CStatic
{
public:
    // The text colours of a link not yet opened, of an opened one and of one the mouse is over;
    // `background` CLR_NONE lets the dialog's face show through.
    void SetColours(COLORREF link, COLORREF visited, COLORREF hover,
                    COLORREF background = CLR_NONE);
    // -1: underlined while the mouse is over the link; 1: always; 0: never.
    void SetUnderlineMode(int mode);
    // false: a click opens nothing, but counts as opened (for a parent that acts on the click).
    void SetOpenOnClick(bool open) { m_bOpenOnClick = open; }
    // true: a click sends WM_XHYPERLINK_CLICKED to the parent.
    void SetTellParent(bool tell) { m_bTellParent = tell; }

protected:
    void PreSubclassWindow() override;
    CBrush* CtlColor(CDC* dc, UINT ctlColor) override;
    bool OnSetCursor() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnTimer(UINT_PTR id) override;
    void OnLButtonUp(UINT flags, CPoint point) override;

private:
    void OnClicked();
    void FitToText();
    void MarkVisited();
    void TellParent();

    COLORREF m_crLink = RGB(0, 0, 238);
    COLORREF m_crVisited = RGB(85, 26, 139);
    COLORREF m_crHover = RGB(255, 0, 0);
    COLORREF m_crBackground = CLR_NONE;
    CBrush m_brBackground;
    bool m_bHover = false;
    bool m_bLinkVisited = false;
    int m_nUnderlineMode = -1;
    std::string m_strLinkTarget;
    CFont m_fontUnderline;
    CFont m_fontNormal;
    HCURSOR m_hHandCursor = nullptr;
    CToolTipCtrl m_tip;
    bool m_bOpenOnClick = true;
    bool m_bTellParent = false;
};
