#pragma once

// A control that draws itself over its whole client area through Draw, which a page or a test
// can call as well to draw it anywhere; with the keyboard on it, DrawFocus marks where it is.

#include "platform/window/Wnd.h"

class CDC;

class CPaintedWnd : public CWnd
{
public:
    // Draws the control over all of `area`, in the palette's colours and the DC's font.
    virtual void Draw(CDC& dc, const CRect& area) const = 0;
    // Over what Draw drew, while the control has the keyboard focus; nothing by default.
    virtual void DrawFocus(CDC& dc, const CRect& area) const;

protected:
    void OnPaint() override;
};
