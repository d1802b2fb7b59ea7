#pragma once

// A label painted in colours of the program's choosing: the text colour set by SetTextColor on
// the button-face colour the label was constructed with.

#include "platform/controls/Static.h"
#include "platform/draw/DC.h"

class CColorStatic : public CStatic
{
public:
    CColorStatic();
    ~CColorStatic() override;

    // Stores the colour and repaints at once.
    void SetTextColor(COLORREF colour);

protected:
    CBrush* CtlColor(CDC* dc, UINT ctlColor) override;

private:
    CBrush m_brBackground;
    COLORREF m_crBackground;
    COLORREF m_crText = RGB(0, 0, 0);
};
