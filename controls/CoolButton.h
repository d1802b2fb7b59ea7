#pragma once

// A push button that follows the mouse: while the pointer is over it the pointer is a hand, and
// the button is repainted when the pointer comes, when it goes and when the button is pressed.
// A short timer watches for the pointer leaving, as a button hears the mouse move over it but not
// the mouse go. The button keeps the platform's face; around it, where the style leaves the
// background bare, it fills in a colour a shade off the button face.

#include "platform/controls/Button.h"
#include "platform/window/Cursor.h"

// Shared by all hover buttons: a hover look has been asked for (a repaint on entering) and not
// yet taken back. Moving straight from one hover button onto another, the second one's repaint
// waits until the first one's timer has cleared it.
extern bool g_bHoverDrawn;

class CCoolButton : public CButton
{
public:
    CCoolButton();

protected:
    void OnMouseMove(UINT flags, CPoint point) override;
    bool OnSetCursor() override;
    void OnTimer(UINT_PTR id) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    bool OnEraseBkgnd(CDC* dc) override;

private:
    // Stops watching the pointer and takes a hover look back.
    void StopTracking();

    HCURSOR m_hCursor;
    bool m_bPressed = false; // the left button went down on this button and is not up yet
    bool m_bHover = false;   // the pointer is over the button
};
