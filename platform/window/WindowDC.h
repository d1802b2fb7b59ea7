#pragma once

// The device contexts of a window: CPaintDC draws on it inside its paint handler, CClientDC
// measures text in its font outside of painting.

#include "platform/draw/PainterDC.h"

class CWnd;

// Paints on a window; only inside its OnPaint.
class CPaintDC : public PainterDC
{
public:
    explicit CPaintDC(CWnd* window);
};

// Measures text in a window's font (drawing goes nowhere).
class CClientDC : public PainterDC
{
public:
    explicit CClientDC(CWnd* window);
    ~CClientDC() override;
};
