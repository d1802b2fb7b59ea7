#pragma once

// CStatic: a label. Its colours can come from CtlColor, which the platform asks before painting
// (the reflected control-colour message): a handler that returns a brush decides the background
// and, through the DC, the text colour.

#include "platform/window/Wnd.h"

// Alignment styles of a label, as GetStyle reports them.
inline constexpr unsigned SS_CENTER = 0x0001;
inline constexpr unsigned SS_RIGHT = 0x0002;
inline constexpr unsigned SS_CENTERIMAGE = 0x0200; // centred vertically

class CStatic : public CWnd
{
public:
    unsigned GetStyle() const;

protected:
    void OnPaint() override;
};
